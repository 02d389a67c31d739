/*
 * Runs the one alert window that its callers share, and turns lobby socket errors and replies to
 * problem reports into alerts, log lines or table updates. The methods show, insist and offer
 * differ only in the weight they hand to fill, which decides whether a new message may take the
 * window. The window may not exist yet, so checking and hiding go through ifBuilt.
 */
#include "screens/router/Alerts.h"

#include "core/Json.h"
#include "core/Log.h"
#include "model/QVMessageModel.h"
#include "model/events/AppControlEvent.h"
#include "model/events/GameControlEvent.h"
#include "screens/router/Router.h"
#include "screens/views/QVReportProbComp.h"
#include "table/controller/QVRummyGameScreen.h"
#include "table/controller/topics/TableWindows.h"
#include "ui/Layout.h"
#include "ui/alerts/AlertWindow.h"

#include <fmt/format.h>

namespace rummy::screens {

Alerts::Alerts(Router& router) : Topic(router) {
    listen(_context, model::GameControlEvent::HANDLE_LOBBY_SOCKET_ERROR, [this] { onLobbySocketError(); });
    listen(_context, model::AppControlEvent::HANDLE_REPORT_PROBLEM,
           [this](const core::Json& reply) { onReportProblemReply(reply); });
}

void Alerts::show(const std::string& text, const Buttons& buttons, const std::string& title) {
    fill(Weight::Ordinary, text, buttons, title);
}

void Alerts::insist(const std::string& text, const Buttons& buttons, const std::string& title) {
    fill(Weight::Insistence, text, buttons, title);
}

void Alerts::offer(const std::string& text, const Buttons& buttons, const std::string& title) {
    fill(Weight::Offer, text, buttons, title);
}

void Alerts::fill(Weight weight, const std::string& text, const Buttons& buttons, const std::string& title) {
    // A lighter message is dropped, not queued; one of equal weight replaces the old. This rests
    // on the order of Weight: Offer, Ordinary, Insistence. The weight outlives a hidden alert,
    // hence the isShowing test.
    if (isShowing() && weight < _weight)
        return;
    _weight = weight;
    ui::AlertWindow& alert = *_views.alert;
    alert.update(text, buttons, title.empty() ? ui::langText("PopUpTitle") : title);
    alert.show();
    alert.bringToFront();
}

bool Alerts::isShowing() const {
    const ui::AlertWindow* alert = _views.alert.ifBuilt();
    return alert && alert->isVisible();
}

bool Alerts::isShowing(Weight weight) const {
    return _weight == weight && isShowing();
}

void Alerts::hide() {
    if (ui::AlertWindow* alert = _views.alert.ifBuilt())
        alert->hide();
}

void Alerts::dropOrdinary() {
    // Offers are hidden too; only an insisted message stays.
    isShowing(Weight::Insistence) ? _views.alert->bringToFront() : hide();
}

void Alerts::withdraw(std::string_view text) {
    // Compares the whole text and ignores the weight, so an insisted message goes as well if its
    // text matches.
    if (const ui::AlertWindow* alert = _views.alert.ifBuilt(); alert && alert->messageStr() == text)
        hide();
}

void Alerts::withdrawOffer() {
    if (isShowing(Weight::Offer))
        hide();
}

void Alerts::onLobbySocketError() {
    const model::SocketErrorVO& error = model::QVMessageModel::getInstance().rummyMessageVO.socketErrorVO;
    // This one message goes to the log only; any other is passed on to the tables to be shown.
    if (error.message == "Unknown class")
        core::Log::LogMessage(
            fmt::format("Error !!! Socket error code :{}  message  :{}", error.errorId, error.message));
    else
        _router.tables->showMultipleTableAlert(error.message);
}

void Alerts::onReportProblemReply(const core::Json& reply) {
    const bool isAboutPlayers = core::textAt(reply, "type") == "block";
    const bool isAccepted = core::flagAt(reply, "isValid");
    // A "block" reply concerns the current table and changes no window if there is none; any other
    // reply goes to the report form, accepted or not.
    if (!isAboutPlayers)
        _views.reportProblem->submitReply(reply);
    else if (auto* table = _router.tables->current())
        isAccepted ? table->windows().hideReportOnPlayer() : table->windows().updateReportOnPlayerAlert();
    if (!isAccepted)
        return;
    show(isAboutPlayers
             ? "Your request has been registered. The status would be updated on your Email address "
               "within 1-2 working days."
             : ui::langText("ReportProblemSuccess"),
         {{"Ok"}}, "Information");
}

} // namespace rummy::screens
