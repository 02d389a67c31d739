#pragma once

#include "rules/CardId.h"
#include "support/qt/Phone.h"

namespace rummy::test {

/// For a fixture with a table in sight: its cards as the player sees and touches them.
class CardsOnScreen {
public:
    explicit CardsOnScreen(Phone& phone) : _phone(phone) {}

    /// The hand from left to right, groups told apart by their gaps: "h2,h3,h4&c5,c6".
    std::string handOnScreen();
    /// Empty when the pile is.
    std::string openPile();
    /// The screen point of the strip that shows of the hand's card, counting copies from the left.
    platform::Point grip(const rules::CardId& card, int copy = 0);
    /// Where the finger must be for a dragged card to lie just behind that card.
    platform::Point behind(const rules::CardId& card);
    void tapCard(const rules::CardId& card, int copy = 0) { _phone.tap(grip(card, copy)); }

private:
    const platform::DisplayObject& viewOf(const rules::CardId& card, int copy);

    Phone& _phone;
};

} // namespace rummy::test
