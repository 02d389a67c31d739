/*
 * Draws the window panel from a shadow, two clipped cuts of a rounded shape and a title. The body
 * size and the title are stored apart from the sprites, so both can be set before the build, and
 * `setHeight` can simply build everything again.
 */
#include "ui/alerts/GenericPopBg.h"

#include "platform/display/DropShadow.h"

namespace rummy::ui {

GenericPopBg::GenericPopBg(double width, double height, std::string title)
    : _body{width - 2 * PADDING, height - 2 * PADDING}, _titleLabel(std::move(title)) {}

void GenericPopBg::setTitleLabel(std::string title) {
    _titleLabel = std::move(title);
    if (_title)
        _title->setText(_titleLabel);
}

void GenericPopBg::setHeight(double height) {
    _body.height = height - 2 * PADDING;
    if (isBuilt())
        createView();
}

void GenericPopBg::createView() {
    // `setHeight` comes here again, and the old parts would otherwise stay beneath the new ones.
    _container->removeChildren();
    _container->setPosition(PADDING, PADDING);
    _container->add<platform::DropShadow>(platform::Rect{0, 0, _body.width, _body.height});

    // Body and band are two cuts of one rounded shape, so that no white shows around the band's corners.
    const auto addCut = [this](double top, double height, Color color) {
        auto& cut = _container->add<Sprite>();
        cut.setY(top);
        cut.setClip(platform::Size{_body.width, height});
        // Moved up by as much as the cut was moved down, so both cuts show the same shape in one
        // place.
        cut.addChild(getRoundedRect(_body.width, _body.height, color, "roundedPanel")).setY(-top);
    };
    // Starts at 25, under the band that ends at 50, so the two overlap and leave no gap.
    addCut(HEADER_HEIGHT / 2, _body.height - HEADER_HEIGHT / 2, ThemeProps::WHITE_COLOR);
    addCut(0, HEADER_HEIGHT, headerColor);

    TextPropVO style = textStyle("GenericPopup.Title", _titleLabel);
    style.fontColor = titleColor;
    style.width = std::min(style.width, _body.width);
    _title = &_container->addChild(getFLTextField(style));
    _title->setFit(Label::Fit::Shrink);
    _title->setPosition((_body.width - style.width) / 2, (HEADER_HEIGHT - style.height) / 2);
}

} // namespace rummy::ui
