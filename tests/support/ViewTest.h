#pragma once

#include "support/GameTest.h"
#include "ui/QVSprite.h"

namespace rummy::test {

/// The skin, screen and orientation that views are tried in.
struct ViewSetup {
    std::string skin = "fenwa";
    platform::Size screen{640, 960};
    bool isLandscape = false;

    /// "fenwa-640x960", for a screenshot's name.
    std::string name() const;
    /// Every skin on a small and on a tall screen.
    static std::vector<ViewSetup> all(bool isLandscape = false);
};

/// For views on their own: the packaged configuration and assets, and a canvas like the app's, without the
/// app.
class ViewTest : public GameTest {
public:
    /// Starts again with an empty canvas, scaled and turned as the app would have it.
    platform::Sprite& openCanvas(const ViewSetup& setup = {});

    platform::Sprite* canvas = nullptr;
};

} // namespace rummy::test
