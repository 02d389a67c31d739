#pragma once

#include "assets/Studio.h"

namespace rummy::assets {

/// Many pictures packed into one image, with the description that names their regions.
struct SpriteSheet {
    QImage image;
    pugi::xml_document description;
};

/// Pictures with the same pixels share a region. Throws when a name is used twice or the sheet is full.
SpriteSheet packSpriteSheet(std::vector<Picture> pictures, const std::string& imageName);

} // namespace rummy::assets
