#include "user/User.h"

#include "net/service/PhpData.h"
#include "settings/GeneralSettings.h"
#include "utils/FormatUtil.h"
#include "utils/TimeUtil.h"

#include <QJsonObject>
#include <QRegularExpression>

#include <algorithm>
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

void User::addCredit(double amount) {
    CREDIT = FormatUtil::numberText(FormatUtil::number(CREDIT) + amount);
    ++creditChanges_;
}

void User::grantCredit(double amount) {
    ++changesUnderWay_;
    addCredit(amount);
}

void User::changeRequested() {
    ++changesUnderWay_;
    // A balance request already out may be answered after the server made the change.
    ++creditChanges_;
}

void User::creditReported(bool confirmed) {
    changesUnderWay_ = std::max(0, changesUnderWay_ - 1);
    // A failed request leaves the balance to the next regular one, which then decides.
    if (confirmed)
        askIfOwed();
}

quint64 User::balanceTicket() {
    // While a change is under way the server and this device may not agree on it yet.
    return changesUnderWay_ > 0 ? 0 : creditChanges_;
}

void User::askIfOwed() {
    if (balanceOwed_ && changesUnderWay_ == 0 && askBalance)
        askBalance();
}

bool User::setBalance(const QString& text, quint64 ticket) {
    static const QRegularExpression decimal(QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)$"));
    const QString t = text.trimmed();
    if (!decimal.match(t).hasMatch())
        return false;
    if (ticket == 0 || ticket != creditChanges_) {
        balanceOwed_ = true;
        askIfOwed();
        return false;
    }
    CREDIT = t;
    balanceOwed_ = false;
    return true;
}

void User::readBalanceAnswer(const QString& answer, quint64 ticket) {
    setBalance(answer.section(QLatin1Char(','), 0, 0), ticket);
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
    creditChanges_ = 1;
    changesUnderWay_ = 0;
    balanceOwed_ = false;
}
