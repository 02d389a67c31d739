/*
 * Brings tournament news from the app controller to the places that show it. A message about
 * state, level, player or ranks names its round, and goes to the panel and, if that round's table
 * is open, into the table's own tournament data, after which the table is told to refresh. List
 * updates carry no data: the changed rows are read from the application model by key. Registration
 * answers end in an alert, which may lead on to another page. In each case the data is stored
 * before the refresh that shows it.
 */
#include "screens/router/TourneyFlow.h"

#include "core/Lib.h"
#include "core/Numbers.h"
#include "core/Text.h"
#include "lobby/tournaments/TourneyLobbyComp.h"
#include "model/QVAppModel.h"
#include "model/events/AppControlEvent.h"
#include "model/events/AppUIEvent.h"
#include "screens/router/Router.h"
#include "screens/views/LobbyScreen.h"
#include "services/FailureTexts.h"
#include "table/controller/topics/TourneyTable.h"

namespace rummy::screens {

using namespace core;
using namespace model;
using table::TourneyTable;

namespace {

/// Of the answers to a registration or a withdrawal.
constexpr const char* TITLE = "Tourney Information";

/// Answers whether the message held any rank. An entry is the rank, the level and the chips.
bool storeRanks(TourneyVO& tourney, const Json& message) {
    bool hasStored = false;
    for (const auto& [account, entry] : members(member(message, "tournament_ranks"))) {
        // An entry is skipped unless both its rank and its level count as set. One with rank 3,
        // level 2 and 1500 chips stores 3 and 1500; the level is tested but not kept.
        if (!toFlag(element(entry, 0)) || !toFlag(element(entry, 1)))
            continue;
        const TourneyPlayerRanksVO standing{.accountID = parseInt(account),
                                            .rank = toInt(element(entry, 0)),
                                            .chips = toInt(element(entry, 2))};
        // A later message replaces the standing of an account it names and leaves the others as
        // they were.
        tourney.playersRankDic[account] = standing;
        // The player's own rank is also kept apart, so it can be read without a search by account.
        if (standing.accountID == QVAppModel::getInstance().accountId)
            tourney.playerRank = standing.rank;
        hasStored = true;
    }
    return hasStored;
}

/// The panel acts only on the round that it shows. Until it first opens it shows none, and is not built.
template <class Update>
void updatePanel(const Views& views, Update update) {
    if (lobby::TourneyLobbyComp* panel = views.tourneyLobby.ifBuilt())
        update(*panel);
}

} // namespace

TourneyFlow::TourneyFlow(Router& router) : Topic(router) {
    listen(_views.lobby, AppUIEvent::OPEN_TOURNEY_LOBBY,
           [this](const Row& row) { onOpenTourneyLobby(*row); });
    // The panel is built on first use, so its listener can be attached only then.
    _views.tourneyLobby.whenBuilt([this](lobby::TourneyLobbyComp& panel) {
        listen(panel, AppUIEvent::SHOW_CONFIRMATION_ALERT, [this](const ConfirmationAlert& alert) {
            _router.alerts->show(alert.messTxt, alert.buttonsInfo, alert.winTitle);
        });
    });

    listen(_context, AppControlEvent::HANDLE_TRNY_UPDATE, [this] { onTrnyUpdate(); });
    listen(_context, AppControlEvent::HANDLE_TRNY_DELTADATA, [this] { updateTourneyDelta(); });
    // Ties an event that carries JSON to a member function. The handler is captured by value,
    // because the listener outlives this constructor.
    const auto route = [this](const Event<Json>& event, void (TourneyFlow::*handler)(const Json&)) {
        listen(_context, event, [this, handler](const Json& data) { (this->*handler)(data); });
    };
    route(AppControlEvent::HANDLE_TOURNEY_STATE, &TourneyFlow::onTrnyStateUpdate);
    route(AppControlEvent::HANDLE_LEVEL_CHANGE, &TourneyFlow::onTrnyLevelChange);
    route(AppControlEvent::HANDLE_TOURNEY_PLAYERSTATE, &TourneyFlow::onTrnyPlayerStateUpdate);
    route(AppControlEvent::HANDLE_TOURNEY_RANKS, &TourneyFlow::onTrnyRankUpdate);
    route(AppControlEvent::HANDLE_TOURNAMENT_REGISTER_RESPONSE, &TourneyFlow::showRegisterResponse);
    // Both answers share one handler, which reads the outcome and the text from the answer itself.
    route(AppControlEvent::HANDLE_TOURNAMENT_UNREGISTER_RESPONSE, &TourneyFlow::showRegisterResponse);
}

void TourneyFlow::onOpenTourneyLobby(const Json& row) {
    // This first use builds the panel if need be. The row goes in before the panel is shown.
    _views.tourneyLobby->updateData(row);
    _views.tourneyLobby->show();
}

void TourneyFlow::onTrnyStateUpdate(const Json& message) {
    const TourneyRound round = TourneyRound::of(message);
    updatePanel(_views, [&](auto& panel) { panel.onUpdatePlayerState(round); });
    if (TourneyTable* table = _router.tables->tourneyTable(round)) {
        TourneyVO& tourney = table->tourneyVO();
        tourney.state = toLower(textAt(message, "state"));
        tourney.stateTimeLeft = numberAt(message, "remaining_time");
        // The remaining time is true only for the moment it arrived, so that moment is stored with
        // it.
        tourney.stateUpdateTime = Lib::getTimeStamp();
        table->updateTourneyState();
    }
    _views.lobby.updateTourneyDelta();
}

void TourneyFlow::onTrnyLevelChange(const Json& message) {
    const TourneyRound round = TourneyRound::of(message);
    updatePanel(_views, [&](auto& panel) { panel.onLevelChange(round); });
    if (TourneyTable* table = _router.tables->tourneyTable(round)) {
        table->tourneyVO().levelID = intAt(message, "level_id");
        table->updateTourneyLevel();
    }
}

void TourneyFlow::onTrnyPlayerStateUpdate(const Json& message) {
    const TourneyRound round = TourneyRound::of(message);
    updatePanel(_views, [&](auto& panel) { panel.onUpdatePlayerState(round); });
    if (TourneyTable* table = _router.tables->tourneyTable(round)) {
        TourneyVO& tourney = table->tourneyVO();
        tourney.playerState = toLower(textAt(message, "state"));
        // The flag outlasts the state that set it. After "need_rejoin" it stays true through any
        // other state until "rejoined" clears it. The names match in any case, because the state
        // was put in lower case above.
        if (tourney.playerState == "need_rejoin" || tourney.playerState == "overflow_need_rejoin")
            tourney.isRejoinAnnounced = true;
        else if (tourney.playerState == "rejoined")
            tourney.isRejoinAnnounced = false;
        table->updateTourneyPlayerState();
    }
}

void TourneyFlow::onTrnyRankUpdate(const Json& message) {
    const TourneyRound round = TourneyRound::of(message);
    updatePanel(_views, [&](auto& panel) { panel.updateTourneyRanks(round); });
    TourneyTable* table = _router.tables->tourneyTable(round);
    // Ranks are stored only for an open table, and a message without a usable entry causes no
    // refresh. The panel has been told either way.
    if (table && storeRanks(table->tourneyVO(), message))
        table->updateTourneyRankInfo();
}

void TourneyFlow::updateTourneyDelta() {
    for (const Row& row : rowsOfLastDelta()) {
        updatePanel(_views, [&](auto& panel) { panel.showTourneyLobby(*row); });
        if (TourneyTable* table = _router.tables->tourneyTable(TourneyRound::ofRow(*row)))
            updateTable(*table, *row);
    }
    // Once, after the whole batch, so the panel follows its row when all the changed rows have
    // been handed over.
    updatePanel(_views, [&](auto& panel) { panel.followRow(); });
    _views.lobby.updateTourneyDelta();
}

/// A full list, or a registration answer. A full list may end a round that no delta has named, as one that
/// ended while the lobby connection was down, so every open table reads its round's row.
void TourneyFlow::onTrnyUpdate() {
    for (const Row& row : rowsOfLastDelta())
        updatePanel(_views, [&](auto& panel) { panel.showTourneyLobby(*row); });
    const QVAppModel& appModel = QVAppModel::getInstance();
    for (const auto& [round, table] : _router.tables->tourneyTables()) {
        // If the model has no row for the round, its table keeps the data it had.
        if (const Row row = appModel.getTourneyObject(round.key()))
            updateTable(*table, *row);
    }
    updatePanel(_views, [&](auto& panel) { panel.followRow(); });
    _views.lobby.updateTourneyDelta();
}

std::vector<Row> TourneyFlow::rowsOfLastDelta() {
    const QVAppModel& appModel = QVAppModel::getInstance();
    std::vector<Row> rows;
    for (const std::string& key : appModel.trnyDeltaHashmap)
        if (Row row = appModel.getTourneyObject(key))
            rows.push_back(std::move(row));
    return rows;
}

void TourneyFlow::updateTable(TourneyTable& table, const Json& row) {
    table.updateTourneyVO(row);
    table.updateTourneyDelta();
}

void TourneyFlow::showRegisterResponse(const Json& answer) {
    const bool isSuccess = flagAt(answer, "isSuccess");
    if (isSuccess)
        updatePanel(_views, [&](auto& panel) {
            panel.onUpdatePlayerState({textAt(answer, "tournamentId"), textAt(answer, "roundId")});
        });
    const std::string message = textAt(answer, "message");
    // A request that went unheard, or a refusal without a text, leaves no question that "Yes" could answer.
    const bool isUnheard = textAt(answer, "messageName").ends_with("Error");
    // This test comes first, so a success or an unheard request gets a plain "Ok" even when its
    // text is empty. A message name such as "JoinError" counts as unheard.
    if (isSuccess || isUnheard) {
        _router.alerts->show(message, {{"Ok"}}, TITLE);
    } else if (message.empty()) {
        _router.alerts->show(services::REFUSED_WITHOUT_REASON, {{"Ok"}}, TITLE);
    } else {
        // The code chooses where "Yes" leads: "activation_required" opens the profile, anything
        // else the cashier. The choice is captured by value, as the alert is answered after this
        // function has returned.
        const bool needsActivation = textAt(answer, "string_code") == "activation_required";
        const auto openPage = [this, needsActivation] {
            needsActivation ? _router.pages->showProfile() : _router.pages->showCashier();
        };
        // Later, because a guest gets this same alert in place of the page.
        _router.alerts->show(message, {{"Yes", [this, openPage] { later(openPage); }}, {"No"}}, TITLE);
    }
}

} // namespace rummy::screens
