#pragma once

#include <stdexcept>
#include <utility>

namespace rummy::platform {

/// Makes the newest instance of a service the one that game code reaches, so that a test can put its own in
/// front.
template <class Service>
class Current {
public:
    Current(const Current&) = delete;
    Current& operator=(const Current&) = delete;

    static Service& current() {
        if (!_newest)
            throw std::logic_error("the platform is not running");
        return static_cast<Service&>(*_newest);
    }

protected:
    Current() : _previous(std::exchange(_newest, this)) {}

    ~Current() {
        Current** link = &_newest;
        while (*link != this)
            link = &(*link)->_previous;
        *link = _previous;
    }

private:
    static inline Current* _newest = nullptr;
    Current* _previous;
};

} // namespace rummy::platform
