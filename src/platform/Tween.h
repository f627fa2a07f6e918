#pragma once

#include "platform/DisplayObject.h"

#include <QEasingCurve>

#include <functional>
#include <map>

namespace platform {

// Where and how long an inertial throw goes: from a start value at a start velocity, slowing
// down by `resistance` units per second per second, ending within [min, max].
struct ThrowPlan {
    qreal end = 0;
    qreal duration = 0; // seconds
};

struct ThrowParams {
    qreal start = 0;
    qreal velocity = 0; // units per second
    qreal min = 0;
    qreal max = 0;
    qreal resistance = 300;
    qreal minDuration = 0.3;
    qreal maxDuration = 1.0;
    qreal overshootTolerance = 1.0; // extra seconds allowed to come back from beyond a bound
};

ThrowPlan planThrow(const ThrowParams& p);

// Property tweens on display objects, stepped by the stage's frames against the run-time clock.
class Tween {
public:
    using Props = std::map<QByteArray, qreal>; // "x", "y", "alpha", "scaleX", "scaleY", "rotation"

    // Animates the object's properties to the given values; replaces nothing that runs already.
    static void to(DisplayObject* target, qreal seconds, const Props& props,
                   QEasingCurve easing = QEasingCurve::OutQuad,
                   std::function<void()> onComplete = {});
    // Throws one property with inertia (see planThrow); a strong ease-out.
    static void throwProperty(DisplayObject* target, const QByteArray& property,
                              const ThrowParams& params, std::function<void()> onComplete = {});
    // Stops every tween of the object where it is; no completion runs.
    static void killTweensOf(DisplayObject* target);
    static bool isTweening(const DisplayObject* target);
};

} // namespace platform
