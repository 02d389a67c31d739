#pragma once

#include "screens/router/Topic.h"

namespace rummy::screens {

/// Opens and closes the registration and forgot-password forms, and tells the player how their request went.
class AccountForms : public Topic {
public:
    explicit AccountForms(Router& router);

private:
    template <class Form>
    void setOpen(Form& form, bool isOpen);
    void showRegistrationForm();
    void handleRegistrationClose();
    void showForgotPasswordForm();
    void handleForgotPasswordClose();
    void onRegistrationResponse();
    void onForgotPwdResponse();
    void handleShowGenericAlert(const std::string& text);
};

} // namespace rummy::screens
