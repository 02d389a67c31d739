#pragma once

#include "platform/display/DisplayObject.h"

namespace rummy::platform {

/// A container, which owns its children and draws them in order. Its size is the box around them all.
class Sprite : public DisplayObject {
public:
    Sprite();
    ~Sprite() override;

    /// Makes a child and puts it on top.
    template <class T, class... Arguments>
    T& add(Arguments&&... arguments) {
        return addChild(makeOwned<T>(std::forward<Arguments>(arguments)...));
    }

    template <class T>
    T& addChild(Owned<T> child) {
        return addChildAt(std::move(child), _children.size());
    }

    template <class T>
    T& addChildAt(Owned<T> child, std::size_t index) {
        T& added = *child;
        insert(std::move(child), index);
        return added;
    }

    /// Raises a child, or takes one over from another parent.
    void addChild(DisplayObject& child);
    void setChildIndex(DisplayObject& child, std::size_t index);

    /// Hands a child back alive.
    template <class T>
    Owned<T> takeChild(T& child) {
        return Owned<T>(static_cast<T*>(extract(child).release()));
    }

    /// Ends the child.
    void removeChild(DisplayObject& child) { extract(child); }
    void removeChildren();

    const std::vector<Owned<DisplayObject>>& children() const { return _children; }
    DisplayObject* getChildByName(std::string_view name) const;
    /// Whether the object is this one or lies anywhere below it.
    bool contains(const DisplayObject& object) const;

    /// Shows, and lets be touched, only what lies within this size from the origin. That is then its size
    /// too.
    void setClip(std::optional<Size> size);
    bool isClipped() const { return _clip.has_value(); }

    Rect localBounds() const override;

protected:
    /// For a container that draws something of its own in the scene.
    explicit Sprite(std::unique_ptr<QQuickItem> item);

    DisplayObject* hitTestInside(Point point) override;
    Rect visibleChildrenBounds() const;

private:
    void insert(Owned<DisplayObject> child, std::size_t index);
    Owned<DisplayObject> extract(DisplayObject& child);
    void restack(std::size_t index);
    Rect childrenBounds(bool withHidden) const;
    void setStage(Stage* stage) final;
    void refreshFilter() final;
    void retireParts() final;

    friend class Stage;
    std::vector<Owned<DisplayObject>> _children;
    std::optional<Size> _clip;
};

} // namespace rummy::platform
