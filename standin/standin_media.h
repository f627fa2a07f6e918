#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

namespace standin {

// The pictures the stand-in serves under /media/<name>.png. Only these names exist, so a
// request can never reach the file system.
QStringList mediaNames();

// Draws the named picture as PNG bytes; nullopt for a name outside mediaNames().
// The caption needs a QGuiApplication for its fonts; without one only the gradient is drawn.
std::optional<QByteArray> renderMedia(const QString& name);

} // namespace standin
