#include "data/Advertisement_db.h"
#include "data/Profile_db.h"
#include "platform/Device.h"
#include "screens/Banner.h"
#include "screens/BannerLoader.h"
#include "screens/CardSendSuccess.h"
#include "screens/Reklam.h"
#include "screens/Welcome.h"
#include "screens/list/KampanyaListClip.h"
#include "screens/native/Alert.h"
#include "screens/native/AlertDialog.h"
#include "settings/GeneralSettings.h"
#include "support/AppHarness.h"
#include "tarot/Card.h"
#include "tarot/Falci.h"
#include "user/User.h"
#include "utils/FormatUtil.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

#include <csignal>
#include <functional>

#include <sys/resource.h>

#include <gtest/gtest.h>

namespace {

using testing_support::AppHarness;

// A device that has used the app before: a profile is saved and today's bonus was seen, so
// start-up lands on the home screen. The device id is "100" (no id service), which lets a test
// prepare the server's record of it.
struct Shell : ::testing::Test {
    AppHarness h;
    // Counted from the server's today and not from the device clock, because the streak is judged
    // by the server's date. An offset of -1 is yesterday.
    QString day(int offset = 0) {
        return h.server().now().date().addDays(offset).toString("yyyy-MM-dd");
    }
    // A reference into the server's state, so an assignment takes effect at once, also while the
    // app is running.
    standin::Device& device() { return h.server().state().device("100"); }
    void SetUp() override { platform::DeviceIdService::setSupported(false); }
    QJsonObject returningUser(QJsonObject extra = {}) {
        QJsonObject o{{"user_profile", "0;0;0;0"},
                      {"user_sendProfile", "G111"},
                      {"user_dailyBonus", "2;" + day()}};
        // Inserting an existing key replaces its value, so a test can override one of the three
        // defaults, as many do with the bonus record.
        for (auto it = extra.begin(); it != extra.end(); ++it)
            o.insert(it.key(), it.value());
        return o;
    }
    // The store has to be written before the start, which reads it. The call can be repeated
    // within a test to begin again with another store.
    void startWith(QJsonObject store) {
        h.writeStore(store);
        h.start();
        ASSERT_TRUE(h.waitStarted());
    }
    // Empty when no dialog is visible, so comparing the title also checks that the dialog is up.
    QString dialogTitle() {
        return h.visible("AlertDialog") ? h.app()->screenAlertDialog->titleField()->text()
                                        : QString();
    }
    int count(const QString& action) { return h.server().requestsFor(action).size(); }
    // The 30 fields the server answers a register with now.
    QStringList registerFields() {
        QStringList f;
        f.reserve(30);
        for (int i = 0; i < 30; ++i)
            f << "0";
        // Fields are found by position. Field 6 is the server's time; tests that need them
        // overwrite field 4, the balance, and field 26, the offer date.
        f[6] = h.server().now().toString("yyyy-MM-dd HH:mm:ss");
        f[8] = f[9] = "1.0.0";
        f[28] = "android-rewarded";
        f[29] = "ios-rewarded";
        return f;
    }
    // The clock jumps between the two signals, so the app measures an absence of that length when
    // it becomes active again. The requests this sets off are answered before the helper returns.
    void awayFor(qint64 ms) {
        emit platform::Lifecycle::instance().deactivated();
        h.clock().jump(ms);
        emit platform::Lifecycle::instance().activated();
        ASSERT_TRUE(h.settle());
    }
    // A restart on the day after a stored third day: the gift of the fourth is shown, claimed
    // and stored.
    void restartAndClaimTheFourthDay() {
        h.restart();
        ASSERT_TRUE(h.waitStarted());
        ASSERT_TRUE(h.visible("DailyBonus"));
        EXPECT_EQ(User::DAILY_BONUS_COUNT, "4");
        ASSERT_TRUE(h.tap("bonus_btn"));
        // The tap changes the balance, but the report to the server and the way home follow only
        // when this second has passed.
        h.advance(1000);
        EXPECT_EQ(h.storedValue("user_dailyBonus").toString(), "4;" + day());
    }
    // Reads the label and not User::CREDIT, so a test notices when the holder has changed but home
    // was not redrawn. The text carries the currency sign, as in 40 $.
    QString homeBalance() {
        auto* label =
            qobject_cast<platform::TextField*>(h.app()->screenWelcome->findByName("credit_txt"));
        return label ? label->text() : QString();
    }
};

// The record is a count and a date. Yesterday's date moves the count on, 3 to 4, and 5 begins
// again at 1; a gap of three days also gives 1. Today's or a later date leaves it alone and shows
// no bonus screen. A record that cannot be read gives 0 and does show the screen.
TEST_F(Shell, DailyBonusDayCount) {
    struct Case {
        QString stored;
        QString count; // after start-up
        bool shown;
        QString storedAfter; // once the screen is closed or claimed; empty: unchanged
    };
    const QString firstDay = "0;" + day();
    const QList<Case> cases = {
        {"5;" + day(-1), "1", true, "1;" + day()},
        {"3;" + day(-1), "4", true, "4;" + day()},
        {"3;" + day(-3), "1", true, "1;" + day()},
        {"2;" + day(), "2", false, ""},
        // A date after the server's today (its clock behind) changes nothing.
        {"3;" + day(+1), "3", false, ""},
        {"2;2099-01-01", "2", false, ""},
        // A record that cannot be read starts over.
        {"2;garbage", "0", true, firstDay},
        {"x;" + day(+1), "0", true, firstDay},
        {"3", "0", true, firstDay},
        {"3;", "0", true, firstDay},
        {"x;" + day(-1), "0", true, firstDay},
        {"-3;" + day(-1), "0", true, firstDay},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored.toStdString());
        // Set again in each round, since a gift claimed in the round before has raised the
        // server's balance.
        device().balance = 10;
        startWith(returningUser({{"user_dailyBonus", c.stored}}));
        EXPECT_EQ(User::DAILY_BONUS_COUNT, c.count);
        EXPECT_EQ(h.visible("DailyBonus"), c.shown);
        EXPECT_EQ(h.visible("Welcome"), !c.shown);
        if (c.shown) {
            ASSERT_TRUE(h.tap("bonus_btn"));
        }
        h.advance(1000);
        EXPECT_TRUE(h.visible("Welcome"));
        EXPECT_EQ(h.storedValue("user_dailyBonus").toString(),
                  c.storedAfter.isEmpty() ? c.stored : c.storedAfter);
        // A count of 0 is the start of a streak: its button stores 0 with today's date, but no
        // credit is granted, so nothing is reported.
        const bool gift = c.shown && c.count != "0";
        EXPECT_EQ(count("updatecredit"), gift ? 1 : 0);
        h.server().clearRequests();
    }
}

// One answer from a server whose clock is behind leaves the streak as it was, so the next day
// goes on from it.
TEST_F(Shell, ServerClockBehindKeepsTheStreak) {
    device().balance = 40;
    const QString stored = "3;" + day(+1);
    startWith(returningUser({{"user_dailyBonus", stored}}));
    EXPECT_TRUE(h.visible("Welcome"));
    EXPECT_FALSE(h.visible("DailyBonus"));
    EXPECT_EQ(h.storedValue("user_dailyBonus").toString(), stored);

    // The stored date was one day ahead of the server. Two days later the server's today is the
    // day after it, which is the normal step from 3 to 4.
    h.server().setNow(h.server().now().addDays(2));
    // An ASSERT inside a helper ends only the helper. This wrapper makes the test stop as well.
    ASSERT_NO_FATAL_FAILURE(restartAndClaimTheFourthDay());
    EXPECT_EQ(count("updatecredit"), 1);
}

// Yesterday's 4 makes this the fifth day, with a gift of 25. The balance goes from 40 to 65 at the
// tap itself; the report of 25 leaves a second later.
TEST_F(Shell, BonusClaimAddsCreditsReportsThemAndGoesHome) {
    device().balance = 40;
    startWith(returningUser({{"user_dailyBonus", "4;" + day(-1)}}));
    ASSERT_TRUE(h.visible("DailyBonus"));
    ASSERT_TRUE(h.tap("bonus_btn"));
    EXPECT_EQ(User::CREDIT, "65");
    h.advance(1000);
    ASSERT_TRUE(h.waitForRequests("updatecredit"));
    EXPECT_EQ(h.server().requestsFor("updatecredit")[0].value(u"credit"), "25");
    EXPECT_TRUE(h.visible("Welcome"));
    EXPECT_FALSE(h.visible("DailyBonus"));
}

