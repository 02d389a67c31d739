#pragma once

#include "ui/QVView.h"

namespace rummy::model {
struct GameMessageModel;
}

namespace rummy::ui {

/// The base of every component: panels, rows, windows, and each part of a table.
class QVViewComp : public QVView {
public:
    QVViewComp();

    /// At the element's position for the current orientation, with both letterbox offsets added.
    static void setObjectPosition(DisplayObject& object, const core::Xml& element);

    /// Slides to x = 0.
    virtual void animateToView(platform::Seconds delay = {});

    /// A layout element that the parent attaches, to place this child again later.
    core::Xml posData;
    /// The model of the component's table, which outlives it; set before the first display.
    model::GameMessageModel* msgModel = nullptr;

protected:
    void onOrientationChange() override { reposition(); }
    virtual void reposition() {}

    /// Adds a component of the same table, which builds at once if this one is displayed.
    template <class T, class... Arguments>
    T& addTableComp(Arguments&&... arguments) {
        auto component = makeOwned<T>(std::forward<Arguments>(arguments)...);
        component->msgModel = msgModel;
        return addChild(std::move(component));
    }
};

} // namespace rummy::ui
