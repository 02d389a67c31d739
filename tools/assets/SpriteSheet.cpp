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
class FreeSpace {
public:
    QPoint take(QSize size) {
        const auto gap = std::ranges::find_if(_gaps, [&](const QRect& free) {
            return free.width() >= size.width() && free.height() >= size.height();
        });
        if (gap == _gaps.end())
            throw std::runtime_error("the sprite sheet is full: give big, soft pictures a lower data-scale");
        const QRect taken(gap->topLeft(), size);
        cutOut(taken);
        _usedHeight = std::max(_usedHeight, taken.bottom() + 1);
        return taken.topLeft();
    }

    int usedHeight() const { return _usedHeight; }

private:
    /// A gap that is cut into leaves what lies above, below, left and right of the cut.
    void cutOut(const QRect& taken) {
        std::vector<QRect> rest;
        for (const QRect& gap : _gaps) {
            if (!gap.intersects(taken)) {
                rest.push_back(gap);
                continue;
            }
            rest.emplace_back(gap.topLeft(), QPoint(gap.right(), taken.top() - 1));
            rest.emplace_back(QPoint(gap.left(), taken.bottom() + 1), gap.bottomRight());
            rest.emplace_back(gap.topLeft(), QPoint(taken.left() - 1, gap.bottom()));
            rest.emplace_back(QPoint(taken.right() + 1, gap.top()), gap.bottomRight());
        }
        // In this order a gap comes after every gap that contains it.
        std::ranges::sort(rest, {}, [](const QRect& gap) {
            return std::tuple(gap.top(), gap.left(), -gap.width(), -gap.height());
        });
        _gaps.clear();
        for (const QRect& gap : rest)
            if (gap.isValid() &&
                std::ranges::none_of(_gaps, [&](const QRect& kept) { return kept.contains(gap); }))
                _gaps.push_back(gap);
    }

    /// The largest empty rectangles, which overlap each other, from the top down.
    std::vector<QRect> _gaps{QRect(0, 0, SHEET_SIDE, SHEET_SIDE)};
    int _usedHeight = 0;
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

    FreeSpace space;
    std::set<std::string> names;
    std::vector<std::pair<QImage, QPoint>> placed;
    for (const auto& picture : pictures) {
        if (!names.insert(picture.name).second)
            throw std::runtime_error("two pictures are named " + picture.name);
        auto twin = std::ranges::find(placed, picture.image, &std::pair<QImage, QPoint>::first);
        if (twin == placed.end()) {
            const QPoint corner =
                space.take(picture.image.size() + 2 * QSize(PADDING, PADDING)) + QPoint(PADDING, PADDING);
            copyExtruded(sheet.image, picture.image, corner);
            twin = placed.emplace(placed.end(), picture.image, corner);
        }
        describe(atlas, picture, twin->second);
    }
    sheet.image = sheet.image.copy(0, 0, SHEET_SIDE, space.usedHeight());
    return sheet;
}

} // namespace rummy::assets
