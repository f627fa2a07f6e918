#pragma once

#include <QPointer>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

namespace platform {

class EventDispatcher;

// Base of every event raised through an EventDispatcher. Events are plain values; the
// dispatcher fills in target and currentTarget while the event travels.
class Event {
public:
    explicit Event(QString type, bool bubbles = false)
        : type_(std::move(type)), bubbles_(bubbles) {}
    virtual ~Event() = default;
    Event(const Event&) = default;
    Event& operator=(const Event&) = default;

    const QString& type() const { return type_; }
    bool bubbles() const { return bubbles_; }
    EventDispatcher* target() const { return target_; }
    EventDispatcher* currentTarget() const { return currentTarget_; }
    void stopPropagation() { stopped_ = true; }
    bool propagationStopped() const { return stopped_; }

private:
    friend class EventDispatcher;
    QString type_;
    bool bubbles_ = false;
    bool stopped_ = false;
    EventDispatcher* target_ = nullptr;
    EventDispatcher* currentTarget_ = nullptr;
};

using ListenerId = quint64;

// Listener registry with optional bubbling to a parent dispatcher. A listener may be bound to a
// context object: once that object is destroyed the listener is skipped, so answers that arrive
// after their screen or test fixture is gone cannot touch freed memory.
class EventDispatcher {
public:
    using Listener = std::function<void(Event&)>;

    EventDispatcher() = default;
    virtual ~EventDispatcher() = default;
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;

    ListenerId addEventListener(const QString& type, Listener listener,
                                const QObject* context = nullptr);
    void removeEventListener(ListenerId id);

    // Raises the event on this object and, when it bubbles, on every ancestor in turn.
    void dispatchEvent(Event& event);

protected:
    // The next dispatcher up the tree for bubbling; none by default.
    virtual EventDispatcher* bubbleParent() const { return nullptr; }

private:
    struct Entry {
        ListenerId id;
        QString type;
        Listener fn;
        QPointer<const QObject> context;
        bool hasContext;
        bool removed = false;
    };
    void deliver(Event& event);

    std::vector<std::shared_ptr<Entry>> listeners_;
    ListenerId nextId_ = 1;
    int delivering_ = 0;
};

} // namespace platform
