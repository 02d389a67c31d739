#pragma once

#include "core/JsonFwd.h"
#include "model/lobby/Row.h"
#include "screens/router/Topic.h"

namespace rummy::table {
class TourneyTable;
}

namespace rummy::screens {

/// Takes each tournament message to the tournament panel, to that round's table and to the lobby's rows, and
/// shows the answers to registrations.
class TourneyFlow : public Topic {
public:
    explicit TourneyFlow(Router& router);

private:
    void onOpenTourneyLobby(const core::Json& row);
    void onTrnyStateUpdate(const core::Json& message);
    void onTrnyLevelChange(const core::Json& message);
    void onTrnyPlayerStateUpdate(const core::Json& message);
    void onTrnyRankUpdate(const core::Json& message);
    void updateTourneyDelta();
    void onTrnyUpdate();
    static std::vector<model::Row> rowsOfLastDelta();
    static void updateTable(table::TourneyTable& table, const core::Json& row);
    void showRegisterResponse(const core::Json& answer);
};

} // namespace rummy::screens
