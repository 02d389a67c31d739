/*
 * Centres a framed panel over a veil that fills the stage, measuring in its own coordinates.
 */
#include "ui/alerts/ModalPanel.h"

#include "platform/display/Stage.h"
#include "ui/alerts/GenericPopBg.h"

namespace rummy::ui {

// The veil is one unit in size until the first layout stretches it; added here, it lies beneath
// the panel.
ModalPanel::ModalPanel(platform::Size size, std::string title, Color veilColor, double veilAlpha)
    : _size(size), _title(std::move(title)), _veil(&addChild(getFLRectSprite(1, 1, veilColor))) {
    _veil->setAlpha(veilAlpha);
}

void ModalPanel::createView() {
    _panel = &add<Sprite>();
    _frame = &_panel->add<GenericPopBg>(_size.width, _size.height, _title);
    // Qualified, so that a subclass's override does not run before that subclass has built its
    // content.
    ModalPanel::onOrientationChange();
}

void ModalPanel::onOrientationChange() {
    // Needs a stage, so the layout can run only while the panel is displayed.
    const platform::Rect screen = stage()->boundsIn(*this);
    _veil->setPosition(screen.x, screen.y);
    _veil->setSize(screen.width, screen.height);
    _panel->setPosition(screen.center() - platform::Point{_size.width / 2, _size.height / 2});
}

void ModalPanel::setTitle(std::string title) {
    _frame->setTitleLabel(std::move(title));
}

platform::Label& ModalPanel::addText(const TextPropVO& style, const platform::Rect& box) {
    return _panel->addChild(getFittedText(style, box));
}

} // namespace rummy::ui
