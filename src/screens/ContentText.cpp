/*
 * Reads a whole content file and evens out its line ends.
 */
#include "screens/ContentText.h"

#include <QFile>

QString readContentText(const QString& resource) {
    QFile file(resource);
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning("missing content: %s", qPrintable(resource));
        return {};
    }
    QString text = QString::fromUtf8(file.readAll());
    // Pairs go first; otherwise "\r\n" would turn into two line breaks.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}
