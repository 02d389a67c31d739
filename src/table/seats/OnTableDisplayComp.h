#pragma once

#include "table/TableComp.h"

namespace rummy::table {

/// The ticker: one line over the felt that says what the table is doing. It raises `DISABLE_CLOSE_GAME` in
/// each of the last ten seconds before a start.
class OnTableDisplayComp : public TableComp {
public:
    /// Sets the line for the table's state.
    void updateInfo();
    /// A text that hides by itself is protected from `cleanUp` until then.
    void showInfoText(std::string text, bool autoHide = false, platform::Seconds time = platform::Seconds{2});
    /// Stops the countdown and empties the line.
    void cleanUp();

    const std::string& text() const { return _line->text(); }

private:
    void createView() override;
    std::int64_t freeSeats() const;
    void updateStarting();
    void startTickerTimer(int seconds);
    void announceShow();
    void announceWrongShow();
    void setLine(std::string text);

    Image* _plate = nullptr;
    Label* _line = nullptr;
    platform::Slot _countdown;
    int _remainingTime = 0;
    /// Since when the table has been full, for the shorter wait of a full table.
    std::optional<platform::Seconds> _fullSince;
    platform::Slot _autoHide;
    bool _isAutoHideMessage = false;
};

} // namespace rummy::table
