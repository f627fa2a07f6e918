/*
 * Translates between url-encoded form bodies and ordered lists of name and value pairs, and looks
 * names up in such a list. Order and repeated names survive decoding; the choice between repeats
 * is made only at lookup.
 */
#include "standin_form.h"

#include <QUrl>

namespace standin {
namespace {

int hexValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    // No digit has a negative value, so -1 marks a character that is not hexadecimal.
    return -1;
}

// Bytes are gathered first and decoded as UTF-8 together, because one character may span several
// escapes: %C3%A7 is a single letter.
QString decodeComponent(QByteArrayView raw) {
    QByteArray bytes;
    bytes.reserve(raw.size());
    for (qsizetype i = 0; i < raw.size(); ++i) {
        const char c = raw[i];
        if (c == '+') {
            bytes.append(' ');
        } else if (c == '%' && i + 2 < raw.size() && hexValue(raw[i + 1]) >= 0 &&
                   hexValue(raw[i + 2]) >= 0) {
            bytes.append(char(hexValue(raw[i + 1]) * 16 + hexValue(raw[i + 2])));
            i += 2;
        } else {
            bytes.append(c);
        }
    }
    return QString::fromUtf8(bytes);
}

} // namespace

Fields decodeForm(QByteArrayView body) {
    Fields fields;
    qsizetype start = 0;
    // start may equal the size, for an empty body or one ending in "&"; that gives an empty pair,
    // which is skipped.
    while (start <= body.size()) {
        qsizetype end = body.indexOf('&', start);
        if (end < 0)
            end = body.size();
        const QByteArrayView pair = body.sliced(start, end - start);
        if (!pair.isEmpty()) {
            // Only the first "=" separates, so "a=b=c" is a with the value "b=c". A name without
            // one gets an empty value.
            const qsizetype eq = pair.indexOf('=');
            if (eq < 0)
                fields.append({decodeComponent(pair), QString()});
            else
                fields.append(
                    {decodeComponent(pair.first(eq)), decodeComponent(pair.sliced(eq + 1))});
        }
        start = end + 1;
    }
    return fields;
}

QByteArray encodeForm(const Fields& fields) {
    QByteArray out;
    for (const Field& field : fields) {
        if (!out.isEmpty())
            out.append('&');
        out.append(QUrl::toPercentEncoding(field.first));
        out.append('=');
        out.append(QUrl::toPercentEncoding(field.second));
    }
    return out;
}

QString fieldValue(const Fields& fields, QStringView name, const QString& fallback) {
    // Searched from the end, so "a=1&a=2" gives 2.
    for (auto it = fields.crbegin(); it != fields.crend(); ++it) {
        if (it->first == name)
            return it->second;
    }
    return fallback;
}

// Tells a field sent with an empty value from one not sent, which fieldValue with its default
// fallback cannot.
bool hasField(const Fields& fields, QStringView name) {
    for (const Field& field : fields) {
        if (field.first == name)
            return true;
    }
    return false;
}

} // namespace standin
