#include "table/cards/PlayerCardComp.h"

#include "model/events/GameUIEvent.h"

namespace rummy::table {
namespace {

using model::GameUIEvent;
using platform::TouchPhase;

/// A finger that slips during a tap is up again within this time.
constexpr auto DRAG_DELAY = 100ms;

} // namespace

PlayerCardComp::PlayerCardComp(rules::CardId card) : CardComp(std::move(card), HAND_SCALE) {
    _touches =
        listen(*this, platform::TouchEvent::TOUCH, [this](const platform::Touch& touch) { onTouch(touch); });
}

void PlayerCardComp::stopTouches() {
    _touches.cancel();
    endTouch();
    setTouchable(false);
}

void PlayerCardComp::onTouch(const platform::Touch& touch) {
    _finger = touch.stagePoint;
    if (touch.phase == TouchPhase::Moved)
        onMove();
    else if (touch.phase == TouchPhase::Ended)
        dispatch(endTouch() ? GameUIEvent::CARD_DRAG_COMPLETE : GameUIEvent::USER_CARD_SELECTED);
    else if (touch.phase == TouchPhase::Cancelled && endTouch())
        dispatch(DRAG_CANCELLED);
}

void PlayerCardComp::onMove() {
    if (_isDragging) {
        dispatch(GameUIEvent::PLAYER_CARD_DRAGGING, _finger);
        return;
    }
    if (!_switchToDragging.isActive())
        _switchToDragging = after(DRAG_DELAY, [this] {
            // A quick finger has arrived by now and moves no more, so the card catches up unasked.
            _isDragging = true;
            onMove();
        });
    dispatch(GameUIEvent::CARD_MOVED);
}

bool PlayerCardComp::endTouch() {
    _switchToDragging.cancel();
    return std::exchange(_isDragging, false);
}

} // namespace rummy::table
