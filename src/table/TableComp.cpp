/*
 * Builds texts, pictures and shapes with the inherited factories and adds them as children of the
 * component. Each helper returns a reference to the new child, so a caller can adjust it after it
 * has joined the display tree.
 */
#include "table/TableComp.h"

#include "ui/ThemeProps.h"

namespace rummy::table {

using platform::Color;
using platform::Point;
using platform::Rect;

platform::Color TableComp::skinColor() {
    // This skin's sub-tab colour is a grey too pale for that.
    return ui::ThemeProps::isKesto() ? ui::ThemeProps::VEVOVAZIDO_GFOOTER
                                     : ui::ThemeProps::getThemeColor(ui::ThemeProps::SUBTABBG_COLOR);
}

platform::Label& TableComp::addText(const TextPropVO& style, const Rect& box) {
    return addChild(getFittedText(style, box));
}

// The style supplies both the look and the box, so its width and height must be set for the
// fitting to have room.
platform::Label& TableComp::addText(const TextPropVO& style) {
    return addText(style, {style.x, style.y, style.width, style.height});
}

platform::Image& TableComp::addImage(std::string_view name, Point position, double scale) {
    Image& image = addChild(getNewAppUIImage(name));
    image.setPosition(position);
    image.setScale(scale);
    return image;
}

// The shape is drawn from the box's size alone; x and y only position the finished child.
platform::Image& TableComp::addPlate(const Rect& box, Color color, std::string_view shape) {
    Image& plate = addChild(getRoundedRect(box.width, box.height, color, shape));
    plate.setPosition(box.x, box.y);
    return plate;
}

platform::Sprite& TableComp::addRectangle(const Rect& box, Color color) {
    Sprite& rectangle = addChild(getFLRectSprite(box.width, box.height, color));
    rectangle.setPosition(box.x, box.y);
    return rectangle;
}

} // namespace rummy::table
