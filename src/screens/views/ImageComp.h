#pragma once

#include "ui/QVSprite.h"
#include "ui/assets/LoaderServices.h"

namespace rummy::screens {

/// A picture that is not on the sprite sheet. It raises `AppUIEvent::IMAGECOMP_IMAGE_LOADED` when it shows,
/// and stays empty if it cannot be loaded.
class ImageComp : public ui::QVSprite {
public:
    /// A bare name lies in the skin's banner folder. A side of 0 keeps the picture's own.
    explicit ImageComp(const std::string& url, double width = 0, double height = 0);

private:
    ui::Owned<ui::TextureLoaderService> _loader;
};

} // namespace rummy::screens