TEST_F(Shell, VersionGate) {
    // The app is version 1.0.0: dots removed it reads as 100.
    struct Case {
        QString floor;
        bool passes;
    };
    // With the dots removed 0.9.9 reads as 99 and 2 as 2, both not above 100, so they pass. 1.0.1
    // reads as 101 and blocks, as does 1.a, which is no number. An empty floor sets no limit.
    const Case cases[] = {{"1.0.0", true}, {"0.9.9", true}, {"", true},
                          {"2", true},     {"1.a", false},  {"1.0.1", false}};
    for (const auto& c : cases) {
        h.server().setVersionFloors(c.floor, c.floor);
        startWith(returningUser());
        EXPECT_EQ(h.visible("Versiyon"), !c.passes) << c.floor.toStdString();
        EXPECT_EQ(h.visible("Welcome"), c.passes) << c.floor.toStdString();
        // The clock timer runs behind the update screen too, but the balance timer starts only for
        // a version that passed.
        EXPECT_TRUE(h.app()->ztimer->running());
        EXPECT_EQ(h.app()->updateTimer->running(), c.passes);
    }
    // The update screen's button opens the store page.
    ASSERT_TRUE(h.visible("Versiyon"));
    // Acts on the app as the last case left it, so a refused version has to stay last in the list.
    ASSERT_TRUE(h.tap("guncelle_btn"));
    ASSERT_FALSE(h.openedLinks().isEmpty());
    EXPECT_EQ(h.openedLinks().last().toString(), GeneralSettings::ANDROID_STORE);
}

// A balance of -1 halts the start after registering: adverts and campaigns are not asked for and
// the balance timer stays off. The clock still runs, so the server time goes on being counted.
TEST_F(Shell, BalanceOfMinusOneStopsAtTheSplash) {
    device().balance = -1;
    startWith(returningUser());
    EXPECT_TRUE(h.visible("Welcome"));
    EXPECT_EQ(count("ads"), 0);
    EXPECT_EQ(count("campaigns"), 0);
    EXPECT_FALSE(h.app()->updateTimer->running());
    const qint64 before = User::timeMs();
    h.advance(60000);
    EXPECT_EQ(User::timeMs() - before, 60000) << "sixty ticks are one minute";
}

// The empty field is kept as empty text and is not turned into 0. The start treats it as an
// ordinary balance, not as the -1 that halts it.
TEST_F(Shell, EmptyBalanceReadsAsZeroAndGoesOn) {
    QStringList f = registerFields();
    f[4] = "";
    h.server().answerWith("register", f.join('~'));
    startWith(returningUser());
    EXPECT_EQ(User::CREDIT, "");
    EXPECT_EQ(count("ads"), 1);
    EXPECT_TRUE(h.app()->updateTimer->running());
}

// A cut-off answer is a failed register: nothing is read from it and nothing is posted; fields
// past the thirtieth are not looked at.
TEST_F(Shell, RegisterAnswerFieldCount) {
    struct Case {
        int fields;
        bool registers;
    };
    // Seven fields already contain the balance and the server time, and 29 lack only the last one,
    // yet both are refused as a whole. The 34 have four to spare.
    for (const Case c : {Case{7, false}, Case{29, false}, Case{30, true}, Case{34, true}}) {
        SCOPED_TRACE(c.fields);
        QStringList f = registerFields();
        f[4] = "55";
        f[26] = ""; // a whole answer then posts the offer date
        while (f.size() < c.fields)
            f << "extra";
        // The list has been padded up to the wanted length or is longer, so taking the first
        // fields gives exactly that many.
        h.server().answerWith("register", f.mid(0, c.fields).join('~'));
        const QString stored = "3;" + day(-1);
        startWith(returningUser({{"user_dailyBonus", stored}}));
        EXPECT_EQ(dialogTitle() == "Bağlantı Sağlanamadı", !c.registers);
        // After a refused answer the balance reads 100 and not the 55 that stood in field 4, which
        // shows that the fields were not taken one by one.
        EXPECT_EQ(User::CREDIT, c.registers ? "55" : "100");
        EXPECT_EQ(User::TIME.isValid(), c.registers);
        EXPECT_EQ(h.app()->ztimer->running(), c.registers);
        EXPECT_EQ(count("bannerCountUpdate"), c.registers ? 1 : 0);
        EXPECT_EQ(count("ads"), c.registers ? 1 : 0);
        EXPECT_EQ(count("campaigns"), c.registers ? 1 : 0);
        EXPECT_EQ(h.visible("DailyBonus"), c.registers);
        // A failed register must leave the splash up. After a good one the splash may remain only
        // while the bonus screen is visible.
        EXPECT_TRUE(h.app()->screenWelcome->splashShown() != c.registers ||
                    h.visible("DailyBonus"));
        // The gift was at most shown and never claimed, so the record in the store is still
        // yesterday's.
        EXPECT_EQ(h.storedValue("user_dailyBonus").toString(), stored);
        EXPECT_EQ(Advertisement_db::IOS_REWARDED, c.registers ? f[29] : QString());
        h.server().clearRequests();
    }
}

// The answer r=x stands in place of the field list. It brings the maintenance screen instead of
// the retry dialog, and neither the clock nor the advert request is started.
TEST_F(Shell, MaintenanceAnswerToRegister) {
    h.server().answerWith("register", "r=x");
    startWith(returningUser());
    EXPECT_TRUE(h.visible("Bakim"));
    EXPECT_FALSE(h.visible("Welcome"));
    EXPECT_FALSE(h.app()->ztimer->running());
    EXPECT_EQ(count("ads"), 0);
}

// The first register is cut and the second gets through, so one tap on the dialog's button is
// enough to reach home.
TEST_F(Shell, FailedRegisterOffersRetry) {
    h.server().dropConnection("register");
    startWith(returningUser());
    EXPECT_EQ(dialogTitle(), "Bağlantı Sağlanamadı");
    ASSERT_TRUE(h.tap("yes_btn"));
    ASSERT_TRUE(h.waitForRequests("register", 2));
    ASSERT_TRUE(h.settle());
    EXPECT_TRUE(h.visible("Welcome"));
    EXPECT_FALSE(h.visible("AlertDialog"));
}

TEST_F(Shell, RegisterAnswerWithoutServerTimeIsRetried) {
    h.server().answerWith("register", "0~0~0~0~300~0~yesterday");
    startWith(returningUser());
    EXPECT_EQ(dialogTitle(), "Bağlantı Sağlanamadı");
    EXPECT_FALSE(h.app()->ztimer->running());
}

TEST_F(Shell, RegisterFillsTheHolders) {
    device().commentsGiven = {"4", "17", "90"};
    device().balance = 77;
    startWith(returningUser());
    EXPECT_EQ(h.server().requestsFor("register")[0].value(u"deviceid"), "100")
        << "a device without the id service registers as 100";
    EXPECT_EQ(User::CREDIT, "77");
    // The three ids arrive in the order in which the server holds them, so the second entry reads
    // 17.
    EXPECT_EQ(Falci::comment_read.size(), 3);
    EXPECT_EQ(Falci::entryText(Falci::comment_read[1]), "17");
    EXPECT_EQ(User::TODAY, day());
    EXPECT_TRUE(User::TIME.isValid());
    EXPECT_EQ(h.push().appId, GeneralSettings::PUSH_APP_ID);
    EXPECT_EQ(User::TOKEN, "push-token-1");
    // Field 26 was empty: the offer date is stamped with the running clock and reported once.
    ASSERT_EQ(count("bannerCountUpdate"), 1);
    // The two can be compared exactly because the clock has not ticked since the start stamped the
    // date.
    EXPECT_EQ(h.server().requestsFor("bannerCountUpdate")[0].value(u"time"),
              QString::number(User::timeMs()));
}

// A date the server already holds is taken as it is. Reporting it back would be pointless, so no
// bannerCountUpdate is sent.
TEST_F(Shell, StoredOfferDateIsTakenUnchanged) {
    device().offerDate = "1700000000000";
    startWith(returningUser());
    EXPECT_EQ(Advertisement_db::MY_BANNER_DATE, "1700000000000");
    EXPECT_EQ(count("bannerCountUpdate"), 0);
}

// What counts is that the store has a list of readings, not that the list has entries. Other users
// here have no such key at all.
TEST_F(Shell, StoredEmptyReadingListStillAsksForTheTime) {
    startWith(returningUser({{"user_fal", QJsonArray()}}));
    EXPECT_EQ(count("updatetime"), 1);
}

TEST_F(Shell, BalanceTimerSendsOneRequestAtATime) {
    startWith(returningUser());
    h.server().hold("updateuser", standin::Repeat::Always);
    // The balance timer ticks every 120 seconds: one tick here sends the request that is then
    // held, and the 240 seconds below contain two more.
    h.advance(120000);
    ASSERT_TRUE(h.waitForRequests("updateuser", 1));
    h.advance(240000);
    EXPECT_EQ(count("updateuser"), 1) << "two ticks while the request hangs send nothing";
    // The hold repeats, so it is removed before the held request is let go; otherwise the request
    // of the next tick would be caught as well.
    h.server().clearFaults("updateuser");
    h.server().releaseHeld();
    ASSERT_TRUE(h.settle());
    h.advance(120000);
    EXPECT_TRUE(h.waitForRequests("updateuser", 2));
}

TEST_F(Shell, BalanceAnswerRedrawsHomeOnlyWhenChanged) {
    device().balance = 50;
    startWith(returningUser());
    // Changed on the server only. The app learns of it with the next tick and has to update both
    // the holder and the label on home.
    device().balance = 75;
    h.advance(120000);
    ASSERT_TRUE(h.settle());
    EXPECT_EQ(User::CREDIT, "75");
    EXPECT_EQ(h.app()->screenWelcome->findByName("credit_txt") != nullptr, true);
    auto* label =
        qobject_cast<platform::TextField*>(h.app()->screenWelcome->findByName("credit_txt"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), "75 $");
}

