#pragma once

#include "screens/router/Topic.h"

#include <string>
#include <vector>

namespace rummy::model {
struct JoinedTableVO;
struct TourneyRound;
} // namespace rummy::model

namespace rummy::table {
class QVRummyGameScreen;
class TourneyTable;
} // namespace rummy::table

namespace rummy::screens {

/// The open tables, and the switch between them, in landscape under the title bar, and the upright lobby.
/// At most one table is in sight, and it is the application model's current one.
class TableScreens : public Topic {
public:
    using Screen = table::QVRummyGameScreen;

    explicit TableScreens(Router& router);

    std::size_t count() const { return _gameScreensList.size(); }
    bool isOpen(const std::string& tableKey) const { return findByKey(tableKey) != nullptr; }
    /// The table on which the title bar and the menu act; null when there is none.
    Screen* current() const { return _current; }
    /// The current table is in front of the player, rather than the lobby.
    bool isInView() const;
    /// Null unless a table of that round is open.
    table::TourneyTable* tourneyTable(const model::TourneyRound& round) const;
    /// Every open table of a tournament round, with its round.
    std::vector<std::pair<model::TourneyRound, table::TourneyTable*>> tourneyTables() const;

    void handleBackToGame();
    /// The tables keep running out of sight.
    void handleBackToLobby();
    /// Replaces the screen with a new one, connected anew to the same table.
    void onRefreshGameTable(Screen& screen);
    /// Fades from the screen to the other open table.
    void onGameNavigation(Screen& screen);

    void closeAllForLogout();
    void destroyAll();
    void netConnectivity(bool isReachable);
    void onWalletUpdate();
    /// Says why no further table was opened.
    void showMultipleTableAlert(const std::string& text);

private:
    Screen* findByKey(const std::string& tableKey) const;
    Screen* getGameScreen(const std::string& tableId) const;

    void createNewGameScreen();
    void onUnfinishGameRequest();
    void createNewTourneyGameScreen(const model::TourneyRound& round);
    /// For the model's current table, and not yet connected.
    Screen& addScreen();
    void listenTo(Screen& screen);
    void onDropAndGoResponse();

    void show(Screen& screen);
    void makeCurrent(Screen& screen);
    void makeAllGamesHidden();
    void onFirstGameFadeOut(Screen& next);
    void handleMultipleTableMessageAlert();
    void onCloseGameTable(Screen& screen);
    void destroy(Screen& screen);

    /// Oldest first; they are children of the router.
    std::vector<Screen*> _gameScreensList;
    /// Not looked up by the model's key and id, which two screens may share.
    Screen* _current = nullptr;
};

} // namespace rummy::screens
