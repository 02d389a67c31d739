#include "platform/display/Image.h"

#include "platform/display/Flock.h"
#include "platform/display/ImageItem.h"
#include "platform/display/Region.h"

#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGRectangleNode>

#include <cmath>

namespace rummy::platform {
namespace {

/// Keeps the upload alive for as long as the renderer may read it.
struct TexturedNode : QSGNode {
    std::shared_ptr<QSGTexture> texture;
};

/// The border of a sliced picture in its pixels, which is never stretched; none without a slice.
double borderPixels(const Region& region) {
    const QRect& pixels = region.plain.rect;
    return std::clamp(region.slice * region.density, 0.0, std::min(pixels.width(), pixels.height()) / 2.0);
}

} // namespace

ImageItem::ImageItem() {
    setFlag(ItemHasContents);
}

void ImageItem::show(std::shared_ptr<Region> region, const ColorMatrix& filter, Size size) {
    _region = std::move(region);
    _filter = filter;
    setSize({size.width, size.height});
    _isChanged = true;
    watchPlace();
    changed();
}

void ImageItem::setPrescaled(bool isPrescaled) {
    if (std::exchange(_isPrescaled, isPrescaled) == isPrescaled)
        return;
    watchPlace();
    _isChanged = true;
    changed();
}

void ImageItem::changed() {
    ++_version;
    update();
}

bool ImageItem::isFlocked() {
    return Flock::isDrawing(parentItem()) && _region && _region->slice == 0 && !_region->uniformColor();
}

std::optional<ImageItem::Drawing> ImageItem::drawing(const QTransform& toScene) {
    if (!isVisible() || !_region || size().isEmpty())
        return std::nullopt;
    const std::optional<double> ratio = prescaledRatio(toScene);
    const Region::Source& source = ratio ? _region->reduced(_filter, *ratio) : _region->filtered(_filter);
    // Read now, while the scene is synchronised, rather than while it is drawn.
    source.pixels->image();
    return Drawing{
        .pixels = source.pixels, .source = source.rect, .place = boundingRect(), .isFiltered = !ratio};
}

QSGNode* ImageItem::updatePaintNode(QSGNode* previous, UpdatePaintNodeData*) {
    // The toolkit makes the nodes of hidden items too. A picture that has not shown yet waits until it
    // does, which spares that work for the screens that are built hidden, and the reading of their
    // pixels.
    if (!previous && !isVisible()) {
        _isWaitingToShow = true;
        return nullptr;
    }
    if (isFlocked()) {
        delete previous;
        _drawnStep.reset();
        return nullptr;
    }
    const std::optional<double> ratio = prescaledRatio();
    if (previous && ratio && _drawnStep && !std::exchange(_isChanged, false))
        return reduced(previous, *ratio);
    _isChanged = false;
    _drawnStep.reset();
    _drawnCells.reset();
    const std::unique_ptr<QSGNode> replaced(previous);
    if (!_region || size().isEmpty())
        return nullptr;
    if (const auto color = _region->uniformColor())
        return fill(*color);
    return ratio ? reduced(new TexturedNode, *ratio) : picture();
}

std::optional<double> ImageItem::prescaledRatio(const QTransform& toScene) const {
    if (!_isPrescaled || !_region || _region->slice > 0 || !window())
        return std::nullopt;
    const QRect& pixels = _region->plain.rect;
    const double ratio = window()->effectiveDevicePixelRatio() *
                         std::max(std::hypot(toScene.m11(), toScene.m12()) * width() / pixels.width(),
                                  std::hypot(toScene.m21(), toScene.m22()) * height() / pixels.height());
    if (!(ratio < 1))
        return std::nullopt;
    return ratio;
}

/// One node, and no filtering: the renderer then takes its fastest way, and hands no rows to other threads.
QSGNode* ImageItem::reduced(QSGNode* into, double ratio) {
    auto* node = static_cast<TexturedNode*>(into);
    const Region::Source& source = _region->reduced(_filter, ratio);
    auto* part = static_cast<QSGImageNode*>(node->firstChild());
    if (!part) {
        part = window()->createImageNode();
        part->setFiltering(QSGTexture::Nearest);
        node->appendChildNode(part);
    }
    std::shared_ptr<QSGTexture> texture = source.pixels->textureFor(*window());
    part->setTexture(texture.get());
    part->setRect(boundingRect());
    part->setSourceRect(source.rect);
    node->texture = std::move(texture);
    _drawnStep = Region::reductionStep(ratio);
    return node;
}

/// Picks the reduced pixels anew when the picture's size on the screen reaches another step, whether it or an
/// ancestor is scaled; and lays a sliced picture's cells anew on whole pixels when it or an ancestor moves.
void ImageItem::watchPlace() {
    const bool isSliced = _region && _region->slice > 0;
    if (!(_isPrescaled || isSliced) || std::exchange(_watched, window()) == window() || !window())
        return;
    connect(window(), &QQuickWindow::afterAnimating, this, [this] {
        if (!isVisible() || !_region)
            return;
        if (_drawnCells && _region->slice > 0 && cells() != *_drawnCells)
            update();
        // A flock looks after the pictures that it draws.
        if (!_isPrescaled || isFlocked())
            return;
        const std::optional<double> ratio = prescaledRatio();
        const std::optional<int> step = ratio ? std::optional(Region::reductionStep(*ratio)) : std::nullopt;
        if (step != _drawnStep)
            update();
    });
}

QSGNode* ImageItem::fill(QRgb color) const {
    QSGRectangleNode* node = window()->createRectangleNode();
    node->setRect(boundingRect());
    node->setColor(QColor::fromRgba((color & 0xFF000000) | _filter.apply(color)));
    return node;
}

ImageItem::Cells ImageItem::cells() const {
    // Without a slice the border cells are empty, and the middle one is the whole picture.
    const double border = std::min({borderPixels(*_region) / _region->density, width() / 2, height() / 2});
    Cells cells{.xs = {0, border, width() - border, width()}, .ys = {0, border, height() - border, height()}};
    // A picture in one piece is drawn as the flock would draw it.
    if (!window() || !(_region->slice > 0))
        return cells;

    // Each edge along x lands on the window's x, or its y when turned; the same for edges along y.
    const qreal ratio = window()->effectiveDevicePixelRatio();
    const QTransform toPixels = itemTransform(nullptr, nullptr) * QTransform::fromScale(ratio, ratio);
    const auto isNone = [](double value) { return std::abs(value) < 1e-9; };
    const auto snap = [](std::array<double, 4>& edges, double factor, double offset) {
        if (!(std::abs(factor) > 1e-9))
            return;
        for (double& edge : edges)
            edge = (std::round(factor * edge + offset) - offset) / factor;
        // A picture narrower than a pixel or two may lose its middle, never turn it inside out.
        edges[1] = std::min(edges[1], edges[3]);
        edges[2] = std::clamp(edges[2], edges[1], edges[3]);
    };
    if (isNone(toPixels.m12()) && isNone(toPixels.m21()) && toPixels.type() < QTransform::TxProject) {
        snap(cells.xs, toPixels.m11(), toPixels.m31());
        snap(cells.ys, toPixels.m22(), toPixels.m32());
    } else if (isNone(toPixels.m11()) && isNone(toPixels.m22()) && toPixels.type() < QTransform::TxProject) {
        snap(cells.xs, toPixels.m12(), toPixels.m32());
        snap(cells.ys, toPixels.m21(), toPixels.m31());
    }
    return cells;
}

QSGNode* ImageItem::picture() {
    const Region::Source& source = _region->filtered(_filter);
    auto* node = new TexturedNode;
    node->texture = source.pixels->textureFor(*window());

    const QRectF from = source.rect;
    const double cut = borderPixels(*_region);
    const Cells onScreen = cells();
    if (_region->slice > 0)
        _drawnCells = onScreen;
    const std::array xs{from.left(), from.left() + cut, from.right() - cut, from.right()};
    const std::array ys{from.top(), from.top() + cut, from.bottom() - cut, from.bottom()};
    for (int index = 0; index < 9; ++index) {
        const int column = index % 3;
        const int row = index / 3;
        const QRectF target(QPointF(onScreen.xs[column], onScreen.ys[row]),
                            QPointF(onScreen.xs[column + 1], onScreen.ys[row + 1]));
        if (!(target.width() > 0 && target.height() > 0))
            continue;
        const QRectF within(QPointF(xs[column], ys[row]), QPointF(xs[column + 1], ys[row + 1]));
        if (within.isEmpty())
            continue;
        // A cell of one colour, as a panel's middle is, looks the same unfiltered, and is then only copied:
        // stretched and filtered over most of the screen it would cost a blend of every pixel, as often as
        // something moves over it.
        const bool isUniform = Region::isUniform(source, within.toAlignedRect());
        QSGImageNode* part = window()->createImageNode();
        part->setTexture(node->texture.get());
        part->setFiltering(isUniform ? QSGTexture::Nearest : QSGTexture::Linear);
        part->setRect(target);
        part->setSourceRect(within);
        node->appendChildNode(part);
    }
    return node;
}

void ImageItem::itemChange(ItemChange change, const ItemChangeData& data) {
    QQuickItem::itemChange(change, data);
    if (change == ItemSceneChange)
        watchPlace();
    if (change == ItemVisibleHasChanged && data.boolValue && std::exchange(_isWaitingToShow, false))
        update();
    if (change == ItemParentHasChanged)
        changed();
}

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

void Image::setPrescaled(bool isPrescaled) {
    static_cast<ImageItem&>(item()).setPrescaled(isPrescaled);
}

void Image::redraw() {
    static_cast<ImageItem&>(item()).show(_texture.region(), effectiveFilter(), _size);
}

} // namespace rummy::platform
