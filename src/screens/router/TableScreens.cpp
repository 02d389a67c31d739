/*
 * Opens, switches, refreshes and closes the table screens. A control event finds its table in the
 * application model; addScreen() builds a screen for it, lists it and hands it to show(), which
 * hides the others and makes it current both here and in the model. A confirmed close comes back
 * as an event of the screen, and onCloseGameTable() then destroys it and shows the newest one
 * left, or the lobby. The list holds bare pointers to children of the router, so each removal has
 * to go through destroy().
 */
#include "screens/router/TableScreens.h"

#include "core/GameProps.h"
#include "core/Global.h"
#include "core/Log.h"
#include "model/QVAppModel.h"
#include "model/events/AppControlEvent.h"
#include "model/events/AppUIEvent.h"
#include "model/events/GameControlEvent.h"
#include "model/events/GameUIEvent.h"
#include "screens/router/Router.h"
#include "screens/views/AppTitleBar.h"
#include "screens/views/LobbyScreen.h"
#include "screens/views/NetworkStatus.h"
#include "table/controller/QVRummyGameScreen.h"
#include "table/controller/topics/TableLeaving.h"
#include "table/controller/topics/TableWindows.h"
#include "table/controller/topics/TourneyTable.h"
#include "ui/alerts/AlertWindow.h"

#include <fmt/format.h>

#include <algorithm>

