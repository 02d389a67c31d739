#pragma once

#include "table/controller/TableTopic.h"

#include <string>

namespace rummy::table {

/// Brings the table's views up to date after each message that the store has written into the model: hands
/// each class to the topic that it concerns, and follows the table through its phases itself.
class GameFlow : public TableTopic {
public:
    explicit GameFlow(TableParts& parts) : TableTopic(parts) {}

    void react(const std::string& messageClass);
    /// Takes the cards and the marks of a game off the table.
    void clearGame();
    /// The last hand can be looked up from the second game of a round on, and never at a points table.
    void updateGameSummaryBtnState();

private:
    // The table and its phases.
    void handleTableConfig();
    void handleVersion();
    void handleRoundChange();
    void handleGameId();
    void handleStateInfo();
    void showStateOnFelt();
    void updateNewGameDisplay();
    /// Sets out the seats and the info bar. A state that was held for the configuration does so too, since
    /// the next one may be long in coming.
    void furnishTable();
    void handleSeatInfo();
    void refreshSeats();
    void checkSeatsState();

    bool hasEarlierGame() const;
    void hideDealerIcon();

    /// A configuration has come, and no state since.
    bool _isNewGame = false;
    bool _isFurnished = false;
};

} // namespace rummy::table
