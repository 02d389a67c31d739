#pragma once

#include "platform/Event.h"
#include "platform/Task.h"
#include "platform/Time.h"

#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

namespace rummy::platform {

using Callback = std::function<void()>;

/// Owns subscriptions, timers, tweens and requests. They end with it, so no callback outlives what it
/// captured.
class Object {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    /// The handler takes the payload, the payload and an `EventRoute`, only the route, or nothing.
    template <class Payload, class Handler>
    Handle listen(EventDispatcher& source, const Event<Payload>& event, Handler handler) {
        return subscribe(source, event, [handler](const void* payload, const EventRoute& route) mutable {
            if constexpr (std::is_invocable_v<Handler&>)
                handler();
            else if constexpr (std::is_void_v<Payload>)
                handler(route);
            else if constexpr (std::is_invocable_v<Handler&, const Payload&>)
                handler(*static_cast<const Payload*>(payload));
            else if constexpr (std::is_invocable_v<Handler&, const Payload&, const EventRoute&>)
                handler(*static_cast<const Payload*>(payload), route);
            else
                handler(route);
        });
    }

    /// Calls once, always as a later event. A negative or unreadable delay counts as none.
    Handle after(Seconds delay, Callback callback);
    Handle later(Callback callback) { return after({}, std::move(callback)); }
    Handle every(Seconds interval, Callback callback);
    /// Calls `onStep` with 1, 2, ... `count`, an interval apart, and `onComplete` right after the last step.
    Handle repeat(Seconds interval, int count, std::function<void(int)> onStep, Callback onComplete = {});
    /// Calls before each frame is drawn. Frames are made only while somebody asks for them.
    Handle everyFrame(Callback callback);

    /// Makes a task end with this object.
    Handle own(const std::shared_ptr<Task>& task);

    /// Wraps a callback that another object keeps, so that it does nothing once this object has ended.
    template <class Function>
    auto whileAlive(Function function) {
        return [life = std::weak_ptr(_life), function](auto&&... arguments) mutable {
            if (!life.expired())
                function(std::forward<decltype(arguments)>(arguments)...);
        };
    }

    /// False once the owner has let go, though the object stays in memory until the current event has
    /// returned.
    bool isAlive() const { return _life != nullptr; }

    /// How many objects exist; for finding leaks.
    static std::size_t liveCount();

protected:
    /// Runs when the owner lets go, while the object is still whole. Unlike a destructor it may use others.
    virtual void onRetire() {}
    void retire();

private:
    template <class>
    friend class Ref;
    friend struct Retire;

    using Listener = std::function<void(const void* payload, const EventRoute&)>;
    Handle subscribe(EventDispatcher& source, const EventType& event, Listener listener);
    /// Lets a container end its children, whatever its subclasses do in `onRetire`.
    virtual void retireParts() {}
    void endTasks();

    std::shared_ptr<const bool> _life;
    std::vector<std::weak_ptr<Task>> _tasks;
};

/// Ends an object at once, and deletes it when the current event has returned.
struct Retire {
    void operator()(Object* object) const;
};

/// The way to own an object: a handler may reset it while the object is still on the call stack.
template <class T>
using Owned = std::unique_ptr<T, Retire>;

template <class T, class... Arguments>
Owned<T> makeOwned(Arguments&&... arguments) {
    return Owned<T>(new T(std::forward<Arguments>(arguments)...));
}

/// Points at an object that somebody else owns, and reads as null once that object has ended.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T* object) : _object(object) {
        if (object)
            _life = static_cast<const Object*>(object)->_life;
    }
    Ref(T& object) : Ref(&object) {}

    T* get() const { return _life.expired() ? nullptr : _object; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& other) const { return get() == other.get(); }

private:
    T* _object = nullptr;
    std::weak_ptr<const bool> _life;
};

} // namespace rummy::platform
