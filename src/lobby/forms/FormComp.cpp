/*
 * Lays out a titled panel over a shade, with boxed fields and two buttons, from positions held in
 * the layout data. createForm() has to run before createButtons(), because it makes _form and
 * works out _buttonsBottom. The boxes are children of _form, but the input fields are children of
 * the component itself, so onOrientationChange() shifts both by the same margin to keep them
 * together.
 */
#include "lobby/forms/FormComp.h"

#include "core/Global.h"
#include "ui/FormField.h"
#include "ui/Layout.h"
#include "ui/alerts/AlertButton.h"
#include "ui/alerts/GenericPopBg.h"
#include "ui/alerts/Shade.h"

namespace rummy::lobby {

using core::Global;
using platform::Point;

namespace {

constexpr double PANEL_WIDTH = 600;
constexpr double TEXT_INSET = 14;
constexpr double BUTTONS_GAP_ABOVE = 24;

} // namespace

void FormComp::createForm(const Frame& frame, const std::vector<Field>& fields) {
    _shade = &add<ui::Shade>(frame.shadeAlpha);
    _form = &add<Sprite>();

    // The first field sets the origin and the last one the height, so the list must not be empty.
    // With boxes at y 200 and 270, boxesHeight is 70 + 46 = 116.
    const Point origin = ui::layoutPosition(fields.front().place);
    const double boxesHeight = ui::layoutPosition(fields.back().place).y - origin.y + BOX.height;
    // The panel is wider than a box, so it starts at (530 - 600) / 2 = -35 and overhangs by 35 on
    // both sides.
    _form->add<ui::GenericPopBg>(PANEL_WIDTH, frame.above + boxesHeight + frame.below, frame.title)
        .setPosition((BOX.width - PANEL_WIDTH) / 2, -frame.above);
    _buttonsBottom = boxesHeight + BUTTONS_GAP_ABOVE + Global::BUTTON_HEIGHT;

    for (const Field& field : fields) {
        _form->addChild(getNewAppUIImage("input-box")).setPosition(ui::layoutPosition(field.place) - origin);
        auto& added = add<ui::FormField>(platform::Size{BOX.width - 2 * TEXT_INSET, BOX.height},
                                         ui::ThemeProps::BLACK_COLOR, field.fontSize,
                                         ui::textStyle("General.RegisterInstrText", field.hint));
        added.input().setMaxChars(field.maxChars);
        _fields.push_back(&added);
        // Filled in step with _fields: onOrientationChange() uses one index for both.
        _places.push_back(field.place);
    }
    onOrientationChange();
}

void FormComp::createButtons(const std::string& submitCaption, platform::Callback onSubmit,
                             platform::Callback onClose) {
    const auto addButton = [this](const std::string& caption, double x, platform::Callback action) {
        Button& button = _form->addChild(ui::AlertButton::makeButton(caption));
        button.setPosition(x, _buttonsBottom - Global::BUTTON_HEIGHT);
        listen(button, platform::TouchEvent::TAP, std::move(action));
    };
    // The two buttons lie on either side of the middle of the box, x 265, half of BUTTON_GAP away
    // from it.
    addButton(submitCaption, (BOX.width - Global::BUTTON_GAP) / 2 - Global::BUTTON_WIDTH,
              std::move(onSubmit));
    addButton("Close", (BOX.width + Global::BUTTON_GAP) / 2, std::move(onClose));
}

void FormComp::onOrientationChange() {
    _shade->coverCanvas();
    const Point margin{Global::X_ADJUST_VALUE / 2, Global::Y_ADJUST_VALUE / 2};
    _form->setPosition(ui::layoutPosition(_places.front()) + margin);
    for (std::size_t i = 0; i < _fields.size(); ++i)
        _fields[i]->placeAt(ui::layoutPosition(_places[i]) + margin + Point{TEXT_INSET, 0});
}

} // namespace rummy::lobby
