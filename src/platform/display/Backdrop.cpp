#include "platform/display/Backdrop.h"

#include "platform/display/Region.h"

#include <QPainter>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGImageNode>

#include <algorithm>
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
        return isUpright ? drawnOnce(transform) : eachPart();
    }

    /// The pixels as the renderer would blend them from the parts, each pixel once.
    QSGNode* drawnOnce(const QTransform& transform) {
        const QRect pixels = transform.mapRect(_bounds).toAlignedRect();
        if (pixels.isEmpty())
            return nullptr;
        QImage image(pixels.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            QPainter painter(&image);
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            painter.setTransform(transform * QTransform::fromTranslate(-pixels.x(), -pixels.y()));
            for (const Part& part : _parts) {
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
        node->setRect(transform.inverted().mapRect(QRectF(pixels)));
        node->setSourceRect(QRectF(image.rect()));
        return node;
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

    /// Draws anew once the window shows the backdrop elsewhere, at another size or turned otherwise.
    void watchPlace() {
        if (std::exchange(_watched, window()) == window() || !window())
            return;
        connect(window(), &QQuickWindow::afterAnimating, this, [this] {
            if (_drawnFor && isVisible() && toPixels() != *_drawnFor)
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
