/*
 * Keeps listeners in the order they were added and delivers events to them, walking up through
 * bubbleParent() when an event bubbles. Removal only marks an entry; marked entries are swept out
 * once no delivery is running on the dispatcher, nested ones included.
 */
#include "platform/Event.h"

#include <algorithm>

namespace platform {

ListenerId EventDispatcher::addEventListener(const QString& type, Listener listener,
                                             const QObject* context) {
    auto entry =
        std::make_shared<Entry>(Entry{nextId_++, type, std::move(listener),
                                      QPointer<const QObject>(context), context != nullptr});
    listeners_.push_back(entry);
    return entry->id;
}

void EventDispatcher::removeEventListener(ListenerId id) {
    for (auto& e : listeners_) {
        // A running delivery walks its own snapshot, so this flag is what stops it from calling
        // the listener.
        if (e->id == id)
            e->removed = true;
    }
    if (delivering_ == 0)
        std::erase_if(listeners_, [](const auto& e) { return e->removed; });
}

void EventDispatcher::deliver(Event& event) {
    // Copy the list: a listener may add or remove listeners, or show another screen.
    const auto snapshot = listeners_;
    ++delivering_;
    for (const auto& e : snapshot) {
        if (e->removed || e->type != event.type())
            continue;
        if (e->hasContext && e->context.isNull())
            continue;
        event.currentTarget_ = this;
        e->fn(event);
    }
    --delivering_;
    if (delivering_ == 0)
        std::erase_if(listeners_, [](const auto& e) { return e->removed; });
}

void EventDispatcher::dispatchEvent(Event& event) {
    event.target_ = this;
    event.stopped_ = false;
    for (EventDispatcher* d = this; d; d = d->bubbleParent()) {
        d->deliver(event);
        // Checked after the whole delivery: stopPropagation() spares the ancestors, not the
        // remaining listeners of the same object.
        if (!event.bubbles() || event.propagationStopped())
            break;
    }
}

} // namespace platform
