/*
 * Runs two loads side by side, the sprite sheets and the sound libraries, and announces success
 * when both have ended. Each branch sets its own flag and then calls `completeIfLoaded`, so either
 * may finish last. A sheet failure stores a reason in `_error`, which blocks success from then on,
 * while a sound library that cannot be read holds nothing up.
 */
#include "ui/assets/QVAssetCreator.h"

#include "core/GameProps.h"
#include "core/Log.h"
#include "model/QVAppModel.h"
#include "model/events/AppGameEvent.h"
#include "platform/storage/Storage.h"
#include "ui/assets/QVAssetModel.h"

namespace rummy::ui {

using core::GameProps;
using core::LoadEvent;

namespace {

std::vector<core::Xml> configured(std::string_view list, std::string_view entry) {
    return model::QVAppModel::getInstance().appConfig.at("Game").child(list).children(entry);
}

/// The configuration can be downloaded, so a name in it must not lead out of its folder.
std::optional<std::filesystem::path> libraryFile(const core::Xml& entry) {
    const std::string type = entry.attribute("type");
    if (type == "asset")
        return platform::pathInside(GameProps::ASSET_PATH, entry.attribute("name"));
    if (type == "common")
        return platform::pathInside(platform::Storage::current().appDirectory().string() +
                                        GameProps::COMMON_ASSET_PATH,
                                    entry.attribute("name"));
    // An entry of another type belongs to no folder, so `loadLibraries` passes over it as it does
    // a refused name.
    return std::nullopt;
}

} // namespace

void QVAssetCreator::createAssets() {
    _sheets = configured("SpriteSheets", "SpriteSheet");
    if (_sheets.empty())
        return fail("the configuration lists no sprite sheet");
    // The sound libraries are read while another thread decodes the first sheet's picture.
    loadLibraries();
    loadSheet(0);
}

void QVAssetCreator::loadSheet(std::size_t index) {
    _sheetLoader.reset();
    // The index one past the end closes the chain: with two sheets the calls are 0, 1 and 2, and
    // the last sets the flag.
    if (index == _sheets.size()) {
        _areSheetsLoaded = true;
        return completeIfLoaded();
    }

    const core::Xml& entry = _sheets[index];
    const std::string name = entry.text();
    const auto base = platform::pathInside(GameProps::UI_ASSET_PATH, name);
    // One refused entry fails the whole start-up load, and the sheets after it are not tried.
    if (!base || entry.attribute("name") != "newAppUISprite" || entry.attribute("xmlname") != "newAppUIXML")
        return fail("the sprite sheet " + name + " is refused");

    _sheetLoader = platform::makeOwned<SpriteSheetLoaderService>(base->string());
    listen(*_sheetLoader, LoadEvent::SPRITESHEET_LOAD_ERROR,
           [this, name] { fail("the sprite sheet " + name + " cannot be read"); });
    listen(*_sheetLoader, LoadEvent::SPRITESHEET_LOAD_COMPLETE, [this, index] {
        QVAssetModel::storeSpriteSheet(_sheetLoader->bitmap(), _sheetLoader->xml());
        loadSheet(index + 1);
    });
}

void QVAssetCreator::loadLibraries() {
    std::deque<std::string> files;
    for (const core::Xml& entry : configured("WispAssets", "WispAsset"))
        if (const auto file = libraryFile(entry))
            files.push_back(file->string());
    // Attached before the load starts, because an empty list of files completes inside
    // `loadAsset`.
    listen(_libraryLoader, LoadEvent::ASSET_LOAD_COMPLETE, [this] {
        _areLibrariesLoaded = true;
        completeIfLoaded();
    });
    _libraryLoader.loadAsset(std::move(files));
}

void QVAssetCreator::completeIfLoaded() {
    if (_areSheetsLoaded && _areLibrariesLoaded && _error.empty())
        dispatch(model::AppGameEvent::ALL_ASSETS_CREATED);
}

void QVAssetCreator::fail(std::string reason) {
    _error = std::move(reason);
    core::Log::LogMessage("Assets not loaded: " + _error);
    // `createAssets` can fail before it returns, so the event is put off rather than raised inside
    // that call.
    later([this] { dispatch(model::AppGameEvent::ASSETS_FAILED); });
}

} // namespace rummy::ui
