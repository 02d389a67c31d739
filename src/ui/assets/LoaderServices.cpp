/*
 * Each loader answers by dispatching a `LoadEvent` from the callbacks of the services beneath it.
 * A picture is stored before its success is dispatched, so a listener can read it at once. Sounds
 * go straight into the sound manager and leave nothing to collect here.
 */
#include "ui/assets/LoaderServices.h"

#include "core/GameProps.h"
#include "core/Loading.h"
#include "ui/QVRummySoundManager.h"

namespace rummy::ui {

using core::LoadEvent;

namespace {

/// A picture from the web, such as a banner, may weigh more than a document.
constexpr std::size_t PICTURE_LIMIT = 8 << 20;

} // namespace

TextureLoaderService::TextureLoaderService(const std::string& location) {
    core::loadLocation(
        *this, location,
        [this](const platform::FileContent& content) {
            // A failed read and bytes that do not decode both leave `_bitmap` empty, so the one
            // test below covers either.
            if (!content.error)
                _bitmap = platform::Bitmap::decode(content.bytes);
            dispatch(_bitmap ? LoadEvent::ASSET_LOAD_COMPLETE : LoadEvent::ASSET_LOAD_ERROR);
        },
        PICTURE_LIMIT);
}

SpriteSheetLoaderService::SpriteSheetLoaderService(const std::string& baseName)
    : _picture(core::GameProps::gameDirectory() / (baseName + ".png")),
      _description(platform::makeOwned<core::XMLLoadService>(baseName + ".xml")) {
    listen(*_description, LoadEvent::XML_LOAD_ERROR, [this] { dispatch(LoadEvent::SPRITESHEET_LOAD_ERROR); });
    // The picture is taken only once its description is read, so that both are read at once.
    listen(*_description, LoadEvent::XML_LOAD_SUCCESS, [this](const core::Xml& xml) {
        _bitmap = _picture.take();
        if (!_bitmap)
            return dispatch(LoadEvent::SPRITESHEET_LOAD_ERROR);
        _xml = xml;
        dispatch(LoadEvent::SPRITESHEET_LOAD_COMPLETE);
    });
}

void AssetLoaderService::loadAsset(std::deque<std::string> locations) {
    _waiting = std::move(locations);
    loadNext();
}

void AssetLoaderService::loadNext() {
    _library.reset();
    // An empty list completes inside the call to `loadAsset`, so a listener must be attached
    // beforehand.
    if (_waiting.empty())
        return dispatch(LoadEvent::ASSET_LOAD_COMPLETE);

    _library = platform::makeOwned<core::XMLLoadService>(_waiting.front());
    _waiting.pop_front();
    listen(*_library, LoadEvent::XML_LOAD_SUCCESS, [this](const core::Xml& library) {
        for (const core::Xml& sound : library.children("Sound"))
            QVRummySoundManager::getInstance().addSound(sound.attribute("name"), sound.text());
        loadNext();
    });
    // A library that fails is skipped, not fatal: if the first of two is unreadable, its error is
    // followed by the load of the second and then by the completion.
    listen(*_library, LoadEvent::XML_LOAD_ERROR, [this] {
        dispatch(LoadEvent::ASSET_LOAD_ERROR);
        loadNext();
    });
}

} // namespace rummy::ui
