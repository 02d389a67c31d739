#pragma once

#include "platform/Clock.h"

class QTimer;

namespace rummy::platform {

/// Real time: the application's event loop wakes it when a timer is due.
class SystemClock : public Clock {
public:
    SystemClock();
    ~SystemClock() override;

    std::chrono::milliseconds sinceEpoch() const override;

protected:
    Instant now() const override;
    void onScheduleChanged() override;

private:
    void runDue();

    std::chrono::steady_clock::time_point _start = std::chrono::steady_clock::now();
    std::unique_ptr<QTimer> _alarm;
    bool _isRunningDue = false;
};

} // namespace rummy::platform
