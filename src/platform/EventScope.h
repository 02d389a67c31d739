#pragma once

#include <exception>
#include <functional>
#include <string_view>

namespace rummy::platform {

class Object;

/// Marks an event as being handled. Objects that are let go meanwhile live until the outermost scope ends.
class EventScope {
public:
    EventScope();
    EventScope(const EventScope&) = delete;
    EventScope& operator=(const EventScope&) = delete;
    ~EventScope();

    /// Deletes the object as soon as no event is being handled.
    static void deleteAfterwards(Object* object);
};

using FailureHandler = std::function<void(std::string_view where, std::string_view what)>;

/// Chooses who hears of exceptions that escape a callback, and returns who did. At first that is stderr.
FailureHandler setFailureHandler(FailureHandler handler);
void reportFailure(std::string_view where, std::string_view what);

/// The entry into game code for every listener, timer, touch and completion: nothing escapes from it.
template <class Callback>
void runEvent(std::string_view where, Callback&& callback) {
    const EventScope scope;
    try {
        callback();
    } catch (const std::exception& error) {
        reportFailure(where, error.what());
    }
}

} // namespace rummy::platform
