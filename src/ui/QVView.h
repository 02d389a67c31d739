#pragma once

#include "ui/QVSprite.h"

namespace rummy::ui {

/// A view that builds itself once, when it first joins the displayed tree.
class QVView : public QVSprite {
public:
    bool isBuilt() const { return _container != nullptr; }

protected:
    /// `orientationEvent` is the one that the first parent raises to have the view laid out again.
    explicit QVView(const platform::Event<>& orientationEvent) : _orientationEvent(orientationEvent) {}

    virtual void createView() {}
    virtual void onOrientationChange() {}
    virtual void updateViewBeforeDisplay() {}
    virtual void onDisplay() {}

    /// An empty inner container, there from the build on.
    Sprite* _container = nullptr;

private:
    void onAddedToStage() final;

    platform::Event<> _orientationEvent;
};

} // namespace rummy::ui
