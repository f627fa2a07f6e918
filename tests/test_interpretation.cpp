#include "net/service/PhpData.h"
#include "platform/Network.h"
#include "settings/GeneralSettings.h"
#include "support/Harness.h"
#include "user/User.h"
#include "utils/TimeUtil.h"

#include "standin_server.h"

#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

// The date and time must be valid, because the optional from momentMs is dereferenced unchecked.
// The waiting time is a QJsonValue so that tests can pass a number, text or null.
QJsonObject record(const QString& date, const QString& time, QJsonValue wait,
                   const QString& yorum = "0") {
    const auto start = TimeUtil::momentMs(date, time);
    return QJsonObject{{"startTime", QJsonValue(qint64(*start))},
                       {"time", wait},
                       {"yorum", yorum},
                       {"okundu", "0"}};
}

struct InterpretationRule : ::testing::Test {
    void TearDown() override { User::reset(); }
    // Replaces the whole list with one record, so calls in a loop don't affect one another.
    QString markAfter(const QJsonObject& r, const QString& today, const QString& clock) {
        User::FAL = QJsonArray{r};
        User::TODAY = today;
        User::CLOCK = clock;
        User::listUpdateControl();
        return User::FAL.at(0).toObject().value("yorum").toString();
    }
};

TEST_F(InterpretationRule, Bounds) {
    struct Case {
        const char* sentDate;
        const char* sentTime;
        double wait;
        const char* nowDate;
        const char* nowTime;
        const char* yorum;
    };
    // Elapsed time is now minus start, in seconds. A start at 12:40:01 seen at 12:00:00 gives
    // -2401, which marks although the start lies ahead. A waiting time of 9999 is above 2400, so
    // in those rows the bounds alone decide.
    const Case cases[] = {
        // elapsed equal to the waiting time leaves it waiting; one more second marks it
        {"2027-01-10", "12:00:00", 480, "2027-01-10", "12:08:00", "0"},
        {"2027-01-10", "12:00:00", 480, "2027-01-10", "12:08:01", "1"},
        // the 2400-second bounds either way, whatever the waiting time
        {"2027-01-10", "12:00:00", 9999, "2027-01-10", "12:40:00", "0"},
        {"2027-01-10", "12:00:00", 9999, "2027-01-10", "12:40:01", "1"},
        {"2027-01-10", "12:40:00", 9999, "2027-01-10", "12:00:00", "0"},
        {"2027-01-10", "12:40:01", 9999, "2027-01-10", "12:00:00", "1"},
        // across a month end and a year end: 20 minutes
        {"2027-01-31", "23:50:00", 1199, "2027-02-01", "00:10:00", "1"},
        {"2027-01-31", "23:50:00", 1200, "2027-02-01", "00:10:00", "0"},
        {"2027-12-31", "23:50:00", 1200, "2028-01-01", "00:10:00", "0"},
        {"2027-12-31", "23:50:00", 1199, "2028-01-01", "00:10:00", "1"},
        // sub-second parts never count: whole seconds toward zero
        {"2027-01-10", "12:00:00", 0, "2027-01-10", "12:00:00", "0"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(markAfter(record(c.sentDate, c.sentTime, c.wait), c.nowDate, c.nowTime), c.yorum)
            << c.sentDate << " " << c.sentTime << " +" << c.wait << " at " << c.nowDate << " "
            << c.nowTime;
    }
}

TEST_F(InterpretationRule, NeverUnmarksAndSurvivesBadRecords) {
    EXPECT_EQ(markAfter(record("2027-01-10", "12:00:00", 480, "1"), "2027-01-10", "12:00:01"), "1");
    // A waiting time that is missing or not a number leaves only the 2400-second bounds.
    EXPECT_EQ(markAfter(record("2027-01-10", "12:00:00", QJsonValue()), "2027-01-10", "12:39:00"),
              "0");
    // 41 minutes are 2460 seconds, past the 2400 bound, so the unusable waiting time doesn't
    // matter.
    EXPECT_EQ(markAfter(record("2027-01-10", "12:00:00", "abc"), "2027-01-10", "12:41:00"), "1");
    // Digits stored as text count as a number: 61 seconds have passed against a waiting time of
    // 60.
    EXPECT_EQ(markAfter(record("2027-01-10", "12:00:00", "60"), "2027-01-10", "12:01:01"), "1");
    // A start time beyond any real date is no start time.
    QJsonObject huge = record("2027-01-10", "12:00:00", 60);
    // This value doesn't fit a qint64. The mark must stay "0" even though an hour separates the
    // record's original start from the clock used below.
    huge.insert("startTime", 1.76727e98);
    EXPECT_EQ(markAfter(huge, "2027-01-10", "13:00:00"), "0");
    // Records without a start time, or that are not records at all, are left alone.
    User::FAL = QJsonArray{QJsonObject{{"yorum", "0"}}, 42, "text", QJsonArray{}};
    User::TODAY = "2027-01-10";
    User::CLOCK = "12:00:00";
    User::listUpdateControl();
    EXPECT_EQ(User::FAL.at(0).toObject().value("yorum").toString(), "0");
    EXPECT_EQ(User::FAL.at(1).toInt(), 42);
}

TEST_F(InterpretationRule, StartTimesBeyond32BitsStayExact) {
    const QJsonObject r = record("2027-06-01", "10:00:00", 480);
    // 2^40 ms falls in 2004, so a 2027 start is above it and far outside 32 bits.
    EXPECT_GT(r.value("startTime").toInteger(), qint64(1) << 40);
    EXPECT_EQ(r.value("startTime").toInteger(), *TimeUtil::momentMs("2027-06-01", "10:00:00"));
}

// The readings' time request, against the stand-in.
struct InterpretationRequest : ::testing::Test {
    standin::StandinServer server;
    void SetUp() override {
        ASSERT_TRUE(server.listen(0));
        GeneralSettings::DOMAIN = server.mainUrl();
        // The server is 30 minutes ahead of User::CLOCK. By the local clock 0 of the 600 seconds
        // have passed; by the answered one 1800 have, so the mark shows which clock was used.
        server.setNow(QDateTime(QDate(2027, 1, 10), QTime(12, 30, 0)));
        User::FAL = QJsonArray{record("2027-01-10", "12:00:00", 600)};
        User::TODAY = "2027-01-10";
        User::CLOCK = "12:00:00";
    }
    void TearDown() override {
        platform::resetNetwork();
        User::reset();
        GeneralSettings::reset();
    }
    void askAndWait() {
        // The count taken beforehand lets this helper be called repeatedly in one test. An arrived
        // request alone isn't enough: the wait also needs the PhpData objects gone, so that the
        // answer has been handled.
        const int before = server.requestsFor("updatetime").size();
        User::falUpdateControl();
        ASSERT_TRUE(testing_support::waitUntil([&] {
            return server.requestsFor("updatetime").size() > before &&
                   platform::postNetwork().findChildren<PhpData*>().isEmpty();
        }));
    }
};

TEST_F(InterpretationRequest, AnswerMarksReadyReadings) {
    askAndWait();
    const auto req = server.requestsFor("updatetime");
    ASSERT_EQ(req.size(), 1);
    EXPECT_EQ(req[0].fields.size(), 1) << "no device id";
    EXPECT_EQ(User::TODAY, "2027-01-10");
    EXPECT_EQ(User::CLOCK, "12:30:00");
    EXPECT_EQ(User::FAL.at(0).toObject().value("yorum").toString(), "1");
}

TEST_F(InterpretationRequest, MaintenanceOrMalformedAnswerChangesNothing) {
    // The last two are near misses: a "T" where the accepted answer has a space, and a date
    // without a clock.
    for (const char* answer : {"r=x", "", "yarın", "2027-01-10T12:30:00", "2027-01-10"}) {
        server.answerWith("updatetime", answer);
        askAndWait();
        EXPECT_EQ(User::CLOCK, "12:00:00") << answer;
        EXPECT_EQ(User::FAL.at(0).toObject().value("yorum").toString(), "0") << answer;
    }
}

} // namespace
