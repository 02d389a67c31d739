/*
 * Shows a panel's shadow as one small blurred picture, made at first use, shared by all shadows
 * and stretched around the panel by setPanel().
 */
#include "platform/display/DropShadow.h"

#include "platform/display/Image.h"
#include "platform/display/Region.h"

namespace rummy::platform {
namespace {

/// How far the shadow reaches to each side of the panel's edge.
constexpr int SPREAD = 18;
// Shifts the shadow down, so it reaches 13 points above the panel and 23 below.
constexpr double DROP = 5;
constexpr double DARKNESS = 0.5;

/// A blurred square, made once and sliced to any size.
const Texture& blurredSquare() {
    static const Texture texture = [] {
        constexpr int SIDE = 4 * SPREAD + 4;
        const auto cover = [](int at) {
            // Counts pixels inward from the nearer edge of the square. The cover passes one half
            // between pixels 17 and 18, where the panel's edge falls, and fades to almost nothing
            // at pixel 0.
            const double inside = std::min(at, SIDE - 1 - at) + 0.5 - SPREAD;
            return (1 + std::erf(2 * inside / SPREAD)) / 2;
        };
        QImage image(SIDE, SIDE, QImage::Format_ARGB32);
        for (int y = 0; y < SIDE; ++y)
            for (int x = 0; x < SIDE; ++x)
                image.setPixel(x, y, qRgba(0, 0, 0, qRound(255 * DARKNESS * cover(x) * cover(y))));
        const Region::Source source{std::make_shared<Pixels>(image), image.rect()};
        return Texture(std::make_shared<Region>(source, "", 1, 2 * SPREAD));
    }();
    return texture;
}

} // namespace

DropShadow::DropShadow(const Rect& panel) : _blur(&add<Image>(blurredSquare())) {
    setTouchable(false);
    setPanel(panel);
}

void DropShadow::setPanel(const Rect& panel) {
    _panel = panel;
    // A panel of 100 by 60 at the origin gets a shadow of 136 by 96 at (-18, -13).
    _blur->setPosition(panel.x - SPREAD, panel.y - SPREAD + DROP);
    _blur->setSize(panel.width + 2 * SPREAD, panel.height + 2 * SPREAD);
}

} // namespace rummy::platform