// Once r=x has come, neither three further timer periods nor a return to the app sends another
// balance request, so the count stays at 1.
TEST_F(Shell, MaintenanceAnswerStopsTheBalanceRequests) {
    startWith(returningUser());
    h.server().answerWith("updateuser", "r=x");
    h.advance(120000);
    ASSERT_TRUE(h.settle());
    EXPECT_TRUE(h.visible("Bakim"));
    h.advance(360000);
    emit platform::Lifecycle::instance().activated();
    ASSERT_TRUE(h.settle());
    EXPECT_EQ(count("updateuser"), 1);
}

TEST_F(Shell, AbsenceRule) {
    struct Case {
        qint64 awayMs;
        bool refresh;
    };
    // The limit is 91 seconds: 90.9 leaves the help screen where it was, while exactly 91 goes
    // home and asks for the server time. The balance is asked for once in either case.
    const Case cases[] = {{90900, false}, {91000, true}, {300000, true}};
    for (const auto& c : cases) {
        startWith(returningUser());
        raiseNavigation(h.app(), "HelpStart");
        ASSERT_TRUE(h.visible("Help"));
        // Requests pile up over the start and the earlier cases, so only the growth from here on
        // is compared.
        const int times = count("updatetime");
        const int users = count("updateuser");
        emit platform::Lifecycle::instance().deactivated();
        h.clock().jump(c.awayMs);
        emit platform::Lifecycle::instance().activated();
        ASSERT_TRUE(h.settle());
        EXPECT_EQ(h.visible("Help"), !c.refresh) << c.awayMs;
        EXPECT_EQ(h.visible("Welcome"), c.refresh) << c.awayMs;
        EXPECT_EQ(count("updatetime") - times, c.refresh ? 1 : 0) << c.awayMs;
        EXPECT_EQ(count("updateuser") - users, 1) << c.awayMs;
    }
}

// After a long absence home replaces the maintenance screen, since maintenance may be over. The
// update screen stays, because the app's version is still too old; the balance is asked for all
// the same, but the server time is not.
TEST_F(Shell, AbsenceHidesMaintenanceButNotTheUpdateScreen) {
    h.server().answerWith("register", "r=x");
    startWith(returningUser());
    ASSERT_TRUE(h.visible("Bakim"));
    emit platform::Lifecycle::instance().deactivated();
    h.clock().jump(300000);
    emit platform::Lifecycle::instance().activated();
    ASSERT_TRUE(h.settle());
    EXPECT_FALSE(h.visible("Bakim"));
    EXPECT_TRUE(h.visible("Welcome"));

    h.server().setVersionFloors("9.9.9", "9.9.9");
    startWith(returningUser());
    ASSERT_TRUE(h.visible("Versiyon"));
    const int times = count("updatetime");
    const int users = count("updateuser");
    emit platform::Lifecycle::instance().deactivated();
    h.clock().jump(300000);
    emit platform::Lifecycle::instance().activated();
    ASSERT_TRUE(h.settle());
    EXPECT_TRUE(h.visible("Versiyon"));
    EXPECT_EQ(count("updatetime"), times);
    EXPECT_EQ(count("updateuser"), users + 1);
}

TEST_F(Shell, CampaignCongratulationOnReturn) {
    startWith(returningUser());
    raiseNavigation(h.app(), "HelpStart");
    // Credit waiting in this field is announced on the next return, however short the absence,
    // here five seconds. It is set back to 0 then, so it is not announced twice.
    GeneralSettings::KAMPANYA_CREDIT = 20;
    emit platform::Lifecycle::instance().deactivated();
    h.clock().jump(5000);
    emit platform::Lifecycle::instance().activated();
    ASSERT_TRUE(h.settle());
    EXPECT_EQ(dialogTitle(), "Tebrikler");
    EXPECT_EQ(h.app()->screenAlertDialog->messageField()->text(),
              "Kampanyaya katılarak 20 Kredi kazandınız.");
    EXPECT_TRUE(h.visible("Welcome"));
    EXPECT_FALSE(h.visible("Help"));
    EXPECT_EQ(GeneralSettings::KAMPANYA_CREDIT, 0);
    EXPECT_GE(count("campaigns"), 2);
    EXPECT_EQ(count("updateuser"), 1);
}

TEST_F(Shell, OwnAdvertOncePerServerDay) {
    startWith(returningUser());
    ASSERT_FALSE(Advertisement_db::MY_ADS_IMG.isEmpty());
    EXPECT_FALSE(h.visible("Reklam")) << "never on the first showing of home";
    raiseNavigation(h.app(), "HelpStart");
    // Going back from help is the second showing of home in this run, and that is what brings the
    // advert.
    h.tap("back_btn");
    EXPECT_TRUE(h.visible("Reklam"));
    EXPECT_EQ(h.storedValue("user_reklam").toString(), day());
    // Each turn moves the clock on by 16 ms and also lets network answers in. The advert needs
    // both: its alpha rises with the frames, and its width is known once the picture has arrived.
    ASSERT_TRUE(testing_support::waitUntil([&] {
        h.clock().advance(16);
        auto* p = h.app()->screenReklam->findByName("ads_img");
        return p && p->alpha() == 1 && p->width() > 0;
    }));
    h.shot("own-advert");
    ASSERT_TRUE(h.tap("kapat_btn"));
    EXPECT_FALSE(h.visible("Reklam"));
    raiseNavigation(h.app(), "HelpStart");
    h.tap("back_btn");
    EXPECT_FALSE(h.visible("Reklam"));

    // The next run, the same server day: still not.
    h.restart();
    // Only the day saved in the store can tell this new run that the advert has already been
    // shown.
    ASSERT_TRUE(h.waitStarted());
    raiseNavigation(h.app(), "HelpStart");
    h.tap("back_btn");
    EXPECT_FALSE(h.visible("Reklam"));
}

TEST_F(Shell, OwnAdvertNeverOnReturnFromCampaigns) {
    startWith(returningUser());
    // Home is reached by the same back button as from help, but coming from the campaign screen it
    // shows no advert.
    raiseNavigation(h.app(), "CreditStart");
    ASSERT_TRUE(h.visible("Kampanya"));
    ASSERT_TRUE(h.tap("back_btn"));
    EXPECT_TRUE(h.visible("Welcome"));
    EXPECT_FALSE(h.visible("Reklam"));
}

// Neither a status text nor a bare link has the form of an advert. The image stays empty, and the
// second showing of home then has nothing to put up.
TEST_F(Shell, MalformedAdsAnswerMeansNoAdvert) {
    for (const char* answer : {"r=x", "http://127.0.0.1/x.png"}) {
        h.server().answerWith("ads", answer);
        startWith(returningUser());
        EXPECT_TRUE(Advertisement_db::MY_ADS_IMG.isEmpty()) << answer;
        raiseNavigation(h.app(), "HelpStart");
        h.tap("back_btn");
        EXPECT_FALSE(h.visible("Reklam"));
    }
}

// Offer: more than ten comments given, more than ten countdown credits, an offer text, an offer
// date older than the interval.
struct Offer : Shell {
    // Sets each condition separately and starts the app. Comments given and the offer date live on
    // the server and come with the register answer, while the countdown count comes from the
    // store.
    void prepare(int comments, int countdowns, qint64 ageSeconds) {
        auto& s = h.server().state().settings;
        // The 40 is the credit the offer pays and the 3600 its interval in seconds. Each [n] in
        // the text becomes a line break in the dialog.
        s.offer = {3, 40, 3600, "Sana özel bir teklif![n]Bir reklam izle,[n]40 kredi kazan."};
        QStringList ids;
        for (int i = 0; i < comments; ++i)
            ids << QString::number(i);
        device().commentsGiven = ids;
        device().balance = 100;
        const qint64 now = h.server().now().toMSecsSinceEpoch();
        // The date is kept as text in milliseconds since the epoch, so an age of 4000 seconds is
        // 4,000,000 ms before now.
        device().offerDate = QString::number(now - ageSeconds * 1000);
        startWith(returningUser({{"user_dailyBanner", QString::number(countdowns)}}));
    }
    void openCredits() { raiseNavigation(h.app(), "CreditStart"); }
};

TEST_F(Offer, Conditions) {
    struct Case {
        int comments, countdowns;
        qint64 age;
        bool asked;
    };
    // The three limits must be exceeded, not just met: 11 comments, 11 countdown credits and 3601
    // seconds ask, while 10, 10 or 3600 in any one place does not.
    const Case cases[] = {{11, 11, 3601, true},
                          {10, 11, 3601, false},
                          {11, 10, 3601, false},
                          {11, 11, 3600, false},
                          {11, 11, 99999, true}};
    for (const auto& c : cases) {
        prepare(c.comments, c.countdowns, c.age);
        openCredits();
        EXPECT_EQ(dialogTitle() == "Bir Teklifimiz Var", c.asked)
            << c.comments << " " << c.countdowns << " " << c.age;
        EXPECT_TRUE(h.visible("Kampanya"));
    }
    // Reads the dialog left by the last case, so that case has to be one in which the question is
    // asked.
    EXPECT_EQ(h.app()->screenAlertDialog->messageField()->text(),
              "Sana özel bir teklif!\nBir reklam izle,\n40 kredi kazan.");
}

