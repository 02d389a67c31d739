#pragma once

#include "ui/alerts/ModalPanel.h"

namespace rummy::screens {

/// The skin's picture about the operator, and the app's version.
class AboutUsScreen : public ui::ModalPanel {
public:
    AboutUsScreen();

    /// The picture is read the first time that the screen shows.
    void show();
    void hide() { setVisible(false); }

private:
    void createView() override;
    void addPicture();

    bool _hasPicture = false;
};

} // namespace rummy::screens
