/*
 * Stateless helpers for text, numbers, random values and sizes. The number readers match the text
 * against a strict pattern before Qt converts it, so a loose form that Qt would accept does not
 * get through; failure comes back as NaN or an empty optional.
 */
#include "utils/FormatUtil.h"

#include <QRegularExpression>

QString FormatUtil::replaceString(const QString& text, const QString& find,
                                  const QString& replacement) {
    // Splitting on an empty text would cut between all characters, and the join would then put the
    // replacement between them.
    if (find.isEmpty())
        return text;
    return text.split(find).join(replacement);
}

int FormatUtil::randomNumber(int min, int max) {
    // The range is computed in double, so a wide min and max cannot overflow int. For 1 to 6, a
    // draw of 0.99 gives floor(5.94) + 1 = 6.
    return int(std::floor(platform::Random::next() * (double(max) - min + 1))) + min;
}

void FormatUtil::profileDepth(platform::Sprite* container, platform::DisplayObject* child) {
    if (!container || !child)
        return;
    container->setChildIndex(child, container->numChildren() - 1);
}

void FormatUtil::aspectRatio(platform::DisplayObject* object, double size, bool byHeight) {
    if (!object)
        return;
    // Both sides are read before either is set, so the ratio comes from the original size: 200 x
    // 100 with size 50 becomes 50 x 25. An object without a size yet is left alone.
    const double w = object->width();
    const double h = object->height();
    if (w <= 0 || h <= 0)
        return;
    if (byHeight) {
        const double ratio = w / h;
        object->setHeight(size);
        object->setWidth(size * ratio);
    } else {
        const double ratio = h / w;
        object->setWidth(size);
        object->setHeight(size * ratio);
    }
}

QString FormatUtil::convertTime(double seconds) {
    // Out-of-range or unreadable waits show as zero rather than overflow.
    const qint64 s =
        std::isfinite(seconds) && seconds > 0 && seconds < 1e15 ? qint64(std::floor(seconds)) : 0;
    // 3725 seconds give 1, 2 and 5, shown as 01:02:05; 65 seconds show as 01:05.
    const qint64 hours = s / 3600;
    const qint64 minutes = (s % 3600) / 60;
    const qint64 secs = (s % 3600) % 60;
    auto two = [](qint64 v) { return QString::number(v).rightJustified(2, QLatin1Char('0')); };
    QString out;
    if (hours != 0)
        out = two(hours) + QLatin1Char(':');
    return out + two(minutes) + QLatin1Char(':') + two(secs);
}

QSizeF FormatUtil::deviceOptions(double w0, double h0, double W, double H) {
    // hW is the height that goes with the full screen width, wH the width that goes with the full
    // height. A 100 x 200 design on a 100 x 300 screen has hW 200, too short, so the result is 150
    // x 300. The design sides must not be zero.
    const double hW = std::round(W * h0 / w0);
    const double wH = std::round(H * w0 / h0);
    if (H == hW)
        return {W, H};
    if (H > hW)
        return {wH, H};
    return {W, hW};
}

double FormatUtil::number(const QString& text) {
    const QString t = text.trimmed();
    if (t.isEmpty())
        return 0;
    static const QRegularExpression decimal(
        QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)([eE][+-]?\\d+)?$"));
    if (!decimal.match(t).hasMatch())
        return NaN;
    bool ok = false;
    const double v = t.toDouble(&ok);
    return ok ? v : NaN;
}

std::optional<qint64> FormatUtil::digitsValue(const QString& text) {
    static const QRegularExpression digits(QStringLiteral("^[0-9]+$"));
    if (!digits.match(text).hasMatch())
        return std::nullopt;
    bool ok = false;
    const qint64 value = text.toLongLong(&ok);
    return ok ? std::optional<qint64>(value) : std::nullopt;
}

QString FormatUtil::numberText(double value) {
    if (std::isnan(value))
        return QStringLiteral("NaN");
    // Below 1e18 a whole value fits qint64 exactly; larger ones and fractions get 15 significant
    // digits.
    if (std::floor(value) == value && std::abs(value) < 1e18)
        return QString::number(qint64(value));
    return QString::number(value, 'g', 15);
}

QString FormatUtil::trimBlanks(const QString& text) {
    auto blank = [](QChar c) {
        return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\r') ||
               c == QLatin1Char('\n');
    };
    qsizetype from = 0;
    qsizetype to = text.size();
    while (from < to && blank(text[from]))
        ++from;
    while (to > from && blank(text[to - 1]))
        --to;
    return text.mid(from, to - from);
}
