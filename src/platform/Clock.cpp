/*
 * Keeps timers and frame callbacks in one schedule sorted by due time, which a subclass drives by
 * supplying the time and calling runNext. Entries with equal times run in the order they were
 * scheduled. Clocks stack: a new one becomes current and its destructor restores the previous one,
 * so they must end in reverse order.
 */
#include "platform/Clock.h"

#include "platform/EventScope.h"

#include <algorithm>
#include <stdexcept>

namespace rummy::platform {
namespace {

Clock* currentClock = nullptr;

/// Spans come from servers too, so they may be negative, huge or not a number.
Clock::Instant bounded(Seconds span) {
    constexpr Seconds LONGEST = std::chrono::years(100);
    // Not-a-number fails the comparison and becomes zero, as a negative span does; the cap keeps
    // the conversion to microseconds from overflowing.
    return span.count() > 0 ? std::chrono::round<Clock::Instant>(std::min(span, LONGEST)) : Clock::Instant{};
}

} // namespace

struct Clock::Timer : Task {
    Clock* clock = nullptr;
    std::optional<Schedule::iterator> place;
    /// None for a frame callback.
    std::optional<Instant> interval;
    int remaining = FOREVER;
    Callback callback;

    void onEnd() override {
        if (place)
            clock->_timers.erase(*std::exchange(place, std::nullopt));
    }
};

Clock::Clock() : _previous(std::exchange(currentClock, this)) {}

Clock::~Clock() {
    // The copied pointer keeps the timer alive while onEnd erases the entry that holds it.
    while (!_timers.empty())
        std::shared_ptr(_timers.begin()->second)->end();
    currentClock = _previous;
}

Clock& Clock::current() {
    if (!currentClock)
        throw std::logic_error("no clock is running");
    return *currentClock;
}

void Clock::setFrameRate(int framesPerSecond) {
    _frameRate = std::max(framesPerSecond, 1);
}

std::shared_ptr<Task> Clock::startTimer(Seconds interval, int count, Callback callback) {
    auto timer = std::make_shared<Timer>();
    // A repeating timer without an interval would never let time move on.
    timer->interval = count == 1 ? bounded(interval) : std::max<Instant>(bounded(interval), 1ms);
    timer->remaining = count;
    timer->callback = std::move(callback);
    schedule(timer, now() + *timer->interval);
    return timer;
}

std::shared_ptr<Task> Clock::startFrames(Callback callback) {
    auto timer = std::make_shared<Timer>();
    timer->callback = std::move(callback);
    schedule(timer, nextFrame());
    return timer;
}

/// Frames lie on one grid, so that all frame callbacks run together.
Clock::Instant Clock::nextFrame() const {
    const Instant period = Instant(1s) / _frameRate;
    // At 60 frames a second the period is 16666 µs, so 20000 leads to 33332. A time on the grid
    // leads to the next point, never to itself.
    return (now() / period + 1) * period;
}

void Clock::schedule(const std::shared_ptr<Timer>& timer, Instant due) {
    timer->clock = this;
    timer->place = _timers.emplace(due, timer);
    onScheduleChanged();
}

std::optional<Clock::Instant> Clock::nextDue() const {
    return _timers.empty() ? std::nullopt : std::optional(_timers.begin()->first);
}

void Clock::runNext() {
    // Copies the entry, so the timer outlives its erasure below. The schedule must not be empty.
    const auto [due, timer] = *_timers.begin();
    _timers.erase(*std::exchange(timer->place, std::nullopt));

    // The next run is scheduled before the callback, so that the callback can end its own timer.
    if (timer->remaining != FOREVER && --timer->remaining <= 0)
        timer->end();
    else if (!timer->interval)
        schedule(timer, nextFrame());
    else // After the device has slept, missed beats are not made up for.
        schedule(timer, due + *timer->interval > now() ? due + *timer->interval : now() + *timer->interval);

    runEvent("timer", timer->callback);
}

void ManualClock::advance(Seconds span) {
    const Instant end = _now + bounded(span);
    for (auto due = nextDue(); due && *due <= end; due = nextDue())
        step();
    // A callback may have advanced this clock beyond the end already, and time must not go back.
    _now = std::max(_now, end);
}

void ManualClock::step() {
    if (const auto due = nextDue()) {
        _now = std::max(_now, *due);
        runNext();
    }
}

std::chrono::milliseconds ManualClock::sinceEpoch() const {
    return std::chrono::floor<std::chrono::milliseconds>(_epochAtStart + _now);
}

void ManualClock::setSinceEpoch(std::chrono::milliseconds time) {
    // Shifts only the calendar; timers run on _now and keep their due times.
    _epochAtStart = time - _now;
}

} // namespace rummy::platform
