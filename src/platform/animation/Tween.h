#pragma once

#include "platform/Time.h"

#include <functional>
#include <optional>

namespace rummy::platform {

enum class Easing { Linear, QuadIn, QuadOut, QuadInOut, QuintOut, BackOut };

/// Progress at a time from 0 to 1.
double ease(Easing easing, double time);

/// A movement to the values that are given: `card.animate({.x = 10, .duration = 250ms})`.
/// One without length or delay completes before the call returns; a cancelled one never completes. When it
/// starts, it takes its properties over from earlier tweens of the same object, which still complete.
struct Tween {
    std::optional<double> x;
    std::optional<double> y;
    /// Both directions; `scaleX` and `scaleY` give one each.
    std::optional<double> scale;
    std::optional<double> scaleX;
    std::optional<double> scaleY;
    std::optional<double> alpha;
    std::optional<double> rotation;

    Seconds duration{};
    Seconds delay{};
    Easing easing = Easing::QuadOut;
    /// How often it runs again; with `yoyo` every other run goes back.
    int repeats = 0;
    bool yoyo = false;

    /// After the delay.
    std::function<void()> onStart;
    /// With the eased progress, for whatever is not a property above.
    std::function<void(double progress)> onUpdate;
    std::function<void()> onComplete;
};

} // namespace rummy::platform
