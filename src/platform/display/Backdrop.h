#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/display/Texture.h"

#include <vector>

namespace rummy::platform {

/// Pictures that stand still, drawn together once into pixels of just the size at which the screen shows
/// them. A frame then copies those pixels where something has moved over them, instead of stretching and
/// blending every picture again: for a table's felt, beneath the cards of a deal. They are drawn anew when
/// the screen shows the backdrop at another size or turned otherwise, and drawn one by one while it is turned
/// but by quarter turns; a move only moves them.
class Backdrop : public DisplayObject {
public:
    Backdrop();

    /// Lays a picture over those before it, stretched over `place`, which is in the backdrop's points.
    void add(const Texture& texture, const Rect& place);

    /// Each picture with its place, from the lowest.
    const std::vector<std::pair<Texture, Rect>>& parts() const { return _parts; }
    Rect localBounds() const override { return _bounds; }

private:
    void onFilterChanged() override { redraw(); }
    void redraw();

    std::vector<std::pair<Texture, Rect>> _parts;
    Rect _bounds;
};

} // namespace rummy::platform
