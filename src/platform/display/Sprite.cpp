/*
 * Keeps a list of owned children and the tree of Qt items in step: the order of the list, lowest
 * first, is the drawing order. Children come in through `insert` and leave through `extract`,
 * which also set the parent and the stage and report the change to a stage that shows them. Stage,
 * filter and retirement pass from here down the tree, while bounds and touches are worked out from
 * the children.
 */
#include "platform/display/Sprite.h"

#include "platform/EventScope.h"
#include "platform/display/Stage.h"

#include <QQuickItem>

#include <algorithm>
#include <stdexcept>

namespace rummy::platform {
namespace {

auto find(std::vector<Owned<DisplayObject>>& children, const DisplayObject& child) {
    return std::ranges::find(children, &child, [](const auto& owned) { return owned.get(); });
}

} // namespace

Sprite::Sprite() : Sprite(std::make_unique<QQuickItem>()) {}

Sprite::Sprite(std::unique_ptr<QQuickItem> item) : DisplayObject(std::move(item)) {}

// The children end in the body, while this sprite's item and stage still exist, because `extract`
// uses both.
Sprite::~Sprite() {
    const EventScope scope;
    removeChildren();
}

// A child from another parent leaves its stage and enters this one's anew, even when both are the
// same. An object with no parent is refused while alive and otherwise ignored.
void Sprite::addChild(DisplayObject& child) {
    if (child._parent == this)
        setChildIndex(child, _children.size());
    else if (child._parent)
        insert(child._parent->extract(child), _children.size());
    else if (child.isAlive())
        throw std::logic_error("only a parent can hand a child over");
}

// `index` is the place the child ends up in, and the others keep their order: in A B C D, moving B
// to 2 gives A C B D, and moving D to 1 gives A D B C. An index past the end means the top; an
// object that is no child is ignored.
void Sprite::setChildIndex(DisplayObject& child, std::size_t index) {
    const auto from = find(_children, child);
    if (from == _children.end())
        return;
    index = std::min(index, _children.size() - 1);
    const auto to = _children.begin() + static_cast<std::ptrdiff_t>(index);
    if (from < to)
        std::rotate(from, from + 1, to + 1);
    else
        std::rotate(to, from, from + 1);
    restack(index);
    if (stage())
        stage()->onChildrenChanged(this);
}

// The list is read afresh each time round, since ending one child may take others away.
void Sprite::removeChildren() {
    while (!_children.empty())
        removeChild(*_children.back());
}

DisplayObject* Sprite::getChildByName(std::string_view name) const {
    const auto found =
        std::ranges::find_if(_children, [name](const auto& child) { return child->name() == name; });
    return found == _children.end() ? nullptr : found->get();
}

bool Sprite::contains(const DisplayObject& object) const {
    return &object == this || (object._parent && contains(*object._parent));
}

void Sprite::setClip(std::optional<Size> size) {
    _clip = size;
    item().setClip(size.has_value());
    // Qt clips to an item's own size, so the item needs one. Lifting the clip leaves that size as
    // it was.
    if (size)
        item().setSize({size->width, size->height});
}

Rect Sprite::localBounds() const {
    return _clip ? Rect{0, 0, _clip->width, _clip->height} : childrenBounds(true);
}

Rect Sprite::visibleChildrenBounds() const {
    return childrenBounds(false);
}

// The box starts as none rather than as an empty one at the origin, which would stretch it to 0,0.
// Children with neither width nor height are skipped for the same reason.
Rect Sprite::childrenBounds(bool withHidden) const {
    std::optional<Rect> box;
    for (const auto& child : _children) {
        if (!withHidden && !child->isVisible())
            continue;
        if (const Rect part = child->bounds(); part.width > 0 || part.height > 0)
            box = box ? box->united(part) : part;
    }
    return box.value_or(Rect{});
}

// Asks the topmost child first, giving each the point in its own coordinates. Null means that no
// child was hit.
DisplayObject* Sprite::hitTestInside(Point point) {
    if (_clip && !localBounds().contains(point))
        return nullptr;
    for (auto child = _children.rbegin(); child != _children.rend(); ++child)
        if (auto* hit = (*child)->hitTest((*child)->transform().inverted().map(point)))
            return hit;
    return nullptr;
}

void Sprite::insert(Owned<DisplayObject> child, std::size_t index) {
    DisplayObject& added = *child;
    index = std::min(index, _children.size());
    _children.insert(_children.begin() + static_cast<std::ptrdiff_t>(index), std::move(child));
    added._parent = this;
    added.item().setParentItem(&item());
    // Qt puts a newly parented item above its siblings, so only a child placed lower needs
    // restacking.
    if (index + 1 < _children.size())
        restack(index);
    added.refreshFilter();
    // The stage comes last, because the child may build itself then and must already have its
    // place, parent and filter.
    if (Stage* shownOn = stage()) {
        added.setStage(shownOn);
        shownOn->onChildrenChanged(this);
    }
}

// The child is off the list before it hears that it has left the stage, and `taken` keeps it alive
// meanwhile. A caller that drops the result ends the child; null means it was not one.
Owned<DisplayObject> Sprite::extract(DisplayObject& child) {
    const auto place = find(_children, child);
    if (place == _children.end())
        return nullptr;
    Owned<DisplayObject> taken = std::move(*place);
    _children.erase(place);
    child._parent = nullptr;
    child.setStage(nullptr);
    child.item().setParentItem(nullptr);
    if (stage())
        stage()->onChildrenChanged(this);
    return taken;
}

// Only the item at `index` moves, set against one neighbour, so the other items must already be in
// order.
void Sprite::restack(std::size_t index) {
    if (index > 0)
        _children[index]->item().stackAfter(&_children[index - 1]->item());
    else if (_children.size() > 1)
        _children[0]->item().stackBefore(&_children[1]->item());
}

void Sprite::setStage(Stage* stage) {
    if (_stage == stage)
        return;
    const EventScope scope;
    DisplayObject::setStage(stage);
    // A child that builds itself may add, move or remove its siblings.
    std::vector<DisplayObject*> children;
    children.reserve(_children.size());
    for (const auto& child : _children)
        children.push_back(child.get());
    // Children moved elsewhere meanwhile are skipped, and those added meanwhile got their stage
    // from `insert`.
    for (DisplayObject* child : children)
        if (child->_parent == this)
            child->setStage(_stage);
}

// The descent stops where the combined filter stays the same, so the old one must be read before
// the base class refreshes it.
void Sprite::refreshFilter() {
    const ColorMatrix before = effectiveFilter();
    DisplayObject::refreshFilter();
    if (effectiveFilter() != before)
        for (const auto& child : _children)
            child->refreshFilter();
}

void Sprite::retireParts() {
    // The children stay in place, because the handler that is running may still use them.
    for (std::size_t i = 0; i < _children.size(); ++i)
        _children[i]->retire();
}

} // namespace rummy::platform
