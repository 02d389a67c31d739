/*
 * Runs a one-field form built with FormComp: the submit button raises an alert when the field is
 * empty, and otherwise a request that carries the text as typed.
 */
#include "lobby/forms/ForgotPasswordComp.h"

#include "model/events/AppUIEvent.h"
#include "ui/FormField.h"
#include "ui/Layout.h"

namespace rummy::lobby {

using model::AppUIEvent;

void ForgotPasswordComp::createView() {
    createForm({.title = "Enter Your Details", .shadeAlpha = 0.8, .above = 140, .below = 100},
               {{.place = ui::layoutAt("UI.ForgotPasswordComponent.UserName"), .maxChars = 50}});
    _form->addChild(getLabel(ui::textStyle("Forms.Text", "Enter your Username / Email id"))).setY(-56);
    createButtons(
        "Send", [this] { submit(); }, [this] { dispatch(AppUIEvent::FORGOTPASSWORD_CLOSE); });
}

void ForgotPasswordComp::activateScreen(bool isActive) {
    // createForm() fills _fields, so the view has to be created before this is called.
    ui::FormField& field = *_fields.front();
    // Emptied on hiding as well as on showing, so an earlier entry does not come back.
    field.setText({});
    field.setActive(isActive);
    if (isActive)
        field.setFocus();
}

void ForgotPasswordComp::submit() {
    const std::string entered = _fields.front()->text();
    if (entered.empty())
        dispatch(AppUIEvent::SHOW_VIEWMEDIATOR_ALERT, "Please enter Username or Email id");
    else
        dispatch(AppUIEvent::FORGOTPASSWORD_SUBMIT, entered);
}

} // namespace rummy::lobby
