#include "platform/display/Backdrop.h"

#include "platform/display/Region.h"

#include <QPainter>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGTransformNode>

#include <algorithm>
#include <map>
#include <optional>

namespace rummy::platform {
namespace {

struct Part {
    std::shared_ptr<Region> region;
    QRectF place;
};

/// Keeps the upload of each picture alive for as long as the renderer may read it.
struct PartsNode : QSGNode {
    std::vector<std::shared_ptr<QSGTexture>> textures;
};

/// Alike but for where they put things: pixels drawn for one do for the other, moved.
bool isSameShape(const QTransform& one, const QTransform& other) {
    return one.m11() == other.m11() && one.m12() == other.m12() && one.m21() == other.m21() &&
           one.m22() == other.m22() && one.type() < QTransform::TxProject &&
           other.type() < QTransform::TxProject;
}

bool isOpaque(const QImage& image) {
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        if (std::any_of(line, line + image.width(), [](QRgb pixel) { return qAlpha(pixel) != 255; }))
            return false;
    }
    return true;
}

class BackdropItem : public QQuickItem {
public:
    BackdropItem() { setFlag(ItemHasContents); }

    void show(std::vector<Part> parts, const ColorMatrix& filter, const QRectF& bounds) {
        _parts = std::move(parts);
        _filter = filter;
        _bounds = bounds;
        setSize({std::max(bounds.right(), 0.0), std::max(bounds.bottom(), 0.0)});
        update();
    }

private:
    /// From the item's points to the window's pixels.
    QTransform toPixels() const {
        const qreal ratio = window() ? window()->effectiveDevicePixelRatio() : 1;
        return itemTransform(nullptr, nullptr) * QTransform::fromScale(ratio, ratio);
    }

    QSGNode* updatePaintNode(QSGNode* previous, UpdatePaintNodeData*) override {
        if (!previous && !isVisible()) {
            _isWaitingToShow = true;
            return nullptr;
        }
        const std::unique_ptr<QSGNode> replaced(previous);
        _drawnFor.reset();
        if (_parts.empty() || _bounds.isEmpty())
            return nullptr;
        const QTransform transform = toPixels();
        _drawnFor = transform;
        const bool isUpright =
            transform.type() <= QTransform::TxScale && transform.m11() > 0 && transform.m22() > 0;
        if (isUpright)
            return drawnOnce(transform, Placed::InPoints);
        // Turned a quarter, the parts are drawn turned, into the window's pixels, and shown through the
        // opposite turn: the renderer then copies those pixels as they are.
        const bool isQuarterTurned = transform.type() == QTransform::TxRotate &&
                                     qFuzzyIsNull(transform.m11()) && qFuzzyIsNull(transform.m22());
        if (!isQuarterTurned)
            return eachPart();
        QSGNode* picture = drawnOnce(transform, Placed::InPixels);
        if (!picture)
            return nullptr;
        auto* turn = new QSGTransformNode;
        turn->setMatrix(QMatrix4x4(transform.inverted()));
        turn->appendChildNode(picture);
        return turn;
    }

    /// Where the node that shows the pixels puts them: in the item's points, or in the window's pixels.
    enum class Placed { InPoints, InPixels };

    /// The pixels as the renderer would blend them from the parts, each pixel once.
    QSGNode* drawnOnce(const QTransform& transform, Placed placed) {
        const QRect pixels = transform.mapRect(_bounds).toAlignedRect();
        if (pixels.isEmpty())
            return nullptr;
        QImage image(pixels.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            const QTransform placing = transform * QTransform::fromTranslate(-pixels.x(), -pixels.y());
            QPainter painter(&image);
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            painter.setTransform(placing);
            const std::vector<std::optional<QImage>> copies = sizedCopies(placing);
            for (std::size_t index = 0; index < _parts.size(); ++index) {
                const Part& part = _parts[index];
                if (const auto& copy = copies[index]) {
                    painter.resetTransform();
                    painter.drawImage(placing.mapRect(part.place).topLeft().toPoint(), *copy);
                    painter.setTransform(placing);
                    continue;
                }
                const Region::Source& source = part.region->filtered(_filter);
                painter.drawImage(part.place, source.pixels->image(), source.rect);
            }
        }
        // Without an alpha channel the renderer copies the pixels, and draws nothing that they cover.
        if (isOpaque(image))
            image.convertTo(QImage::Format_RGB32);

        QSGImageNode* node = window()->createImageNode();
        node->setOwnsTexture(true);
        node->setTexture(window()->createTextureFromImage(image));
        // Whole pixels one to one: nothing to filter.
        node->setFiltering(QSGTexture::Nearest);
        node->setRect(placed == Placed::InPoints ? transform.inverted().mapRect(QRectF(pixels))
                                                 : QRectF(pixels));
        node->setSourceRect(QRectF(image.rect()));
        return node;
    }

