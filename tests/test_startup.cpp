/*
 * Starts the app against the harness's own server and taps through a first launch, from bonus to
 * profile to welcome screen, checking the registration request and the stored values on the way.
 */
#include "data/Advertisement_db.h"
#include "data/Profile_db.h"
#include "settings/GeneralSettings.h"
#include "support/AppHarness.h"
#include "tarot/Falci.h"
#include "user/User.h"

#include <gtest/gtest.h>

namespace {

using testing_support::AppHarness;

// The day comes from the harness server's clock, not the machine's, because the stored bonus is
// compared with it.
QString today(AppHarness& h) {
    return h.server().now().date().toString("yyyy-MM-dd");
}

TEST(StartUp, FirstRunShowsBonusThenProfileThenHome) {
    AppHarness h;
    h.start();
    ASSERT_TRUE(h.waitStarted());
    const auto reg = h.server().requestsFor("register");
    // Stops here on a mismatch, since the checks below index the first request.
    ASSERT_EQ(reg.size(), 1);
    EXPECT_EQ(reg[0].value(u"version"), "3");
    EXPECT_EQ(reg[0].value(u"platform"), "ios") << "a desktop build registers as ios";
    EXPECT_EQ(reg[0].value(u"deviceid"), User::DEVICE_ID);
    EXPECT_FALSE(User::DEVICE_ID.isEmpty());

    EXPECT_EQ(User::DAILY_BONUS_COUNT, "0");
    EXPECT_EQ(h.storedValue("user_dailyBonus").toString(), "0;" + today(h));
    EXPECT_TRUE(h.visible("DailyBonus"));
    EXPECT_FALSE(h.visible("Welcome"));
    h.shot("startup-bonus");

    ASSERT_TRUE(h.tap("bonus_btn"));
    EXPECT_FALSE(h.visible("DailyBonus"));
    EXPECT_TRUE(h.visible("Profile"));
    h.shot("startup-profile");

    // Nothing was chosen on the form, so the values stored below are those of an untouched
    // profile.
    ASSERT_TRUE(h.tap("profilSave_btn"));
    EXPECT_FALSE(h.visible("Profile"));
    EXPECT_TRUE(h.visible("Welcome"));
    EXPECT_EQ(h.storedValue("user_sendProfile").toString(), "G111");
    EXPECT_EQ(h.storedValue("user_profile").toString(), "0;0;0;0");
    h.shot("startup-home");
}

} // namespace
