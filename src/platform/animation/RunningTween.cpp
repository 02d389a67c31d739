/*
 * Plays one tween on its target, using timers that the target owns. schedule waits out the delay,
 * start notes the values to change and sets up a frame callback and an end timer, show places the
 * target for a given moment, and complete shows the final state before ending the task. The
 * callbacks hold shared references to the tween.
 */
#include "platform/animation/RunningTween.h"

#include "platform/Clock.h"
#include "platform/EventScope.h"
#include "platform/display/DisplayObject.h"

#include <QEasingCurve>

#include <algorithm>
#include <cmath>

namespace rummy::platform {

// The table is indexed by the enumerator's value, so its order has to follow Easing.
double ease(Easing easing, double time) {
    static const std::array<QEasingCurve, 6> CURVES{QEasingCurve::Linear,   QEasingCurve::InQuad,
                                                    QEasingCurve::OutQuad,  QEasingCurve::InOutQuad,
                                                    QEasingCurve::OutQuint, QEasingCurve::OutBack};
    return CURVES.at(static_cast<std::size_t>(easing)).valueForProgress(time);
}

void RunningTween::schedule() {
    if (!isActive())
        return;
    if (_tween.delay > 0s)
        _timer = _target.after(_tween.delay, [self = shared_from_this()] { self->start(); });
    else
        start();
}

void RunningTween::start() {
    // Keeps a target that onStart lets go of in memory until this method returns.
    const EventScope scope;
    if (_tween.onStart)
        runEvent("tween", _tween.onStart);
    if (!isActive())
        return;
    // Starting values are read only now, so movement during the delay or in onStart counts.
    collectChanges();
    if (!(_tween.duration > 0s))
        return complete();

    const Seconds begin = Clock::current().elapsed();
    _frames = _target.everyFrame([self = shared_from_this(), begin] {
        self->show((Clock::current().elapsed() - begin) / self->_tween.duration);
    });
    // The end has its own timer, so that what follows does not depend on the frame rate.
    _timer = _target.after(_tween.duration * (_tween.repeats + 1.0),
                           [self = shared_from_this()] { self->complete(); });
}

void RunningTween::collectChanges() {
    const auto take = [this](std::optional<double> goal, double now, Setter set) {
        if (!goal)
            return;
        // The tween started last wins a property. The other one loses only that change and still
        // runs to its completion.
        for (const auto& known : _target._tweens)
            if (const auto other = known.lock())
                std::erase_if(other->_changes, [set](const Change& change) { return change.set == set; });
        _changes.push_back({set, now, *goal});
    };
    take(_tween.x, _target.x(), &DisplayObject::setX);
    take(_tween.y, _target.y(), &DisplayObject::setY);
    // A scale for one axis goes before the common one.
    take(_tween.scaleX ? _tween.scaleX : _tween.scale, _target.scaleX(), &DisplayObject::setScaleX);
    take(_tween.scaleY ? _tween.scaleY : _tween.scale, _target.scaleY(), &DisplayObject::setScaleY);
    take(_tween.alpha, _target.alpha(), &DisplayObject::setAlpha);
    take(_tween.rotation, _target.rotation(), &DisplayObject::setRotation);
}

void RunningTween::show(double time) {
    // Time is counted in runs. With 2 repeats, 1.25 is run 1 at 0.25; at 3 the run is held at 2,
    // so within is 1 and the tween stands at its end instead of starting over.
    const double run = std::min<double>(std::floor(time), _tween.repeats);
    const double within = std::min(time - run, 1.0);
    // Odd runs go backwards, so a yoyo with 1 repeat ends where it began.
    const bool goesBack = _tween.yoyo && std::fmod(run, 2) != 0;
    const double progress = ease(_tween.easing, goesBack ? 1 - within : within);
    // OutBack rises above 1 on its way, and lerp then passes the goal before returning to it.
    for (const Change& change : _changes)
        (_target.*change.set)(std::lerp(change.from, change.to, progress));
    if (_tween.onUpdate)
        _tween.onUpdate(progress);
}

void RunningTween::complete() {
    show(_tween.repeats + 1.0);
    // The last onUpdate may have ended the tween, and then there is no completion.
    if (!isActive())
        return;
    end();
    if (_tween.onComplete)
        runEvent("tween", _tween.onComplete);
}

void RunningTween::onEnd() {
    _timer.cancel();
    _frames.cancel();
}

} // namespace rummy::platform