    /// A picture laid many times at one size, as the cards of a stack are, is scaled to that size once, and
    /// each of its places then takes a plain copy at the nearest whole pixels: scaling and blending it at
    /// each fraction of a pixel would cost as many filtered draws. The others have none.
    std::vector<std::optional<QImage>> sizedCopies(const QTransform& placing) const {
        using Key = std::pair<const Region*, std::pair<int, int>>;
        const auto keyOf = [&](const Part& part) {
            const QSize size = placing.mapRect(part.place).size().toSize();
            return Key(part.region.get(), {size.width(), size.height()});
        };
        std::map<Key, int> uses;
        for (const Part& part : _parts)
            ++uses[keyOf(part)];
        std::map<Key, QImage> made;
        std::vector<std::optional<QImage>> copies;
        for (const Part& part : _parts) {
            const Key key = keyOf(part);
            if (uses[key] < 2 || key.second.first <= 0 || key.second.second <= 0) {
                copies.emplace_back();
                continue;
            }
            auto found = made.find(key);
            if (found == made.end()) {
                const Region::Source& source = part.region->filtered(_filter);
                const QSize size(key.second.first, key.second.second);
                QImage copy = source.pixels->image().copy(source.rect);
                if (copy.size() != size)
                    copy = copy.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
                found = made.emplace(key, copy.convertToFormat(QImage::Format_ARGB32_Premultiplied)).first;
            }
            copies.emplace_back(found->second);
        }
        return copies;
    }

    QSGNode* eachPart() const {
        auto* node = new PartsNode;
        for (const Part& part : _parts) {
            const Region::Source& source = part.region->filtered(_filter);
            node->textures.push_back(source.pixels->textureFor(*window()));
            QSGImageNode* picture = window()->createImageNode();
            picture->setTexture(node->textures.back().get());
            picture->setFiltering(QSGTexture::Linear);
            picture->setRect(part.place);
            picture->setSourceRect(source.rect);
            node->appendChildNode(picture);
        }
        return node;
    }

    /// Draws anew once the window shows the backdrop at another size or turned otherwise. A move keeps the
    /// pixels: the renderer copies them, unfiltered, to the nearest whole pixels of the new place.
    void watchPlace() {
        if (std::exchange(_watched, window()) == window() || !window())
            return;
        connect(window(), &QQuickWindow::afterAnimating, this, [this] {
            if (_drawnFor && isVisible() && !isSameShape(toPixels(), *_drawnFor))
                update();
        });
    }

    void itemChange(ItemChange change, const ItemChangeData& data) override {
        QQuickItem::itemChange(change, data);
        if (change == ItemSceneChange)
            watchPlace();
        if (change == ItemVisibleHasChanged && data.boolValue && std::exchange(_isWaitingToShow, false))
            update();
    }

    std::vector<Part> _parts;
    ColorMatrix _filter;
    QRectF _bounds;
    std::optional<QTransform> _drawnFor;
    QPointer<QQuickWindow> _watched;
    bool _isWaitingToShow = false;
};

} // namespace

Backdrop::Backdrop() : DisplayObject(std::make_unique<BackdropItem>()) {}

void Backdrop::add(const Texture& texture, const Rect& place) {
    if (!texture)
        return;
    _bounds = _parts.empty() ? place : _bounds.united(place);
    _parts.emplace_back(texture, place);
    redraw();
}

void Backdrop::redraw() {
    std::vector<Part> parts;
    for (const auto& [texture, place] : _parts)
        parts.push_back({texture.region(), {place.x, place.y, place.width, place.height}});
    static_cast<BackdropItem&>(item()).show(std::move(parts), effectiveFilter(),
                                            {_bounds.x, _bounds.y, _bounds.width, _bounds.height});
}

} // namespace rummy::platform
