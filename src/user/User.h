#pragma once

#include <QDateTime>
#include <QJsonArray>
#include <QString>

#include <functional>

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
    // Local changes of CREDIT. A balance answer that the server made before it knew of one
    // would take it away again, so each balance request takes a ticket as it leaves and its
    // answer replaces CREDIT only when no change was made, or under way, since then.
    //
    // A change the server has already made: a campaign's credits, a reading's cost.
    static void addCredit(double amount);
    // A grant made here first, which the server learns of from its report; the report's end
    // is told to creditReported, confirmed when the server answered it.
    static void grantCredit(double amount);
    // A request for a change the server makes as it comes and addCredit makes here on the
    // answer; until its end, told to creditReported too, a balance answer may or may not hold
    // the change.
    static void changeRequested();
    static void creditReported(bool confirmed);
    // Taken as a balance request leaves.
    static quint64 balanceTicket();
    // Asks the server for the balance; set by the controller. A balance answer refused as too
    // old is made up for by a new request as soon as no change is under way; a failed request
    // asks for nothing itself, so a grant stays until a regular request.
    inline static std::function<void()> askBalance;

    // Takes a balance from a server answer; false (and CREDIT kept) unless it is a decimal
    // number, so a page of HTML or an empty part never reaches the head band or a grant, and
    // unless the request left after the last local change (its ticket).
    static bool setBalance(const QString& text, quint64 ticket);
    // Reads an "updateuser" answer, the balance and the server date-time joined by ",". The
    // date-time is taken even when the balance is not.
    static void readBalanceAnswer(const QString& answer, quint64 ticket);
    // The running clock in milliseconds; 0 before the register answer.
    static qint64 timeMs() { return TIME.isValid() ? TIME.toMSecsSinceEpoch() : 0; }

    static void reset();

private:
    static void askIfOwed();

    inline static quint64 creditChanges_ = 1; // 0 is the ticket that never matches
    inline static int changesUnderWay_ = 0;   // grants unreported, changes unanswered
    inline static bool balanceOwed_ = false;  // an answer was refused since the last taken one
};
