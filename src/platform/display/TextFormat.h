#pragma once

#include "platform/display/ColorMatrix.h"

#include <string>

class QFont;

namespace rummy::platform {

enum class Align { Left, Center, Right };
enum class VerticalAlign { Top, Center, Bottom };

/// "left" and "right" as they say; anything else is the centre.
Align alignNamed(std::string_view name);

struct TextFormat {
    /// A registered font's name, or else a font of the device.
    std::string font;
    double size = 20;
    Color color = 0x000000;
    bool bold = false;
    Align align = Align::Center;

    bool operator==(const TextFormat&) const = default;
    QFont toolkitFont() const;
    int toolkitAlignment() const;
};

/// Makes a font file's typeface available under a name. The bytes must last for the whole run.
void registerFont(const std::string& name, std::string_view bytes);

} // namespace rummy::platform
