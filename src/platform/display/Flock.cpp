#include "platform/display/Flock.h"

#include "platform/display/ImageItem.h"
#include "platform/display/Region.h"

#include <QPainter>
#include <QQuickWindow>
#include <QSGRenderNode>
#include <QSGRendererInterface>

#include <algorithm>
#include <cmath>
#include <vector>

namespace rummy::platform {
namespace {

/// A picture of the flock, and how it lies in the flock's points.
struct Member {
    ImageItem::Drawing drawing;
    QMatrix4x4 toFlock;
    double opacity = 1;
};

/// Draws the pictures in order with the calls that their own nodes would make, so that they show the same
/// pixels, and reports the box around them as its own.
class FlockNode : public QSGRenderNode {
public:
    explicit FlockNode(QQuickWindow& window) : _window(&window) {}

    void show(std::vector<Member> members, const QRectF& bounds) {
        _members = std::move(members);
        _bounds = bounds;
        markDirty(DirtyGeometry | DirtyMaterial);
    }

    StateFlags changedStates() const override { return {}; }
    RenderingFlags flags() const override { return BoundedRectRendering; }
    QRectF rect() const override { return _bounds; }

    void render(const RenderState* state) override {
        auto* painter = static_cast<QPainter*>(
            _window->rendererInterface()->getResource(_window, QSGRendererInterface::PainterResource));
        if (!painter)
            return;
        // The region is in the window's pixels, so it comes before the transform.
        if (const QRegion* clip = state->clipRegion(); clip && !clip->isEmpty())
            painter->setClipRegion(*clip, Qt::ReplaceClip);
        painter->setRenderHint(QPainter::Antialiasing, false);
        for (const Member& member : _members) {
            painter->setTransform((*matrix() * member.toFlock).toTransform());
            painter->setOpacity(inheritedOpacity() * member.opacity);
            painter->setRenderHint(QPainter::SmoothPixmapTransform, member.drawing.isFiltered);
            painter->drawImage(member.drawing.place, member.drawing.pixels->image(), member.drawing.source);
        }
    }

private:
    QQuickWindow* _window;
    std::vector<Member> _members;
    QRectF _bounds;
};

/// What decides how the pictures show: when none of it changes, the node is left as it is.
struct Look {
    ImageItem* item;
    int version;
    double opacity;
    QMatrix4x4 toFlock;

    bool operator==(const Look&) const = default;
};

/// From a child's points to its parent's, as the scene's own transform node holds it: the position, then the
/// item's transforms, then its scale and rotation about its origin.
QMatrix4x4 toParent(QQuickItem& item) {
    QMatrix4x4 matrix;
    matrix.translate(static_cast<float>(item.x()), static_cast<float>(item.y()));
    QQmlListProperty<QQuickTransform> transforms = item.transform();
    for (qsizetype index = transforms.count(&transforms) - 1; index >= 0; --index)
        transforms.at(&transforms, index)->applyTo(&matrix);
    if (item.scale() != 1 || item.rotation() != 0) {
        const QPointF origin = item.transformOriginPoint();
        matrix.translate(static_cast<float>(origin.x()), static_cast<float>(origin.y()));
        matrix.scale(static_cast<float>(item.scale()));
        matrix.rotate(static_cast<float>(item.rotation()), 0, 0, 1);
        matrix.translate(static_cast<float>(-origin.x()), static_cast<float>(-origin.y()));
    }
    return matrix;
}

class FlockItem : public QQuickItem {
public:
    FlockItem() { setFlag(ItemHasContents); }

    bool isDrawing() const {
        return window() && window()->rendererInterface()->graphicsApi() == QSGRendererInterface::Software;
    }

private:
    /// The toolkit keeps no account of a child's move for its parent, so the flock looks before each frame,
    /// lowest picture first. Hidden ones are left out, which spares reading the pixels of those never shown.
    /// Where the flock itself lies is the renderer's concern, but for the size at which prescaled pictures
    /// show.
    std::vector<Look> looks() const {
        QList<QQuickItem*> children = childItems();
        std::ranges::stable_sort(children, {}, &QQuickItem::z);
        std::vector<Look> now;
        for (QQuickItem* child : children)
            if (auto* image = dynamic_cast<ImageItem*>(child);
                image && image->isVisible() && image->isFlocked())
                now.push_back({image, image->version(), image->opacity(), toParent(*image)});
        return now;
    }

    QSGNode* updatePaintNode(QSGNode* previous, UpdatePaintNodeData*) override {
        if (!isDrawing()) {
            delete previous;
            return nullptr;
        }
        _drawn = looks();
        _scale = scaleInScene();
        const QTransform flockToScene = itemTransform(nullptr, nullptr);
        std::vector<Member> drawn;
        QRectF bounds;
        for (const Look& look : _drawn) {
            const QTransform toFlock = look.toFlock.toTransform();
            std::optional<ImageItem::Drawing> drawing = look.item->drawing(toFlock * flockToScene);
            if (!drawing || look.opacity <= 0)
                continue;
            bounds |= toFlock.mapRect(drawing->place);
            drawn.push_back({std::move(*drawing), look.toFlock, look.opacity});
        }
        auto* node = previous ? static_cast<FlockNode*>(previous) : new FlockNode(*window());
        node->show(std::move(drawn), bounds);
        return node;
    }

    void itemChange(ItemChange change, const ItemChangeData& data) override {
        QQuickItem::itemChange(change, data);
        if (change == ItemChildAddedChange || change == ItemChildRemovedChange)
            update();
        if (change != ItemSceneChange || std::exchange(_watched, window()) == window() || !window())
            return;
        connect(window(), &QQuickWindow::afterAnimating, this, [this] {
            if (isVisible() && isDrawing() && (looks() != _drawn || scaleInScene() != _scale))
                update();
        });
    }

    /// How large the flock's points are in the window's, which picks the prescaled pixels of its pictures.
    std::pair<double, double> scaleInScene() const {
        const QTransform toScene = itemTransform(nullptr, nullptr);
        return {std::hypot(toScene.m11(), toScene.m12()), std::hypot(toScene.m21(), toScene.m22())};
    }

    std::vector<Look> _drawn;
    std::pair<double, double> _scale;
    QPointer<QQuickWindow> _watched;
};

} // namespace

Flock::Flock() : Sprite(std::make_unique<FlockItem>()) {}

bool Flock::isDrawing(const QQuickItem* item) {
    const auto* flock = dynamic_cast<const FlockItem*>(item);
    return flock && flock->isDrawing();
}

} // namespace rummy::platform
