#pragma once

#include <QDateTime>
#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <functional>
#include <map>

namespace platform {

class Timer;

// Source of time for the whole app: the run-time counter, the device's wall clock and the
// scheduling of timers. The real source follows the system; tests install a ManualClock and
// step time instead of waiting.
class Clock {
public:
    virtual ~Clock() = default;

    // Milliseconds since the app started; 64-bit so it never wraps.
    virtual qint64 runtimeMs() const = 0;
    // The device's local date and time.
    virtual QDateTime deviceNow() const = 0;

    static Clock& instance();
    // Replaces the clock; nullptr restores the real one. The caller keeps ownership.
    static void install(Clock* clock);

protected:
    friend class Timer;
    // A manual clock drives timers itself; the real clock leaves them to QTimer.
    virtual bool drivesTimers() const { return false; }
    virtual void timerStarted(Timer*) {}
    virtual void timerStopped(Timer*) {}
};

class RealClock final : public Clock {
public:
    RealClock() { started_.start(); }
    qint64 runtimeMs() const override { return started_.elapsed(); }
    QDateTime deviceNow() const override { return QDateTime::currentDateTime(); }

private:
    QElapsedTimer started_;
};

// Repeating or counted timer. repeatCount 0 repeats until stopped; 1 fires once.
class Timer : public QObject {
    Q_OBJECT
public:
    explicit Timer(int delayMs, int repeatCount = 0, QObject* parent = nullptr);
    ~Timer() override;

    void start();
    void stop();
    // Stops and forgets how often it fired.
    void reset();
    bool running() const { return running_; }
    int delay() const { return delayMs_; }
    void setDelay(int ms);
    int currentCount() const { return count_; }

    // Fires callback once after delayMs; the timer deletes itself afterwards.
    static Timer* singleShot(int delayMs, QObject* context, std::function<void()> callback);

signals:
    void timer();
    void timerComplete();

private:
    friend class ManualClock;
    void fire();

    int delayMs_;
    int repeatCount_;
    int count_ = 0;
    bool running_ = false;
    qint64 due_ = 0;
    QTimer qtimer_;
    Clock* boundClock_ = nullptr;
};

// Virtual time for tests: nothing moves until advance() is called, and then every timer fires
// in due order, as if that much time had passed.
class ManualClock final : public Clock {
public:
    explicit ManualClock(QDateTime deviceStart = QDateTime(QDate(2027, 1, 1), QTime(12, 0)));
    ~ManualClock() override;

    qint64 runtimeMs() const override { return now_; }
    QDateTime deviceNow() const override { return deviceStart_.addMSecs(now_); }

    // Moves time forward, firing every timer that falls due on the way.
    void advance(qint64 ms);
    // Jumps the run-time counter without firing timers (a phone asleep in a pocket).
    void jump(qint64 ms) { now_ += ms; }
    void setDeviceStart(const QDateTime& t) { deviceStart_ = t; }

protected:
    bool drivesTimers() const override { return true; }
    void timerStarted(Timer* t) override;
    void timerStopped(Timer* t) override;

private:
    qint64 now_ = 0;
    QDateTime deviceStart_;
    std::multimap<qint64, Timer*> queue_;
};

} // namespace platform
