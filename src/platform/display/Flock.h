#pragma once

#include "platform/display/Sprite.h"

namespace rummy::platform {

/// Pictures that fly each their own way, drawn together by one node of the scene: the renderer then keeps
/// track of one box around them, not of every picture's own, and for five dozen cards in flight that
/// bookkeeping cost more than their pixels. Each child `Image` shows as it would without the flock, but
/// pictures that are sliced or of one colour, and any other child, draw themselves, above the rest. So they
/// all do unless the software renderer draws, which alone can be handed a painter.
class Flock : public Sprite {
public:
    Flock();

    /// Whether the item is a flock's that draws its pictures itself.
    static bool isDrawing(const QQuickItem* item);
};

} // namespace rummy::platform
