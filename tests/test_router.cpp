/*
 * Runs the app inside a test harness and steers it by raising navigation events by id, then checks
 * which layers show, which ads load, which requests reach the test server and what credit and
 * stored values result. The Router fixture starts each of its tests as a returning user, so
 * start-up leads to the home screen. Much of the state under test lives in static members of User
 * and Advertisement_db, which tests write after start and before the event or call that reads
 * them. Requests and ad loads pile up during a test, so loops compare against a count taken
 * beforehand.
 */
#include "data/Advertisement_db.h"
#include "platform/Device.h"
#include "platform/Random.h"
#include "screens/Bakim.h"
#include "screens/Profile.h"
#include "screens/native/Alert.h"
#include "screens/native/AlertDialog.h"
#include "settings/GeneralSettings.h"
#include "support/AppHarness.h"
#include "user/User.h"
#include "utils/FormatUtil.h"

#include <QUrlQuery>

#include <gtest/gtest.h>

namespace {

using testing_support::AppHarness;

// The store has to be written before start(), because start-up reads it. Its bonus stamp uses the
// server's date, so it counts as today's whatever date the test machine has.
struct Router : ::testing::Test {
    AppHarness h;
    void SetUp() override {
        // Without the id service the device id is "100", the number SupportMailLink later expects
        // in the mail body.
        platform::DeviceIdService::setSupported(false);
        const QString today = h.server().now().date().toString("yyyy-MM-dd");
        h.writeStore(QJsonObject{{"user_profile", "0;0;0;0"},
                                 {"user_sendProfile", "G111"},
                                 {"user_dailyBonus", "2;" + today}});
        h.start();
        ASSERT_TRUE(h.waitStarted());
    }
    void go(const char* id) { raiseNavigation(h.app(), QString::fromLatin1(id)); }
    // Sums loads over the ad objects instead of counting objects: one object is reused for later
    // openings, so a second advert shows up only as a second load.
    int interstitialsShown() {
        int n = 0;
        for (auto* ad : h.ads().interstitialsMade)
            n += ad->loads.size();
        return n;
    }
};

TEST_F(Router, ReadingViewCloseDrawsForAnInterstitial) {
    struct Case {
        double chance;
        double draw; // the random source's value: randomNumber(0, 9) = floor(draw * 10)
        bool shown;
    };
    // The advert shows when the drawn digit is strictly below the chance. With chance 3, draw 0.2
    // gives digit 2 and shows, while 0.3 gives 3 and does not. Chance 0 refuses even digit 0, and
    // chance 10 accepts digit 9.
    const Case cases[] = {
        {0, 0.0, false}, {10, 0.99, true}, {3, 0.2, true}, {3, 0.3, false}, {3, 0.0, true}};
    for (const auto& c : cases) {
        Advertisement_db::INBOX_SHOW_BANNER = c.chance;
        const int before = interstitialsShown();
        go("FalReadStart");
        // Scripted after the reading view has opened, so that the single value is there for the
        // draw made on closing. The source is reset right after the close, which keeps the script
        // out of the next case.
        platform::Random::script({c.draw});
        go("FalReadClose");
        platform::Random::setSource({});
        EXPECT_EQ(interstitialsShown() - before, c.shown ? 1 : 0) << c.chance << " " << c.draw;
        EXPECT_TRUE(h.visible("Welcome"));
        EXPECT_FALSE(h.visible("FalOku"));
    }
    // Chance 10 accepts any digit from 0 to 9, so a missing advert after the delete can't be down
    // to luck.
    Advertisement_db::INBOX_SHOW_BANNER = 10;
    const int before = interstitialsShown();
    go("FalReadStart");
    go("FalReadDeleteClose");
    EXPECT_EQ(interstitialsShown(), before) << "a delete never shows one";
}

TEST_F(Router, InterstitialReusesItsFirstUnitAndUnitZeroShowsNothing) {
    Advertisement_db::admob_adUnitId_interstitial = "unit-a";
    go("BannerStart");
    // The unit is fixed when the ad object is made. Changing it between two openings has no effect
    // on that object, which loads "unit-a" twice.
    Advertisement_db::admob_adUnitId_interstitial = "unit-b";
    go("BannerClose");
    go("BannerStart");
    ASSERT_EQ(h.ads().interstitialsMade.size(), 1);
    EXPECT_EQ(h.ads().interstitialsMade[0]->loads, (QList<QString>{"unit-a", "unit-a"}));

    // A second app is needed because the first already holds an ad object; unit "0" has to be met
    // by an app that has made none.
    AppHarness other;
    other.start();
    ASSERT_TRUE(other.waitStarted());
    Advertisement_db::admob_adUnitId_interstitial = "0";
    raiseNavigation(other.app(), "BannerStart");
    EXPECT_TRUE(other.ads().interstitialsMade.isEmpty());
    EXPECT_FALSE(other.visible("BannerLoader"));
}

TEST_F(Router, ScreensOpenAndCloseAsTheTableSays) {
    struct Step {
        const char* id;
        QStringList shown;
        QStringList hidden;
    };
    // The steps form one walk through a single app: each starts from the layers the previous one
    // left. AgreementClose, for example, finds CardSelect still open from two steps before. Moving
    // or inserting a step changes what the later rows should expect.
    const QList<Step> steps = {
        {"FalciStart", {"FalciSec"}, {"Welcome"}},
        {"CardSelectStart2", {"CardSelect"}, {"FalciSec"}},
        {"AgreementStart", {"Agreement", "CardSelect"}, {}},
        {"AgreementClose", {"CardSelect"}, {"Agreement"}},
        {"CardSelectSuccess", {"Loader", "CardSelect"}, {}},
        {"FalciFreeCreditStart", {"Kampanya"}, {"CardSelect", "CardSendSuccess"}},
        {"KampanyaClose", {"Welcome"}, {"Kampanya"}},
        {"HelpStart", {"Help"}, {"Welcome"}},
        {"ProfileStart", {"Profile"}, {"Help"}},
        {"ProfileClose", {"Welcome"}, {"Profile"}},
        {"CreditStart", {"Kampanya"}, {"Welcome"}},
        {"KampanyaReadStart", {"KampanyaRead"}, {"Kampanya"}},
        {"KampanyaReadClose", {"Kampanya"}, {"KampanyaRead"}},
        {"ShareStart", {"Share"}, {"Kampanya"}},
        {"KampanyaAllClose", {"Welcome"}, {"Share", "Kampanya"}},
        {"NoSuchId", {"Welcome"}, {}},
    };
    for (const auto& s : steps) {
        go(s.id);
        for (const auto& l : s.shown)
            EXPECT_TRUE(h.visible(l)) << s.id << " " << l.toStdString();
        for (const auto& l : s.hidden)
            EXPECT_FALSE(h.visible(l)) << s.id << " " << l.toStdString();
    }
}

TEST_F(Router, CountdownRowGoesToTheClickScreenWhenTheFlagIsSet) {
    go("CreditStart");
    Advertisement_db::CLICK_BANNER = true;
    go("BannerStart");
    EXPECT_TRUE(h.visible("BannerClick"));
    EXPECT_TRUE(h.visible("Kampanya"));
    EXPECT_TRUE(h.ads().interstitialsMade.isEmpty());
    go("BannerClickClose");
    EXPECT_FALSE(h.visible("BannerClick"));
}

TEST_F(Router, MaintenanceCoversTheProfileFormAndHidesTheRest) {
    go("HelpStart");
    go("ProfileStart");
    // The dialog is opened first so that the hide step has one to close.
    Alert::show("Başlık", "Mesaj", "Tamam");
    go("BakimStart");
    EXPECT_TRUE(h.visible("Profile")) << "the hide step leaves the profile form";
    EXPECT_TRUE(h.visible("Bakim"));
    EXPECT_FALSE(h.visible("AlertDialog"));
    // Profile stays visible under maintenance, so Bakim must come later in the child list to be
    // drawn over it.
    EXPECT_GT(h.app()->childIndex(h.app()->screenBakim),
              h.app()->childIndex(h.app()->screenProfile));
}

TEST_F(Router, LayersStackInTheirFixedOrder) {
    // Back to front, read before any screen is opened, so layers not yet shown are listed too. A
    // new layer needs its place in this list.
    const QStringList order = {
        "Background", "Welcome",     "FalciSec",   "Help",         "CardSelect", "CardSendSuccess",
        "FalOku",     "Agreement",   "Profile",    "DailyBonus",   "Kampanya",   "KampanyaRead",
        "Banner",     "BannerClick", "Share",      "BannerLoader", "Loader",     "Versiyon",
        "Reklam",     "Bakim",       "AlertDialog"};
    QStringList names;
    for (auto* c : h.app()->children())
        names << c->name();
    EXPECT_EQ(names, order);
}

TEST_F(Router, LoaderTakesMessageAndSpinnerFromTheEvent) {
    raiseNavigation(h.app(), "loaderOn", {{"msg", "Liste güncelleniyor."}, {"load", "0"}});
    EXPECT_TRUE(h.visible("Loader"));
    go("loaderOff");
    EXPECT_FALSE(h.visible("Loader"));
}

TEST_F(Router, SupportMailLink) {
    go("HelpStart");
    go("BizeUlasinStart");
    ASSERT_EQ(h.openedLinks().size(), 1);
    const QUrl u = h.openedLinks()[0];
    EXPECT_EQ(u.scheme(), "mailto");
    EXPECT_EQ(u.path(), GeneralSettings::SUPPORT_MAIL);
    const QUrlQuery q(u);
    EXPECT_EQ(q.queryItemValue("subject", QUrl::FullyDecoded), "Selvira Destek");
    EXPECT_TRUE(q.queryItemValue("body", QUrl::FullyDecoded).startsWith("İşlem No : 100\n"));
    EXPECT_TRUE(h.visible("Welcome"));
}

TEST_F(Router, CountdownCreditGate) {
    struct Case {
        QString stamp;
        QString today;
        QString clock;
        bool granted;
    };
    // A credit is due with no earlier stamp, on another day, or once 15 minutes have passed:
    // 10:14:59 is one second short, 10:15:00 is enough. The last row has a stamp 20 minutes ahead
    // of the clock; the difference is negative and must not pass as 20 minutes elapsed.
    const QList<Case> cases = {
        {"0", "2027-01-01", "10:00:00", true},
        {"2027-01-01 10:00:00", "2027-01-01", "10:14:59", false},
        {"2027-01-01 10:00:00", "2027-01-01", "10:15:00", true},
        {"2027-01-01 10:00:00", "2027-01-02", "09:00:00", true},
        {"2027-01-01 10:20:00", "2027-01-01", "10:00:00", false},
    };
    for (const auto& c : cases) {
        User::CREDIT = "10";
        User::CREDIT_BANNER_FREE = c.stamp;
        User::TODAY = c.today;
        User::CLOCK = c.clock;
        const int before = h.server().requestsFor("updatereklam").size();
        h.app()->bannerCreditAdd();
        ASSERT_TRUE(h.settle());
        EXPECT_EQ(User::CREDIT, c.granted ? "11" : "10")
            << c.stamp.toStdString() << " " << c.clock.toStdString();
        EXPECT_EQ(h.server().requestsFor("updatereklam").size() - before, c.granted ? 1 : 0);
    }
    // Three of the five cases were granted, and the stored counter adds them up across the loop.
    EXPECT_EQ(h.storedValue("user_dailyBanner").toString(), "3");
    EXPECT_EQ(h.storedValue("user_otherBanner").toString(), "0");
}

TEST_F(Router, FailedCountdownReportDoesNotCount) {
    h.server().failWith500("updatereklam");
    User::CREDIT_BANNER_FREE = "0";
    h.app()->bannerCreditAdd();
    ASSERT_TRUE(h.settle());
    // The counter follows the server's answer: after a failed report it stays at 0 and its key is
    // never written.
    EXPECT_EQ(Advertisement_db::bannerClickCount, 0);
    EXPECT_TRUE(h.storedValue("user_dailyBanner").isUndefined());
}

TEST_F(Router, RatingCreditOncePerVersion) {
    User::CREDIT = "5";
    go("RateStart");
    ASSERT_TRUE(h.settle());
    EXPECT_EQ(User::CREDIT, "35");
    EXPECT_EQ(User::CREDIT_RATE_FREE, GeneralSettings::APP_VERSION);
    ASSERT_EQ(h.openedLinks().size(), 1);
    // The first rating stored the app version as already rewarded, so this one adds no credit and
    // sends no second report. The balance stays at 5 + 30 = 35.
    go("RateStart");
    ASSERT_TRUE(h.settle());
    EXPECT_EQ(User::CREDIT, "35");
    EXPECT_EQ(h.server().requestsFor("updatepuanlama").size(), 1);
    EXPECT_EQ(h.server().requestsFor("updatepuanlama")[0].value(u"puan"), "1.0.0");
}

TEST_F(Router, DailyBonusReportAmounts) {
    const std::pair<const char*, const char*> cases[] = {
        {"1", "2"}, {"3", "10"}, {"5", "25"}, {"0", "0"}, {"7", "0"}};
    for (auto [count, credit] : cases) {
        User::DAILY_BONUS_COUNT = count;
        h.app()->dailyBonusCreditAdd();
        ASSERT_TRUE(h.settle());
        // A count with no bonus still sends a report. Were it skipped for "0", last() would return
        // the 25 of the case before and the check would fail.
        EXPECT_EQ(h.server().requestsFor("updatecredit").last().value(u"credit"), credit) << count;
    }
}

TEST_F(Router, RewardedVideo) {
    // The desktop build is neither Android nor iOS: no rewarded video.
    go("RewardedStart");
    EXPECT_EQ(h.app()->screenAlertDialog->titleField()->text(), "Uyarı");
    EXPECT_FALSE(h.visible("BannerLoader"));
    EXPECT_TRUE(h.ads().rewardedMade.isEmpty());
}

TEST(RouterAndroid, RewardedVideoGrantsExactlyOneCredit) {
    // Set before the app starts, since start-up already creates the rewarded ad and registers the
    // platform. That is why this test doesn't use the Router fixture, whose SetUp starts the app
    // first.
    platform::Device::setManufacturer("Android Linux");
    AppHarness h;
    h.start();
    ASSERT_TRUE(h.waitStarted());
    ASSERT_EQ(h.ads().rewardedMade.size(), 1);
    auto* ad = h.ads().rewardedMade[0];
    EXPECT_EQ(ad->loads.size(), 1);
    const double before = FormatUtil::number(User::CREDIT);
    ad->finishLoading();
    EXPECT_TRUE(Advertisement_db::REWARDED_LOADED);
    raiseNavigation(h.app(), "RewardedStart");
    EXPECT_EQ(ad->shows, 1);
    h.server().answerWith("rewardedreklam", "r=x");
    // The ad network's amount of 50 is ignored: the user gets one credit, added at once without
    // waiting for the server. The "r=x" answer to the report must not open the maintenance screen.
    ad->rewardWith(50);
    EXPECT_EQ(FormatUtil::number(User::CREDIT), before + 1);
    ASSERT_TRUE(h.settle());
    EXPECT_EQ(h.app()->screenAlertDialog->messageField()->text(),
              "Reklam izleyerek 1 kredi kazandın.");
    EXPECT_FALSE(h.visible("Bakim"));
    // The second load prepares the next video after the first was used.
    EXPECT_EQ(ad->loads.size(), 2);
    EXPECT_EQ(h.server().requestsFor("register")[0].value(u"platform"), "android");
    platform::Device::setManufacturer(QString());
}

} // namespace
