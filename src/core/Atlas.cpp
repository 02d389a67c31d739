/*
 * Turns each `SubTexture` element of the sheet's description into a named region of one texture
 * atlas, which is returned by value.
 */
#include "core/Atlas.h"

namespace rummy::core {

platform::TextureAtlas cutAtlas(const platform::Bitmap& sheet, const Xml& description) {
    platform::TextureAtlas atlas;
    for (const Xml& region : description.children("SubTexture")) {
        const platform::Rect pixels{region.number("x"), region.number("y"), region.number("width"),
                                    region.number("height")};
        // `scale` falls back to 1, so a region that does not give one keeps its size.
        atlas.add(
            {sheet, region.attribute("name"), pixels, region.number("scale", 1), region.number("slice")});
    }
    return atlas;
}

} // namespace rummy::core
