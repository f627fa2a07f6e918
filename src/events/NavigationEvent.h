#pragma once

#include "platform/Event.h"

#include <QVariantMap>

// The only event a screen raises to change what is shown. It bubbles up to the controller.
class NavigationEvent : public platform::Event {
public:
    static constexpr const char* CHANGE_SCREEN = "changeScreen";

    explicit NavigationEvent(const QString& type, QVariantMap params = {}, bool bubbles = false)
        : Event(type, bubbles), params(std::move(params)) {}

    QVariantMap params;
    QString id() const { return params.value(QStringLiteral("id")).toString(); }
};

// Raises a bubbling "changeScreen" event with this navigation id on a layer (or an object
// inside one), so that it reaches the controller.
inline void raiseNavigation(platform::EventDispatcher* from, const QString& id,
                            QVariantMap extra = {}) {
    extra.insert(QStringLiteral("id"), id);
    NavigationEvent e(QString::fromLatin1(NavigationEvent::CHANGE_SCREEN), std::move(extra), true);
    from->dispatchEvent(e);
}
