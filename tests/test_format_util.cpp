/*
 * Checks FormatUtil's random, time, size and text helpers by calling each with fixed inputs. The
 * random tests share the RandomReset fixture: some draw from the normal source many times, one
 * scripts the exact draws, and TearDown drops that script afterwards. The rest need no fixture,
 * because their results depend on the arguments alone.
 */
#include "platform/Random.h"
#include "utils/FormatUtil.h"

#include <gtest/gtest.h>

#include <set>

namespace {

struct RandomReset : ::testing::Test {
    // An empty source ends a test's script, so leftover draws cannot reach the next test.
    void TearDown() override { platform::Random::setSource({}); }
};

using FormatUtilRandom = RandomReset;

TEST_F(FormatUtilRandom, RandomNumberReachesBothBounds) {
    for (auto [lo, hi] : {std::pair{0, 9}, std::pair{4, 10}, std::pair{1, 8}}) {
        std::set<int> seen;
        for (int i = 0; i < 2000; ++i) {
            const int v = FormatUtil::randomNumber(lo, hi);
            ASSERT_GE(v, lo);
            ASSERT_LE(v, hi);
            seen.insert(v);
        }
        // The set drops repeats, so its size counts distinct values: 4..10 must give 7.
        EXPECT_EQ(int(seen.size()), hi - lo + 1) << lo << ".." << hi;
    }
}

TEST_F(FormatUtilRandom, RandomNumberMapsTheUnitIntervalEvenly) {
    // r just below 1 is the top bound, r = 0 the bottom one: no value is favoured at the ends.
    platform::Random::script({0.0, 0.0999, 0.1, 0.9999});
    // Ten values share the interval, a tenth each: 0.0999 * 10 = 0.999 falls to 0, 0.1 * 10
    // reaches 1 and 0.9999 * 10 = 9.999 falls to 9.
    EXPECT_EQ(FormatUtil::randomNumber(0, 9), 0);
    EXPECT_EQ(FormatUtil::randomNumber(0, 9), 0);
    EXPECT_EQ(FormatUtil::randomNumber(0, 9), 1);
    EXPECT_EQ(FormatUtil::randomNumber(0, 9), 9);
}

TEST_F(FormatUtilRandom, RandomArraySortKeepsElementsAndCanGiveEveryOrder) {
    std::set<QList<int>> orders;
    for (int i = 0; i < 600; ++i) {
        QList<int> l{1, 2, 3};
        FormatUtil::randomArraySort(l);
        // Only the copy is sorted, since l must keep its shuffled order for the set below.
        QList<int> sorted = l;
        std::sort(sorted.begin(), sorted.end());
        ASSERT_EQ(sorted, (QList<int>{1, 2, 3}));
        orders.insert(l);
    }
    // Three different elements have 3! = 6 orders.
    EXPECT_EQ(orders.size(), 6u);
}

TEST(FormatUtil, ConvertTime) {
    const std::pair<double, const char*> cases[] = {
        {0, "00:00"},       {59, "00:59"},      {900, "15:00"},     {3599, "59:59"},
        {3600, "01:00:00"}, {3661, "01:01:01"}, {36000, "10:00:00"}};
    for (auto [secs, text] : cases)
        EXPECT_EQ(FormatUtil::convertTime(secs), QString::fromLatin1(text)) << secs;
    for (double bad : {-5.0, 1e300, FormatUtil::NaN})
        EXPECT_EQ(FormatUtil::convertTime(bad), "00:00") << bad;
}

TEST(FormatUtil, DeviceOptionsCoversTheScreen) {
    struct Case {
        double W, H, w, h;
    };
    // The larger of the two ratios scales both sides: for 320x600, 600 / 1136 = 0.528 beats 320 /
    // 640 = 0.5, and 640 * 0.528 rounds to 338.
    const Case cases[] = {{640, 1136, 640, 1136},
                          {320, 600, 338, 600},
                          {400, 568, 400, 710},
                          {1080, 1920, 1082, 1920}};
    for (const auto& c : cases) {
        const QSizeF s = FormatUtil::deviceOptions(640, 1136, c.W, c.H);
        EXPECT_EQ(s, QSizeF(c.w, c.h)) << c.W << "x" << c.H;
        EXPECT_GE(s.width(), c.W);
        EXPECT_GE(s.height(), c.H);
    }
}

TEST(FormatUtil, ReplaceString) {
    EXPECT_EQ(FormatUtil::replaceString("1.2.3", ".", ""), "123");
    EXPECT_EQ(FormatUtil::replaceString("a[n]b[n]c", "[n]", "\n"), "a\nb\nc");
    EXPECT_EQ(FormatUtil::replaceString("abc", "x", "y"), "abc");
}

TEST(FormatUtil, TextReadAsNumber) {
    EXPECT_EQ(FormatUtil::number(""), 0);
    EXPECT_EQ(FormatUtil::number("25"), 25);
    EXPECT_EQ(FormatUtil::number("-1"), -1);
    EXPECT_EQ(FormatUtil::number("2.5"), 2.5);
    for (const char* bad : {"abc", "12a", "1.9.9", "0x10", "1,5"}) {
        const double v = FormatUtil::number(bad);
        // NaN compares false with everything, so bad text passes neither a >= 0 nor a < 0 test.
        EXPECT_TRUE(std::isnan(v)) << bad;
        EXPECT_FALSE(v >= 0) << bad;
        EXPECT_FALSE(v < 0) << bad;
    }
}

TEST(FormatUtil, NumberTextNeverUsesAnExponent) {
    // Qt's default six-digit format would give 1.74161e+12 here.
    EXPECT_EQ(FormatUtil::numberText(1741610000000.0), "1741610000000");
    EXPECT_EQ(FormatUtil::numberText(-1), "-1");
    EXPECT_EQ(FormatUtil::numberText(0), "0");
    EXPECT_EQ(FormatUtil::numberText(110), "110");
}

} // namespace
