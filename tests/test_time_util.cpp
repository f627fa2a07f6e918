/*
 * Checks how TimeUtil turns date and time texts into moments, differences and yes-or-no answers.
 * Unreadable input must come back as NaN, false or an invalid date-time, depending on the
 * function. The tests that depend on local time switch the TZ variable of the whole process
 * through a scoped guard, which has to exist before the first conversion and stay alive until the
 * last. Their expected instants are written with an explicit offset, so they do not depend on the
 * zone under test.
 */
#include "utils/TimeUtil.h"

#include <gtest/gtest.h>

#include <ctime>

namespace {

// Runs a test in another time zone and puts the previous one back.
class InZone {
public:
    // Both members are read before TZ is overwritten; afterwards the old value would be gone.
    explicit InZone(const char* zone)
        : before_(qgetenv("TZ")), had_(qEnvironmentVariableIsSet("TZ")) {
        qputenv("TZ", zone);
        // The C library keeps its own copy of the zone rules and has to be told to read TZ again.
        tzset();
    }
    // An unset TZ means the system's own zone, whereas an empty one does not, so the variable is
    // removed rather than set to an empty value if it was absent before.
    ~InZone() {
        if (had_)
            qputenv("TZ", before_);
        else
            qunsetenv("TZ");
        tzset();
    }

private:
    QByteArray before_;
    bool had_;
};

// The offset in the text fixes the instant: "2024-09-08T01:00:00-03:00" becomes 04:00 UTC in
// whatever zone the test runs.
QDateTime utc(const char* iso) {
    return QDateTime::fromString(QString::fromLatin1(iso), Qt::ISODate).toUTC();
}

TEST(TimeUtil, DateControlCountsCalendarDays) {
    struct Case {
        const char* from;
        const char* to;
        double days;
    };
    // 2028 is a leap year, hence two days from 28 February to 1 March. The result is negative when
    // the second date is the earlier one.
    const Case cases[] = {
        {"2027-01-31", "2027-02-01", 1}, {"2027-02-28", "2027-03-01", 1},
        {"2028-02-28", "2028-03-01", 2}, {"2027-01-05", "2027-01-02", -3},
        {"2027-03-27", "2027-03-29", 2}, // across the change to summer time in Europe
        {"2027-10-30", "2027-11-01", 2}, {"2027-12-31", "2028-01-01", 1},
        {"2027-01-01", "2027-01-01", 0}};
    for (const auto& c : cases)
        EXPECT_EQ(TimeUtil::dateControl(c.from, c.to), c.days) << c.from << " " << c.to;
    // NaN is unequal even to itself, so EXPECT_EQ could not test for it.
    EXPECT_TRUE(std::isnan(TimeUtil::dateControl("", "2027-01-01")));
    EXPECT_TRUE(std::isnan(TimeUtil::dateControl("2027-xx-01", "2027-01-01")));
}

TEST(TimeUtil, KalanSaniye) {
    // Both dates come first, then both times: from 23:55 to 00:05 the next day is ten minutes, or
    // 600 seconds.
    EXPECT_EQ(TimeUtil::kalanSaniye("2027-01-31", "2027-02-01", "23:55:00", "00:05:00"), 600);
    EXPECT_EQ(TimeUtil::kalanSaniye("2027-01-01", "2027-01-01", "10:00:10", "10:00:00"), -10);
    EXPECT_TRUE(std::isnan(TimeUtil::kalanSaniye("2027-01-01", "2027-01-01", "", "10:00:00")));
}

TEST(TimeUtil, FreeTimeControl) {
    // A first time of "0" passes at once, whatever the second time or the required seconds are.
    EXPECT_TRUE(TimeUtil::freeTimeControl("0", "", 900));
    EXPECT_TRUE(TimeUtil::freeTimeControl("0", "garbage", 1e9));
    // The limit is inclusive: 15 minutes are exactly 900 seconds, and 901 already fails.
    EXPECT_TRUE(TimeUtil::freeTimeControl("10:00:00", "10:15:00", 900));
    EXPECT_FALSE(TimeUtil::freeTimeControl("10:00:00", "10:15:00", 901));
    // No dates are passed, so midnight is not bridged: 00:10 counts as 85200 seconds before 23:50,
    // not 20 minutes after it.
    EXPECT_FALSE(TimeUtil::freeTimeControl("23:50:00", "00:10:00", 900));
    EXPECT_FALSE(TimeUtil::freeTimeControl("bad", "10:15:00", 0));
}

TEST(TimeUtil, MomentCarriesOverflowingParts) {
    EXPECT_EQ(TimeUtil::moment("2027-01-32", "00:00:00"),
              TimeUtil::moment("2027-02-01", "00:00:00"));
    EXPECT_EQ(TimeUtil::moment("2027-01-01", "24:00:00"),
              TimeUtil::moment("2027-01-02", "00:00:00"));
    // Parts that are too large carry over, but a missing part makes the moment invalid.
    EXPECT_FALSE(TimeUtil::moment("2027-01", "00:00:00").isValid());
}

TEST(TimeUtil, ServerDateTimeForm) {
    // Blanks, tabs, CR and LF around the date-time are dropped; nothing else is.
    for (const char* good :
         {"2027-01-01 12:00:00", "2027-01-01 12:00:00\n", "2027-01-01 12:00:00\r\n",
          " 2027-01-01 12:00:00", "\t2027-01-01 12:00:00 ", "\r\n 2027-01-01 12:00:00\n\n"}) {
        EXPECT_TRUE(TimeUtil::isServerDateTime(good)) << good;
        QString date;
        QString time;
        ASSERT_TRUE(TimeUtil::splitDateTime(good, date, time)) << good;
        EXPECT_EQ(date, "2027-01-01");
        EXPECT_EQ(time, "12:00:00");
    }
    for (const char* bad :
         {"", "\n", "r=x", "2027-01-01", "2027-01-01T12:00:00", "2027-13-01 12:00:00",
          "2027-01-01 12:00", "2027-01-01 25:00:00", "2027-01-01  12:00:00", "2027-01-01\t12:00:00",
          "2027-01-01\n12:00:00", "2027-01-01 12:00:00\v", "\f2027-01-01 12:00:00",
          "2027-01-01 12:00:00\n0", "2027-01-01 12:00:00x"})
        EXPECT_FALSE(TimeUtil::isServerDateTime(bad)) << bad;
    // QString::trimmed would remove this no-break space, and the \v and \f above as well, so it is
    // too generous for this form.
    EXPECT_FALSE(TimeUtil::isServerDateTime(QStringLiteral("2027-01-01 12:00:00\u00a0")));
}

TEST(TimeUtil, MomentIsTheLocalWallClockInEveryZone) {
    struct Case {
        const char* zone;
        const char* date;
        const char* time;
        const char* expected; // the instant, with its offset
    };
    const Case cases[] = {
        // Local midnight does not exist that day: the clocks go from 23:59:59 to 01:00.
        {"America/Santiago", "2024-09-08", "00:00:00", "2024-09-08T01:00:00-03:00"},
        {"America/Santiago", "2024-09-08", "00:30:00", "2024-09-08T01:30:00-03:00"},
        {"America/Santiago", "2024-09-08", "12:00:00", "2024-09-08T12:00:00-03:00"},
        {"America/Santiago", "2024-09-07", "23:59:59", "2024-09-07T23:59:59-04:00"},
        // Summer time starts at 02:00: an hour of the day is missing.
        {"Europe/Berlin", "2025-03-30", "12:00:00", "2025-03-30T12:00:00+02:00"},
        {"Europe/Berlin", "2025-03-30", "01:59:59", "2025-03-30T01:59:59+01:00"},
        {"Europe/Berlin", "2025-03-30", "02:30:00", "2025-03-30T03:30:00+02:00"},
        {"Europe/Berlin", "2025-10-26", "12:00:00", "2025-10-26T12:00:00+01:00"},
        {"Europe/Berlin", "2025-03-29", "24:00:00", "2025-03-30T00:00:00+01:00"},
        {"Europe/Berlin", "2025-03-30", "10:60:00", "2025-03-30T11:00:00+02:00"},
        {"Europe/Istanbul", "2025-03-30", "12:00:00", "2025-03-30T12:00:00+03:00"},
        {"Europe/Istanbul", "2027-01-01", "00:00:00", "2027-01-01T00:00:00+03:00"},
        {"Europe/Istanbul", "2016-03-27", "12:00:00", "2016-03-27T12:00:00+03:00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.zone) + " " + c.date + " " + c.time);
        // The guard is made anew in each round and ends with it, so a zone never reaches the next
        // case.
        InZone zone(c.zone);
        const QDateTime m = TimeUtil::moment(c.date, c.time);
        ASSERT_TRUE(m.isValid());
        // A time inside the skipped hour moves forward by the length of the gap: 02:30 in Berlin
        // becomes 03:30+02:00, which is 01:30 UTC.
        EXPECT_EQ(m.toUTC(), utc(c.expected)) << m.toString(Qt::ISODate).toStdString();
        EXPECT_EQ(TimeUtil::momentMs(c.date, c.time), utc(c.expected).toMSecsSinceEpoch());
    }
}

TEST(TimeUtil, SecondsAcrossAClockChangeAreRealSeconds) {
    InZone zone("America/Santiago");
    // The clocks show 13 hours between the two times, but the hour after midnight was skipped, so
    // 12 really pass.
    EXPECT_EQ(TimeUtil::kalanSaniye("2024-09-07", "2024-09-08", "23:00:00", "12:00:00"), 12 * 3600);
    // The second guard saves Santiago as its previous zone. Destruction runs in reverse order, so
    // Santiago returns first and then the original setting.
    InZone berlin("Europe/Berlin");
    EXPECT_EQ(TimeUtil::kalanSaniye("2025-03-30", "2025-03-30", "00:00:00", "12:00:00"), 11 * 3600);
}

} // namespace
