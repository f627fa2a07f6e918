#include "user/User.h"

#include "net/service/PhpData.h"
#include "settings/GeneralSettings.h"
#include "utils/FormatUtil.h"
#include "utils/TimeUtil.h"

#include <QJsonObject>
#include <QRegularExpression>

#include <cmath>

namespace {
constexpr qint64 kBound = 2400; // seconds either way after which a reading counts as ready

// A record's start as whole milliseconds; numbers written as text are accepted too.
std::optional<qint64> startOf(const QJsonObject& r) {
    const QJsonValue v = r.value(QStringLiteral("startTime"));
    double d = FormatUtil::NaN;
    if (v.isDouble())
        d = v.toDouble();
    else if (v.isString())
        d = FormatUtil::number(v.toString());
    // Beyond any real date (and beyond 64 bits) the record has no usable start.
    if (!std::isfinite(d) || std::abs(d) > 1e15)
        return std::nullopt;
    return qint64(d);
}

double waitOf(const QJsonObject& r) {
    const QJsonValue v = r.value(QStringLiteral("time"));
    if (v.isDouble())
        return v.toDouble();
    if (v.isString())
        return FormatUtil::number(v.toString());
    return FormatUtil::NaN;
}
} // namespace

bool User::setServerDateTime(const QString& answer) {
    if (!TimeUtil::isServerDateTime(answer))
        return false;
    TimeUtil::splitDateTime(answer, TODAY, CLOCK);
    return true;
}

bool User::setBalance(const QString& text) {
    static const QRegularExpression decimal(QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)$"));
    const QString t = text.trimmed();
    if (!decimal.match(t).hasMatch())
        return false;
    CREDIT = t;
    return true;
}

void User::readBalanceAnswer(const QString& answer) {
    setBalance(answer.section(QLatin1Char(','), 0, 0));
    setServerDateTime(answer.section(QLatin1Char(','), 1));
}

void User::falUpdateControl() {
    PhpData::post(GeneralSettings::DOMAIN, {{"do", "updatetime"}}, nullptr,
                  [](const QString& answer) {
                      if (answer == QLatin1String("r=x"))
                          return;
                      if (setServerDateTime(answer))
                          listUpdateControl();
                  });
}

void User::listUpdateControl() {
    const auto now = TimeUtil::momentMs(TODAY, CLOCK);
    if (!now)
        return;
    for (qsizetype i = 0; i < FAL.size(); ++i) {
        QJsonObject r = FAL.at(i).toObject();
        if (FAL.at(i).type() != QJsonValue::Object)
            continue;
        const auto start = startOf(r);
        if (!start)
            continue;
        const qint64 elapsed = (*now - *start) / 1000; // toward zero
        const double wait = waitOf(r);
        if (double(elapsed) > wait || elapsed > kBound || elapsed < -kBound) {
            r.insert(QStringLiteral("yorum"), QStringLiteral("1"));
            FAL.replace(i, r);
        }
    }
}

void User::reset() {
    DEVICE_ID.clear();
    CREDIT = QStringLiteral("100");
    TOKEN.clear();
    TODAY.clear();
    CLOCK.clear();
    TIME = QDateTime();
    CREDIT_BANNER_FREE.clear();
    CREDIT_SHARE_FREE.clear();
    CREDIT_RATE_FREE.clear();
    GUNLUK_TAROT_HAKKI.clear();
    FAL = QJsonArray();
    FAL_ID = 0;
    AGREEMENT = false;
    DAILY_BONUS_COUNT = QStringLiteral("-1");
    DAILY_BONUS_DATE.clear();
    DAILY_BONUS_SHOW = false;
}
