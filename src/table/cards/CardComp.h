#pragma once

#include "rules/CardId.h"
#include "ui/QVSprite.h"

namespace rummy::platform {
class Backdrop;
}

namespace rummy::table {

/// The picture of one card, with the badge of a wild joker where that is due.
class CardComp : public ui::QVSprite {
public:
    /// The size of a card picture at scale 1.
    static constexpr platform::Size SIZE{76, 105};
    /// Cards in the hand are drawn larger than those on the table.
    static constexpr double HAND_SCALE = 1.15;

    /// The empty id shows a card back. An id that is no card shows nothing: it is the server's word, and must
    /// not choose among the app's other pictures.
    explicit CardComp(rules::CardId card, double scale = 1);

    const rules::CardId& cardValue() const { return _cardValue; }

    /// Shows the badge exactly when the card is wild under this cut joker.
    void checkForJoker(const rules::CardId& cutJoker) { showJokerBadge(_cardValue.isWildUnder(cutJoker)); }
    void showJokerBadge(bool isShown);
    /// Darkens the card by half.
    void showFaded(bool isFaded = true);
    /// For a card that lies still while others fly over it, as a pile's does: from then on its pictures are
    /// drawn as one, into pixels of just the size at which the screen shows them.
    void standStill();

private:
    void drawStill();

    rules::CardId _cardValue;
    Sprite& _pictures;
    Image& _face;
    Image* _badge = nullptr;
    platform::Backdrop* _still = nullptr;
};

} // namespace rummy::table
