#pragma once

#include "platform/display/Touch.h"
#include "table/cards/CardComp.h"

namespace rummy::table {

/// One card of the hand, which tells a tap from a drag.
///
/// Raises `GameUIEvent::CARD_MOVED` for the first movements of a touch, `PLAYER_CARD_DRAGGING` for those that
/// follow, and at the end `CARD_DRAG_COMPLETE` or, for a touch that never dragged, `USER_CARD_SELECTED`.
class PlayerCardComp : public CardComp {
public:
    /// The system took the touch of a drag away.
    static constexpr platform::Event<> DRAG_CANCELLED{"PlayerCardCompDragCancelled"};

    explicit PlayerCardComp(rules::CardId card);

    bool isDragging() const { return _isDragging; }
    /// Ignores every touch from now on, one under way included.
    void stopTouches();

private:
    void onTouch(const platform::Touch& touch);
    void onMove();
    /// Answers whether the touch was a drag.
    bool endTouch();

    platform::Slot _touches;
    platform::Slot _switchToDragging;
    platform::Point _finger;
    bool _isDragging = false;
};

} // namespace rummy::table
