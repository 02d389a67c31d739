#pragma once

#include "platform/Object.h"

#include <map>
#include <optional>

namespace rummy::platform {

/// The one source of "now", timers and frames. Game code starts timers through `Object`, which owns them.
class Clock {
public:
    using Instant = std::chrono::microseconds;
    static constexpr int FOREVER = -1;

    /// The newest clock is the current one.
    Clock();
    Clock(const Clock&) = delete;
    Clock& operator=(const Clock&) = delete;
    virtual ~Clock();
    static Clock& current();

    /// Time since the clock started; never goes back.
    Seconds elapsed() const { return now(); }
    /// The calendar time, which the player can change.
    virtual std::chrono::milliseconds sinceEpoch() const = 0;

    void setFrameRate(int framesPerSecond);
    int frameRate() const { return _frameRate; }

    std::shared_ptr<Task> startTimer(Seconds interval, int count, Callback callback);
    std::shared_ptr<Task> startFrames(Callback callback);
    /// How many timers and frame callbacks are running; for finding leaks.
    std::size_t pendingCount() const { return _timers.size(); }

protected:
    virtual Instant now() const = 0;
    virtual void onScheduleChanged() {}

    std::optional<Instant> nextDue() const;
    /// Runs the earliest timer, whether it is due or not.
    void runNext();

private:
    struct Timer;
    using Schedule = std::multimap<Instant, std::shared_ptr<Timer>>;

    void schedule(const std::shared_ptr<Timer>& timer, Instant due);
    Instant nextFrame() const;

    Schedule _timers;
    int _frameRate = 60;
    Clock* _previous;
};

/// A clock that stands still until it is told to move, so that minutes of play take milliseconds.
class ManualClock : public Clock {
public:
    /// Runs, in order and each at its own time, everything that falls due. Without a span: what is due now.
    void advance(Seconds span = {});
    /// Runs only the next timer, moving on to its time.
    void step();

    std::chrono::milliseconds sinceEpoch() const override;
    void setSinceEpoch(std::chrono::milliseconds time);

protected:
    Instant now() const override { return _now; }

private:
    Instant _now{};
    Instant _epochAtStart = std::chrono::seconds(1'700'000'000);
};

} // namespace rummy::platform
