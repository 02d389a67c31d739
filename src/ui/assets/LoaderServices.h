#pragma once

#include "core/XMLLoadService.h"
#include "platform/display/Texture.h"

#include <deque>

// Each loader reports by a later `LoadEvent`; letting go of it ends its load in silence.
namespace rummy::ui {

/// Loads one picture from a web address or a file: `ASSET_LOAD_COMPLETE` or `ASSET_LOAD_ERROR`.
class TextureLoaderService : public platform::EventDispatcher {
public:
    explicit TextureLoaderService(const std::string& location);

    /// None until the load is complete.
    const std::optional<platform::Bitmap>& bitmap() const { return _bitmap; }

private:
    std::optional<platform::Bitmap> _bitmap;
};

/// Loads a sheet's picture and its description: `SPRITESHEET_LOAD_COMPLETE` or `SPRITESHEET_LOAD_ERROR`.
class SpriteSheetLoaderService : public platform::EventDispatcher {
public:
    /// The location of a file, without its extension.
    explicit SpriteSheetLoaderService(const std::string& baseName);

    /// Only once the load is complete.
    const platform::Bitmap& bitmap() const { return _bitmap.value(); }
    const core::Xml& xml() const { return _xml; }

private:
    platform::PendingBitmap _picture;
    platform::Owned<core::XMLLoadService> _description;
    std::optional<platform::Bitmap> _bitmap;
    core::Xml _xml;
};

/// Loads sound libraries, which are data and never code, one after another: `ASSET_LOAD_ERROR` for each that
/// fails, and `ASSET_LOAD_COMPLETE` after the last.
class AssetLoaderService : public platform::EventDispatcher {
public:
    void loadAsset(std::deque<std::string> locations);

private:
    void loadNext();

    std::deque<std::string> _waiting;
    platform::Owned<core::XMLLoadService> _library;
};

} // namespace rummy::ui
