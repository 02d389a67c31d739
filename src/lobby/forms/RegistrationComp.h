#pragma once

#include "lobby/forms/FormComp.h"

namespace rummy::model {
struct RegistrationDetails;
}

namespace rummy::lobby {

/// The form for a new account. It checks the entries, and raises `AppUIEvent::REGISTRATION_SUBMIT` with them
/// or `AppUIEvent::SHOW_VIEWMEDIATOR_ALERT` with what is wrong.
class RegistrationComp : public FormComp {
public:
    /// Empties the form, and gives or takes its inputs.
    void activateScreen(bool isActive);
    /// The entries stay.
    void changeInputFieldsVisibility(bool visible);

private:
    void createView() override;
    void createTermsLine();
    model::RegistrationDetails details() const;
    void submit();
};

} // namespace rummy::lobby
