/*
 * Runs timers on one of two time sources. Under a clock that drives timers, start() files the
 * timer with that clock by due time, and ManualClock::advance() calls fire() in that order;
 * otherwise the timer's own QTimer calls it. Both paths meet in fire(), which counts, re-arms or
 * stops, then signals.
 */
#include "platform/Time.h"

#include <QCoreApplication>

namespace platform {

namespace {
Clock* g_installed = nullptr;
RealClock& realClock() {
    static RealClock clock;
    return clock;
}
} // namespace

Clock& Clock::instance() {
    return g_installed ? *g_installed : realClock();
}

void Clock::install(Clock* clock) {
    g_installed = clock;
}

Timer::Timer(int delayMs, int repeatCount, QObject* parent)
    : QObject(parent), delayMs_(delayMs), repeatCount_(repeatCount) {
    qtimer_.setTimerType(Qt::PreciseTimer);
    connect(&qtimer_, &QTimer::timeout, this, &Timer::fire);
}

Timer::~Timer() {
    stop();
}

void Timer::setDelay(int ms) {
    delayMs_ = ms;
    // A running timer waits the full new delay from now; its count is kept.
    if (running_) {
        stop();
        start();
    }
}

void Timer::start() {
    if (running_)
        return;
    // Only a used-up count starts over: stopped after 2 of 3, a timer has one firing left.
    if (repeatCount_ > 0 && count_ >= repeatCount_)
        count_ = 0;
    running_ = true;
    Clock& clock = Clock::instance();
    if (clock.drivesTimers()) {
        boundClock_ = &clock;
        due_ = clock.runtimeMs() + delayMs_;
        clock.timerStarted(this);
    } else {
        boundClock_ = nullptr;
        qtimer_.start(delayMs_);
    }
}

void Timer::stop() {
    if (!running_)
        return;
    running_ = false;
    qtimer_.stop();
    // The clock it was queued on, which need not be the installed one any more.
    if (boundClock_)
        boundClock_->timerStopped(this);
    boundClock_ = nullptr;
}

void Timer::reset() {
    stop();
    count_ = 0;
}

void Timer::fire() {
    if (!running_)
        return;
    ++count_;
    const bool last = repeatCount_ > 0 && count_ >= repeatCount_;
    if (last) {
        stop();
    } else if (boundClock_) {
        // Counted from the last due time, so delay 16 under advance(40) fires at 16 and 32. The
        // minimum of 1 keeps a zero delay from holding advance() at one instant forever.
        due_ += delayMs_ > 0 ? delayMs_ : 1;
        // Queued before the signal, so a slot that calls stop() takes it out again.
        boundClock_->timerStarted(this);
    }
    emit timer();
    if (last)
        emit timerComplete();
}

Timer* Timer::singleShot(int delayMs, QObject* context, std::function<void()> callback) {
    // As the timer's parent, a context destroyed early cancels the callback.
    auto* t = new Timer(delayMs, 1, context);
    QObject::connect(t, &Timer::timerComplete, t, [t, cb = std::move(callback)] {
        cb();
        t->deleteLater();
    });
    t->start();
    return t;
}

ManualClock::ManualClock(QDateTime deviceStart) : deviceStart_(std::move(deviceStart)) {}

ManualClock::~ManualClock() {
    // Detach whatever still waits so that those timers never reach a dead clock.
    auto pending = queue_;
    queue_.clear();
    for (auto& [due, t] : pending) {
        t->running_ = false;
        t->boundClock_ = nullptr;
    }
    if (&Clock::instance() == this)
        Clock::install(nullptr);
}

void ManualClock::timerStarted(Timer* t) {
    timerStopped(t);
    queue_.emplace(t->due_, t);
}

void ManualClock::timerStopped(Timer* t) {
    for (auto it = queue_.begin(); it != queue_.end(); ++it) {
        if (it->second == t) {
            queue_.erase(it);
            return;
        }
    }
}

void ManualClock::advance(qint64 ms) {
    const qint64 target = now_ + ms;
    while (!queue_.empty() && queue_.begin()->first <= target) {
        auto it = queue_.begin();
        Timer* t = it->second;
        // After a jump() past the due time, the clock must not run backwards.
        now_ = std::max(now_, it->first);
        queue_.erase(it);
        t->fire();
        // Let deferred deletes and queued signals of what just ran take effect.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    now_ = target;
}

} // namespace platform
