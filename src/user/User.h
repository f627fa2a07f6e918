#pragma once

#include <QDateTime>
#include <QJsonArray>
#include <QString>

// The user's state for the run, as the server last told it, plus the saved readings.
class User {
public:
    inline static QString DEVICE_ID;
    inline static QString CREDIT = QStringLiteral("100");
    inline static QString TOKEN;
    inline static QString TODAY;
    inline static QString CLOCK;
    // The running clock: the register answer's server time, advanced one second per second.
    inline static QDateTime TIME;
    inline static QString CREDIT_BANNER_FREE;
    inline static QString CREDIT_SHARE_FREE;
    inline static QString CREDIT_RATE_FREE;
    inline static QString GUNLUK_TAROT_HAKKI;
    // The reading records, oldest first.
    inline static QJsonArray FAL;
    inline static int FAL_ID = 0;
    inline static bool AGREEMENT = false;
    inline static QString DAILY_BONUS_COUNT = QStringLiteral("-1");
    inline static QString DAILY_BONUS_DATE;
    inline static bool DAILY_BONUS_SHOW = false;

    // Asks the server for its time; the answer marks the readings that are ready.
    static void falUpdateControl();
    // Marks every record whose waiting time has passed by the current server time.
    static void listUpdateControl();
    // Sets TODAY and CLOCK from a server date-time; false (and nothing set) when it is not one.
    static bool setServerDateTime(const QString& answer);
    // Takes a balance from a server answer; false (and CREDIT kept) unless it is a decimal
    // number, so a page of HTML or an empty part never reaches the head band or a grant.
    static bool setBalance(const QString& text);
    // Reads an "updateuser" answer, the balance and the server date-time joined by ",".
    static void readBalanceAnswer(const QString& answer);
    // The running clock in milliseconds; 0 before the register answer.
    static qint64 timeMs() { return TIME.isValid() ? TIME.toMSecsSinceEpoch() : 0; }

    static void reset();
};
