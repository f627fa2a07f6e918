#include "utils/TimeUtil.h"

#include <gtest/gtest.h>

namespace {

TEST(TimeUtil, DateControlCountsCalendarDays) {
    struct Case {
        const char* from;
        const char* to;
        double days;
    };
    const Case cases[] = {
        {"2027-01-31", "2027-02-01", 1}, {"2027-02-28", "2027-03-01", 1},
        {"2028-02-28", "2028-03-01", 2}, {"2027-01-05", "2027-01-02", -3},
        {"2027-03-27", "2027-03-29", 2}, // across the change to summer time in Europe
        {"2027-10-30", "2027-11-01", 2}, {"2027-12-31", "2028-01-01", 1},
        {"2027-01-01", "2027-01-01", 0}};
    for (const auto& c : cases)
        EXPECT_EQ(TimeUtil::dateControl(c.from, c.to), c.days) << c.from << " " << c.to;
    EXPECT_TRUE(std::isnan(TimeUtil::dateControl("", "2027-01-01")));
    EXPECT_TRUE(std::isnan(TimeUtil::dateControl("2027-xx-01", "2027-01-01")));
}

TEST(TimeUtil, KalanSaniye) {
    EXPECT_EQ(TimeUtil::kalanSaniye("2027-01-31", "2027-02-01", "23:55:00", "00:05:00"), 600);
    EXPECT_EQ(TimeUtil::kalanSaniye("2027-01-01", "2027-01-01", "10:00:10", "10:00:00"), -10);
    EXPECT_TRUE(std::isnan(TimeUtil::kalanSaniye("2027-01-01", "2027-01-01", "", "10:00:00")));
}

TEST(TimeUtil, FreeTimeControl) {
    EXPECT_TRUE(TimeUtil::freeTimeControl("0", "", 900));
    EXPECT_TRUE(TimeUtil::freeTimeControl("0", "garbage", 1e9));
    EXPECT_TRUE(TimeUtil::freeTimeControl("10:00:00", "10:15:00", 900));
    EXPECT_FALSE(TimeUtil::freeTimeControl("10:00:00", "10:15:00", 901));
    EXPECT_FALSE(TimeUtil::freeTimeControl("23:50:00", "00:10:00", 900));
    EXPECT_FALSE(TimeUtil::freeTimeControl("bad", "10:15:00", 0));
}

TEST(TimeUtil, MomentCarriesOverflowingParts) {
    EXPECT_EQ(TimeUtil::moment("2027-01-32", "00:00:00"),
              TimeUtil::moment("2027-02-01", "00:00:00"));
    EXPECT_EQ(TimeUtil::moment("2027-01-01", "24:00:00"),
              TimeUtil::moment("2027-01-02", "00:00:00"));
    EXPECT_FALSE(TimeUtil::moment("2027-01", "00:00:00").isValid());
}

TEST(TimeUtil, ServerDateTimeForm) {
    EXPECT_TRUE(TimeUtil::isServerDateTime("2027-01-01 12:00:00"));
    for (const char* bad : {"", "r=x", "2027-01-01", "2027-01-01T12:00:00", "2027-13-01 12:00:00",
                            "2027-01-01 12:00", " 2027-01-01 12:00:00", "2027-01-01 25:00:00"})
        EXPECT_FALSE(TimeUtil::isServerDateTime(bad)) << bad;
}

} // namespace
