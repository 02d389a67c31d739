#pragma once

#include "table/controller/TableTopic.h"

namespace rummy::table {

/// How a game ends: drops, a show and the declares that follow it, and the result.
class ResultFlow : public TableTopic {
public:
    explicit ResultFlow(TableParts& parts) : TableTopic(parts) {}

    void handleDrop();
    void handleShow();
    void handleMeld();
    void handleScore();
    void handleWinners();
    void handleRejoin();

    /// A new round, in which the player has neither dropped nor declared.
    void forgetGame() { _isCardDropped = _isCardMelded = false; }

private:
    void offerDeclare();
    void handleWrongShow();

    /// The player is out of this game by a drop or a wrong show, or has declared in it.
    bool _isCardDropped = false;
    bool _isCardMelded = false;
};

} // namespace rummy::table