namespace rummy::screens {

using namespace model;
using core::Global;
using core::Log;
using Screen = TableScreens::Screen;

namespace {

constexpr auto FADE_TIME = 300ms;
/// The log host files allocations under this table id.
constexpr int ALLOCATION_LOG = 5'000'000;

void logAllocation(const std::string& text) {
    Log::LogMessage("Tourney Allocation >>> " + text, Log::MESSAGE_ERR, ALLOCATION_LOG);
}

} // namespace

TableScreens::TableScreens(Router& router) : Topic(router) {
    listen(_context, GameControlEvent::CREATE_NEW_GAME_SCREEN, [this] {
        // The answer to a join may come after the session has ended.
        if (QVAppModel::getInstance().isValidSession)
            createNewGameScreen();
    });
    listen(_context, GameControlEvent::HANDLE_UNFINISHED, [this] { onUnfinishGameRequest(); });
    listen(_context, AppControlEvent::CREATE_NEW_TOURNEYGAME_SCREEN,
           [this](const TourneyRound& round) { createNewTourneyGameScreen(round); });
    listen(_context, AppControlEvent::HANDLE_DROP_AND_GO_RESPONSE, [this] { onDropAndGoResponse(); });
    listen(_mediator, AppUIEvent::UPDATE_GAME_SUMMARY_BUTTON,
           [this](bool visible) { _views.titleBar.updateGameSummaryBtn(visible); });
    listen(_mediator, AppUIEvent::VISIBLE_GAME_SUMMARY_BUTTON,
           [this](bool visible) { _views.titleBar.hideGameSummaryBtn(visible); });
}

// The list is oldest first, so of two screens that share a key the older one is found.
Screen* TableScreens::findByKey(const std::string& tableKey) const {
    const auto found = std::ranges::find(_gameScreensList, tableKey, &Screen::tableKey);
    return found == _gameScreensList.end() ? nullptr : *found;
}

Screen* TableScreens::getGameScreen(const std::string& tableId) const {
    const auto found = std::ranges::find(_gameScreensList, tableId, &Screen::tableId);
    return found == _gameScreensList.end() ? nullptr : *found;
}

bool TableScreens::isInView() const {
    // The current table stays set while the lobby is in front, so its visibility has to be tested
    // as well.
    return _current && _current->isVisible();
}

table::TourneyTable* TableScreens::tourneyTable(const TourneyRound& round) const {
    Screen* screen = findByKey(round.tableKey());
    return screen ? screen->tourney() : nullptr;
}

std::vector<std::pair<TourneyRound, table::TourneyTable*>> TableScreens::tourneyTables() const {
    std::vector<std::pair<TourneyRound, table::TourneyTable*>> open;
    for (Screen* screen : _gameScreensList) {
        const model::GameMessageModel& model = screen->gameMessageModel();
        // An ordinary table has no tournament part and is left out. The pointers hold only as long
        // as their screens do.
        if (table::TourneyTable* tourney = screen->tourney())
            open.emplace_back(TourneyRound{model.tourneyId, model.roundId}, tourney);
    }
    return open;
}

void TableScreens::createNewGameScreen() {
    QVAppModel& app = QVAppModel::getInstance();
    Log::LogMessage("Creating New game Instance", Log::MESSAGE_INFO, app.currentTableId);
    Screen& screen = addScreen();
    // The exchange empties the model's refund as it hands it over, so a table opened later cannot
    // receive the same one.
    screen.gameMessageModel().claimDropAndGoRefund = std::exchange(app.dropAndGoRefund, {});
    screen.createGame();
}

void TableScreens::onUnfinishGameRequest() {
    const QVAppModel& app = QVAppModel::getInstance();
    // A table that is already open is only shown again, so it does not get a second screen.
    if (Screen* open = getGameScreen(app.currentTableId))
        return show(*open);
    Log::LogMessage("Opening active table", Log::MESSAGE_ERR, app.currentTableId);
    Screen& screen = addScreen();
    screen.createGame();
    // Set after addScreen(), whose show() puts every listed screen at x 0 and cancels its tweens.
    // Before it, the starting point of the slide would be lost.
    screen.setX(-Global::APP_WIDTH);
    screen.animateToView();
}

void TableScreens::createNewTourneyGameScreen(const TourneyRound& round) {
    QVAppModel& app = QVAppModel::getInstance();
    // The lobby connection outlives a logout.
    if (!app.isValidSession)
        return;
    const Row row = app.getTourneyObject(round.key());
    Screen* open = findByKey(round.tableKey());
    // A table without a tournament id is an ordinary one, which cannot follow allocations.
    if (!row || round.tournamentId.empty() || (open && !open->tourney()))
        return logAllocation("TID= " + round.tournamentId);
    const JoinedTableVO allocation = app.joinedTableData.at(round.tableKey());
    // addScreen() takes its table from the model's current key, so the allocation has to be
    // current by then.
    app.setCurrentTable(allocation);

    logAllocation(fmt::format("isTourneyGameCreated = {}", open != nullptr));
    // A tournament table comes unasked, whatever the player has open.
    if (!open || !open->isVisible())
        _router.session->closeLobbyWindows();
    if (open) {
        // An open screen is moved on to the new table instead of being replaced. The update comes
        // before show(), which sets the model's current table from what the screen holds.
        open->tourney()->updateNewTourneyTable(allocation);
        return show(*open);
    }
    logAllocation("TourneyGameScreen creating = " + allocation.tableId);
    Screen& screen = addScreen();
    // The round's row goes in first, so the tournament data is in place when the game is created.
    screen.tourney()->updateTourneyVO(*row);
    screen.createGame();
}

Screen& TableScreens::addScreen() {
    const QVAppModel& app = QVAppModel::getInstance();
    auto created = platform::makeOwned<Screen>(app.joinedTableData.at(app.currentTableKey));
    created->setY(core::GameProps::TOPBAR_HEIGHT);
    // The listeners are attached before the screen becomes a child, so nothing it dispatches from
    // then on is missed.
    listenTo(*created);
    // The screen measures the canvas as it builds.
    _mediator.dispatch(AppUIEvent::MENU_ORIENTATION_CLICKED, true);
    Screen& screen = _mediator.addChild(std::move(created));
    // Must come before show(): makeCurrent() compares the screen with the front of the list, which
    // may not be read while the list is empty.
    _gameScreensList.push_back(&screen);
    Global::isGameRunning = true;

    show(screen);
    _views.titleBar.hideSubMenu();
    // The new screen was added after these views, so they are raised over it again. The last one
    // raised lies on top: the bar is below the alert, and the alert below the network status.
    _views.titleBar.bringToFront();
    if (ui::AlertWindow* alert = _views.alert.ifBuilt())
        alert->bringToFront();
    _views.networkStatus.bringToFront();
    _router.connection->keepNoticeInFront();
    return screen;
}

void TableScreens::listenTo(Screen& screen) {
    listen(screen, GameUIEvent::CLOSE_GAME_TABLE_CONFIRMED, [this, &screen] { onCloseGameTable(screen); });
    // The tables of such a tournament stop here, so they neither drive the score button and the
    // close button nor take part in drop and go.
    if (screen.gameMessageModel().isMultiWinnerTourney) {
        listen(screen, GameUIEvent::TOURNEY_PLAYER_STATE, [this](const TourneyRound& round) {
            _mediator.dispatch(AppUIEvent::TOURNEY_PLAYER_STATE, round);
        });
        return;
    }
    AppTitleBar& bar = _views.titleBar;
    listen(screen, GameUIEvent::DISABLE_GAME_CLOSE_BUTTON, [this, &screen](bool isEnabled) {
        // The countdown of a table out of sight must not hold the player at this one.
        if (&screen == current())
            _views.titleBar.setCloseButtonState(isEnabled);
    });
    listen(screen, GameUIEvent::ENABLE_GAME_SCORE_BUTTON, [&bar] { bar.showScoreBoard(); });
    listen(screen, GameUIEvent::DISABLE_GAME_SCORE_BUTTON, [&bar] { bar.hideScoreBoard(); });
    listen(screen, GameUIEvent::INITIATE_DROP_AND_GO, [this](const DropAndGoRequest& request) {
        _mediator.dispatch(AppUIEvent::SEND_SEARCH_AND_JOIN_REQUEST, request);
    });
    listen(screen, GameUIEvent::DROP_AND_GO_APPROVED, [this](const DropAndGoApproval& approval) {
        _mediator.dispatch(AppUIEvent::JOIN_NEW_TABLE_AFTER_DROP, approval);
    });
}

void TableScreens::onDropAndGoResponse() {
    // Each offer goes to the table it names as its source. If that table has been closed
    // meanwhile, the offer is passed over.
    for (const DropAndGoOffer& offer : QVAppModel::getInstance().toBeJoinTableData)
        if (Screen* screen = getGameScreen(offer.source_table_id))
            screen->leaving().onDrpAndGoResponse(offer);
}

void TableScreens::handleBackToGame() {
    if (Screen* screen = current())
        show(*screen);
}

void TableScreens::show(Screen& screen) {
    _router.alerts->withdrawOffer();
    _mediator.dispatch(AppUIEvent::MENU_ORIENTATION_CLICKED, true);
    _views.lobby.setVisible(false);
    // This hides the wanted screen too and resets its place and alpha, so it comes into sight
    // whole even if it was in the middle of a fade.
    makeAllGamesHidden();
    makeCurrent(screen);
    screen.setVisible(true);
    screen.updateOrientations();
    _views.titleBar.setIsGame(true);
    // At a tournament table the last seconds do not hold the player.
    if (!screen.tourney())
        _views.titleBar.setCloseButtonState(screen.leaving().mayLeave());
    _views.titleBar.setVisible(true);
}

void TableScreens::makeCurrent(Screen& screen) {
    _current = &screen;
    QVAppModel::getInstance().setCurrentTable(screen.joinedTable());
    AppTitleBar& bar = _views.titleBar;
    bar.holdBehind(screen.alert());
    screen.tourney() ? bar.hideRefreshIcon() : bar.showRefreshIcon();
    const bool isOldest = &screen == _gameScreensList.front();
    // With one table the bar gets -1. With two, the older gives 0 and the newer 1, which matches
    // onGameNavigation(): from the front of the list it goes to index 1, from any other place to
    // index 0.
    bar.updateGameNavigation(count() < 2 ? -1 : isOldest ? 0 : 1);
}

// The current table is kept, which is how handleBackToGame() knows where to return.
void TableScreens::handleBackToLobby() {
    _mediator.dispatch(AppUIEvent::MENU_ORIENTATION_CLICKED, false);
    _views.titleBar.setIsGame(false);
    _views.titleBar.setVisible(false);
    _views.lobby.animateToView();
    makeAllGamesHidden();
}

/// Also ends a slide or a fade that is under way.
void TableScreens::makeAllGamesHidden() {
    for (Screen* screen : _gameScreensList) {
        screen->cancelTweens();
        // A slide cut short could otherwise leave the screen off to one side, and a fade could
        // leave it transparent.
        screen->setX(0);
        screen->setAlpha(1);
        screen->setVisible(false);
    }
}

void TableScreens::onGameNavigation(Screen& screen) {
    if (count() < 2)
        return;
    // Held as a Ref and tested when the fade ends, because the other table may be closed while it
    // runs.
    const platform::Ref<Screen> other = _gameScreensList[&screen == _gameScreensList.front() ? 1 : 0];
    // The title bar and the model change over at once, while the other screen comes into sight
    // only after the fade.
    makeCurrent(*other);
    const auto onFadedOut = [this, other] {
        if (other)
            onFirstGameFadeOut(*other);
    };
    screen.animate({.alpha = 0, .duration = FADE_TIME, .onComplete = onFadedOut});
}

void TableScreens::onFirstGameFadeOut(Screen& next) {
    show(next);
    // show() has just set the alpha to 1, so the fade-in must start from 0 after it.
    next.setAlpha(0);
    next.animate({.alpha = 1, .duration = FADE_TIME});
}

void TableScreens::onRefreshGameTable(Screen& screen) {
    QVAppModel& app = QVAppModel::getInstance();
    if (!app.isConnected)
        return;
    Log::LogMessage("Game Refresh Button Clicked == " + screen.tableId(), Log::MESSAGE_ERR, screen.tableId());
    // Read from the screen while it still exists; the new screen is then built for this table. The
    // new one joins the end of the list: with A and B open, refreshing A leaves B, A, and the bar
    // gets 1 for A.
    app.setCurrentTable(screen.joinedTable());
    destroy(screen);
    app.isUnfinishedRequest = true;
    createNewGameScreen();
    _mediator.dispatch(AppUIEvent::SHOW_GAME_WAITING_REFRESH_SCREEN);
}

void TableScreens::onCloseGameTable(Screen& screen) {
    Log::LogMessage("Destroying Game Screen == " + screen.tableKey(), Log::MESSAGE_ERR, screen.tableId());
    destroy(screen);
    if (!_gameScreensList.empty())
        return show(*_gameScreensList.back());
    handleBackToLobby();
    _views.lobby.hideFavList();
}

void TableScreens::destroy(Screen& screen) {
    // Both pointers are dropped before the router gives up the child, so nothing here refers to a
    // screen that is gone.
    std::erase(_gameScreensList, &screen);
    if (_current == &screen)
        _current = nullptr;
    _mediator.removeChild(screen);
    Global::isGameRunning = !_gameScreensList.empty();
    // No answer can come any more to a request of that table.
    _mediator.dispatch(AppUIEvent::HIDE_MESSAGE_WAITING_SCREEN);
}

void TableScreens::closeAllForLogout() {
    // Runs over a copy, since a close that ends in destroy() would erase from the list during the
    // loop.
    for (Screen* screen : std::vector(_gameScreensList))
        screen->leaving().closeForLogout();
}

void TableScreens::destroyAll() {
    // Each destroy() shortens the list, which ends the loop. Unlike onCloseGameTable(), this shows
    // neither another table nor the lobby.
    while (!_gameScreensList.empty())
        destroy(*_gameScreensList.back());
}

void TableScreens::netConnectivity(bool isReachable) {
    // Tables out of sight are told too, since they keep running.
    for (Screen* screen : _gameScreensList)
        screen->netConnectivity(isReachable);
}

void TableScreens::onWalletUpdate() {
    for (Screen* screen : _gameScreensList)
        screen->windows().onWalletUpdate();
}

void TableScreens::showMultipleTableAlert(const std::string& text) {
    _router.alerts->show(text, {{"Ok", [this] { handleMultipleTableMessageAlert(); }}});
}

void TableScreens::handleMultipleTableMessageAlert() {
    // With fewer than two tables, "Ok" leaves the player where they are.
    if (count() > 1)
        handleBackToGame();
}

} // namespace rummy::screens
