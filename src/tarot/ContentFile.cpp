/*
 * Loads a JSON resource and hands back its top-level array or object, logging a warning when it
 * cannot be opened or parsed.
 */
#include "tarot/ContentFile.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonParseError>

namespace tarot {

namespace {

QJsonDocument readContent(const QString& resource) {
    QFile file(resource);
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning("missing content: %s", qPrintable(resource));
        return {};
    }
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll(), &error);
    if (error.error != QJsonParseError::NoError)
        qWarning("broken content: %s: %s", qPrintable(resource), qPrintable(error.errorString()));
    return doc;
}

} // namespace

// A null document, or one whose top level is an object, gives an empty array, so callers can loop
// without checking.
QJsonArray readContentArray(const QString& resource) {
    return readContent(resource).array();
}

QJsonObject readContentObject(const QString& resource) {
    return readContent(resource).object();
}

} // namespace tarot
