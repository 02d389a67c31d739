#pragma once

#include "table/TableComp.h"

namespace rummy::table {

/// A tournament's level and the time left of it; hidden until it is first told either.
class TourneyLevelComp : public TableComp {
public:
    void updateLevelInfo(const std::string& title);
    /// Restarts the countdown.
    void updateStateInfo(const std::string& title, double secondsLeft);

private:
    void createView() override;
    void showTime(int seconds);

    Label* _title = nullptr;
    Label* _time = nullptr;
    platform::Slot _countdown;
};

} // namespace rummy::table
