#include "platform/display/Image.h"

#include "platform/display/Region.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGRectangleNode>

namespace rummy::platform {
namespace {

/// Keeps the upload alive for as long as the renderer may read it.
struct TexturedNode : QSGNode {
    std::shared_ptr<QSGTexture> texture;
};

class ImageItem : public QQuickItem {
public:
    ImageItem() { setFlag(ItemHasContents); }

    void show(std::shared_ptr<Region> region, const ColorMatrix& filter, Size size) {
        _region = std::move(region);
        _filter = filter;
        setSize({size.width, size.height});
        update();
    }

private:
    QSGNode* updatePaintNode(QSGNode* previous, UpdatePaintNodeData*) override {
        // The toolkit makes the nodes of hidden items too. A picture that has not shown yet waits until it
        // does, which spares that work for the screens that are built hidden, and the reading of their
        // pixels.
        if (!previous && !isVisible()) {
            _isWaitingToShow = true;
            return nullptr;
        }
        const std::unique_ptr<QSGNode> replaced(previous);
        if (!_region || size().isEmpty())
            return nullptr;
        const auto color = _region->uniformColor();
        return color ? fill(*color) : picture(_region->filtered(_filter));
    }

    QSGNode* fill(QRgb color) const {
        QSGRectangleNode* node = window()->createRectangleNode();
        node->setRect(boundingRect());
        node->setColor(QColor::fromRgba((color & 0xFF000000) | _filter.apply(color)));
        return node;
    }

    QSGNode* picture(const Region::Source& source) const {
        auto* node = new TexturedNode;
        node->texture = source.pixels->textureFor(*window());

        // Without a slice the border cells are empty, and the middle one is the whole picture.
        const QRectF from = source.rect;
        const double cut =
            std::clamp(_region->slice * _region->density, 0.0, std::min(from.width(), from.height()) / 2);
        const double border = std::min({cut / _region->density, width() / 2, height() / 2});
        const auto cell = [](const QRectF& whole, double edge, int column, int row) {
            const std::array xs{whole.left(), whole.left() + edge, whole.right() - edge, whole.right()};
            const std::array ys{whole.top(), whole.top() + edge, whole.bottom() - edge, whole.bottom()};
            return QRectF(QPointF(xs[column], ys[row]), QPointF(xs[column + 1], ys[row + 1]));
        };
        for (int index = 0; index < 9; ++index) {
            const QRectF target = cell(boundingRect(), border, index % 3, index / 3);
            if (target.isEmpty())
                continue;
            QSGImageNode* part = window()->createImageNode();
            part->setTexture(node->texture.get());
            part->setFiltering(QSGTexture::Linear);
            part->setRect(target);
            part->setSourceRect(cell(from, cut, index % 3, index / 3));
            node->appendChildNode(part);
        }
        return node;
    }

    void itemChange(ItemChange change, const ItemChangeData& data) override {
        QQuickItem::itemChange(change, data);
        if (change == ItemVisibleHasChanged && data.boolValue && std::exchange(_isWaitingToShow, false))
            update();
    }

    std::shared_ptr<Region> _region;
    ColorMatrix _filter;
    bool _isWaitingToShow = false;
};

} // namespace

Image::Image(Texture texture) : DisplayObject(std::make_unique<ImageItem>()) {
    setTexture(std::move(texture));
}

void Image::setTexture(Texture texture) {
    if (texture == _texture)
        return;
    _texture = std::move(texture);
    _size = _texture.size();
    redraw();
}

void Image::setWidth(double width) {
    if (!isSliced())
        return DisplayObject::setWidth(width);
    if (const double own = width / scaleX(); std::isfinite(own) && std::exchange(_size.width, own) != own)
        redraw();
}

void Image::setHeight(double height) {
    if (!isSliced())
        return DisplayObject::setHeight(height);
    if (const double own = height / scaleY(); std::isfinite(own) && std::exchange(_size.height, own) != own)
        redraw();
}

bool Image::isSliced() const {
    return _texture && _texture.region()->slice > 0;
}

void Image::redraw() {
    static_cast<ImageItem&>(item()).show(_texture.region(), effectiveFilter(), _size);
}

} // namespace rummy::platform
