/*
 * Builds a tab from a clear tap area, a caption and an underline, and switches its look between
 * selected and not. A tap only reports the tab's number; the look changes when the owner calls
 * `setSelected`, so the owner decides which tab is marked.
 */
#include "lobby/tabs/TabButtons.h"

#include "core/Global.h"
#include "model/events/AppUIEvent.h"

namespace rummy::lobby {

using ui::ThemeProps;

namespace {

// The caption's width also sets that of the tap area and the underline.
model::TextPropVO captionStyle(std::string_view name, const std::string& label, double width) {
    model::TextPropVO style = ui::textStyle(name, label);
    style.width = width;
    return style;
}

std::string mainCaption(const std::string& label) {
    // The match is exact, so it relies on `MainTabComp` passing the names in upper case.
    return core::Global::isIos() && label == "CASH GAMES" ? "REAL GAMES" : label;
}

} // namespace

UnderlinedTab::UnderlinedTab(const TextPropVO& textVO, int btnIndex, ui::Color selectedColor,
                             double touchHeight, double underlineY)
    : _btnIndex(btnIndex), _selectedColor(selectedColor) {
    listen(addChild(getTransparentButton(textVO.width, touchHeight)), platform::TouchEvent::TAP,
           [this] { dispatch(model::AppUIEvent::TAB_BUTTON_CLICKED, _btnIndex); });
    _label = &addChild(getLabel(textVO));
    _underline = &addChild(getNewAppUIImage("tabLineIndicator"));
    _underline->setWidth(textVO.width);
    _underline->setY(underlineY);
    // Comes last, as it colours the label and hides the underline made above.
    setSelected(false);
}

void UnderlinedTab::setSelected(bool selected) {
    const ui::Color normal =
        ThemeProps::isKesto() ? ThemeProps::VEVOVAZIDO_NORMALCOLOR : ThemeProps::WHITE_COLOR;
    _label->setColor(selected ? _selectedColor : normal);
    _underline->setVisible(selected);
}

MainTabButton::MainTabButton(const std::string& label, int btnIndex, ui::Color selectedColor)
    : UnderlinedTab(captionStyle("TabButtons.TButton", mainCaption(label), WIDTH), btnIndex, selectedColor,
                    70, 70) {}

// The underline sits at 54, inside the row's height of 58.
SubTabButton::SubTabButton(const std::string& label, int btnIndex, ui::Color selectedColor, double width)
    : UnderlinedTab(captionStyle("TabButtons.STButton", label, width), btnIndex, selectedColor, 50, 54) {}

} // namespace rummy::lobby
