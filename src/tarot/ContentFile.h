#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

namespace tarot {

// The tarot texts ship as JSON inside the resources. A missing or broken file reads as empty
// and logs once, so the holders still come up with every entry in place, only blank.
QJsonArray readContentArray(const QString& resource);
QJsonObject readContentObject(const QString& resource);

} // namespace tarot
