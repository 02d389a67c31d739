/*
 * Derives the skin's folders from `Global::SKIN_ID` and the platform, so both must be set before
 * `locateSkin` runs, and it must run again if either changes.
 */
#include "core/GameProps.h"

#include "core/Global.h"
#include "platform/storage/Storage.h"

namespace rummy::core {

std::filesystem::path GameProps::gameDirectory() {
    const auto& storage = platform::Storage::current();
    return Global::isIos() ? storage.appDirectory() : storage.storageDirectory();
}

void GameProps::locateSkin() {
    ASSET_PATH = gameDirectory().string() + "/" + Global::SKIN_ID + "/";
    UI_ASSET_PATH = ASSET_PATH + "1x/";
    LANGUAGE_PATH = ASSET_PATH + "lang/eng/";
    BANNER_PATH = Global::SKIN_ID + "/banner/";
}

} // namespace rummy::core
