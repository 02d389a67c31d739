#pragma once

#include "platform/display/Label.h"
#include "platform/display/Stage.h"
#include "support/qt/Toolkit.h"

#include <gtest/gtest.h>

namespace rummy::test {

/// Waits for the stage's next frame.
inline bool drawsFrame(const platform::Stage& stage) {
    const auto before = stage.framesDrawn();
    return waitForRealEvents([&] { return stage.framesDrawn() > before; });
}

/// Keeps a second window busy, which shows that every other had the occasion to draw.
inline void letFramesPass() {
    platform::Stage other({100, 100});
    for (int frame = 0; frame < 3; ++frame) {
        other.add<platform::Label>(100, 100, "busy");
        ASSERT_TRUE(drawsFrame(other));
    }
}

} // namespace rummy::test
