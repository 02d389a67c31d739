/*
 * Ties tasks to the object that asked for them. Timers and subscriptions pass through own, which
 * records them weakly, and endTasks ends those that still exist. Letting go through Retire runs
 * onRetire while the tasks are still active, then ends them, then the parts, and leaves the
 * deletion to the event scope.
 */
#include "platform/Object.h"

#include "platform/Clock.h"
#include "platform/EventDispatcher.h"
#include "platform/EventScope.h"

namespace rummy::platform {
namespace {

std::size_t objectCount = 0;

} // namespace

Object::Object() : _life(std::make_shared<const bool>()) {
    ++objectCount;
}

Object::~Object() {
    endTasks();
    --objectCount;
}

std::size_t Object::liveCount() {
    return objectCount;
}

Handle Object::after(Seconds delay, Callback callback) {
    return own(Clock::current().startTimer(delay, 1, std::move(callback)));
}

Handle Object::every(Seconds interval, Callback callback) {
    return own(Clock::current().startTimer(interval, Clock::FOREVER, std::move(callback)));
}

Handle Object::repeat(Seconds interval, int count, std::function<void(int)> onStep, Callback onComplete) {
    // Without steps only the completion is left, and it still comes as a later event.
    if (count <= 0)
        return onComplete ? later(std::move(onComplete)) : Handle{};
    // The step itself may cancel the timer, and then there is no completion.
    const auto timer = std::make_shared<Handle>();
    *timer = every(interval, [=, step = 0]() mutable {
        ++step;
        if (onStep)
            runEvent("timer", [&] { onStep(step); });
        // With a count of 3, calls 1 and 2 return here and call 3 goes on to the completion.
        if (step < count || !timer->isActive())
            return;
        timer->cancel();
        if (onComplete)
            onComplete();
    });
    return *timer;
}

Handle Object::everyFrame(Callback callback) {
    return own(Clock::current().startFrames(std::move(callback)));
}

Handle Object::own(const std::shared_ptr<Task>& task) {
    // A task begun after the end, say from a late callback, is ended at once instead of being left
    // without an owner.
    if (!isAlive()) {
        task->end();
        return {};
    }
    // Expired entries are swept only when the vector would have to grow.
    if (_tasks.size() == _tasks.capacity())
        std::erase_if(_tasks, [](const auto& known) { return known.expired(); });
    _tasks.push_back(task);
    return Handle(task);
}

Handle Object::subscribe(EventDispatcher& source, const EventType& event, Listener listener) {
    return own(source.addListener(event, std::move(listener)));
}

void Object::retire() {
    if (!isAlive())
        return;
    runEvent("retire", [this] { onRetire(); });
    endTasks();
    retireParts();
}

void Object::endTasks() {
    // Reset before the loop, so that own refuses whatever an onEnd tries to start.
    _life.reset();
    for (const auto& known : std::exchange(_tasks, {}))
        if (const auto task = known.lock())
            task->end();
}

void Retire::operator()(Object* object) const {
    const EventScope scope;
    object->retire();
    EventScope::deleteAfterwards(object);
}

} // namespace rummy::platform
