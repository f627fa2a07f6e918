#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringView>

#include <utility>

namespace standin {

// One (name, value) pair of a url-encoded form, in wire order.
using Field = std::pair<QString, QString>;
using Fields = QList<Field>;

// Decodes an application/x-www-form-urlencoded body: "+" is a space, %XX are UTF-8 bytes.
// A broken escape is kept as it stands, as lenient form parsers do.
Fields decodeForm(QByteArrayView body);

// The inverse, for test clients: every byte outside the unreserved set is escaped, so a
// literal "+" survives.
QByteArray encodeForm(const Fields& fields);

// The value the app means by a name: a name given twice keeps the later value.
QString fieldValue(const Fields& fields, QStringView name, const QString& fallback = {});
bool hasField(const Fields& fields, QStringView name);

} // namespace standin
