/*
 * Fetches layout elements, positions, text styles and language texts from the app model by path or
 * name, and logs a miss where it is found while still returning the empty result.
 */
#include "ui/Layout.h"

#include "core/GameProps.h"
#include "core/Log.h"
#include "model/QVAppModel.h"
#include "ui/QVSprite.h"

#include <fmt/format.h>

namespace rummy::ui {

core::Xml layoutAt(std::string_view path) {
    core::Xml element = model::QVAppModel::getInstance().uiConfig.at(path);
    if (!element)
        core::Log::logException("Layout", "layoutAt", fmt::format("the layout has no {}", path));
    return element;
}

platform::Point layoutPosition(const core::Xml& element) {
    // The orientation is asked on each call, so a view must ask again after a turn.
    if (core::GameProps::isLandscape())
        return {element.number("lx"), element.number("ly")};
    return {element.number("px"), element.number("py")};
}

model::TextPropVO textStyle(std::string_view path, std::string text) {
    // General.Info is looked up as TextProperties.General.Info, and a miss is logged under that
    // full path.
    model::TextPropVO style = QVSprite::getTextVO(layoutAt(fmt::format("TextProperties.{}", path)));
    if (!text.empty())
        style.text = std::move(text);
    return style;
}

std::string langText(std::string_view name) {
    std::string text = model::QVAppModel::getInstance().langText(name);
    if (text.empty())
        core::Log::logException("Layout", "langText", fmt::format("there is no text {}", name));
    return text;
}

} // namespace rummy::ui
