#pragma once

#include "model/view/ButtonVO.h"
#include "ui/QVViewComp.h"

namespace rummy::ui {

/// A button of an alert. A press runs its record's action and closes the alert, once for each `updateButton`.
class AlertButton : public QVViewComp {
public:
    explicit AlertButton(platform::Callback closeWindow) : _closeWindow(std::move(closeWindow)) {}

    /// The grey button of alerts and forms.
    static Owned<Button> makeButton(const std::string& caption);

    void updateButton(model::ButtonVO record);

private:
    void onTap();

    platform::Callback _closeWindow;
    model::ButtonVO _record;
    platform::Slot _armed;
};

} // namespace rummy::ui
