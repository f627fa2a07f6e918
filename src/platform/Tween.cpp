/*
 * Plans inertial throws and animates numeric properties of display objects. Each public call that
 * animates goes through start(), which turns a map of end values into one Running entry per
 * property and hands the batch to the process-wide Engine. The engine's timer steps the entries
 * against the run-time clock, so a late tick makes a larger jump but does not lengthen the
 * animation. The timer stops once the list is empty, and the next batch starts a new one.
 */
#include "platform/Tween.h"

#include "platform/Stage.h"
#include "platform/Time.h"

#include <QPointer>

#include <cmath>
#include <list>

namespace platform {

ThrowPlan planThrow(const ThrowParams& p) {
    // The bounds may come in either order.
    const qreal lo = std::min(p.min, p.max);
    const qreal hi = std::max(p.min, p.max);
    const qreal v = std::isfinite(p.velocity) ? p.velocity : 0;
    const qreal r = p.resistance > 0 ? p.resistance : 1;

    // Constant deceleration: it takes |v| / r seconds to stop, covering v|v| / 2r on the way.
    qreal duration = std::clamp(std::abs(v) / r, p.minDuration, p.maxDuration);
    // Travel is counted only for the time the throw really lasts. At velocity 600 and resistance
    // 300 stopping takes 2 s; the default maximum cuts that to 1 s, so the value moves 600 - 150 =
    // 450. A throw stretched to minDuration still covers just its natural distance.
    const qreal t = std::min(duration, std::abs(v) / r);
    qreal natural = p.start + v * t - std::copysign(0.5 * r * t * t, v);

    ThrowPlan plan{natural, duration};
    if (natural < lo || natural > hi) {
        const qreal bound = natural < lo ? lo : hi;
        const qreal beyond = std::abs(natural - bound);
        // The floor of 1 avoids a division by zero when a throw without velocity starts outside
        // the bounds. From 0 at velocity 600 with max 300, the natural end 450 lies 150 beyond,
        // which adds 150 / 600 = 0.25 s to the 1 s.
        const qreal speed = std::max<qreal>(std::abs(v), 1);
        plan.end = bound;
        plan.duration = duration + std::min(p.overshootTolerance, beyond / speed);
    }
    return plan;
}

namespace {

struct Running {
    QPointer<DisplayObject> target;
    QByteArray property;
    qreal from;
    qreal to;
    qint64 startMs;
    qint64 durationMs;
    QEasingCurve easing;
    std::function<void()> onComplete; // only on the last property of a call
    quint64 group;
};

class Engine : public QObject {
public:
    static Engine& instance() {
        static Engine e;
        return e;
    }

    void add(std::vector<Running> items) {
        // Earlier entries for the same property stay: both run, and the later one writes last in
        // each step.
        for (auto& r : items)
            running_.push_back(std::move(r));
        ensureTicking();
    }

    void kill(const DisplayObject* target) {
        running_.remove_if([&](const Running& r) { return r.target == target || !r.target; });
    }

    bool has(const DisplayObject* target) const {
        return std::any_of(running_.begin(), running_.end(),
                           [&](const Running& r) { return r.target == target; });
    }

    quint64 nextGroup() { return ++group_; }

private:
    void ensureTicking() {
        if (timer_ && timer_->running())
            return;
        timer_ = std::make_unique<Timer>(Stage::FRAME_MS);
        QObject::connect(timer_.get(), &Timer::timer, this, [this] { step(); });
        timer_->start();
    }

    void step() {
        const qint64 now = Clock::instance().runtimeMs();
        std::vector<std::function<void()>> done;
        for (auto it = running_.begin(); it != running_.end();) {
            // An entry whose target has been destroyed is dropped, and a completion it carries
            // does not run.
            if (!it->target) {
                it = running_.erase(it);
                continue;
            }
            const qreal t = it->durationMs <= 0
                                ? 1.0
                                : std::clamp(qreal(now - it->startMs) / it->durationMs, 0.0, 1.0);
            const qreal v = it->from + (it->to - it->from) * it->easing.valueForProgress(t);
            // The last step writes the end value itself, so neither rounding nor a curve that ends
            // elsewhere leaves the property off its mark.
            it->target->setProperty(it->property.constData(), t >= 1.0 ? it->to : v);
            if (t >= 1.0) {
                if (it->onComplete)
                    done.push_back(std::move(it->onComplete));
                it = running_.erase(it);
            } else {
                ++it;
            }
        }
        if (running_.empty())
            timer_->stop();
        // Completions wait until the walk is over, because a callback may start or kill tweens and
        // so change running_.
        for (auto& f : done)
            f();
    }

    std::list<Running> running_;
    std::unique_ptr<Timer> timer_;
    quint64 group_ = 0;
};

void start(DisplayObject* target, qreal seconds, const Tween::Props& fromProps,
           const Tween::Props& toProps, const QEasingCurve& easing,
           std::function<void()> onComplete) {
    if (!target)
        return;
    const qint64 now = Clock::instance().runtimeMs();
    const quint64 group = Engine::instance().nextGroup();
    std::vector<Running> items;
    for (const auto& [prop, to] : toProps) {
        auto f = fromProps.find(prop);
        const qreal from =
            f != fromProps.end() ? f->second : target->property(prop.constData()).toReal();
        items.push_back(
            {target, prop, from, to, now, qint64(std::llround(seconds * 1000)), easing, {}, group});
    }
    // With nothing to animate, the completion runs at once, inside the call.
    if (items.empty()) {
        if (onComplete)
            onComplete();
        return;
    }
    // All entries of a call share start time and duration, so the last one finishes in the same
    // step as the others and one completion is enough.
    items.back().onComplete = std::move(onComplete);
    Engine::instance().add(std::move(items));
}

} // namespace

void Tween::to(DisplayObject* target, qreal seconds, const Props& props, QEasingCurve easing,
               std::function<void()> onComplete) {
    start(target, seconds, {}, props, easing, std::move(onComplete));
}

void Tween::throwProperty(DisplayObject* target, const QByteArray& property,
                          const ThrowParams& params, std::function<void()> onComplete) {
    const ThrowPlan plan = planThrow(params);
    // The plan supplies only the end and the duration; the motion between follows the easing
    // curve, not the constant deceleration.
    start(target, plan.duration, {{property, params.start}}, {{property, plan.end}},
          QEasingCurve::OutQuint, std::move(onComplete));
}

void Tween::killTweensOf(DisplayObject* target) {
    Engine::instance().kill(target);
}

bool Tween::isTweening(const DisplayObject* target) {
    return Engine::instance().has(target);
}

} // namespace platform
