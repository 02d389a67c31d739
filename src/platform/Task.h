#pragma once

#include <memory>
#include <utility>

namespace rummy::platform {

/// Something that goes on until it is ended: a subscription, a timer, a tween or a request.
/// Whoever performs it keeps it alive, and holds a reference of its own while calling back.
class Task {
public:
    Task() = default;
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    virtual ~Task() = default;

    bool isActive() const { return _active; }

    void end() {
        if (std::exchange(_active, false))
            onEnd();
    }

protected:
    /// Runs once, whether the task was cancelled or came to its own end.
    virtual void onEnd() {}

private:
    bool _active = true;
};

/// Lets its holder end a task early. Dropping a handle changes nothing: the task ends with its owner.
class Handle {
public:
    Handle() = default;
    explicit Handle(const std::shared_ptr<Task>& task) : _task(task) {}

    bool isActive() const {
        const auto task = _task.lock();
        return task && task->isActive();
    }

    void cancel() const {
        if (const auto task = _task.lock())
            task->end();
    }

private:
    std::weak_ptr<Task> _task;
};

/// Holds at most one task: assigning another cancels the first, and so does the slot's own end.
class Slot {
public:
    Slot() = default;
    Slot(const Slot&) = delete;
    Slot& operator=(const Slot&) = delete;
    ~Slot() { cancel(); }

    Slot& operator=(Handle handle) {
        std::exchange(_handle, std::move(handle)).cancel();
        return *this;
    }

    bool isActive() const { return _handle.isActive(); }
    void cancel() const { _handle.cancel(); }

private:
    Handle _handle;
};

} // namespace rummy::platform
