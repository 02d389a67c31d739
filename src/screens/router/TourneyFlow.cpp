#include "screens/router/TourneyFlow.h"

#include "lobby/tournaments/TourneyLobbyComp.h"
#include "model/QVAppModel.h"
#include "model/events/AppControlEvent.h"
#include "model/events/AppUIEvent.h"
#include "screens/router/Router.h"
#include "screens/views/LobbyScreen.h"

namespace rummy::screens {

using namespace core;
using namespace model;

TourneyFlow::TourneyFlow(Router& router) : Topic(router) {
    listen(_views.lobby, AppUIEvent::OPEN_TOURNEY_LOBBY,
           [this](const Row& row) { onOpenTourneyLobby(*row); });
    listen(_views.tourneyLobby, AppUIEvent::SHOW_CONFIRMATION_ALERT, [this](const ConfirmationAlert& alert) {
        _router.alerts->show(alert.messTxt, alert.buttonsInfo);
    });

    listen(_context, AppControlEvent::HANDLE_TRNY_UPDATE, [this] { updateTourneyDelta(); });
    listen(_context, AppControlEvent::HANDLE_TRNY_DELTADATA, [this] { updateTourneyDelta(); });
    const auto route = [this](const Event<Json>& event, void (TourneyFlow::*handler)(const Json&)) {
        listen(_context, event, [this, handler](const Json& data) { (this->*handler)(data); });
    };
    route(AppControlEvent::HANDLE_TOURNEY_STATE, &TourneyFlow::onTrnyStateUpdate);
    route(AppControlEvent::HANDLE_LEVEL_CHANGE, &TourneyFlow::onTrnyLevelChange);
    route(AppControlEvent::HANDLE_TOURNEY_PLAYERSTATE, &TourneyFlow::onTrnyPlayerStateUpdate);
    route(AppControlEvent::HANDLE_TOURNEY_RANKS, &TourneyFlow::onTrnyRankUpdate);
    route(AppControlEvent::HANDLE_TOURNAMENT_REGISTER_RESPONSE, &TourneyFlow::showRegisterResponse);
    route(AppControlEvent::HANDLE_TOURNAMENT_UNREGISTER_RESPONSE, &TourneyFlow::showRegisterResponse);
}

void TourneyFlow::onOpenTourneyLobby(const Json& row) {
    _views.tourneyLobby.updateData(row);
    _views.tourneyLobby.show();
}

void TourneyFlow::onTrnyStateUpdate(const Json& message) {
    const TourneyRound round = TourneyRound::of(message);
    _views.tourneyLobby.onUpdatePlayerState(round);
    _views.lobby.updateTourneyDelta();
}

void TourneyFlow::onTrnyLevelChange(const Json& message) {
    const TourneyRound round = TourneyRound::of(message);
    _views.tourneyLobby.onLevelChange(round);
}

void TourneyFlow::onTrnyPlayerStateUpdate(const Json& message) {
    const TourneyRound round = TourneyRound::of(message);
    _views.tourneyLobby.onUpdatePlayerState(round);
}

void TourneyFlow::onTrnyRankUpdate(const Json& message) {
    const TourneyRound round = TourneyRound::of(message);
    _views.tourneyLobby.updateTourneyRanks(round);
}

void TourneyFlow::updateTourneyDelta() {
    const QVAppModel& appModel = QVAppModel::getInstance();
    for (const std::string& key : appModel.trnyDeltaHashmap) {
        if (const Row row = appModel.getTourneyObject(key))
            _views.tourneyLobby.showTourneyLobby(*row);
    }
    _views.tourneyLobby.followRow();
    _views.lobby.updateTourneyDelta();
}

void TourneyFlow::showRegisterResponse(const Json& answer) {
    const std::string message = textAt(answer, "message");
    if (flagAt(answer, "isSuccess")) {
        _views.tourneyLobby.onUpdatePlayerState({textAt(answer, "tournamentId"), textAt(answer, "roundId")});
        _router.alerts->show(message, {{"Ok"}});
        return;
    }
    // Without a text there is no question that "Yes" could answer.
    if (message.empty()) {
        _router.alerts->show("Problem while connecting to server.. Please check your internet connection!",
                             {{"Ok"}});
        return;
    }
    const bool needsActivation = textAt(answer, "string_code") == "activation_required";
    const auto openPage = [this, needsActivation] {
        needsActivation ? _router.pages->showProfile() : _router.pages->showCashier();
    };
    // Later, because a guest gets this same alert in place of the page.
    _router.alerts->show(message, {{"Yes", [this, openPage] { later(openPage); }}, {"No"}});
}

} // namespace rummy::screens
