/*
 * Runs the clock's timers from a single Qt alarm set for the earliest due time. A changed schedule
 * sets the alarm, its timeout runs what is due, and that round ends by setting it again. Due times
 * follow the steady clock, so a change of the system time does not move them.
 */
#include "platform/SystemClock.h"

#include <QTimer>

#include <algorithm>

namespace rummy::platform {

using std::chrono::milliseconds;

SystemClock::SystemClock() : _alarm(std::make_unique<QTimer>()) {
    _alarm->setSingleShot(true);
    _alarm->setTimerType(Qt::PreciseTimer);
    QObject::connect(_alarm.get(), &QTimer::timeout, [this] { runDue(); });
}

SystemClock::~SystemClock() = default;

milliseconds SystemClock::sinceEpoch() const {
    return std::chrono::floor<milliseconds>(std::chrono::system_clock::now().time_since_epoch());
}

Clock::Instant SystemClock::now() const {
    return std::chrono::floor<Instant>(std::chrono::steady_clock::now() - _start);
}

void SystemClock::onScheduleChanged() {
    // Rounded up, so that the alarm does not come just before the timer is due. An overdue timer
    // waits 0 ms; a distant one wakes the clock after an hour, which then sets the alarm anew.
    if (const auto due = nextDue(); due && !_isRunningDue)
        _alarm->start(std::clamp<milliseconds>(std::chrono::ceil<milliseconds>(*due - now()), 0ms, 1h));
}

void SystemClock::runDue() {
    // Timers started meanwhile wait for the next round, so that touches and frames get their turn.
    const Instant limit = now();
    // Holds back onScheduleChanged during the loop; the call at the end sets the alarm once.
    _isRunningDue = true;
    for (auto due = nextDue(); due && *due <= limit; due = nextDue())
        runNext();
    _isRunningDue = false;
    onScheduleChanged();
}

} // namespace rummy::platform
