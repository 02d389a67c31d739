#pragma once

#include "ui/assets/LoaderServices.h"

namespace rummy::ui {

/// The start-up load: every sprite sheet that the configuration lists, and its sound libraries. It ends in
/// `AppGameEvent::ALL_ASSETS_CREATED` or, as nothing can be drawn without a sheet,
/// `ASSETS_FAILED`.
class QVAssetCreator : public platform::EventDispatcher {
public:
    void createAssets();

    /// Why the load failed.
    const std::string& error() const { return _error; }

private:
    void loadSheet(std::size_t index);
    void loadLibraries();
    void completeIfLoaded();
    void fail(std::string reason);

    std::vector<core::Xml> _sheets;
    platform::Owned<SpriteSheetLoaderService> _sheetLoader;
    AssetLoaderService _libraryLoader;
    bool _areSheetsLoaded = false;
    bool _areLibrariesLoaded = false;
    std::string _error;
};

} // namespace rummy::ui
