/*
 * Connects the login screen's requests for the two account forms, the forms' close events and the
 * server's replies. The reply handlers take no argument and read the outcome from the shared
 * message model, which therefore has to be filled before the event is raised. Success closes the
 * form and then reports, while an error leaves it open beneath the alert.
 */
#include "screens/router/AccountForms.h"

#include "lobby/forms/ForgotPasswordComp.h"
#include "lobby/forms/RegistrationComp.h"
#include "model/QVMessageModel.h"
#include "model/events/AppControlEvent.h"
#include "model/events/AppUIEvent.h"
#include "platform/device/Device.h"
#include "screens/router/Router.h"
#include "screens/views/LoginScreen.h"

namespace rummy::screens {

using model::AppControlEvent;
using model::AppUIEvent;

namespace {

const model::ResponseErrorVO& lastResponse() {
    return model::QVMessageModel::getInstance().rummyMessageVO.responseErrorVO;
}

} // namespace

AccountForms::AccountForms(Router& router) : Topic(router) {
    listen(_views.login, AppUIEvent::SHOW_REGISTRATION_FORM, [this] { showRegistrationForm(); });
    // The close event is listened to on the form itself, so this waits for the callback that hands
    // the form over.
    _views.registration.whenBuilt([this](lobby::RegistrationComp& form) {
        listen(form, AppUIEvent::REGISTRATION_CLOSE, [this] { handleRegistrationClose(); });
    });
    listen(_context, AppControlEvent::HANDLE_REGISTRATION_RESPONSE, [this] { onRegistrationResponse(); });

    listen(_views.login, AppUIEvent::SHOW_FORGOTPASSWORD_FORM, [this] { showForgotPasswordForm(); });
    _views.forgotPassword.whenBuilt([this](lobby::ForgotPasswordComp& form) {
        listen(form, AppUIEvent::FORGOTPASSWORD_CLOSE, [this] { handleForgotPasswordClose(); });
    });
    listen(_context, AppControlEvent::HANDLE_FORGOTPWD_RESPONSE, [this] { onForgotPwdResponse(); });

    listen(_mediator, AppUIEvent::SHOW_VIEWMEDIATOR_ALERT,
           [this](const std::string& text) { handleShowGenericAlert(text); });
}

// Shared by both forms, in both directions. Closing also enables the login again, so a new way of
// closing a form has to come through here.
template <class Form>
void AccountForms::setOpen(Form& form, bool isOpen) {
    form.setVisible(isOpen);
    form.bringToFront();
    form.activateScreen(isOpen);
    if (!isOpen)
        _views.login.enableLogin();
}

void AccountForms::showRegistrationForm() {
    setOpen(*_views.registration, true);
}

void AccountForms::handleRegistrationClose() {
    setOpen(*_views.registration, false);
}

void AccountForms::showForgotPasswordForm() {
    setOpen(*_views.forgotPassword, true);
}

void AccountForms::handleForgotPasswordClose() {
    setOpen(*_views.forgotPassword, false);
}

void AccountForms::onRegistrationResponse() {
    const model::ResponseErrorVO& response = lastResponse();
    // Checked before the general error flag, since its alert offers only a button that exits the
    // app.
    if (response.errorCode == "invalid_jurisdiction") {
        _router.alerts->show(response.errorMessage, {{"Close", [] { platform::Device::current().exit(); }}});
    } else if (response.error) {
        handleShowGenericAlert(response.errorMessage);
    } else {
        // Closed before the alert is raised, so that handleShowGenericAlert finds the form hidden
        // and leaves its input fields alone, and so that the alert ends up in front, as closing
        // also brings the form forward.
        handleRegistrationClose();
        handleShowGenericAlert("Congratulation! You have been registered with us. Please login to play");
    }
}

void AccountForms::onForgotPwdResponse() {
    if (lastResponse().error) {
        handleShowGenericAlert(lastResponse().errorMessage);
    } else {
        handleForgotPasswordClose();
        handleShowGenericAlert("Your login details has been sent to your mail id");
    }
}

// Shown with ordinary weight, so the text is dropped while an insisted alert is up.
void AccountForms::handleShowGenericAlert(const std::string& text) {
    _router.alerts->show(text, {{"Close"}});
    // The inputs stay away until the alert has gone, even if another one replaces it.
    if (lobby::RegistrationComp* form = _views.registration.ifBuilt(); form && form->isVisible())
        form->changeInputFieldsVisibility(true);
}

} // namespace rummy::screens
