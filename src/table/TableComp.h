#pragma once

#include "model/GameMessageModel.h"
#include "ui/QVViewComp.h"

namespace rummy::table {

/// The base of a table's seats, furniture and windows, which draw from its records.
class TableComp : public ui::QVViewComp {
protected:
    model::RummyGameVO& game() const { return msgModel->game(); }

    /// The skin's colour for what stands beside white: a window's footer or body, an amount won.
    static platform::Color skinColor();

    /// Adds a text that shrinks to fit the box.
    Label& addText(const TextPropVO& style, const platform::Rect& box);
    /// Adds a text in the box that its style gives.
    Label& addText(const TextPropVO& style);
    Image& addImage(std::string_view name, platform::Point position = {}, double scale = 1);
    /// Adds a rounded rectangle.
    Image& addPlate(const platform::Rect& box, platform::Color color,
                    std::string_view shape = "roundedButton");
    Sprite& addRectangle(const platform::Rect& box, platform::Color color);
};

} // namespace rummy::table
