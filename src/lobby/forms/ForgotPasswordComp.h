#pragma once

#include "lobby/forms/FormComp.h"

namespace rummy::lobby {

/// Asks for a user name or an e-mail address, and raises `AppUIEvent::FORGOTPASSWORD_SUBMIT` with it.
class ForgotPasswordComp : public FormComp {
public:
    /// Empties the form, and gives or takes its input.
    void activateScreen(bool isActive);

private:
    void createView() override;
    void submit();
};

} // namespace rummy::lobby
