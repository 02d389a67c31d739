#include "assets/SpriteSheet.h"

#include <algorithm>
#include <set>

namespace rummy::assets {
namespace {

/// The largest texture that every phone takes.
constexpr int SHEET_SIDE = 2048;
/// Edge pixels are repeated this far, so that smoothing never samples a neighbour.
constexpr int PADDING = 2;

/// Hands out rectangles of the sheet, each as near to the top as the ones before it allow.
class Skyline {
public:
    QPoint place(QSize size) {
        QPoint best(0, SHEET_SIDE);
        for (int x = 0; x + size.width() <= SHEET_SIDE; ++x) {
            if (x > 0 && _heights[x] == _heights[x - 1])
                continue;
            const int y = *std::max_element(_heights.begin() + x, _heights.begin() + x + size.width());
            if (y < best.y())
                best = {x, y};
        }
        if (best.y() + size.height() > SHEET_SIDE)
            throw std::runtime_error("the sprite sheet is full: give big, soft pictures a lower data-scale");
        std::fill_n(_heights.begin() + best.x(), size.width(), best.y() + size.height());
        return best;
    }

    int height() const { return std::ranges::max(_heights); }

private:
    std::vector<int> _heights = std::vector<int>(SHEET_SIDE);
};

void copyExtruded(QImage& sheet, const QImage& image, QPoint corner) {
    for (int y = -PADDING; y < image.height() + PADDING; ++y) {
        const auto* from =
            reinterpret_cast<const QRgb*>(image.scanLine(std::clamp(y, 0, image.height() - 1)));
        auto* to = reinterpret_cast<QRgb*>(sheet.scanLine(corner.y() + y)) + corner.x();
        for (int x = -PADDING; x < image.width() + PADDING; ++x)
            to[x] = from[std::clamp(x, 0, image.width() - 1)];
    }
}

void describe(pugi::xml_node atlas, const Picture& picture, QPoint corner) {
    auto region = atlas.append_child("SubTexture");
    region.append_attribute("name") = picture.name.c_str();
    region.append_attribute("x") = corner.x();
    region.append_attribute("y") = corner.y();
    region.append_attribute("width") = picture.image.width();
    region.append_attribute("height") = picture.image.height();
    region.append_attribute("scale") = picture.scale;
    if (picture.slice > 0)
        region.append_attribute("slice") = picture.slice;
}

} // namespace

SpriteSheet packSpriteSheet(std::vector<Picture> pictures, const std::string& imageName) {
    std::ranges::sort(pictures, {}, [](const Picture& picture) {
        return std::tuple(-picture.image.height(), -picture.image.width(), picture.name);
    });

    SpriteSheet sheet{QImage(SHEET_SIDE, SHEET_SIDE, QImage::Format_ARGB32_Premultiplied), {}};
    sheet.image.fill(Qt::transparent);
    auto atlas = sheet.description.append_child("TextureAtlas");
    atlas.append_attribute("imagePath") = imageName.c_str();

    Skyline skyline;
    std::set<std::string> names;
    std::vector<std::pair<QImage, QPoint>> placed;
    for (const auto& picture : pictures) {
        if (!names.insert(picture.name).second)
            throw std::runtime_error("two pictures are named " + picture.name);
        auto twin = std::ranges::find(placed, picture.image, &std::pair<QImage, QPoint>::first);
        if (twin == placed.end()) {
            const QPoint corner =
                skyline.place(picture.image.size() + 2 * QSize(PADDING, PADDING)) + QPoint(PADDING, PADDING);
            copyExtruded(sheet.image, picture.image, corner);
            twin = placed.emplace(placed.end(), picture.image, corner);
        }
        describe(atlas, picture, twin->second);
    }
    sheet.image = sheet.image.copy(0, 0, SHEET_SIDE, skyline.height());
    return sheet;
}

} // namespace rummy::assets
