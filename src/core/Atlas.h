#pragma once

#include "core/Xml.h"
#include "platform/display/Texture.h"

namespace rummy::core {

/// Cuts a sprite sheet into the `SubTexture` regions of its description.
platform::TextureAtlas cutAtlas(const platform::Bitmap& sheet, const Xml& description);

} // namespace rummy::core