TEST_F(Offer, NoOfferTextOrCountMeansNoQuestion) {
    prepare(11, 11, 4000);
    // Cleared in the running app after all other conditions have been met, so the missing text
    // alone keeps the question away.
    Advertisement_db::BANNER_MSG.clear();
    openCredits();
    EXPECT_FALSE(h.visible("AlertDialog"));
    prepare(11, 11, 4000);
    Advertisement_db::BANNER_COUNT = 0;
    openCredits();
    EXPECT_FALSE(h.visible("AlertDialog"));
}

TEST_F(Offer, RefusalStampsTheDateAndWaitsTheInterval) {
    prepare(11, 11, 4000);
    openCredits();
    ASSERT_EQ(dialogTitle(), "Bir Teklifimiz Var");
    const int before = count("bannerCountUpdate");
    ASSERT_TRUE(h.tap("no_btn"));
    ASSERT_TRUE(h.waitForRequests("bannerCountUpdate", before + 1));
    EXPECT_EQ(h.server().requestsFor("bannerCountUpdate").last().value(u"time"),
              QString::number(User::timeMs()));
    h.tap("back_btn");
    openCredits();
    EXPECT_FALSE(h.visible("AlertDialog"));
    // One second more than the interval of 3600. The refusal stamped a new date, so the wait
    // counts from the refusal and not from the old date.
    h.advance(3601000);
    h.tap("back_btn");
    openCredits();
    EXPECT_EQ(dialogTitle(), "Bir Teklifimiz Var");
}

// Accepting loads an advert under a waiting overlay, the finished load shows it, and leaving
// through it pays: 100 plus 40 is 140. The app then goes home and reports the 40.
TEST_F(Offer, AcceptanceGrantsOnLeavingThroughTheAdvert) {
    prepare(11, 11, 4000);
    openCredits();
    ASSERT_TRUE(h.tap("yes_btn"));
    EXPECT_EQ(Advertisement_db::BANNER_TKK, 1);
    ASSERT_EQ(h.ads().interstitialsMade.size(), 1);
    auto* ad = h.ads().interstitialsMade[0];
    EXPECT_EQ(ad->unit, Advertisement_db::ANDROID_INTERSITIAL);
    EXPECT_TRUE(h.visible("BannerLoader"));
    ad->finishLoading();
    EXPECT_EQ(ad->shows, 1);
    EXPECT_FALSE(h.visible("BannerLoader"));
    ad->leave();
    EXPECT_EQ(User::CREDIT, "140");
    EXPECT_EQ(dialogTitle(), "Tebrikler");
    EXPECT_EQ(h.app()->screenAlertDialog->messageField()->text(),
              "Teklifimizi kabul ederek sana özel 40 kredi kazandın.");
    EXPECT_TRUE(h.visible("Welcome"));
    EXPECT_FALSE(h.visible("Kampanya"));
    ASSERT_TRUE(h.waitForRequests("bannerPriceUpdate"));
    EXPECT_EQ(h.server().requestsFor("bannerPriceUpdate")[0].value(u"price"), "40");
}

// Closing pays nothing, and unlike a refusal it does not start the interval again, so the next
// visit to the credits screen puts the question once more.
TEST_F(Offer, ClosingTheAdvertWithoutLeavingGrantsNothingAndAsksAgain) {
    prepare(11, 11, 4000);
    openCredits();
    ASSERT_TRUE(h.tap("yes_btn"));
    auto* ad = h.ads().interstitialsMade[0];
    ad->finishLoading();
    ad->close();
    EXPECT_EQ(User::CREDIT, "100");
    EXPECT_EQ(Advertisement_db::BANNER_TKK, 1);
    h.tap("back_btn");
    openCredits();
    EXPECT_EQ(dialogTitle(), "Bir Teklifimiz Var");
}

// A failed load withdraws the acceptance, BANNER_TKK going from 1 back to 0. The overlay has to go
// too, or the user would be left waiting behind it.
TEST_F(Offer, AdvertThatFailsToLoadClearsTheOffer) {
    prepare(11, 11, 4000);
    openCredits();
    ASSERT_TRUE(h.tap("yes_btn"));
    h.ads().interstitialsMade[0]->fail();
    EXPECT_EQ(Advertisement_db::BANNER_TKK, 0);
    EXPECT_EQ(dialogTitle(), "Uyarı");
    EXPECT_EQ(h.app()->screenAlertDialog->messageField()->text(),
              "Görüntülenecek reklam bulunamadı.");
    EXPECT_FALSE(h.visible("BannerLoader"));
}

TEST_F(Offer, AdvertThatNeverReportsClearsTheOfferAsAnErrorWould) {
    prepare(11, 11, 4000);
    openCredits();
    ASSERT_TRUE(h.tap("yes_btn"));
    ASSERT_TRUE(h.visible("BannerLoader"));
    // The advert stays silent, so the overlay's own time limit has to end the wait. Reaching it
    // exactly is enough, and the outcome matches that of a reported error.
    h.advance(BannerLoader::WATCHDOG_MS);
    EXPECT_EQ(Advertisement_db::BANNER_TKK, 0);
    EXPECT_EQ(dialogTitle(), "Uyarı");
    EXPECT_EQ(h.app()->screenAlertDialog->messageField()->text(),
              "Görüntülenecek reklam bulunamadı.");
    EXPECT_FALSE(h.visible("BannerLoader"));
    EXPECT_EQ(User::CREDIT, "100");
}

// Once the overlay has given up, the load it waited for no longer counts, whatever it reports
// and whenever; the next acceptance loads and pays as usual.
struct AbandonedOffer : Offer {
    using Report = void (*)(testing_support::FakeAdvert*, qsizetype load);

    // Accepts the offer, lets the overlay give up and dismisses its message.
    testing_support::FakeAdvert* acceptAndGiveUp() {
        prepare(11, 11, 4000);
        openCredits();
        EXPECT_TRUE(h.tap("yes_btn"));
        // The list may still hold adverts from an earlier round of the same test, so the newest
        // one is taken.
        auto* ad = h.ads().interstitialsMade.last();
        h.advance(BannerLoader::WATCHDOG_MS);
        EXPECT_EQ(dialogTitle(), "Uyarı");
        // The message is closed by the button name that accepted the offer before. By now the
        // offer dialog is gone, so this tap accepts nothing.
        EXPECT_TRUE(h.tap("yes_btn"));
        EXPECT_FALSE(h.visible("AlertDialog"));
        return ad;
    }
    void acceptAgain() {
        h.tap("back_btn");
        openCredits();
        ASSERT_EQ(dialogTitle(), "Bir Teklifimiz Var");
        ASSERT_TRUE(h.tap("yes_btn"));
        ASSERT_TRUE(h.visible("BannerLoader"));
    }
    // The second load reports, its advert shows once, and leaving through it pays once.
    void secondLoadPaysOnce(testing_support::FakeAdvert* ad) {
        // The app asks the same advert object to load again, so load 0 is the one given up on and
        // load 1 the one that may show and pay.
        ASSERT_EQ(ad->loads.size(), 2);
        ad->finishLoading(1);
        EXPECT_EQ(ad->shows, 1);
        EXPECT_FALSE(h.visible("BannerLoader"));
        ad->leave();
        // 100 plus 40, once. Had the abandoned load paid as well, the balance would be 180 and two
        // reports would have been sent.
        EXPECT_EQ(User::CREDIT, "140");
        ASSERT_TRUE(h.settle());
        EXPECT_EQ(count("bannerPriceUpdate"), 1);
    }

    // Lambdas without captures convert to the plain function pointer type, which lets the table be
    // a compile-time constant.
    static constexpr std::pair<const char*, Report> kReports[] = {
        {"loaded", [](testing_support::FakeAdvert* ad, qsizetype n) { ad->finishLoading(n); }},
        {"error", [](testing_support::FakeAdvert* ad, qsizetype n) { ad->fail(n); }},
    };
};

TEST_F(AbandonedOffer, LateLoadShowsNothing) {
    auto* ad = acceptAndGiveUp();
    // Reports the only load so far, after its time was up. It must neither show the advert nor
    // bring a second message.
    ad->finishLoading();
    EXPECT_EQ(ad->shows, 0);
    EXPECT_FALSE(h.visible("AlertDialog")) << "no second message";
    EXPECT_FALSE(h.visible("BannerLoader"));
    EXPECT_TRUE(h.visible("Kampanya"));
    EXPECT_EQ(Advertisement_db::BANNER_TKK, 0);
    EXPECT_EQ(User::CREDIT, "100");
    ASSERT_NO_FATAL_FAILURE(acceptAgain());
    secondLoadPaysOnce(ad);
}

// The load given up on reports only once the user has accepted again: that report is not the
// new load's, which alone decides.
TEST_F(AbandonedOffer, LateReportIsNotTakenForTheNextLoads) {
    for (const auto& [name, report] : kReports) {
        SCOPED_TRACE(name);
        // The count of price reports below has to be exactly 1, so those of the round before are
        // removed.
        h.server().clearRequests();
        auto* ad = acceptAndGiveUp();
        ASSERT_NO_FATAL_FAILURE(acceptAgain());
        report(ad, 0);
        EXPECT_EQ(ad->shows, 0);
        EXPECT_FALSE(h.visible("AlertDialog"));
        EXPECT_TRUE(h.visible("BannerLoader")) << "still waiting for the second load";
        // Still accepted: an error from the old load must not withdraw the new acceptance, as an
        // error from the current load would.
        EXPECT_EQ(Advertisement_db::BANNER_TKK, 1);
        EXPECT_EQ(User::CREDIT, "100");
        secondLoadPaysOnce(ad);
    }
}

} // namespace

