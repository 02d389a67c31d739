#pragma once

#include "core/JsonFwd.h"
#include "model/session/JoinedTableVO.h"
#include "model/table/TourneyVO.h"
#include "table/controller/TableTopic.h"

namespace rummy::services {
class LeaveTournamentAPIRequestor;
}

namespace rummy::table {

class TourneyRejoin;

/// The tournament side of a table: levels, the waits between tables, elimination, the end, and leaving.
/// The screen router writes what the lobby reports into the record, and then calls the matching update.
class TourneyTable : public TableTopic {
public:
    explicit TourneyTable(TableParts& parts);
    ~TourneyTable() override;

    model::TourneyVO& tourneyVO();
    /// Builds the record anew from the round's lobby row.
    void updateTourneyVO(const core::Json& row);
    void updateTourneyDelta() { checkTourneyState(); }
    void updateTourneyState();
    void updateTourneyLevel();
    void updateTourneyPlayerState();
    void updateTourneyRankInfo();
    void showStateAndLevel();

    /// The allocation has to be the application model's current table.
    void updateNewTourneyTable(const model::JoinedTableVO& allocation);
    /// The player has no table until the next allocation.
    void setToWaitingTable();

    /// While the player has something at stake the table closes when the server confirms it, and stays,
    /// saying why, when it does not. After the round's end it closes at once, whatever the server answers.
    void leaveTourneyRequest();
    /// Tells the server, whose answer nobody waits for.
    void leaveForLogout();

private:
    void checkTourneyState();
    void showFinishAlert();
    void showElimination();
    void showFinalAlert(std::string_view textName);
    /// Whether the round is over for the player: its winners are out, or the player is.
    bool isRoundOver() const;
    void leaveEndedRound();
    void showWaitingAlert();
    void showCountdownAlert(std::string_view textName);
    void startPoll();
    void onPollTick();
    void clearTable();

    platform::Owned<TourneyRejoin> _rejoin;
    platform::Owned<services::LeaveTournamentAPIRequestor> _leaveTourneyRequestor;
    /// Asks the lobby for the player's state while the player waits for a table.
    platform::Slot _playerStateInt;
};

} // namespace rummy::table
