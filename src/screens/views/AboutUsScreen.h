#pragma once

#include "ui/alerts/ModalPanel.h"

namespace rummy::screens {

/// The skin's picture about the operator, and the app's version.
class AboutUsScreen : public ui::ModalPanel {
public:
    AboutUsScreen();

    void show() { setVisible(true); }
    void hide() { setVisible(false); }

private:
    void createView() override;
};

} // namespace rummy::screens