namespace {

TEST_F(Shell, PushAuthorisationAskedThenRegistered) {
    startWith(returningUser());
    ASSERT_EQ(h.push().registrations, 1);
    using A = platform::PushService::Authorisation;
    // A refusal by the user is final for this check: it neither registers nor begins to wait for a
    // change.
    h.push().status = A::Denied;
    h.app()->checkAuthorisation();
    EXPECT_EQ(h.push().registrations, 1);

    h.push().status = A::NotDetermined;
    h.push().token = "push-token-2";
    // With no decision yet, the check only starts listening. Registration follows when the signal
    // below brings the answer, and it takes the new token.
    h.app()->checkAuthorisation();
    EXPECT_EQ(h.push().registrations, 1) << "waits for the user's answer";
    h.push().status = A::Authorised;
    emit h.push().authorisationChanged();
    EXPECT_EQ(h.push().registrations, 2);
    EXPECT_EQ(User::TOKEN, "push-token-2");
    emit h.push().authorisationChanged();
    EXPECT_EQ(h.push().registrations, 2) << "stops listening after the first change";
}

TEST_F(Shell, SplitBalanceAnswersNeverReadOutOfRange) {
    startWith(returningUser());
    const QString today = User::TODAY;
    const QString clock = User::CLOCK;
    // The order matters. The first answer sets 120, which the two answers with an empty balance
    // must then keep. The last sets 55, but its unreadable date leaves the day and the clock
    // alone.
    for (const char* answer : {"120", "", ",", "55,not a date"}) {
        h.server().answerWith("updateuser", answer);
        h.app()->updateTimeService();
        ASSERT_TRUE(h.settle());
        const QString balance = QString::fromUtf8(answer).section(',', 0, 0);
        EXPECT_EQ(User::CREDIT, balance.isEmpty() ? "120" : balance) << answer;
        EXPECT_EQ(User::TODAY, today) << answer;
        EXPECT_EQ(User::CLOCK, clock) << answer;
        // The flag marks a balance request under way. Were it left set after an odd answer, later
        // requests would be held back.
        EXPECT_FALSE(h.app()->updateServiceControl);
    }
}

// Whatever the balance request brings back, only a number becomes the balance: the launch's
// request, the timer's and the countdown screen's all keep the shown one otherwise.
TEST_F(Shell, BalanceOnlyFromNumbers) {
    device().balance = 40;
    startWith(returningUser());
    ASSERT_EQ(homeBalance(), "40 $");
    const QString later = h.server().now().addSecs(60).toString("yyyy-MM-dd HH:mm:ss");
    // Some of these begin like a number, and NaN and inf are words that a number parser may
    // accept. None may become the balance.
    const QStringList junk = {"",      " ",     "abc", "<html><body>502 Bad Gateway</body></html>",
                              "12abc", "1.2.3", "NaN", "inf"};
    for (const QString& part : junk) {
        SCOPED_TRACE(part.toStdString());
        // Repeated, because one round sends several balance requests: at activation, at the
        // timer's tick and from the countdown screen.
        h.server().answerWith("updateuser", part + "," + later, standin::Repeat::Always);
        emit platform::Lifecycle::instance().activated(); // the launch's request
        ASSERT_TRUE(h.settle());
        h.advance(120000); // the timer's
        ASSERT_TRUE(h.waitForRequests("updateuser", 2));
        EXPECT_EQ(User::CREDIT, "40");
        EXPECT_EQ(homeBalance(), "40 $");
        EXPECT_EQ(User::CLOCK, later.section(' ', 1)) << "the server time is still taken";

        raiseNavigation(h.app(), "CreditStart");
        raiseNavigation(h.app(), "BannerStart"); // the countdown's
        ASSERT_TRUE(h.settle());
        ASSERT_TRUE(h.visible("Banner"));
        auto* label =
            qobject_cast<platform::TextField*>(h.app()->screenBanner->findByName("credit_txt"));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text(), "40 $");
        h.app()->showOtherAdvertising();
        raiseNavigation(h.app(), "BannerClose");
        raiseNavigation(h.app(), "KampanyaClose");
        ASSERT_TRUE(h.visible("Welcome"));
        h.server().clearFaults("updateuser");
        h.server().clearRequests();
    }
    // A local grant still counts from the kept balance.
    raiseNavigation(h.app(), "CreditStart");
    raiseNavigation(h.app(), "RateStart");
    // 40 plus the 30 for rating. Had a piece of junk been stored as the balance, this sum would
    // show it.
    EXPECT_EQ(User::CREDIT, "70");
    ASSERT_TRUE(h.settle()); // the grant's report answered

    // A number does replace it, blanks around it or not.
    h.server().answerWith("updateuser", " 85 ," + later);
    h.app()->updateTimeService();
    ASSERT_TRUE(h.settle());
    EXPECT_EQ(User::CREDIT, "85");
}

// A balance answer the server wrote before it knew of a local grant or charge, arriving after
// it: the change stays, and the balance asked for next is the server's.
struct LateBalance : Shell {
    // Looks through the app's direct children for the named layer. A missing layer or label gives
    // empty text, so the comparison fails and names the case.
    QString bandOf(const QString& layer) {
        for (auto* child : h.app()->children()) {
            auto* screen = qobject_cast<platform::Sprite*>(child);
            if (screen && child->name() == layer) {
                auto* label = screen->find<platform::TextField>("credit_txt");
                return label ? label->text() : QString();
            }
        }
        return QString();
    }
    // Gives null when no advert was made, so that a case can assert on it before using it.
    testing_support::FakeAdvert* lastAdvert(const QList<testing_support::FakeAdvert*>& made) {
        return made.isEmpty() ? nullptr : made.last();
    }
    // Frames pass, with answers in between, until the condition holds.
    bool framesUntil(const std::function<bool()>& done) {
        // Every turn moves the clock by one frame before testing the condition, so animations go
        // on while answers arrive.
        return testing_support::waitUntil([&] {
            h.clock().advance(platform::Stage::FRAME_MS);
            return done();
        });
    }
    bool shown(const char* name) { return testing_support::findVisible(h.stage(), name); }
    // Answers are let in until no more than this many of the app's requests are open.
    bool openRequestsDownTo(int open) {
        // Lets a test go on while one answer is deliberately kept back: the count cannot fall
        // below 1 then, so waiting for none would fail.
        return testing_support::waitUntil([&] { return AppHarness::openRequests() <= open; });
    }
    // Later answers are taken as always; then the next case.
    void laterTickTakesTheServersBalance() {
        // No case leads to 1234, so this value can only have come from the server. It shows that
        // the guard against late answers does not outlast the change it was set up for.
        device().balance = 1234;
        h.advance(120000);
        ASSERT_TRUE(h.settle());
        EXPECT_EQ(User::CREDIT, "1234");
        h.server().clearAllFaults();
        h.server().clearRequests();
    }
    // Up to the use button of the first campaign's page.
    void openCampaign() {
        raiseNavigation(h.app(), "CreditStart");
        ASSERT_TRUE(h.settle());
        ASSERT_TRUE(h.tap(KampanyaListClip::hitName(0)));
        // The button is not there as soon as the page opens, so frames have to pass until it can
        // be tapped.
        ASSERT_TRUE(framesUntil([&] { return shown("indir_mc"); }));
    }
    // What the reading-kind menu and the card grid write for a paid daily reading of 10.
    static void choosePaidDaily() {
        // Writes the static selection directly, so that raising CardSelectSuccess sends a reading
        // without walking through the menus. The cost of 10 is what the reading cases expect to be
        // charged.
        Card::card_Back_Background = 1;
        Card::selectionAcilim = "Günlük";
        Card::selectionCredit = 10;
        Card::selectionCard = {40};
        Card::selectionCardNumber = 1;
    }
};

