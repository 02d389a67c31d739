#pragma once

#include "ui/alerts/ModalPanel.h"

namespace rummy::lobby {

/// A pop-up of the slide menu. It starts hidden and is built when it is first shown, which most never are.
class LobbyPopup : public ui::ModalPanel {
public:
    /// With what the model holds now.
    void show();
    void hide() { setVisible(false); }
    /// Follows the model, if the pop-up is showing.
    void update();

protected:
    /// From the panel's outer edge to its content.
    static constexpr double INSET = 10;
    static constexpr double CONTENT_TOP = 60;

    LobbyPopup(platform::Size size, std::string title, ui::Color veilColor, double veilAlpha);

    virtual void createContent() = 0;
    virtual void updateData() = 0;
    /// At the right end of the header.
    void addCloseImage();

private:
    void createView() final {}
    void onOrientationChange() final;

    double _width;
};

} // namespace rummy::lobby
