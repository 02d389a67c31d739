/*
 * Defers building a pop-up until its first `show`, then refills it from the model at each show,
 * and at each `update` while it is visible.
 */
#include "lobby/popups/LobbyPopup.h"

#include "lobby/Widgets.h"

namespace rummy::lobby {

LobbyPopup::LobbyPopup(platform::Size size, std::string title, ui::Color veilColor, double veilAlpha)
    : ModalPanel(size, std::move(title), veilColor, veilAlpha), _width(size.width) {
    hide();
}

void LobbyPopup::show() {
    if (!_panel) {
        ModalPanel::createView();
        createContent();
    }
    setVisible(true);
    updateData();
}

void LobbyPopup::update() {
    if (isVisible())
        updateData();
}

void LobbyPopup::onOrientationChange() {
    // A turn of the canvas before the first show finds no panel, so there is nothing to lay out.
    if (_panel)
        ModalPanel::onOrientationChange();
}

void LobbyPopup::addCloseImage() {
    Button& close = addIconButton(*_panel, "Close", {_width - INSET - 30, (INSET + CONTENT_TOP) / 2}, 0.7);
    setTint(close, ui::ThemeProps::BLACK_COLOR);
    listen(close, platform::TouchEvent::TAP, [this] { hide(); });
}

} // namespace rummy::lobby
