#pragma once

#include "table/TableComp.h"

namespace rummy::table {

/// The seconds left of a turn, shown over the player's picture and followed by extra time.
class AvatarTimerComp : public TableComp {
public:
    static constexpr int EXTRA_SECONDS = 15;
    /// Raised as a countdown starts, so that the other clocks of the screen can tick at the same moments.
    static constexpr platform::Event<> STARTED{"AvatarTimerCompStarted", platform::Bubbles::Yes};

    explicit AvatarTimerComp(double compWidth);

    /// The turn's own seconds, then its extra time; a turn with none of its own left is in its extra time.
    void startCountDown(int seconds, int extraSeconds = EXTRA_SECONDS);
    void stopCountDown();

    /// The player's own countdown ticks audibly towards its end.
    bool isPlayer = false;

private:
    void startExtraTime(int seconds);
    void onTick();
    void showRed(bool isRed);

    Image& _bg;
    Image& _bgRed;
    Label& _timerTxt;
    /// Shows exactly during the extra time.
    Sprite& _extraTime;
    platform::Slot _mTimer;
    int _remainingTime = 0;
    int _extraSeconds = EXTRA_SECONDS;
};

} // namespace rummy::table
