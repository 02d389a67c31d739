#pragma once

#include "table/TableComp.h"

// The small, fixed furniture of a table.
namespace rummy::table {

/// The time since the cards were dealt.
class TimerComp : public TableComp {
public:
    void startTime();
    /// Stops the clock at the time that it shows.
    void resetTimer() { _timer.cancel(); }

private:
    void createView() override;
    void tickFromNow();

    Label* _time = nullptr;
    double _start = 0;
    platform::Slot _timer;
};

/// Whether the internet is reachable and the table's connection is up.
class ConnectionStatusComp : public TableComp {
public:
    void updateState();
    void setTableConnected(bool isConnected);

private:
    void createView() override;

    Image* _signal = nullptr;
    bool _isTableConnected = true;
};

/// The player's own alias.
class UserNameComp : public TableComp {
    void createView() override;
};

/// The banner for a player who only watches.
class WatchModeInfo : public TableComp {
    void createView() override;
};

} // namespace rummy::table
