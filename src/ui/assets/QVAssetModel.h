#pragma once

#include "core/Xml.h"
#include "platform/display/Texture.h"

namespace rummy::ui {

/// Holds the skin's sprite sheet for the whole run.
struct QVAssetModel {
    QVAssetModel() = delete;

    /// Cuts the sheet into the regions that its description names, in place of any earlier sheet.
    static void storeSpriteSheet(const platform::Bitmap& newAppUISprite, const core::Xml& newAppUIXML);
    /// Empty until the start-up load has stored the sheet.
    static const platform::TextureAtlas& getNewAppUITextureAtlas();
};

/// What is embedded in the game module itself: the two fonts and the UI layout.
struct AppAssetModel {
    AppAssetModel() = delete;

    /// Registers "buttonFont" and "lightFont", and puts the layout into the application model.
    static void createFonts();
};

} // namespace rummy::ui
