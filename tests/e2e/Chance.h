#pragma once

#include "platform/Time.h"

#include <random>

namespace rummy::test {

/// Decisions that come out the same for the same seed.
class Chance {
public:
    explicit Chance(unsigned seed) : _random(seed) {}

    std::size_t below(std::size_t limit) { return _random() % limit; }
    bool oneIn(std::size_t times) { return below(times) == 0; }
    /// From 0 to just below 1.
    double share() { return static_cast<double>(below(1000)) / 1000; }
    platform::Seconds upTo(platform::Seconds limit) { return limit * share(); }

    /// The list must not be empty.
    template <class List>
    auto among(const List& list) {
        return list[below(std::size(list))];
    }

private:
    std::mt19937 _random;
};

} // namespace rummy::test
