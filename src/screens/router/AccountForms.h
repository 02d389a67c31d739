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
    void onRegistrationResponse();
    void onForgotPwdResponse();
    void showGenericAlert(const std::string& text);
};

} // namespace rummy::screens
