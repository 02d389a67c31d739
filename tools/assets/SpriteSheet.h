#pragma once

#include "assets/Studio.h"

namespace rummy::assets {

/// Many pictures packed into one image, with the description that names their regions.
struct SpriteSheet {
    QImage image;
    pugi::xml_document description;
};

enum class Packing {
    /// As wide as every phone's textures may be, and as high as the pictures need.
    Wide,
    /// Of the width that leaves the least empty space, for a sheet that is decoded while the player waits.
    Tight,
};

/// Pictures with the same pixels share a region. Throws when a name is used twice or the sheet is full.
SpriteSheet packSpriteSheet(std::vector<Picture> pictures, const std::string& imageName,
                            Packing packing = Packing::Wide);

} // namespace rummy::assets
