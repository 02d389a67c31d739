/*
 * Starts loading a picture as soon as it is constructed, adds it as a child when the load
 * completes, then drops the loader and tells its listeners. An empty address starts nothing, so no
 * event follows.
 */
#include "screens/views/ImageComp.h"

#include "core/GameProps.h"
#include "core/LoadEvent.h"
#include "model/events/AppUIEvent.h"
#include "platform/net/Encoding.h"

namespace rummy::screens {

ImageComp::ImageComp(const std::string& url, double width, double height) {
    if (url.empty())
        return;
    const bool isWhole = platform::isWebAddress(url) || url.starts_with('/');
    _loader = ui::makeOwned<ui::TextureLoaderService>(isWhole ? url : core::GameProps::BANNER_PATH + url);
    listen(*_loader, core::LoadEvent::ASSET_LOAD_COMPLETE, [this, width, height] {
        auto& picture = add<Image>(platform::Texture(_loader->bitmap().value()));
        // The sides are settled separately: 560 and 0 give a width of 560 at the picture's own
        // height, not in proportion.
        picture.setSize(width > 0 ? width : picture.width(), height > 0 ? height : picture.height());
        _loader.reset();
        dispatch(model::AppUIEvent::IMAGECOMP_IMAGE_LOADED);
    });
}

} // namespace rummy::screens
