#pragma once

#include <cstdint>
#include <utility>

namespace rummy::services {

/// Which login the client is in. Each completed login and each end of a session begins a new term, and the
/// answer to a request of an earlier term is dropped: nothing asked for one account may reach the next, nor
/// the login screen after a logout. Every remote method and every form is answered through `bind`.
class LoginTerm {
public:
    /// A login has completed, or its session has ended.
    static void begin() { ++_current; }

    /// The handler, called only while the term in which it was bound lasts.
    template <class Handler>
    static auto bind(Handler handler) {
        return [handler = std::move(handler), term = _current](const auto&... answer) {
            if (term == _current)
                handler(answer...);
        };
    }

private:
    static inline std::uint64_t _current = 0;
};

} // namespace rummy::services
