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
