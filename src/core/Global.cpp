#include "core/Global.h"

namespace rummy::core {

// The smaller ratio wins, so nothing is cut off. On 1280 x 2400 the ratios for 640 x 960 are 2 and
// 2.5: the scale is 2 and 240 points of height are spare.
void Global::fitToScreen(double width, double height) {
    const bool isTaller = width / APP_WIDTH < height / APP_HEIGHT;
    SCALE_FACTOR = isTaller ? width / APP_WIDTH : height / APP_HEIGHT;
    UPSCALE_FACTOR = 1 / SCALE_FACTOR;
    X_ADJUST_VALUE = isTaller ? 0 : std::max(0.0, width / SCALE_FACTOR - APP_WIDTH);
    Y_ADJUST_VALUE = isTaller ? height / SCALE_FACTOR - APP_HEIGHT : 0;
}

void Global::setDefaultVars() {
    FV = {{"CONNECTION_TYPE", "WispSocket"}};
}

} // namespace rummy::core
