#include "assets/SpriteSheet.h"

#include <algorithm>
#include <optional>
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
    explicit FreeSpace(int width) : _gaps{QRect(0, 0, width, SHEET_SIDE)} {}

    /// None when no gap is large enough.
    std::optional<QPoint> take(QSize size) {
        const auto gap = std::ranges::find_if(_gaps, [&](const QRect& free) {
            return free.width() >= size.width() && free.height() >= size.height();
        });
        if (gap == _gaps.end())
            return std::nullopt;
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
    std::vector<QRect> _gaps;
    int _usedHeight = 0;
};

/// Where each rectangle lies on a sheet.
struct Layout {
    std::vector<QPoint> corners;
    QSize size;
};

/// The rectangles in their order on a sheet of this width; none when they do not fit.
std::optional<Layout> layOut(const std::vector<QSize>& sizes, int width) {
    FreeSpace space(width);
    Layout layout;
    for (const QSize size : sizes) {
        const auto corner = space.take(size);
        if (!corner)
            return std::nullopt;
        layout.corners.push_back(*corner);
    }
    layout.size = QSize(width, space.usedHeight());
    return layout;
}

std::optional<Layout> tightest(const std::vector<QSize>& sizes) {
    const auto area = [](const Layout& layout) { return layout.size.width() * layout.size.height(); };
    int narrowest = 1;
    for (const QSize size : sizes)
        narrowest = std::max(narrowest, size.width());
    std::optional<Layout> best;
    for (int width = narrowest; width <= SHEET_SIDE; ++width)
        if (auto layout = layOut(sizes, width); layout && (!best || area(*layout) < area(*best)))
            best = std::move(layout);
    return best;
}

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

SpriteSheet packSpriteSheet(std::vector<Picture> pictures, const std::string& imageName, Packing packing) {
    std::ranges::sort(pictures, {}, [](const Picture& picture) {
        return std::tuple(-picture.image.height(), -picture.image.width(), picture.name);
    });

    std::set<std::string> names;
    // Each picture's first twin, which alone takes room on the sheet.
    std::vector<std::size_t> twins;
    std::vector<const QImage*> images;
    std::vector<QSize> sizes;
    for (const auto& picture : pictures) {
        if (!names.insert(picture.name).second)
            throw std::runtime_error("two pictures are named " + picture.name);
        const auto twin =
            std::ranges::find_if(images, [&](const QImage* image) { return *image == picture.image; });
        twins.push_back(static_cast<std::size_t>(twin - images.begin()));
        if (twin == images.end()) {
            images.push_back(&picture.image);
            sizes.push_back(picture.image.size() + 2 * QSize(PADDING, PADDING));
        }
    }
    const auto layout = packing == Packing::Tight ? tightest(sizes) : layOut(sizes, SHEET_SIDE);
    if (!layout)
        throw std::runtime_error("the sprite sheet is full: give big, soft pictures a lower data-scale");

    SpriteSheet sheet{QImage(layout->size, QImage::Format_ARGB32_Premultiplied), {}};
    sheet.image.fill(Qt::transparent);
    auto atlas = sheet.description.append_child("TextureAtlas");
    atlas.append_attribute("imagePath") = imageName.c_str();
    std::vector<QPoint> corners;
    for (std::size_t index = 0; index < images.size(); ++index) {
        corners.push_back(layout->corners[index] + QPoint(PADDING, PADDING));
        copyExtruded(sheet.image, *images[index], corners.back());
    }
    for (std::size_t index = 0; index < pictures.size(); ++index)
        describe(atlas, pictures[index], corners[twins[index]]);
    return sheet;
}

} // namespace rummy::assets