// In most cases the server writes 300 into a balance answer that is kept back, the app then makes
// and reports its change, and only afterwards does the old answer arrive. It must not undo the
// change. Where the server makes the change, a second variant turns the order round, and the
// balance that already contains the change arrives first.
TEST_F(LateBalance, AnswerWrittenBeforeALocalChangeKeepsIt) {
    // The manufacturer is a process-wide setting that the rewarded video case changes. The guard
    // puts it back however the test ends, an ASSERT that returns early included.
    const auto plainDesktop = qScopeGuard([] { platform::Device::setManufacturer(QString()); });
    struct Case {
        const char* what;
        // Added to a starting balance of 300. A charge is negative, so the reading ends at 290.
        double change;
        QString report; // the request by which the server learns of it, or makes it
        QJsonObject store;
        std::function<void()> before; // before start-up
        std::function<void()> ready;  // up to the moment of the change
        std::function<void()> act;    // the grant or charge
        QString band;                 // the layer whose head band shows the balance after it
        // A change the server makes as its request comes, answered only after the balance
        // request that left meanwhile.
        bool answeredLast = false;
    };
    const QList<Case> cases = {
        {"day's gift",
         5,
         "updatecredit",
         {{"user_dailyBonus", "1;" + day(-1)}},
         {},
         [&] { ASSERT_TRUE(h.visible("DailyBonus")); },
         [&] {
             ASSERT_TRUE(h.tap("bonus_btn"));
             h.advance(1000);
         },
         "Welcome"},
        {"countdown credit",
         1,
         "updatereklam",
         {},
         {},
         [&] {
             raiseNavigation(h.app(), "CreditStart");
             raiseNavigation(h.app(), "BannerStart");
             auto* ad = lastAdvert(h.ads().interstitialsMade);
             ASSERT_NE(ad, nullptr);
             ad->finishLoading();
             ad->close();
             ASSERT_TRUE(h.settle());
             // The button that pays comes only at the end of the countdown that follows the
             // advert; eleven seconds take the test past it.
             h.advance(11000);
             ASSERT_TRUE(shown("banner_btn"));
         },
         [&] { ASSERT_TRUE(h.tap("banner_btn")); },
         "Kampanya"},
        {"rating credit",
         30,
         "updatepuanlama",
         {},
         {},
         [&] { raiseNavigation(h.app(), "CreditStart"); },
         [&] { raiseNavigation(h.app(), "RateStart"); },
         "Welcome"},
        {"rewarded video",
         1,
         "rewardedreklam",
         {},
         [] { platform::Device::setManufacturer("Android Linux"); },
         [&] {
             raiseNavigation(h.app(), "CreditStart");
             auto* ad = lastAdvert(h.ads().rewardedMade);
             ASSERT_NE(ad, nullptr);
             // The video has to be loaded before RewardedStart, which otherwise would have nothing
             // to show.
             ad->finishLoading();
             raiseNavigation(h.app(), "RewardedStart");
             ASSERT_EQ(ad->shows, 1);
         },
         [&] { h.ads().rewardedMade.last()->rewardWith(1); },
         "Kampanya"},
        {"offer",
         40,
         "bannerPriceUpdate",
         {{"user_dailyBanner", "11"}},
         [&] {
             // Meets the same conditions as the offer tests: eleven comments, eleven countdown
             // credits from the store and a date 4000 seconds old against an interval of 3600.
             h.server().state().settings.offer = {3, 40, 3600, "Bir reklam izle, 40 kredi kazan."};
             QStringList ids;
             for (int i = 0; i < 11; ++i)
                 ids << QString::number(i);
             device().commentsGiven = ids;
             device().offerDate =
                 QString::number(h.server().now().toMSecsSinceEpoch() - 4000 * 1000);
         },
         [&] {
             raiseNavigation(h.app(), "CreditStart");
             ASSERT_EQ(dialogTitle(), "Bir Teklifimiz Var");
             ASSERT_TRUE(h.tap("yes_btn"));
             auto* ad = lastAdvert(h.ads().interstitialsMade);
             ASSERT_NE(ad, nullptr);
             ad->finishLoading();
         },
         [&] { h.ads().interstitialsMade.last()->leave(); },
         "Welcome"},
        {"campaign",
         10,
         "usecampaign",
         {},
         {},
         [&] { openCampaign(); },
         [&] { ASSERT_TRUE(h.tap("indir_mc")); },
         "Welcome"},
        {"campaign, answered after the balance",
         10,
         "usecampaign",
         {},
         {},
         [&] { openCampaign(); },
         [&] { ASSERT_TRUE(h.tap("indir_mc")); },
         "Welcome",
         true},
        {"reading",
         -10,
         "falgonder",
         {},
         {},
         [&] { choosePaidDaily(); },
         [&] { raiseNavigation(h.app(), "CardSelectSuccess"); },
         ""},
        {"reading, answered after the balance",
         -10,
         "falgonder",
         {},
         {},
         [&] { choosePaidDaily(); },
         [&] { raiseNavigation(h.app(), "CardSelectSuccess"); },
         "",
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        platform::Device::setManufacturer(QString());
        h.server().resetState();
        // Earlier rounds have moved the device clock on, so the server's clock is brought level
        // with it before the start. The bonus record of the first case was written for that date.
        h.server().setNow(h.clock().deviceNow());
        device().balance = 300;
        // Calling an empty std::function throws, so the cases that need no preparation are passed
        // over.
        if (c.before)
            c.before();
        ASSERT_NO_FATAL_FAILURE(startWith(returningUser(c.store)));
        ASSERT_NO_FATAL_FAILURE(c.ready());
        ASSERT_TRUE(h.settle());

        const QString changed = FormatUtil::numberText(300 + c.change);
        if (c.answeredLast) {
            h.server().holdAnswer(c.report);
            ASSERT_NO_FATAL_FAILURE(c.act());
            // Waits until the server has made the change, while its answer is held. Only then may
            // the balance request leave, so that it brings the new balance.
            ASSERT_TRUE(
                testing_support::waitUntil([&] { return device().balance == 300 + c.change; }));
        }
        // The tick's balance request: the server answers it at once, the answer comes late.
        h.server().holdAnswer("updateuser");
        // Also the index of the tick's request in the log, which is how its answer is found again
        // further down.
        const int asked = count("updateuser");
        h.advance(120000);
        ASSERT_TRUE(h.waitForRequests("updateuser", asked + 1));
        if (c.answeredLast) {
            // The balance with the change, before the app has made it.
            ASSERT_EQ(h.server().releaseHeld("updateuser"), 1);
            // One request stays open, the held report. Everything else, the balance answer
            // included, has reached the app by now.
            ASSERT_TRUE(openRequestsDownTo(1));
            // The server said 310 for a campaign, but its own answer is still outstanding. Taking
            // 310 now and adding the 10 when that answer comes would give 320.
            EXPECT_EQ(User::CREDIT, "300");
            ASSERT_EQ(h.server().releaseHeld(c.report), 1);
        } else {
            ASSERT_NO_FATAL_FAILURE(c.act());
        }
        ASSERT_TRUE(testing_support::waitUntil([&] {
            const auto reports = h.server().requestsFor(c.report);
            return User::CREDIT == changed && !reports.isEmpty() &&
                   reports.last().outcome == standin::Outcome::Answered;
        })) << User::CREDIT.toStdString();
        if (!c.answeredLast) {
            ASSERT_EQ(h.server().releaseHeld("updateuser"), 1);
        }
        ASSERT_TRUE(h.settle());
        // Checks the set-up itself: the late answer really carried the balance from before the
        // change, or, in the turned case, the one with it.
        EXPECT_EQ(h.server().requestsFor("updateuser")[asked].answer.section(',', 0, 0),
                  c.answeredLast ? changed : "300");
        EXPECT_EQ(User::CREDIT, changed);
        if (!c.band.isEmpty()) {
            EXPECT_EQ(bandOf(c.band), changed + " $");
        }
        // The answer that was not taken is made up for at once.
        const auto asks = h.server().requestsFor("updateuser");
        // The tick's request and one more sent at once in its place. The second brings the balance
        // with the change, so app and server agree again.
        ASSERT_EQ(asks.size(), asked + 2);
        EXPECT_EQ(asks.last().answer.section(',', 0, 0), changed);

        ASSERT_NO_FATAL_FAILURE(laterTickTakesTheServersBalance());
    }
}

// Whichever way a campaign's or a reading's request ends, and wherever the user has gone by
// then, the balance is taken from the server again afterwards.
TEST_F(LateBalance, BalanceTakenAgainHoweverTheServersChangeEnds) {
    using standin::FaultKind;
    using standin::Repeat;
    struct Case {
        const char* what;
        bool campaign; // else a paid daily reading
        std::function<void(const QString& request)> fault;
        std::function<void(const QString& request)> meanwhile; // once the server has it
    };
    // The server acts and then cuts the connection, so the app hears of a failure although the
    // balance has changed. Only a fresh balance from the server can settle it.
    const auto cutAfterActing = [&](const QString& r) {
        h.server().dropConnection(r, Repeat::Once, FaultKind::DropAfterRead);
    };
    const auto answer = [&](const QString& text) {
        // The text is captured by value, because the parameter is gone by the time the returned
        // lambda runs.
        return [&, text](const QString& r) { h.server().answerWith(r, text); };
    };
    const QList<Case> cases = {
        {"campaign, maintenance", true, answer("r=x"), {}},
        {"campaign, refused", true, answer("r=u"), {}},
        {"campaign, cut after the server added it", true, cutAfterActing, {}},
        {"campaign, its page left for a long absence before the answer", true,
         [&](const QString& r) { h.server().holdAnswer(r); },
         [&](const QString& r) {
             // The absence of 300 seconds closes the campaign page and asks for the balance while
             // the campaign's answer is still held. That answer is then let go, with its page no
             // longer shown.
             const int asked = count("updateuser");
             emit platform::Lifecycle::instance().deactivated();
             h.clock().jump(300000);
             emit platform::Lifecycle::instance().activated();
             ASSERT_TRUE(h.waitForRequests("updateuser", asked + 1));
             ASSERT_FALSE(h.visible("KampanyaRead"));
             ASSERT_EQ(h.server().releaseHeld(r), 1);
         }},
        {"reading, maintenance", false, answer("r=x"), {}},
        {"reading, not registered", false, answer(""), {}},
        {"reading, cut after the server took the cost", false, cutAfterActing, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        h.server().resetState();
        h.server().setNow(h.clock().deviceNow());
        device().balance = 300;
        ASSERT_NO_FATAL_FAILURE(startWith(returningUser()));
        const QString request = c.campaign ? "usecampaign" : "falgonder";
        if (c.campaign) {
            ASSERT_NO_FATAL_FAILURE(openCampaign());
        } else {
            choosePaidDaily();
        }
        // Set before the tap or navigation below, since that sends the request the fault is meant
        // for.
        c.fault(request);
        if (c.campaign) {
            ASSERT_TRUE(h.tap("indir_mc"));
        } else {
            raiseNavigation(h.app(), "CardSelectSuccess");
        }
        ASSERT_TRUE(h.waitForRequests(request));
        if (c.meanwhile) {
            ASSERT_NO_FATAL_FAILURE(c.meanwhile(request));
        }
        ASSERT_TRUE(h.settle());
        // The point of every case: if the end of a request went unnoticed, the app would go on
        // distrusting balance answers and never take the 1234.
        ASSERT_NO_FATAL_FAILURE(laterTickTakesTheServersBalance());
    }
}

// Until the gift's report is answered the server may not hold it, so a balance asked for in
// between is not taken either. A failed report leaves the gift to the next regular request.
TEST_F(LateBalance, AnswerWrittenBeforeTheGiftsReportKeepsIt) {
    struct Case {
        bool reportFails;
        QString thenAsked; // the balance the next request brings; empty: none asked at once
    };
    // With the report accepted, the balance is asked for again at once and is 305. With the report
    // failed, nothing is asked until the next tick.
    for (const Case& c : {Case{false, "305"}, Case{true, ""}}) {
        SCOPED_TRACE(c.reportFails);
        device().balance = 300;
        startWith(returningUser({{"user_dailyBonus", "1;" + day(-1)}}));
        ASSERT_TRUE(h.tap("bonus_btn"));
        ASSERT_EQ(User::CREDIT, "305");

        // Back to the app before the report has gone.
        h.server().holdAnswer("updateuser");
        const int asked = count("updateuser");
        // No time passes between the signals, so this is no long absence: the app only asks for
        // the balance.
        emit platform::Lifecycle::instance().deactivated();
        emit platform::Lifecycle::instance().activated();
        ASSERT_TRUE(h.waitForRequests("updateuser", asked + 1));
        ASSERT_EQ(h.server().releaseHeld("updateuser"), 1);
        ASSERT_TRUE(h.settle());
        // The report leaves a second after the claim, so the server still says 300, while the app
        // must keep its 305.
        EXPECT_EQ(h.server().requestsFor("updateuser").last().answer.section(',', 0, 0), "300");
        EXPECT_EQ(User::CREDIT, "305");

        if (c.reportFails)
            h.server().failWith500("updatecredit");
        h.advance(1000);
        ASSERT_TRUE(h.settle());
        ASSERT_EQ(count("updatecredit"), 1);
        EXPECT_EQ(User::CREDIT, "305");
        EXPECT_EQ(homeBalance(), "305 $");
        const auto asks = h.server().requestsFor("updateuser");
        ASSERT_EQ(asks.size(), asked + (c.thenAsked.isEmpty() ? 1 : 2));
        if (!c.thenAsked.isEmpty()) {
            EXPECT_EQ(asks.last().answer.section(',', 0, 0), c.thenAsked);
        }

        h.advance(120000);
        ASSERT_TRUE(h.settle());
        // After a failed report the server never got the 5, so the regular tick takes the balance
        // from 305 back to 300.
        EXPECT_EQ(User::CREDIT, c.reportFails ? "300" : "305") << "the server's balance";
        h.server().clearAllFaults();
        h.server().clearRequests();
    }
}

// The balance a reading asks for before it is sent is no news when it left while a grant's
// report was on its way: the cost is tested against the balance with the grant.
TEST_F(LateBalance, ReadingCostTestedAgainstTheGrantItsBalanceCouldNotHaveSeen) {
    platform::Device::setManufacturer("Android Linux");
    const auto plainDesktop = qScopeGuard([] { platform::Device::setManufacturer(QString()); });
    // One short of the reading's cost of 10. The reward of 1 makes it exactly enough, so the
    // outcome depends on which balance the cost is tested against.
    device().balance = 9;
    startWith(returningUser());
    auto* ad = lastAdvert(h.ads().rewardedMade);
    ASSERT_NE(ad, nullptr);
    ad->finishLoading();
    raiseNavigation(h.app(), "RewardedStart");
    // Unlike holdAnswer, which lets the server act and delays only its answer, this keeps the
    // grant from being booked. That is why getcredit below still answers 9.
    h.server().hold("rewardedreklam");
    ad->rewardWith(1);
    ASSERT_EQ(User::CREDIT, "10");

    h.server().hold("falgonder");
    choosePaidDaily();
    raiseNavigation(h.app(), "CardSelectSuccess");
    ASSERT_TRUE(h.waitForRequests("falgonder"));
    EXPECT_EQ(h.server().requestsFor("getcredit").last().answer, "9");
    // Testing the cost against the 9 would bring this message. The reading goes out because the
    // app counts with its own 10.
    EXPECT_NE(dialogTitle(), "Kredin Yetersiz");

    // Released first, so that the server books the reward, 9 to 10, before the reading takes 10
    // and leaves 0 on both sides.
    EXPECT_EQ(h.server().releaseHeld("rewardedreklam"), 1);
    EXPECT_EQ(h.server().releaseHeld("falgonder"), 1);
    ASSERT_TRUE(h.settle());
    EXPECT_EQ(h.app()->screenCardSend->resultMark()->currentFrame(), 1);
    EXPECT_EQ(User::CREDIT, "0");
    EXPECT_EQ(device().balance, 0);
}

} // namespace

namespace {

// Start-up under a slow or failing register request, and the day's gift when its screen is
// taken away.
struct Registration : Shell {
    bool splash() { return h.app()->screenWelcome->splashShown(); }
    // Waits only until the register request has reached the server, not until the start is over.
    // With that answer held or failing, the start would not finish as usual.
    void beginWith(QJsonObject store) {
        h.writeStore(store);
        h.start();
        ASSERT_TRUE(h.waitForRequests("register"));
    }
};

// A balance answer that overtakes the register answer updates the holder but must not open home.
// Only registration decides that, and with -1 it decides against it.
TEST_F(Registration, HomeNeverShowsBeforeTheRegisterAnswer) {
    struct Case {
        double balance; // what the server holds
        bool runs;      // registration leads past the splash
    };
    for (const Case c : {Case{60, true}, Case{-1, false}}) {
        SCOPED_TRACE(c.balance);
        device().balance = c.balance;
        h.server().hold("register");
        beginWith(returningUser());
        // The window's first activation asks for the balance; its answer comes first.
        emit platform::Lifecycle::instance().activated();
        ASSERT_TRUE(h.waitForRequests("updateuser"));
        ASSERT_TRUE(testing_support::waitUntil([&] {
            return h.server().requestsFor("updateuser")[0].outcome == standin::Outcome::Answered;
        }));
        // The server having answered does not mean that the app has read the answer. The flag
        // falls once it has, and only then can the balance be compared.
        ASSERT_TRUE(testing_support::waitUntil([&] { return !h.app()->updateServiceControl; }));
        EXPECT_EQ(User::CREDIT, FormatUtil::numberText(c.balance));
        EXPECT_TRUE(h.visible("Welcome"));
        EXPECT_TRUE(splash());
        // Home's buttons lie under the splash. The results of the taps are ignored on purpose;
        // what counts is that neither screen opens.
        h.tap("fal_btn");
        h.tap("bedava_btn");
        EXPECT_FALSE(h.visible("FalciSec"));
        EXPECT_FALSE(h.visible("Kampanya"));

        h.server().releaseHeld();
        ASSERT_TRUE(h.settle());
        EXPECT_EQ(splash(), !c.runs);
        EXPECT_EQ(count("ads"), c.runs ? 1 : 0);

        // After a start that stopped at the splash, a new balance still does not reveal home.
        device().balance = 80;
        h.advance(1000);
        emit platform::Lifecycle::instance().activated();
        ASSERT_TRUE(h.settle());
        EXPECT_EQ(User::CREDIT, "80");
        // A balance of 80 would have let a new start through, but this one was already stopped by
        // -1 and needs a register to go on.
        EXPECT_EQ(splash(), !c.runs);
        if (c.runs) {
            EXPECT_EQ(homeBalance(), "80 $");
        }
        h.server().clearRequests();
    }
}

TEST_F(Registration, LongAbsenceKeepsTheRetryDialog) {
    h.server().failWith500("register");
    beginWith(returningUser());
    ASSERT_TRUE(h.settle());
    ASSERT_EQ(dialogTitle(), "Bağlantı Sağlanamadı");
    // A long absence normally goes home and asks for the time. Without a registration it may only
    // ask for the balance: the dialog is the sole way to send register again and has to stay.
    awayFor(300000);
    EXPECT_EQ(dialogTitle(), "Bağlantı Sağlanamadı");
    EXPECT_TRUE(splash());
    EXPECT_EQ(count("updateuser"), 1);
    EXPECT_EQ(count("updatetime"), 0);
    EXPECT_EQ(count("register"), 1);

    ASSERT_TRUE(h.tap("yes_btn"));
    ASSERT_TRUE(h.waitForRequests("register", 2));
    ASSERT_TRUE(h.settle());
    EXPECT_FALSE(splash());
    EXPECT_TRUE(h.visible("Welcome"));
    EXPECT_TRUE(h.app()->ztimer->running());
    EXPECT_TRUE(h.app()->updateTimer->running());
    EXPECT_EQ(count("ads"), 1);
}

TEST_F(Registration, LongAbsenceWhileTheRegisterAnswerIsLate) {
    h.server().hold("register");
    beginWith(returningUser());
    // Written out instead of using awayFor, because that helper settles at its end, and here the
    // register answer is still being held.
    emit platform::Lifecycle::instance().deactivated();
    h.clock().jump(300000);
    emit platform::Lifecycle::instance().activated();
    ASSERT_TRUE(h.waitForRequests("updateuser"));
    ASSERT_TRUE(testing_support::waitUntil([&] { return !h.app()->updateServiceControl; }));
    EXPECT_TRUE(splash());
    EXPECT_FALSE(h.visible("AlertDialog"));
    h.server().releaseHeld();
    ASSERT_TRUE(h.settle());
    EXPECT_FALSE(splash());
    EXPECT_TRUE(h.visible("Welcome"));
    // The absence did not send a second register. The first one's late answer finishes the start
    // as if the user had never left.
    EXPECT_EQ(count("register"), 1);
}

// The new day count reaches the store with the claim, so a gift that was never claimed is
// offered again: on return from a long absence, or on the next start.
TEST_F(Registration, GiftTakenAwayUnclaimedStaysDue) {
    const QString stored = "3;" + day(-1);
    device().balance = 40;
    startWith(returningUser({{"user_dailyBonus", stored}}));
    ASSERT_TRUE(h.visible("DailyBonus"));
    // Five minutes are well over the limit of 91 seconds, so the return refreshes the app and
    // comes upon the same unclaimed gift.
    awayFor(300000);
    EXPECT_TRUE(h.visible("DailyBonus")) << "shown again on return";
    EXPECT_FALSE(h.visible("Welcome"));
    EXPECT_EQ(h.storedValue("user_dailyBonus").toString(), stored);
    ASSERT_TRUE(h.tap("bonus_btn"));
    // The fourth day's gift is 15, so 40 becomes 55. Showing the screen twice must not pay twice,
    // which the single report below confirms.
    EXPECT_EQ(User::CREDIT, "55");
    h.advance(1000);
    EXPECT_EQ(h.storedValue("user_dailyBonus").toString(), "4;" + day());
    EXPECT_TRUE(h.visible("Welcome"));
    ASSERT_EQ(count("updatecredit"), 1);
    EXPECT_EQ(h.server().requestsFor("updatecredit")[0].value(u"credit"), "15");

    // Claimed: a later absence brings home, and the next start the same day offers nothing.
    awayFor(300000);
    EXPECT_TRUE(h.visible("Welcome"));
    EXPECT_FALSE(h.visible("DailyBonus"));
    h.restart();
    ASSERT_TRUE(h.waitStarted());
    EXPECT_FALSE(h.visible("DailyBonus"));
    EXPECT_EQ(count("updatecredit"), 1);
}

// The absence falls into the second between the claim and its report. The return must neither
// offer the gift again nor lose the report: 40 plus 15 is paid once.
TEST_F(Registration, AbsenceRightAfterTheClaimGrantsOnce) {
    device().balance = 40;
    startWith(returningUser({{"user_dailyBonus", "3;" + day(-1)}}));
    ASSERT_TRUE(h.tap("bonus_btn"));
    awayFor(300000);
    EXPECT_FALSE(h.visible("DailyBonus")) << "the claim is made; its report follows";
    h.advance(2000);
    EXPECT_EQ(User::CREDIT, "55");
    EXPECT_EQ(count("updatecredit"), 1);
    EXPECT_EQ(h.storedValue("user_dailyBonus").toString(), "4;" + day());
}

// In each case the gift is due but not claimed: the screen never comes up, or the run ends on it.
// The store must keep yesterday's 3, because writing today's date too early would lose the gift.
TEST_F(Registration, GiftNotShownIsOfferedOnTheNextStart) {
    struct Case {
        const char* why;
        std::function<void()> prepare;
        QString screen;
    };
    const QList<Case> cases = {
        {"update gate", [&] { h.server().setVersionFloors("9.9.9", "9.9.9"); }, "Versiyon"},
        {"stopped at the splash", [&] { device().balance = -1; }, "Welcome"},
        {"killed on the bonus screen", [] {}, "DailyBonus"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const QString stored = "3;" + day(-1);
        c.prepare();
        startWith(returningUser({{"user_dailyBonus", stored}}));
        EXPECT_TRUE(h.visible(c.screen));
        EXPECT_EQ(h.storedValue("user_dailyBonus").toString(), stored);

        // Takes away whatever stopped the first run, both the version floor and the balance of -1,
        // so that the restart can reach the bonus screen.
        h.server().setVersionFloors("", "");
        device().balance = 40;
        ASSERT_NO_FATAL_FAILURE(restartAndClaimTheFourthDay());
        EXPECT_EQ(User::CREDIT, "55");
        h.server().clearRequests();
    }
}

// The profile's choices and its code reach the store together: a disk that fills up during
// the save leaves neither, never the choices alone.
TEST_F(Shell, ProfileChoicesAndCodeInOneWrite) {
    // A store without a profile, so the app opens on the profile form. Today's bonus is already
    // recorded and does not get in the way.
    startWith(QJsonObject{{"user_dailyBonus", "2;" + day()}});
    ASSERT_TRUE(h.visible("Profile"));
    const QString path = h.storeDir() + "/com.zelmora.selvira.json";
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Built from the store as it is now, with only the choices added. Its compact size is
    // therefore exactly what a write without the code would need.
    QJsonObject partial = QJsonDocument::fromJson(f.readAll()).object();
    f.close();
    partial.insert("user_profile", "0;0;0;0");
    // Room for the choices alone, not for the choices and the code.
    const auto room = rlim_t(QJsonDocument(partial).toJson(QJsonDocument::Compact).size());
    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    // Exceeding the file size limit raises this signal, which by default ends the process.
    // Ignored, it lets the write fail with an error, as on a full disk.
    signal(SIGXFSZ, SIG_IGN);
    rlimit tight = old;
    // Only the soft limit is lowered. The hard limit stays, so the old value can be put back
    // without special rights.
    tight.rlim_cur = room;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &tight), 0);
    // The result is kept and checked only after the limit has been restored. An ASSERT here would
    // return with the limit still on and disturb later writes of the whole test process.
    const bool tapped = h.tap("profilSave_btn");
    setrlimit(RLIMIT_FSIZE, &old);
    ASSERT_TRUE(tapped);
    // The failed save does not hold the user on the form; the loss shows only at the next start.
    EXPECT_TRUE(h.visible("Welcome"));
    EXPECT_FALSE(h.storedValue("user_profile").isString());
    EXPECT_FALSE(h.storedValue("user_sendProfile").isString());

    h.restart();
    ASSERT_TRUE(h.waitStarted());
    EXPECT_TRUE(h.visible("Profile")) << "nothing was saved, so the form comes again";
    // The failed write must leave the earlier file intact, and not cut short or emptied.
    EXPECT_EQ(h.storedValue("user_dailyBonus").toString(), "2;" + day()) << "the store is whole";
}

// Choices stored without their code (an older app killed between two writes): the code is
// made again from them and stored, and the form is not forced.
TEST_F(Shell, ProfileCodeMadeAgainFromTheStoredChoices) {
    struct Case {
        QJsonObject store;
        QString code;
    };
    // The code is missing, empty or not a string. Choices count from 0 and the first picks the
    // letter: 0 gives G, 2 gives O and 5 gives Y. A second choice of 1 becomes 2 and a fourth of 2
    // becomes 3, but a third of 4 also becomes 3, so the digits are not simply the choice plus
    // one.
    const QList<Case> cases = {
        {{{"user_profile", "2;1;0;0"}}, "O211"},
        {{{"user_profile", "0;0;0;0"}, {"user_sendProfile", ""}}, "G111"},
        {{{"user_profile", "5;4;4;2"}, {"user_sendProfile", 7}}, "Y533"},
    };
    for (const auto& c : cases) {
        QJsonObject store = c.store;
        // Today's bonus is marked as seen, or the bonus screen would come up in place of home.
        store.insert("user_dailyBonus", "2;" + day());
        startWith(store);
        EXPECT_EQ(Profile_db::sendProfile, c.code);
        EXPECT_EQ(h.storedValue("user_sendProfile").toString(), c.code);
        // Only the code is written again; the choices it was made from stay as they were stored.
        EXPECT_EQ(h.storedValue("user_profile"), c.store.value("user_profile"));
        EXPECT_TRUE(h.visible("Welcome"));
        EXPECT_FALSE(h.visible("Profile"));
    }
}

} // namespace
