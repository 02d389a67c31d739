/*
 * Shows a dimmed panel with one message about the lost connection, whose wording depends on
 * whether a game is open.
 */
#include "screens/views/DisconnectionMessageComp.h"

#include "ui/Layout.h"
#include "ui/ThemeProps.h"

#include <fmt/format.h>

namespace rummy::screens {

DisconnectionMessageComp::DisconnectionMessageComp()
    : ModalPanel({600, 229}, {}, ui::ThemeProps::BLACK_COLOR, 0.4) {}

void DisconnectionMessageComp::createView() {
    ModalPanel::createView();
    _txt = &addText(ui::textStyle("Disconnection.TitleText"), {30, 60, 540, 159});
    // The table's wording stands until a caller chooses the other.
    showGameMessage(true);
}

// Needs the label that createView makes, so it can be called only once the view is built.
void DisconnectionMessageComp::showGameMessage(bool isGame) {
    _txt->setText(
        fmt::format("Oops! Your internet connection is unavailable. {} will resume automatically when "
                    "your internet connection is restored.",
                    isGame ? "Your game will be set to autoplay mode. Game" : "App"));
}

} // namespace rummy::screens
