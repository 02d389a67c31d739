#pragma once

#include <cstdint>
#include <string>

namespace rummy::model {

/// A text with its style and its box, as the UI layout gives it.
struct TextPropVO {
    std::string fontName;
    double fontSize = 0;
    /// 0xRRGGBB.
    std::uint32_t fontColor = 0;
    /// "left", "center" or "right".
    std::string hAlign = "center";
    double width = 0;
    double height = 0;
    std::string text;
    bool bold = false;
    double x = 0;
    double y = 0;
    /// Shrinks the text to fit its box.
    bool autoScale = false;
    bool border = false;
    std::string name;
};

} // namespace rummy::model
