#pragma once

#include "platform/EventDispatcher.h"
#include "platform/animation/Tween.h"
#include "platform/display/ColorMatrix.h"
#include "platform/display/Geometry.h"
#include "platform/display/Touch.h"

#include <string>

class QQuickItem;

namespace rummy::platform {

class RunningTween;
class Sprite;
class Stage;

/// Anything that can stand in the display tree. Position, scale and rotation are about its top-left corner,
/// or about its pivot. A value that is not a finite number is ignored.
class DisplayObject : public EventDispatcher {
public:
    ~DisplayObject() override;

    double x() const { return _position.x; }
    double y() const { return _position.y; }
    Point position() const { return _position; }
    void setX(double x) { setPosition({x, y()}); }
    void setY(double y) { setPosition({x(), y}); }
    void setPosition(double x, double y) { setPosition({x, y}); }
    void setPosition(Point position);

    double scaleX() const { return _scale.x; }
    double scaleY() const { return _scale.y; }
    void setScaleX(double scale) { setScale(scale, scaleY()); }
    void setScaleY(double scale) { setScale(scaleX(), scale); }
    void setScale(double scale) { setScale(scale, scale); }
    void setScale(double scaleX, double scaleY);

    /// In radians, clockwise.
    double rotation() const { return _rotation; }
    void setRotation(double radians);

    void setPivot(Point pivot);
    void centerPivot() { setPivot(localBounds().center()); }

    /// The size in the parent. Writing it stretches the object, unless it has a box of its own, as a label
    /// has.
    double width() const { return bounds().width; }
    double height() const { return bounds().height; }
    virtual void setWidth(double width);
    virtual void setHeight(double height);
    void setSize(double width, double height);

    /// Covers the children. A fully transparent object still takes touches; an invisible one does not.
    double alpha() const { return _alpha; }
    void setAlpha(double alpha);
    bool isVisible() const { return _isVisible; }
    void setVisible(bool visible);
    /// On the stage and visible, like all its ancestors.
    bool isShowing() const;
    bool isTouchable() const { return _isTouchable; }
    void setTouchable(bool touchable) { _isTouchable = touchable; }

    /// Covers the children, and replaces the object's previous filter.
    void setFilter(const ColorMatrix& filter);
    /// The object's own filter followed by those of its ancestors.
    const ColorMatrix& effectiveFilter() const { return _effectiveFilter; }

    const std::string& name() const { return _name; }
    void setName(std::string name) { _name = std::move(name); }

    Sprite* parent() const { return _parent; }
    /// None while the object is not part of the displayed tree.
    Stage* stage() const { return _stage; }
    /// Raises the object above its siblings.
    void bringToFront();
    /// Ends the object, since its parent owns it. `Sprite::takeChild` keeps it alive instead.
    void removeFromParent();

    virtual Rect localBounds() const = 0;
    /// The upright box around the object, in its parent's coordinates.
    Rect bounds() const { return transform().map(localBounds()); }
    Rect boundsIn(const DisplayObject& space) const;
    Point localToGlobal(Point point) const { return toStage().map(point); }
    Point globalToLocal(Point point) const { return toStage().inverted().map(point); }
    /// The topmost object that a touch at this local point would reach.
    DisplayObject* hitTest(Point point);

    /// The tween ends with this object.
    Handle animate(Tween tween);
    void cancelTweens();
    bool isAnimating() const;

protected:
    explicit DisplayObject(std::unique_ptr<QQuickItem> item);
    QQuickItem& item() const { return *_item; }

    /// Runs on a parent before its children, each time they join the displayed tree, even if hidden.
    virtual void onAddedToStage() {}
    virtual void onFilterChanged() {}
    /// Whether a finger at this local point is on the object.
    virtual bool covers(Point point) const { return localBounds().contains(point); }
    virtual DisplayObject* hitTestInside(Point point);
    /// Answers whether the tap is used up.
    virtual bool handleTap();
    /// Asked of the touched object and its ancestors at each move; the first to say yes takes the touch over.
    virtual bool takesOverDrag(Point /*stageStart*/, Point /*stageNow*/) { return false; }
    virtual void setHovered(bool /*hovered*/) {}

private:
    friend class RunningTween;
    friend class Sprite;
    friend class Stage;
    friend class TouchRouter;
    class ItemTransform;

    using Object::retire;
    EventDispatcher* eventParent() const override;
    Transform transform() const;
    Transform toStage() const;
    void applyTransform();
    virtual void setStage(Stage* stage);
    virtual void refreshFilter();

    std::unique_ptr<QQuickItem> _item;
    /// Belongs to the item, and is made only when the object is first scaled or turned.
    ItemTransform* _itemTransform = nullptr;
    Sprite* _parent = nullptr;
    Stage* _stage = nullptr;
    Point _position;
    Point _scale{1, 1};
    Point _pivot;
    double _rotation = 0;
    double _alpha = 1;
    bool _isVisible = true;
    bool _isTouchable = true;
    ColorMatrix _filter;
    ColorMatrix _effectiveFilter;
    std::string _name;
    std::vector<std::weak_ptr<RunningTween>> _tweens;
};

} // namespace rummy::platform
