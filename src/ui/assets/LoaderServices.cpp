#include "ui/assets/LoaderServices.h"

#include "core/Loading.h"
#include "platform/storage/Storage.h"
#include "ui/QVRummySoundManager.h"

namespace rummy::ui {

using core::LoadEvent;

TextureLoaderService::TextureLoaderService(const std::string& location, Cache cache) {
    core::loadLocation(*this, location, [this, cache, location](const platform::FileContent& content) {
        const auto caches =
            cache == Cache::Pixels ? platform::Storage::current().pixelCachesOf(location) : std::nullopt;
        if (!content.error)
            _bitmap = caches ? platform::Bitmap::decode(content.bytes, caches->cache, caches->shipped)
                             : platform::Bitmap::decode(content.bytes);
        dispatch(_bitmap ? LoadEvent::ASSET_LOAD_COMPLETE : LoadEvent::ASSET_LOAD_ERROR);
    });
}

SpriteSheetLoaderService::SpriteSheetLoaderService(const std::string& baseName)
    : _picture(baseName + ".png", TextureLoaderService::Cache::Pixels) {
    listen(_picture, LoadEvent::ASSET_LOAD_COMPLETE,
           [this, baseName] { loadDescription(baseName + ".xml"); });
    listen(_picture, LoadEvent::ASSET_LOAD_ERROR, [this] { dispatch(LoadEvent::SPRITESHEET_LOAD_ERROR); });
}

void SpriteSheetLoaderService::loadDescription(const std::string& location) {
    _description = platform::makeOwned<core::XMLLoadService>(location);
    listen(*_description, LoadEvent::XML_LOAD_ERROR, [this] { dispatch(LoadEvent::SPRITESHEET_LOAD_ERROR); });
    listen(*_description, LoadEvent::XML_LOAD_SUCCESS, [this](const core::Xml& xml) {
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
    if (_waiting.empty())
        return dispatch(LoadEvent::ASSET_LOAD_COMPLETE);

    _library = platform::makeOwned<core::XMLLoadService>(_waiting.front());
    _waiting.pop_front();
    listen(*_library, LoadEvent::XML_LOAD_SUCCESS, [this](const core::Xml& library) {
        for (const core::Xml& sound : library.children("Sound"))
            QVRummySoundManager::getInstance().addSound(sound.attribute("name"), sound.text());
        loadNext();
    });
    listen(*_library, LoadEvent::XML_LOAD_ERROR, [this] {
        dispatch(LoadEvent::ASSET_LOAD_ERROR);
        loadNext();
    });
}

} // namespace rummy::ui
