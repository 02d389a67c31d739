/*
 * Every dialog goes through showConfirmAlert, which refills the single alert view and numbers the
 * showing. Askers keep that number to withdraw their own dialog later without closing a newer one.
 */
#include "table/controller/topics/TableAlerts.h"

#include "table/controller/TableViews.h"
#include "ui/alerts/AlertWindow.h"
#include "ui/alerts/WaitingOverlays.h"

namespace rummy::table {

TableAlerts::DialogId TableAlerts::showConfirmAlert(const std::string& message,
                                                    const std::vector<model::ButtonVO>& buttons,
                                                    const std::string& title) {
    _views.alert.update(message, buttons, title);
    _views.alert.show();
    // The meld preview raises itself, and would bury the alert from then on.
    _views.alert.bringToFront();
    // One button makes a notice and two or more a question, which is what hideQuestion goes by.
    _isQuestion = buttons.size() > 1;
    // Counts from 1, so an id still at 0 matches no dialog that was shown.
    return ++_shown;
}

void TableAlerts::showGameAlert(const std::string& message, platform::Callback onOk,
                                const std::string& title) {
    showConfirmAlert(message, {{"Ok", std::move(onOk)}}, title);
}

TableAlerts::DialogId TableAlerts::ask(const std::string& question, platform::Callback onYes) {
    // "No" carries no action, so the asker is not told of a refusal.
    return showConfirmAlert(question, {{"Yes", std::move(onYes)}, {"No"}});
}

bool TableAlerts::isOpen(DialogId dialog) const {
    // If dialog 4 was replaced by 5, 4 counts as closed although the alert is visible.
    return dialog == _shown && _views.alert.isVisible();
}

void TableAlerts::hide(DialogId dialog) {
    if (isOpen(dialog))
        hideGameAlert();
}

void TableAlerts::hideGameAlert() {
    _views.alert.hide();
}

void TableAlerts::hideQuestion() {
    if (_isQuestion)
        hideGameAlert();
}

void TableAlerts::hideAllAlerts() {
    hideGameAlert();
    if (_views.tourneyAlert)
        _views.tourneyAlert->hide();
}

void TableAlerts::layOut() {
    _views.alert.layOut();
    _views.reconnecting.onOrientationChange();
    if (_views.tourneyAlert)
        _views.tourneyAlert->layOut();
}

} // namespace rummy::table
