#pragma once

#include "ui/QVViewComp.h"

#include <vector>

namespace rummy::table {

/// The cards of the toss, from their flight to the seats until they are swept off the table.
class TossCards : public ui::QVViewComp {
public:
    bool isEmpty() const { return _cards.empty(); }

    /// Shows the table's toss record in place of any toss before it.
    void show();
    /// Does nothing when there is no card. Another call, or `clear`, cancels `onGone`.
    void leave(platform::Callback onGone);
    void clear();
    /// Puts each card straight at its seat.
    void placeCards();

private:
    struct Card {
        DisplayObject* view;
        int clientSeat;
    };

    std::vector<Card> _cards;
    platform::Slot _exit;
};

} // namespace rummy::table
