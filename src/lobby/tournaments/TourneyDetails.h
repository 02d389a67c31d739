#pragma once

#include "core/JsonFwd.h"
#include "ui/QVSprite.h"

#include <array>

namespace rummy::lobby {

/// The top of the tournament panel: a round's terms, the countdown to its start, how it stands, and the
/// buttons that enter and leave it.
class TourneyDetails : public ui::QVSprite {
public:
    TourneyDetails();

    /// Everything but the chips and the buttons.
    void showRound(const core::Json& row);
    void showLevel(const core::Json& row);
    /// The logged-in player's chips; they stay as they are when the row's ranks do not name the player.
    void showChips(const core::Json& row);
    void showButtons(const std::string& state, bool isRegistered);
    void hideButtons();
    /// Empties the values and stops the countdown.
    void clearData();

    /// Fits it to the canvas as it is now.
    void layOut();
    /// As last laid out.
    double length() const { return _standing->y() + _standingBand->height(); }

    Button& registerButton() const { return *_register; }
    Button& unregisterButton() const { return *_unregister; }

private:
    Label& addField(Sprite& line, const std::string& caption, double x, double width);
    Button& addButton(const std::string& caption);
    void createCountdown();
    void startCountdown(double seconds);
    void showRemainingTime();

    Image* _termsBand;
    Label* _displayId;
    Label* _entry;
    Label* _prize;

    Sprite* _standing;
    Image* _standingBand;
    Sprite* _countdown;
    /// Days, hours, minutes and seconds.
    std::array<Label*, 4> _timeBoxes{};
    Sprite* _statusLine;
    Label* _status;
    Label* _level;
    Label* _chips;
    Sprite* _playersLine;
    Label* _players;
    Button* _register;
    Button* _unregister;

    double _remainingTime = 0;
    platform::Slot _timer;
};

} // namespace rummy::lobby
