/*
 * Turns date and time texts into day counts, second counts and moments. Texts are first split into
 * three numbers; dates then go through calendarDate, and moment() joins date and time for the
 * calls that need elapsed time. Text that cannot be read comes back as NaN, false, an invalid
 * moment or nullopt, so callers must check before using a result.
 */
#include "utils/TimeUtil.h"

#include "utils/FormatUtil.h"

#include <QRegularExpression>
#include <QTimeZone>

#include <cmath>

namespace {
// On false, out may be partly filled and must not be used.
bool parts(const QString& text, QChar sep, double out[3]) {
    const QStringList p = text.split(sep);
    if (p.size() != 3)
        return false;
    for (int i = 0; i < 3; ++i) {
        out[i] = FormatUtil::number(p[i]);
        // The blank check is needed because number() reads an empty text as 0, so "12::05" would
        // otherwise pass. The size limit keeps the later integer casts and sums in range.
        if (std::isnan(out[i]) || std::abs(out[i]) > 1e7 || p[i].trimmed().isEmpty())
            return false;
    }
    return true;
}

QDate calendarDate(const double ymd[3]) {
    // Month and day carry over: day 32 of January is 1 February.
    const QDate base(int(ymd[0]), 1, 1);
    if (!base.isValid())
        return {};
    // Month 13 of 2023 is 1 January plus 12 months, so January 2024; day 0 is the last day of the
    // month before.
    return base.addMonths(int(ymd[1]) - 1).addDays(qint64(ymd[2]) - 1);
}
} // namespace

QDateTime TimeUtil::moment(const QString& date, const QString& time) {
    double d[3];
    double t[3];
    if (!parts(date, QLatin1Char('-'), d) || !parts(time, QLatin1Char(':'), t))
        return {};
    QDate day = calendarDate(d);
    if (!day.isValid())
        return {};
    // Carry the time over on the wall clock, not in elapsed seconds: local midnight is
    // skipped on some days, and an hour is missing or doubled on others.
    const qint64 total = qint64(t[0]) * 3600 + qint64(t[1]) * 60 + qint64(t[2]);
    // Rounds down for negative totals too, so the remainder stays within 0 to 86399. A total of
    // 90000 gives day 1 and 01:00:00; a total of -1 gives day -1 and 23:59:59.
    const qint64 days = total >= 0 ? total / 86400 : -((-total + 86399) / 86400);
    day = day.addDays(days);
    const QTime ofDay = QTime::fromMSecsSinceStartOfDay(int(total - days * 86400) * 1000);
    const QDateTime local(day, ofDay, Qt::LocalTime);
    if (local.isValid() || !day.isValid())
        return local;
    // A time in a skipped hour: Qt still knows the moment, moved forward by the gap.
    return QDateTime::fromMSecsSinceEpoch(local.toMSecsSinceEpoch(), Qt::LocalTime);
}

std::optional<qint64> TimeUtil::momentMs(const QString& date, const QString& time) {
    const QDateTime m = moment(date, time);
    if (!m.isValid())
        return std::nullopt;
    return m.toMSecsSinceEpoch();
}

double TimeUtil::dateControl(const QString& d1, const QString& d2) {
    double a[3];
    double b[3];
    if (!parts(d1, QLatin1Char('-'), a) || !parts(d2, QLatin1Char('-'), b))
        return FormatUtil::NaN;
    const QDate x = calendarDate(a);
    const QDate y = calendarDate(b);
    if (!x.isValid() || !y.isValid())
        return FormatUtil::NaN;
    // Counted on dates rather than moments, so a 23- or 25-hour day is still one day. From
    // 2024-02-28 to 2024-03-01 is 2.
    return double(x.daysTo(y));
}

double TimeUtil::kalanSaniye(const QString& d1, const QString& d2, const QString& t1,
                             const QString& t2) {
    const auto a = momentMs(d1, t1);
    const auto b = momentMs(d2, t2);
    if (!a || !b)
        return FormatUtil::NaN;
    // This is time really elapsed: between two midnights around a one-hour forward clock change it
    // gives 82800, not 86400.
    return std::floor(double(*b - *a) / 1000.0);
}

bool TimeUtil::freeTimeControl(const QString& last, const QString& now, double seconds) {
    if (last == QLatin1String("0"))
        return true;
    double a[3];
    double b[3];
    if (!parts(last, QLatin1Char(':'), a) || !parts(now, QLatin1Char(':'), b))
        return false;
    // Plain clock arithmetic without a date: 10:00:00 to 10:05:30 is 330 seconds.
    const double diff = (b[0] - a[0]) * 3600 + (b[1] - a[1]) * 60 + (b[2] - a[2]);
    return std::floor(diff) >= seconds;
}

bool TimeUtil::splitDateTime(const QString& answer, QString& date, QString& time) {
    const QString text = FormatUtil::trimBlanks(answer);
    const qsizetype blank = text.indexOf(QLatin1Char(' '));
    // Without a blank, date and time keep what the caller had in them.
    if (blank < 0)
        return false;
    date = text.left(blank);
    time = text.mid(blank + 1);
    return true;
}

bool TimeUtil::isServerDateTime(const QString& answer) {
    const QString text = FormatUtil::trimBlanks(answer);
    static const QRegularExpression re(
        QStringLiteral("^\\d{4}-\\d{2}-\\d{2} \\d{2}:\\d{2}:\\d{2}$"));
    if (!re.match(text).hasMatch())
        return false;
    QString d;
    QString t;
    splitDateTime(text, d, t);
    // The pattern checks only the shape; this rejects days and times that do not exist, such as
    // 2023-02-30, which moment() would carry over into March.
    return QDate::fromString(d, QStringLiteral("yyyy-MM-dd")).isValid() &&
           QTime::fromString(t, QStringLiteral("HH:mm:ss")).isValid();
}
