#pragma once

#include "table/controller/QVRummyGame.h"

namespace rummy::table {

class TableLeaving;
class TableWindows;
class TourneyTable;
struct TableParts;

/// One open table as the player sees it. It builds itself when it is first displayed, which has to be on the
/// landscape canvas, and hands each of its concerns to a `TableTopic`.
class QVRummyGameScreen : public QVRummyGame {
public:
    explicit QVRummyGameScreen(model::JoinedTableVO table);
    ~QVRummyGameScreen() override;

    void createGame() override;

    TableLeaving& leaving();
    TableWindows& windows();
    /// Null unless this is a tournament table.
    TourneyTable* tourney();
    /// The table's questions, which are answered before anything else is touched.
    const platform::DisplayObject& alert() const;

    /// The internet has been found reachable, or not.
    void netConnectivity(bool isReachable);
    void updateGameBetVisibility(bool isVisible);
    /// For the return from the lobby.
    void updateOrientations();

private:
    void createView() override;
    void onOrientationChange() override;
    void onGameSocketMessage(const std::string& messageClass) override;
    void onGameSocketError() override;
    void onGameSocketReconnecting() override;
    void handlePlayerLeft(const std::vector<std::string>& aliases) override;

    platform::Owned<TableParts> _parts;
};

} // namespace rummy::table
