#pragma once

#include "platform/Task.h"
#include "platform/animation/Tween.h"

#include <vector>

namespace rummy::platform {

class DisplayObject;

/// A tween on its way. The clock's timers keep it alive, and its target owns it.
class RunningTween : public Task, public std::enable_shared_from_this<RunningTween> {
public:
    RunningTween(DisplayObject& target, Tween tween) : _target(target), _tween(std::move(tween)) {}

    void schedule();

private:
    using Setter = void (DisplayObject::*)(double);
    struct Change {
        Setter set;
        double from;
        double to;
    };

    void start();
    void collectChanges();
    /// At a time counted in runs.
    void show(double time);
    void complete();
    void onEnd() override;

    DisplayObject& _target;
    Tween _tween;
    std::vector<Change> _changes;
    Slot _timer;
    Slot _frames;
};

} // namespace rummy::platform
