#pragma once

#include "core/Xml.h"
#include "model/view/TextPropVO.h"
#include "platform/display/Geometry.h"

#include <string_view>

// Reads of the UI layout and the language texts. What the data lacks reads as empty, and is logged as a
// failure.
namespace rummy::ui {

/// The element at a dotted path, such as "UI.LoginScreenComp.HBLogo".
core::Xml layoutAt(std::string_view path);

/// An element's `px` and `py` in portrait, its `lx` and `ly` in landscape; without the letterbox offsets.
platform::Point layoutPosition(const core::Xml& element);

/// The style at a path below `TextProperties`, such as "General.Info", with this text unless that is empty.
model::TextPropVO textStyle(std::string_view path, std::string text = {});

std::string langText(std::string_view name);

} // namespace rummy::ui
