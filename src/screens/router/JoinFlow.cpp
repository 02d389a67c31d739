#include "screens/router/JoinFlow.h"

#include "core/Json.h"
#include "model/QVAppModel.h"
#include "model/events/AppUIEvent.h"
#include "screens/router/Router.h"
#include "screens/views/LobbyScreen.h"
#include "ui/Layout.h"
#include "ui/alerts/JoinAlertWindow.h"

namespace rummy::screens {

using model::AppUIEvent;

namespace {

constexpr std::size_t MAX_GAMES_ALLOWED = 1;

/// The `table_config` that the server is asked for.
core::Json requestFor(const core::Json& row) {
    const std::string type = core::textAt(row, "type");
    const char* stake =
        type == "strikes" || type == "strikes_no_joker" ? "amount_per_point" : "initial_wager_amount";
    const char* currency = core::textAt(row, "betIconType") == "chip" ? "Chips" : "Cash_INR";

    core::Json request;
    request["type"] = core::member(row, "type");
    request["maximum_number_of_players"] = core::member(row, "maximum_number_of_players");
    request[stake][currency] = core::numberAt(row, stake);
    return request;
}

} // namespace

JoinFlow::JoinFlow(Router& router) : Topic(router) {
    listen(_views.lobby, AppUIEvent::SEND_JOIN_REQUEST_CLICKED,
           [this](const model::Row& row) { onSendJoinRequestClicked(*row); });
    listen(_views.lobby, AppUIEvent::SEND_WATCH_REQUEST_CLICKED,
           [this](const model::Row& row) { onSendWatchRequestClicked(*row); });
}

void JoinFlow::onSendWatchRequestClicked(const core::Json& row) {
    if (_router.tables->count() < MAX_GAMES_ALLOWED)
        _mediator.dispatch(AppUIEvent::SEND_WATCH_REQUEST, requestFor(row));
    else
        _router.tables->showMultipleTableAlert(ui::langText("MultipleWatchTableMessage"));
}

void JoinFlow::onSendJoinRequestClicked(const core::Json& row) {
    core::flagAt(row, "isFromFavorite") ? join(row) : showWarningForJoinGame(row);
}

void JoinFlow::showWarningForJoinGame(const core::Json& row) {
    // The pop-up's copy is the one that is sent, so no update of the row can change what was confirmed.
    ui::JoinAlertWindow& popup = *_views.joinPopup;
    popup.data = row;
    popup.update({}, {{"Confirm", [this] { onJoinGameConfirm(); }}, {"Cancel"}});
    popup.show();
}

void JoinFlow::onJoinGameConfirm() {
    const ui::JoinAlertWindow& popup = *_views.joinPopup;
    const std::string key = core::textAt(popup.data, "hashmap");
    // The request is a toggle, and would take a table that is a favourite already off the list.
    if (popup.addToFavState() && !model::QVAppModel::getInstance().isFavoriteTable(key))
        _mediator.dispatch(AppUIEvent::SEND_ADD_FAVORITES, key);
    join(popup.data);
}

void JoinFlow::join(const core::Json& row) {
    _views.lobby.hideFavList();
    if (_router.tables->isOpen(core::textAt(row, "hashmap")))
        _router.tables->handleBackToGame();
    else if (_router.tables->count() < MAX_GAMES_ALLOWED)
        _mediator.dispatch(AppUIEvent::SEND_JOIN_REQUEST, requestFor(row));
    else
        _router.tables->showMultipleTableAlert(ui::langText("MultipleTableMessage"));
}

} // namespace rummy::screens
