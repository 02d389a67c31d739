/*
 * Provides the parts that the table's windows share: a titled panel, a pair of choices and a close
 * button. The builders add the part to the window and return a reference, so that a window can
 * move, resize or hide it later.
 */
#include "table/windows/TableWindow.h"

#include "core/Global.h"
#include "ui/alerts/AlertButton.h"
#include "ui/alerts/GenericPopBg.h"

namespace rummy::table {

using core::Global;
using platform::TouchEvent;

ui::GenericPopBg& TableWindow::addPanel(platform::Size size, std::string title) {
    return add<ui::GenericPopBg>(size.width, size.height, std::move(title));
}

platform::Sprite& TableWindow::addChoices(platform::Point topCentre, const Choice& left,
                                          const Choice& right) {
    Sprite& pair = add<Sprite>();
    pair.setPosition(topCentre);
    // Positions are relative to the pair's centre. With a width of 100 and a gap of 20, the
    // buttons span -110 to -10 and 10 to 110.
    double x = -Global::BUTTON_GAP / 2 - Global::BUTTON_WIDTH;
    for (const Choice& choice : {left, right}) {
        Button& button = pair.addChild(ui::AlertButton::makeButton(choice.caption));
        button.setX(x);
        button.setTouchMargin(Global::PADDING);
        listen(button, TouchEvent::TAP, choice.action);
        x += Global::BUTTON_WIDTH + Global::BUTTON_GAP;
    }
    return pair;
}

platform::Button& TableWindow::addCloseButton(std::string_view picture, platform::Point centre,
                                              double scale) {
    Button& button = addChild(getNewAppUIButton(picture));
    button.centerPivot();
    button.setScale(scale);
    button.setPosition(centre);
    button.setTouchMargin(Global::PADDING);
    // Calls the virtual hide(), so a window's own clearing up runs on this way out too.
    listen(button, TouchEvent::TAP, [this] { hide(); });
    return button;
}

} // namespace rummy::table
