/*
 * Overwrites, cuts or repeats pieces of a given text, or makes up random bytes, all drawn from one
 * generator with a fixed seed, so a result also depends on the calls made before it.
 */
#pragma once

#include <random>
#include <string>

namespace rummy::test {

/// Damages well-formed input in the same ways on every run, to try a reader on.
class Mutator {
public:
    std::string mutate(std::string bytes) {
        // Emptiness is checked before each edit, because below(0) would divide by zero once a cut
        // has removed everything.
        for (std::size_t edits = 1 + below(6); edits > 0 && !bytes.empty(); --edits) {
            const std::size_t at = below(bytes.size());
            switch (below(3)) {
            case 0:
                bytes[at] = static_cast<char>(below(256));
                break;
            case 1:
                bytes.erase(at, below(8));
                break;
            default:
                bytes.insert(at, bytes.substr(below(bytes.size()), below(16)));
            }
        }
        return bytes;
    }

    std::string noise() {
        std::string bytes(below(64), '\0');
        for (char& byte : bytes)
            byte = static_cast<char>(below(256));
        return bytes;
    }

private:
    std::size_t below(std::size_t limit) { return _random() % limit; }

    std::mt19937 _random{76};
};

} // namespace rummy::test
