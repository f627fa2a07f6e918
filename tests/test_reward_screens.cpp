// The reward screens driven through the whole app: the daily gift, the free-credit countdown
// and its click-advert notice, the server's own advert, the advert waiting overlay and the
// share screen.
#include "component/ScrollList/ScrollList.h"
#include "data/Advertisement_db.h"
#include "events/NavigationEvent.h"
#include "platform/Device.h"
#include "screens/Banner.h"
#include "screens/BannerClick.h"
#include "screens/BannerLoader.h"
#include "screens/DailyBonus.h"
#include "screens/DailyBonusList.h"
#include "screens/Reklam.h"
#include "screens/Share.h"
#include "screens/list/KampanyaListClip.h"
#include "support/AppHarness.h"
#include "user/User.h"

#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

using testing_support::AppHarness;
using testing_support::findVisible;
using testing_support::waitUntil;

// The suffix for a size of 640 by 1136 is "s640_1136". Test names may hold only letters, digits
// and underscores, so the width and height are cut to whole numbers before they are joined. Two
// sizes of one suite must still differ after that cut, because the names have to be unique.
std::string sizeName(const ::testing::TestParamInfo<QSizeF>& info) {
    return "s" + std::to_string(int(info.param.width())) + "_" +
           std::to_string(int(info.param.height()));
}

// The device id is "100" (no id service), so a test can prepare the server's record of it.
// The server's clock stands still at the test clock's start, 2027-01-01 12:00:00.
struct RewardScreens : ::testing::Test {
    // The harness gets its screen size at construction, so a fixture for another size hands it
    // over here and cannot change it in SetUp.
    explicit RewardScreens(QSizeF screen = QSizeF(640, 1136)) : h(screen) {}
    AppHarness h;
    // Runs before a test starts the app. A fixture that overrides SetUp has to call this one, or
    // the app would not be known to the server as device "100".
    void SetUp() override { platform::DeviceIdService::setSupported(false); }

    // Days are counted from the server's clock, not the machine's, so the result moves on when a
    // test moves that clock. After setNow() to the next day, day() gives "2027-01-02".
    QString day(int offset = 0) {
        return h.server().now().date().addDays(offset).toString("yyyy-MM-dd");
    }
    // A stamp relative to the server's present time: at the starting clock, moment(-600) is
    // "2027-01-01 11:50:00".
    QString moment(qint64 offsetSeconds) {
        return h.server().now().addSecs(offsetSeconds).toString("yyyy-MM-dd HH:mm:ss");
    }
    // A reference to the server's own record, so writing to its balance changes what the next
    // answer reports.
    standin::Device& device() { return h.server().state().device("100"); }

    // A profile is saved; the day count is given (empty: nothing stored, the first day).
    void startWith(const QString& dailyBonus) {
        QJsonObject store{{"user_profile", "0;0;0;0"}, {"user_sendProfile", "G111"}};
        if (!dailyBonus.isEmpty())
            store.insert("user_dailyBonus", dailyBonus);
        // The store has to be in place before start(), which reads the profile and the day count
        // from it. Only these keys are written, so a later call within the same test begins
        // without what the earlier run had saved.
        h.writeStore(store);
        h.server().clearRequests(); // each run counts its own
        h.start();
        // A failed assertion here leaves only this helper, not the test that called it; the test
        // runs on and fails at its own next check.
        ASSERT_TRUE(h.waitStarted());
    }
    // Start-up lands on the home screen: today's gift was already seen.
    void startAtHome() { startWith("2;" + day()); }

    int requests(const QString& action) { return h.server().requestsFor(action).size(); }
    // Raises the navigation event directly, so a test can reach a screen without tapping its way
    // there.
    void go(const char* id) { raiseNavigation(h.app(), QString::fromLatin1(id)); }
    // Runs frames until the predicate holds; pictures arrive over the network in between.
    bool framesUntil(const std::function<bool()>& done) {
        // One frame passes per poll, so the app time that goes by depends on how long the network
        // takes. Use it only where the exact time does not matter; h.advance() serves the timed
        // checks.
        return waitUntil([&] {
            h.clock().advance(platform::Stage::FRAME_MS);
            return done();
        });
    }
    QString creditLabel(platform::Layer* layer) {
        // A missing layer child and a child of another type both end as null here and give an
        // empty string, so the comparison in the test fails instead of crashing.
        auto* f = qobject_cast<platform::TextField*>(layer->findByName("credit_txt"));
        return f ? f->text() : QString();
    }
};

// ---------------------------------------------------------------------------------------------
// Daily gift

struct DailyBonusScreen : RewardScreens {
    // Looked up through the app at each call, because one test may start the app several times.
    DailyBonus* screen() { return h.app()->screenBonus; }
    QList<DailyBonusListClip*> rows() { return screen()->list()->rows(); }
    QStringList titles() {
        QStringList out;
        for (auto* r : rows())
            out << r->titleField()->text();
        return out;
    }
};

// Each case is a separate start of the app with another stored count, followed from the first view
// of the rows through the claim to the report and the home screen.
TEST_F(DailyBonusScreen, EachDayOfTheCycleShowsItsRowsAndPaysItsGift) {
    struct Case {
        int count;
        int gift;
        unsigned todayColor;
        QStringList titles;
    };
    // Titles are worded by their distance from today. With count 3, row 1 is two days ago, row 2
    // yesterday, row 3 today, row 4 tomorrow and row 5 the day after; rows further off show only
    // their day number, as rows 4 and 5 do with count 1. Today's colour is a different one on day
    // 1.
    const QList<Case> cases = {
        {1,
         2,
         0xFCFDC4,
         {"Bugün (1. Gün)", "Yarın giriş yap (2. Gün)", "Sonraki gün giriş yap (3. Gün)", "4. Gün",
          "5. Gün"}},
        {2,
         5,
         0xFFFCDF,
         {"Dün (1. Gün)", "Bugün (2. Gün)", "Yarın giriş yap (3. Gün)",
          "Sonraki gün giriş yap (4. Gün)", "5. Gün"}},
        {3,
         10,
         0xFFFCDF,
         {"Önceki Gün (1. Gün)", "Dün (2. Gün)", "Bugün (3. Gün)", "Yarın giriş yap (4. Gün)",
          "Sonraki gün giriş yap (5. Gün)"}},
        {4,
         15,
         0xFFFCDF,
         {"1. Gün", "Önceki Gün (2. Gün)", "Dün (3. Gün)", "Bugün (4. Gün)",
          "Yarın giriş yap (5. Gün)"}},
        {5,
         25,
         0xFFFCDF,
         {"1. Gün", "2. Gün", "Önceki Gün (3. Gün)", "Dün (4. Gün)", "Bugün (5. Gün)"}},
    };
    // Indexed by day minus one, so day 3 pays gifts[2], which is 10. The values agree with the
    // gift column of the cases above.
    const int gifts[] = {2, 5, 10, 15, 25};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        // Set before the start, so that start-up already loads 40 and the sums below have a known
        // base.
        device().balance = 40;
        // Yesterday's count, so that start-up moves on to this one ("5" wraps round to "1").
        startWith(QString::number(c.count == 1 ? 5 : c.count - 1) + ";" + day(-1));
        ASSERT_TRUE(h.visible("DailyBonus"));
        ASSERT_EQ(User::DAILY_BONUS_COUNT, QString::number(c.count));
        EXPECT_EQ(screen()->captionField()->text(), "Ödülünü Al");
        EXPECT_EQ(creditLabel(screen()), "40 $");
        EXPECT_EQ(titles(), c.titles);
        ASSERT_EQ(rows().size(), 5);
        for (int d = 1; d <= 5; ++d) {
            const auto* row = rows()[d - 1];
            // Today does not count as claimed until the tap. With count 3, rows 1 and 2 carry the
            // tick, row 3 has today's colour and its picture, and rows 4 and 5 are white.
            const bool claimed = d < c.count;
            // The text runs one row ahead of the tick: today's row already reads as won before the
            // button is tapped.
            EXPECT_EQ(row->messageField()->text(),
                      QString::number(gifts[d - 1]) +
                          (d <= c.count ? " Kredi Kazandın" : " Kredi Kazan"))
                << d;
            EXPECT_EQ(row->record().color, claimed        ? 0xCCFFD6u
                                           : d == c.count ? c.todayColor
                                                          : 0xFFFFFFu)
                << d;
            EXPECT_EQ(row->tick()->isVisible(), claimed) << d;
            EXPECT_EQ(row->picture()->isVisible(), !claimed) << d;
            EXPECT_EQ(row->picture()->currentFrame(), d);
        }

        ASSERT_TRUE(h.tap("bonus_btn"));
        // The credit is added in the app at the tap, before the server hears of it: 40 becomes 50
        // on day 3.
        EXPECT_EQ(User::CREDIT, QString::number(40 + c.gift));
        EXPECT_EQ(creditLabel(screen()), QString::number(40 + c.gift) + " $");
        const auto* today = rows()[c.count - 1];
        EXPECT_TRUE(today->tick()->isVisible());
        EXPECT_FALSE(today->picture()->isVisible());
        EXPECT_EQ(today->record().color, 0xCCFFD6u);

        // A second tap before the second is up adds nothing and reports nothing more.
        h.tap("bonus_btn");
        EXPECT_EQ(User::CREDIT, QString::number(40 + c.gift));
        // The screen stays for 1000 ms after the claim. At 900 ms it must still be open and
        // nothing may have been sent.
        h.advance(900);
        EXPECT_TRUE(h.visible("DailyBonus"));
        EXPECT_EQ(requests("updatecredit"), 0);

        // Completes the 1000 ms. The report travels over the network, so its arrival is waited for
        // and not assumed.
        h.advance(100);
        ASSERT_TRUE(h.waitForRequests("updatecredit"));
        // Leaves time for a second report, which the repeated tap could have caused, to show up
        // before the count is taken.
        h.advance(2000);
        ASSERT_EQ(requests("updatecredit"), 1);
        // The report carries the gift alone and not the new total: "10" on day 3, not "50".
        EXPECT_EQ(h.server().requestsFor("updatecredit")[0].value(u"credit"),
                  QString::number(c.gift));
        EXPECT_EQ(h.server().requestsFor("updatecredit")[0].value(u"deviceid"), "100");
        EXPECT_FALSE(h.visible("DailyBonus"));
        EXPECT_TRUE(h.visible("Welcome")) << "a profile is saved: the home screen comes next";
    }
}

// With count 0 no row is today's: the titles begin with tomorrow as day 1, and no row is ticked or
// coloured. The button therefore closes the screen without a claim, and the saved profile decides
// which screen follows.
TEST_F(DailyBonusScreen, FirstDayOnlyShowsTheCycleAndCloses) {
    struct Case {
        bool profileSaved;
        QString next;
    };
    for (const Case& c : {Case{true, "Welcome"}, Case{false, "Profile"}}) {
        SCOPED_TRACE(c.next.toStdString());
        if (c.profileSaved) {
            startWith(QString()); // nothing stored: the first day
        } else {
            // The store is written here by hand because startWith() puts a profile in it. An empty
            // store gives the first day as well, but leads on to the profile screen.
            h.writeStore(QJsonObject{});
            h.server().clearRequests();
            h.start();
            ASSERT_TRUE(h.waitStarted());
        }
        ASSERT_TRUE(h.visible("DailyBonus"));
        ASSERT_EQ(User::DAILY_BONUS_COUNT, "0");
        EXPECT_EQ(screen()->captionField()->text(), "Pencereyi Kapat");
        EXPECT_EQ(titles(),
                  (QStringList{"Yarın giriş yap (1. Gün)", "Sonraki gün giriş yap (2. Gün)",
                               "3. Gün", "4. Gün", "5. Gün"}));
        for (auto* row : rows()) {
            EXPECT_EQ(row->record().color, 0xFFFFFFu);
            EXPECT_TRUE(row->picture()->isVisible());
            EXPECT_FALSE(row->tick()->isVisible());
            EXPECT_TRUE(row->messageField()->text().endsWith(" Kredi Kazan"));
        }
        const QString before = User::CREDIT;
        ASSERT_TRUE(h.tap("bonus_btn"));
        EXPECT_FALSE(h.visible("DailyBonus")) << "closes at once";
        EXPECT_TRUE(h.visible(c.next));
        // Well past the 1000 ms after which a claimed gift is reported, so a report sent by
        // mistake would be seen below.
        h.advance(2000);
        EXPECT_EQ(User::CREDIT, before);
        EXPECT_EQ(requests("updatecredit"), 0);
    }
}

// A stored count that names no day of the cycle (a damaged store) starts the cycle over: the
// first day's screen, which only closes and gives nothing.
TEST_F(DailyBonusScreen, CountOutsideTheCycleStartsOver) {
    // Yesterday's date makes this start a new day, so the stored count has to be worked on and
    // cannot just be kept.
    startWith("-3;" + day(-1));
    ASSERT_TRUE(h.visible("DailyBonus"));
    ASSERT_EQ(User::DAILY_BONUS_COUNT, "0");
    EXPECT_EQ(rows().size(), 5);
    EXPECT_EQ(screen()->captionField()->text(), "Pencereyi Kapat");
    const QString before = User::CREDIT;
    ASSERT_TRUE(h.tap("bonus_btn"));
    EXPECT_FALSE(h.visible("DailyBonus"));
    EXPECT_TRUE(h.visible("Welcome"));
    h.advance(2000);
    EXPECT_EQ(User::CREDIT, before);
    EXPECT_EQ(requests("updatecredit"), 0);
    // The damaged count is replaced in the store too, under today's date, so the next day carries
    // on from 0.
    EXPECT_EQ(h.storedValue("user_dailyBonus").toString(), "0;" + day());
}

TEST_F(DailyBonusScreen, RowsTakeNoTapsAndTheListDrags) {
    // Yesterday's count of 2 makes today day 3, with its gift still unclaimed; a tap on a row must
    // not claim it.
    startWith("2;" + day(-1));
    ASSERT_TRUE(h.visible("DailyBonus"));
    const QString before = User::CREDIT;
    auto* row = rows()[0];
    // The stage takes taps in scene coordinates, so the point is converted from the row's own
    // ones.
    const QPointF onRow = row->mapToScene(row->boundingRect().center() + QPointF(10, 10));
    h.stage().tapAt(onRow);
    EXPECT_TRUE(h.visible("DailyBonus"));
    EXPECT_EQ(User::CREDIT, before);

    // The list follows the finger and springs back once let go.
    auto* content = rows()[0]->parentObject();
    // The place of rest, taken before the drag, to which the list must return.
    const double top = content->y();
    // The drag ends with the finger still down, so the list can be checked while it is held away
    // from its place. The pointerUp below ends the touch.
    testing_support::drag(h.stage(), h.clock(), onRow, onRow + QPointF(0, -200), 10, 16, false);
    EXPECT_LT(content->y(), top);
    EXPECT_TRUE(screen()->list()->scroller()->isMoving);
    h.stage().pointerUp(onRow + QPointF(0, -200));
    // Time for the spring to run out; the position is then compared with the starting one as an
    // exact return.
    h.advance(2000);
    EXPECT_DOUBLE_EQ(content->y(), top);
}

// The rows fit between the intro text and the button, on a small and a large screen.
class DailyBonusLayout : public RewardScreens, public ::testing::WithParamInterface<QSizeF> {
public:
    // GetParam() is static in the parameter interface, so it can be used here although that base
    // is constructed after RewardScreens.
    DailyBonusLayout() : RewardScreens(GetParam()) {}
};

TEST_P(DailyBonusLayout, RowsLieAboveTheButton) {
    startWith("3;" + day(-1));
    ASSERT_TRUE(h.visible("DailyBonus"));
    auto* button = findVisible(h.stage(), "bonus_btn");
    ASSERT_NE(button, nullptr);
    // All the rectangles in this test are taken in scene coordinates, so rows, texts and button
    // can be compared although they have different parents.
    const QRectF buttonRect = button->sceneBoundingRect();
    EXPECT_NEAR(buttonRect.bottom(), GetParam().height(), 1);
    EXPECT_NEAR(buttonRect.width(), GetParam().width(), 1);
    const auto rows = h.app()->screenBonus->list()->rows();
    ASSERT_EQ(rows.size(), 5);
    // Carries the bottom edge of the row before. Starting at 0, it requires the first row to begin
    // on the screen and each later row to begin no higher than the previous one ends; after the
    // loop it is the edge that must stay above the button.
    double lastBottom = 0;
    for (auto* row : rows) {
        const QRectF r = row->findByName("rowBacking")->sceneBoundingRect();
        EXPECT_GE(r.top(), lastBottom);
        lastBottom = r.bottom();
        // Both lines of text inside the row.
        for (auto* t : {row->titleField(), row->messageField()}) {
            const QRectF tr = t->sceneBoundingRect();
            EXPECT_TRUE(r.contains(tr)) << t->text().toStdString();
        }
    }
    EXPECT_LE(lastBottom, buttonRect.top());
}

// The size becomes part of the test name, as in
// "Sizes/DailyBonusLayout.RowsLieAboveTheButton/s640_1136".
INSTANTIATE_TEST_SUITE_P(Sizes, DailyBonusLayout,
                         ::testing::Values(QSizeF(640, 1136), QSizeF(1080, 1920)), sizeName);

// ---------------------------------------------------------------------------------------------
// Free-credit countdown

struct CountdownScreen : RewardScreens {
    Banner* screen() { return h.app()->screenBanner; }
    QString timeText() { return screen()->timeField()->text(); }
    QString message() { return screen()->messageField()->text(); }
    bool buttonShown() { return findVisible(h.stage(), "banner_btn") != nullptr; }
    // From the campaigns screen, as the free-credit row does; the interstitial it asks for
    // shows and is closed.
    void openCountdown() {
        go("BannerStart");
        if (!h.ads().interstitialsMade.isEmpty()) {
            // The list keeps the adverts of earlier openings, so the last one is the advert this
            // navigation asked for. Closing it also takes away the waiting overlay, which would
            // otherwise catch the taps meant for the countdown.
            auto* ad = h.ads().interstitialsMade.last();
            ad->finishLoading();
            ad->close();
        }
    }
    void startAtCampaigns() {
        startAtHome();
        go("CreditStart");
        ASSERT_TRUE(h.visible("Kampanya"));
    }
};

// The wait is 900 seconds from the stamp, reckoned against the server's time. It is shown only
// once the server has answered; until then the credit is a dash and the time is empty.
TEST_F(CountdownScreen, WaitFollowsTheLastCreditsStamp) {
    struct Case {
        QString stamp;
        QString shown;
    };
    startAtCampaigns();
    // A stamp 600 s old leaves 900 - 600 = 300 s, shown as 05:00, and one 100 s ahead leaves 1000
    // s, or 16:40. Hours appear only when needed: 4500 s is 01:15:00. When nothing is left, or the
    // stamp is "0" or unreadable, the wait is 10 s. That is no minimum for a running wait, since
    // 899 s leaves 00:01.
    const QList<Case> cases = {
        {moment(-600), "05:00"},   {moment(-900), "00:10"},    {moment(-899), "00:01"},
        {moment(100), "16:40"},    {moment(3600), "01:15:00"}, {"0", "00:10"},
        {moment(-86400), "00:10"}, {"dün öğlen", "00:10"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stamp.toStdString());
        User::CREDIT_BANNER_FREE = c.stamp;
        device().balance = 77;
        // All cases share one run of the app, so the request is counted against what was there
        // before this opening.
        const int asked = requests("updateuser");
        openCountdown();
        ASSERT_TRUE(h.visible("Banner"));
        EXPECT_EQ(creditLabel(screen()), "-") << "until the server answers";
        EXPECT_EQ(message(), "\n\nLütfen bekleyiniz\n\nBilgileriniz yükleniyor");
        EXPECT_EQ(timeText(), "");
        EXPECT_FALSE(buttonShown());

        ASSERT_TRUE(h.settle());
        ASSERT_EQ(requests("updateuser"), asked + 1);
        EXPECT_EQ(h.server().requestsFor("updateuser").last().value(u"deviceid"), "100");
        EXPECT_EQ(User::CREDIT, "77");
        EXPECT_EQ(creditLabel(screen()), "77 $");
        EXPECT_EQ(message(), "Bedava Kredi kazanmak için\n\nKALAN ZAMAN\n");
        // The line break in front belongs to the field's text, so the expected times in this
        // fixture all carry it.
        EXPECT_EQ(timeText(), "\n" + c.shown);
        EXPECT_TRUE(screen()->timer()->running());
        ASSERT_TRUE(h.tap("back_btn"));
        EXPECT_FALSE(h.visible("Banner"));
        EXPECT_TRUE(h.visible("Kampanya"));
        EXPECT_FALSE(screen()->timer()->running()) << "leaving stops the countdown";
    }
}

TEST_F(CountdownScreen, CountsDownThenOffersTheCreditWhichTheTapClaims) {
    startAtCampaigns();
    // A stamp of "0" stands for no credit taken yet and gives the short wait of 10 seconds.
    User::CREDIT_BANNER_FREE = "0";
    device().balance = 20;
    openCountdown();
    ASSERT_TRUE(h.settle());
    ASSERT_EQ(timeText(), "\n00:10");
    h.advance(3000);
    EXPECT_EQ(timeText(), "\n00:07");
    h.advance(7000);
    EXPECT_EQ(timeText(), "\n00:00");
    EXPECT_FALSE(buttonShown());
    EXPECT_FALSE(h.tap("banner_btn")) << "no claim before the end";

    // 00:00 stays for a full second: the button comes 11 s after the start of a 10 s countdown,
    // and not at the tenth.
    h.advance(1000);
    ASSERT_TRUE(buttonShown());
    EXPECT_EQ(timeText(), "");
    EXPECT_EQ(message(), "Tebrikler! 1 Kredi kazandın.\n\nButona tıklayarak kredini alabilirsin.");
    auto* caption = findVisible(h.stage(), "caption_txt");
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(qobject_cast<platform::TextField*>(caption)->text(), "+1 Kredi Al");
    EXPECT_FALSE(screen()->timer()->running());
    // The one request is the one made on opening. Compare the long wait in the next test, whose
    // end asks again.
    EXPECT_EQ(requests("updateuser"), 1) << "a first credit needs no fresher time";

    ASSERT_TRUE(h.tap("banner_btn"));
    EXPECT_FALSE(h.visible("Banner"));
    EXPECT_TRUE(h.visible("Kampanya"));
    // The app adds the credit at once, 20 to 21, and the report to the server follows.
    EXPECT_EQ(User::CREDIT, "21");
    ASSERT_TRUE(h.waitForRequests("updatereklam"));
    EXPECT_EQ(h.server().requestsFor("updatereklam")[0].value(u"credit"), "1");
}

// The credit is checked against the server's time the app holds. After a wait of minutes that
// time is as old as the wait, so the screen asks for it again before the claim goes through:
// otherwise the credit it has just announced would be refused.
TEST_F(CountdownScreen, ClaimAfterALongWaitUsesAFreshServerTime) {
    // The fresh time can arrive before the tap or after it. Both orders must end in exactly one
    // credit.
    for (const bool answerBeforeTap : {true, false}) {
        SCOPED_TRACE(answerBeforeTap);
        // A new run for each pass also clears the request counts, so the final count of 1 holds
        // for the pass alone.
        startAtCampaigns();
        device().balance = 50;
        // The second pass begins with the server clock already 302 s on. As moment() follows that
        // clock, the wait is 300 s again.
        User::CREDIT_BANNER_FREE = moment(-600);
        openCountdown();
        ASSERT_TRUE(h.settle());
        ASSERT_EQ(timeText(), "\n05:00");
        // One second short of the end, so the request made at the end of the wait is still to come
        // and can be held or counted separately. The app's clock and the server's are moved
        // independently, so the server needs its own 300 s.
        h.advance(299000);
        h.server().advance(300);
        if (!answerBeforeTap)
            h.server().hold("updateuser");
        const int asked = requests("updateuser"); // the 120-second refresh has run meanwhile
        // Brings the app to 301 s: the countdown reaches 00:00 at 300 and offers the button one
        // second later.
        h.advance(2000);
        h.server().advance(2);
        ASSERT_TRUE(buttonShown());
        ASSERT_TRUE(h.waitForRequests("updateuser", asked + 1));
        if (answerBeforeTap) {
            ASSERT_TRUE(h.settle());
            // The start of 12:00:00 plus the 300 s given to the server. This holds in the first
            // pass only, which is why the order of the two passes matters.
            EXPECT_EQ(User::CLOCK, "12:05:00");
            ASSERT_TRUE(h.tap("banner_btn"));
        } else {
            ASSERT_TRUE(h.tap("banner_btn"));
            EXPECT_TRUE(h.visible("Banner")) << "the claim waits for the time";
            // An impatient second tap while the claim is waiting must not produce a second one;
            // the count of updatereklam at the end shows it.
            h.tap("banner_btn");
            EXPECT_EQ(h.server().releaseHeld("updateuser"), 1);
            // No app time passes here: the arrival of the answer alone completes the waiting
            // claim.
            ASSERT_TRUE(waitUntil([&] { return !h.visible("Banner"); }));
        }
        EXPECT_TRUE(h.visible("Kampanya"));
        EXPECT_EQ(User::CREDIT, "51");
        ASSERT_TRUE(h.waitForRequests("updatereklam"));
        ASSERT_TRUE(h.settle());
        EXPECT_EQ(requests("updatereklam"), 1);
    }
}

TEST_F(CountdownScreen, MaintenanceAnswerAndFailedRequest) {
    startAtCampaigns();
    // This answer sends the app to the maintenance screen, and the countdown must neither show nor
    // run behind it.
    h.server().answerWith("updateuser", "r=x");
    openCountdown();
    ASSERT_TRUE(h.settle());
    EXPECT_TRUE(h.visible("Bakim"));
    EXPECT_FALSE(h.visible("Banner"));
    EXPECT_FALSE(screen()->timer()->running());

    // Without an answer the countdown runs from what the app holds.
    startAtCampaigns();
    // Set after the start, so that start-up does not overwrite them. They are the values the
    // screen has to fall back on when the request fails.
    User::CREDIT = "12";
    User::CREDIT_BANNER_FREE = User::TODAY + " " + "11:55:00"; // 300 s before CLOCK
    h.server().failWith500("updateuser");
    openCountdown();
    ASSERT_TRUE(h.settle());
    EXPECT_TRUE(h.visible("Banner"));
    EXPECT_EQ(creditLabel(screen()), "12 $");
    // 900 - 300 = 600 s, reckoned from the CLOCK the app already had.
    EXPECT_EQ(timeText(), "\n10:00");
    EXPECT_TRUE(screen()->timer()->running());
}

TEST_F(CountdownScreen, ReopeningAsksAgainAndALateAnswerStartsNothing) {
    startAtCampaigns();
    User::CREDIT_BANNER_FREE = moment(-600);
    openCountdown();
    ASSERT_TRUE(h.settle());
    h.advance(5000);
    // 300 s less the 5 s that have passed.
    EXPECT_EQ(timeText(), "\n04:55");
    ASSERT_TRUE(h.tap("back_btn"));

    // The server has moved on meanwhile: the new showing counts from the new answer.
    h.server().advance(60);
    openCountdown();
    ASSERT_TRUE(h.settle());
    EXPECT_EQ(requests("updateuser"), 2);
    // The server now sees the stamp as 660 s old, so 900 - 660 = 240 s remain. Carrying on with
    // the old countdown would have shown about 04:55.
    EXPECT_EQ(timeText(), "\n04:00");

    // Left before the answer came: the answer starts no countdown on the hidden screen.
    ASSERT_TRUE(h.tap("back_btn"));
    // Holding the answer makes it possible to leave the screen while the request is open. Released
    // later, the answer meets a hidden screen.
    h.server().hold("updateuser");
    openCountdown();
    ASSERT_TRUE(h.waitForRequests("updateuser", 3));
    ASSERT_TRUE(h.tap("back_btn"));
    EXPECT_EQ(h.server().releaseHeld("updateuser"), 1);
    ASSERT_TRUE(h.settle());
    EXPECT_FALSE(h.visible("Banner"));
    EXPECT_FALSE(screen()->timer()->running());
}

TEST_F(CountdownScreen, ClickAdvertNoticeEarnsNothing) {
    // The flag is read during start-up, so it must be set before the app starts; the check of
    // CLICK_BANNER confirms that it got through.
    h.server().setFlag(standin::Flag::ClickBanner, true);
    startAtCampaigns();
    ASSERT_TRUE(Advertisement_db::CLICK_BANNER);
    const QString before = User::CREDIT;
    // The same navigation as for the countdown: the flag alone turns it into the notice, with no
    // interstitial and no waiting overlay.
    go("BannerStart");
    ASSERT_TRUE(h.visible("BannerClick"));
    EXPECT_FALSE(h.visible("Banner"));
    EXPECT_FALSE(h.visible("BannerLoader"));
    auto* notice = h.app()->screenBannerClick;
    EXPECT_EQ(notice->noticeField()->text(), "* Ücretsiz krediler saatte bir verilir.");
    EXPECT_EQ(notice->loadingField()->text(), "*** Yükleniyor. Lütfen bekleyiniz..");
    EXPECT_EQ(creditLabel(notice), before + " $");
    // Nothing on it but the way back.
    h.stage().tapAt(QPointF(h.stage().stageWidth() / 2, h.stage().stageHeight() / 2));
    EXPECT_TRUE(h.visible("BannerClick"));
    ASSERT_TRUE(h.tap("back_btn"));
    EXPECT_FALSE(h.visible("BannerClick"));
    EXPECT_TRUE(h.visible("Kampanya"));
    // Lets open requests finish first, so that the zero counts below do not merely come too early.
    ASSERT_TRUE(h.settle());
    EXPECT_EQ(User::CREDIT, before);
    EXPECT_EQ(requests("updatereklam"), 0);
    EXPECT_EQ(requests("updateuser"), 0);
}

// ---------------------------------------------------------------------------------------------
// Advert waiting overlay

TEST_F(CountdownScreen, WaitingOverlayCoversTheScreensUntilTheAdvertSettles) {
    // Any report from the advert, good or bad, must remove the overlay, so each way it can report
    // is a case of its own.
    struct Case {
        const char* end;
        std::function<void(testing_support::FakeAdvert*)> act;
    };
    const QList<Case> cases = {
        {"loaded", [](auto* ad) { ad->finishLoading(); }},
        {"error", [](auto* ad) { ad->fail(); }},
        {"opened", [](auto* ad) { ad->open(); }},
        {"closed", [](auto* ad) { ad->close(); }},
    };
    startAtCampaigns();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.end);
        go("BannerStart");
        ASSERT_TRUE(h.visible("BannerLoader"));
        EXPECT_TRUE(h.visible("Banner")) << "the countdown opens under it";
        EXPECT_EQ(h.app()->screenBannerLoader->textField()->text(), "Lütfen bekleyiniz");
        // It takes the taps meant for the screen below.
        ASSERT_TRUE(h.tap("back_btn"));
        // tap() returned true because the button is there on the stage, yet the overlay above it
        // took the touch and the screen did not close. After the overlay has gone, the same tap
        // works.
        EXPECT_TRUE(h.visible("Banner"));
        c.act(h.ads().interstitialsMade.last());
        EXPECT_FALSE(h.visible("BannerLoader"));
        ASSERT_TRUE(h.tap("back_btn"));
        EXPECT_FALSE(h.visible("Banner"));
    }
}

TEST_F(CountdownScreen, WaitingOverlayGivesUpOnAnAdvertThatNeverReports) {
    startAtCampaigns();
    go("BannerStart");
    ASSERT_TRUE(h.visible("BannerLoader"));
    // Stops 250 ms before the limit and then goes exactly up to it. Both steps use the constant,
    // so the test follows when the limit is changed.
    h.advance(BannerLoader::WATCHDOG_MS - 250);
    EXPECT_TRUE(h.visible("BannerLoader"));
    h.advance(250);
    EXPECT_FALSE(h.visible("BannerLoader"));
    EXPECT_FALSE(h.visible("AlertDialog")) << "silent, as an advert error without an offer";
    // The advert may still finish loading after the overlay has given up. It must not be shown
    // then, over whatever the user is doing.
    h.ads().interstitialsMade.last()->finishLoading();
    EXPECT_EQ(h.ads().interstitialsMade.last()->shows, 0) << "the load given up on stays dropped";
    ASSERT_TRUE(h.tap("back_btn"));
    EXPECT_FALSE(h.visible("Banner"));

    // An advert that did report stops the watchdog; a later showing gets its full time again.
    go("BannerStart");
    // Closing at half time tests the stopping of the timer: left running, it would end the second
    // showing after only half its limit.
    h.advance(BannerLoader::WATCHDOG_MS / 2);
    h.ads().interstitialsMade.last()->close();
    EXPECT_FALSE(h.visible("BannerLoader"));
    go("BannerStart");
    h.advance(BannerLoader::WATCHDOG_MS - 250);
    EXPECT_TRUE(h.visible("BannerLoader"));
    h.advance(250);
    EXPECT_FALSE(h.visible("BannerLoader"));
}

// ---------------------------------------------------------------------------------------------
// The server's own advert

struct OwnAdvert : RewardScreens {
    Reklam* screen() { return h.app()->screenReklam; }
    void startWithAdvert(const QString& link, const QString& picture = QStringLiteral("reklam")) {
        // The server's answer is the picture's address and the link joined by "~". It must be set
        // before the start, where the app fetches it; the check at the end shows that the link was
        // split off correctly, an empty one included.
        h.server().answerWith("ads", h.server().mediaUrl(picture) + "~" + link);
        startAtHome();
        ASSERT_EQ(Advertisement_db::MY_ADS_URL, link);
    }
    // A return to the home screen that may bring the advert.
    void backHome() {
        // The advert does not come on the first showing of home, so the tests leave it for the
        // help screen and return.
        go("HelpStart");
        ASSERT_TRUE(h.tap("back_btn"));
    }
};

TEST_F(OwnAdvert, PictureIsFittedToTheScreenWidthAndItsLinkOpens) {
    startWithAdvert("https://example.com/selvira/reklam");
    EXPECT_FALSE(h.visible("Reklam")) << "not on the first showing of home";
    backHome();
    ASSERT_TRUE(h.visible("Reklam"));
    EXPECT_TRUE(h.visible("Welcome"));
    // The day is stored when the advert is shown, not when it is closed, so merely leaving the app
    // does not bring it again that day.
    EXPECT_EQ(h.storedValue("user_reklam").toString(), day());
    auto* holder = screen()->holder();
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->alpha(), 0) << "transparent until laid out";

    ASSERT_TRUE(framesUntil([&] { return holder->alpha() == 1; }));
    const double W = h.stage().stageWidth();
    const double H = h.stage().stageHeight();
    EXPECT_DOUBLE_EQ(holder->width(), W);
    // The picture is 640 by 960, so its height is one and a half times the screen width. On a
    // stage of 640 by 1136 that gives 960, placed at y = 568 - 480 = 88.
    EXPECT_DOUBLE_EQ(holder->height(), W * 960 / 640) << "proportions kept";
    EXPECT_DOUBLE_EQ(holder->x(), 0);
    EXPECT_DOUBLE_EQ(holder->y(), H / 2 - holder->height() / 2);
    // The tap area lies over the picture.
    auto* area = screen()->findByName("reklam_btn");
    // A higher child index lies on top. Below the picture, the area would not get the tap.
    EXPECT_GT(screen()->childIndex(area), screen()->childIndex(holder));

    // A tap on the picture opens the link and closes the advert for the run.
    ASSERT_TRUE(h.tap("ads_img"));
    ASSERT_EQ(h.openedLinks().size(), 1);
    EXPECT_EQ(h.openedLinks()[0].toString(), "https://example.com/selvira/reklam");
    EXPECT_FALSE(h.visible("Reklam"));
    EXPECT_EQ(screen()->holder(), nullptr);
    // Closing empties both values, and without them a later return home has nothing to show.
    EXPECT_TRUE(Advertisement_db::MY_ADS_IMG.isEmpty());
    EXPECT_TRUE(Advertisement_db::MY_ADS_URL.isEmpty());
    backHome();
    EXPECT_FALSE(h.visible("Reklam")) << "closed: not again in this run";

    // Once per server day across runs.
    h.restart();
    ASSERT_TRUE(h.waitStarted());
    backHome();
    EXPECT_FALSE(h.visible("Reklam"));
    // Moving the server's date is what makes a new day; the store still names the old one.
    h.server().setNow(h.server().now().addDays(1));
    h.restart();
    ASSERT_TRUE(h.waitStarted());
    ASSERT_TRUE(h.tap("bonus_btn")) << "a new day brings its gift first";
    h.advance(1000);
    backHome();
    EXPECT_TRUE(h.visible("Reklam"));
    // day() follows the server, so this is the new date and not the one checked earlier.
    EXPECT_EQ(h.storedValue("user_reklam").toString(), day());
}

TEST_F(OwnAdvert, CloseBoxAndTheStripBesideIt) {
    startWithAdvert("https://example.com/selvira/reklam");
    backHome();
    ASSERT_TRUE(h.visible("Reklam"));
    auto* box = screen()->findByName("kapat_btn");
    ASSERT_NE(box, nullptr);
    const QRectF boxRect = box->sceneBoundingRect();
    EXPECT_NEAR(boxRect.right(), h.stage().stageWidth(), 0.5);
    EXPECT_NEAR(boxRect.top(), 0, 0.5);
    auto* text = qobject_cast<platform::TextField*>(screen()->findByName("my_txt"));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(), "KAPAT");
    EXPECT_TRUE(boxRect.contains(text->sceneBoundingRect()));

    // Left of the box, above its bottom edge: nothing.
    h.stage().tapAt(QPointF(10, boxRect.bottom() - 2));
    EXPECT_TRUE(h.visible("Reklam"));
    ASSERT_TRUE(h.tap("kapat_btn"));
    EXPECT_FALSE(h.visible("Reklam"));
    // Covers both taps: neither the one beside the box nor the one on it opened the link.
    EXPECT_TRUE(h.openedLinks().isEmpty());
    EXPECT_TRUE(Advertisement_db::MY_ADS_IMG.isEmpty());
}

// The link comes from the server: only web pages and app store pages are opened; the tap
// closes the advert in any case, and counts before the picture has arrived as well.
TEST_F(OwnAdvert, OnlyWebAndStoreLinksAreOpened) {
    struct Case {
        QString link;
        bool opened;
    };
    const QList<Case> cases = {
        {"https://example.com/a", true},
        {"http://example.com/b?c=d", true},
        {"x", false},
        {"", false},
        {"javascript:alert(1)", false},
        {"file:///etc/passwd", false},
        {"mailto:a@example.com", false},
        {"market://details?id=x", true},
        {"itms-apps://apps.apple.com/app/id1", true},
        {"market:details?id=x", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.link.toStdString());
        // Writes a new store without the day of the last showing, so the advert can come again in
        // every case although the server's date stays the same.
        startWithAdvert(c.link);
        backHome();
        ASSERT_TRUE(h.visible("Reklam"));
        ASSERT_EQ(screen()->holder()->alpha(), 0) << "the picture has not arrived yet";
        // The opened links are counted as a difference, so those of earlier cases do not matter.
        const int before = h.openedLinks().size();
        ASSERT_TRUE(h.tap("reklam_btn"));
        EXPECT_EQ(h.openedLinks().size() - before, c.opened ? 1 : 0);
        EXPECT_FALSE(h.visible("Reklam"));
    }
}

TEST_F(OwnAdvert, PictureThatFailsClosesTheAdvert) {
    // The server has no picture of this name, so the load ends in an error.
    startWithAdvert("https://example.com/selvira/reklam", "yok");
    backHome();
    ASSERT_TRUE(h.visible("Reklam"));
    // No tap is made: the advert closes by itself and clears its links without opening one.
    ASSERT_TRUE(framesUntil([&] { return !h.visible("Reklam"); }));
    EXPECT_TRUE(Advertisement_db::MY_ADS_IMG.isEmpty());
    EXPECT_TRUE(h.openedLinks().isEmpty());
    EXPECT_TRUE(h.visible("Welcome"));
}

TEST_F(OwnAdvert, PictureThatNeverArrivesClosesTheAdvertAtTheTimeLimit) {
    startWithAdvert("https://example.com/selvira/reklam");
    // The limit lasts as long as this object lives. It needs a name, since a temporary would be
    // gone at the end of the line, and it must exist before backHome() starts the load.
    testing_support::ShortTransferLimit limit;
    h.server().hold("/media/reklam.png");
    backHome();
    ASSERT_TRUE(h.visible("Reklam"));
    ASSERT_TRUE(framesUntil([&] { return !h.visible("Reklam"); }));
    // One request only: a load that ran out of time is not tried again.
    EXPECT_EQ(h.server().requestsTo("/media/reklam.png").size(), 1);
    EXPECT_TRUE(Advertisement_db::MY_ADS_IMG.isEmpty());
    EXPECT_TRUE(h.openedLinks().isEmpty());
    EXPECT_TRUE(h.visible("Welcome"));
}

TEST_F(OwnAdvert, HiddenWhileLoadingLaysNothingOut) {
    startWithAdvert("https://example.com/selvira/reklam");
    // The picture is on its way, and no further, when maintenance comes.
    h.server().hold("/media/reklam.png");
    backHome();
    ASSERT_TRUE(h.visible("Reklam"));
    // Makes sure the load has really begun; otherwise hiding the advert would find nothing to
    // abort.
    ASSERT_TRUE(h.waitForRequests("/media/reklam.png"));
    go("BakimStart"); // maintenance hides everything, the advert too
    EXPECT_FALSE(h.visible("Reklam"));
    EXPECT_EQ(screen()->holder(), nullptr);
    EXPECT_FALSE(Advertisement_db::MY_ADS_IMG.isEmpty()) << "only its close clears the links";
    h.server().releaseHeld("/media/reklam.png");
    // Nothing is expected to happen, so there is no condition to wait for. A fixed 30 frames, with
    // the network events delivered in between, gives a late picture the chance to appear.
    for (int i = 0; i < 30; ++i) {
        h.clock().advance(platform::Stage::FRAME_MS);
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(screen()->findByName("ads_img"), nullptr);
    EXPECT_FALSE(h.visible("Reklam"));
    EXPECT_TRUE(h.visible("Bakim"));
    // The dropped picture's aborted load is no failure of the advert: its links stay.
    EXPECT_FALSE(Advertisement_db::MY_ADS_IMG.isEmpty());
}

// ---------------------------------------------------------------------------------------------
// Share screen

// A SHARE campaign from the server, first in the list.
struct ShareScreen : RewardScreens {
    void SetUp() override {
        RewardScreens::SetUp();
        // Added before the app starts and put first in the list, so that its row has index 0,
        // which openShare() taps.
        h.server().state().settings.campaigns["android"].prepend(
            {"201", "", "SHARE", "", "Paylaş", "", "Uygulamayı paylaş kazan"});
    }
    Share* screen() { return h.app()->screenShare; }
    // From the home or the campaigns screen to the share screen, by taps.
    void openShare() {
        // The home screen needs one more tap than the campaigns screen. A test can therefore call
        // this again after the share screen has led back.
        if (!h.visible("Kampanya")) {
            ASSERT_TRUE(h.tap("bedava_btn"));
        }
        ASSERT_TRUE(h.visible("Kampanya"));
        ASSERT_TRUE(h.tap(KampanyaListClip::hitName(0)));
        ASSERT_TRUE(h.visible("Share"));
    }
};

TEST_F(ShareScreen, WaitsAMomentThenLeadsBackToTheCampaigns) {
    device().balance = 33;
    startAtHome();
    QStringList navigations;
    // Registered after the start, since it hangs on the app of this run. Only screen changes
    // arrive under this name, which is what the cast relies on.
    h.app()->addEventListener(
        QString::fromLatin1(NavigationEvent::CHANGE_SCREEN),
        [&](platform::Event& e) { navigations << static_cast<NavigationEvent&>(e).id(); });
    openShare();
    EXPECT_FALSE(h.visible("Kampanya"));
    EXPECT_EQ(creditLabel(screen()), "33 $");
    EXPECT_EQ(screen()->textField()->text(),
              "Uygulamayı Paylaş. \n\nLütfen bekleyiniz. \n\nUygulamayı paylaşarak bedava "
              "krediler kazanın. \n\n Ücretsiz krediler günde bir kere verilir.");
    EXPECT_EQ(findVisible(h.stage(), "back_btn"), nullptr) << "its head has no back area";

    // Taps on the screen do nothing; time alone takes it away.
    ASSERT_TRUE(h.tap("share_txt"));
    // The way back comes at exactly 1500 ms. The tap just made neither shortens that time nor
    // starts it again.
    h.advance(1499);
    EXPECT_TRUE(h.visible("Share"));
    EXPECT_FALSE(h.visible("Kampanya"));
    // Drops the steps that led here, so the comparison below sees only what the timer raised.
    navigations.clear();
    h.advance(1);
    EXPECT_FALSE(h.visible("Share"));
    EXPECT_TRUE(h.visible("Kampanya"));
    EXPECT_EQ(navigations, QStringList({"CreditStart"}));
    EXPECT_FALSE(h.visible("Welcome"));

    // Nothing is granted or sent for it, and the way round can be taken again.
    EXPECT_EQ(User::CREDIT, "33");
    // Taken after the first round; the second must not add a single request of any kind.
    const int sent = int(h.server().requests().size());
    openShare();
    h.advance(1500);
    EXPECT_TRUE(h.visible("Kampanya"));
    ASSERT_TRUE(h.settle());
    EXPECT_EQ(int(h.server().requests().size()), sent);
}

TEST_F(ShareScreen, TheSharedHideStepCancelsTheWayBack) {
    // Both ways hide the screen from outside while its timer is still running. If the timer
    // survived, the campaigns screen would open over whatever is shown by then.
    const QList<std::pair<const char*, std::function<void(AppHarness&)>>> cases = {
        {"maintenance", [](AppHarness& h) { raiseNavigation(h.app(), "BakimStart"); }},
        {"long absence",
         [](AppHarness& h) {
             emit platform::Lifecycle::instance().deactivated();
             // The absence lasts 91 s, long enough for the app to hide the screen on its return.
             h.clock().jump(91000);
             emit platform::Lifecycle::instance().activated();
         }},
    };
    for (const auto& [name, hide] : cases) {
        SCOPED_TRACE(name);
        startAtHome();
        openShare();
        // 1000 of the 1500 ms are used up, so the way back is still pending when the screen is
        // hidden.
        h.advance(1000);
        hide(h);
        EXPECT_FALSE(h.visible("Share"));
        // The two cases leave different screens showing, so the state is recorded and compared
        // instead of named. The 3000 ms that follow are far more than the 500 ms the timer had
        // left.
        const QStringList shown = h.visibleLayers();
        h.advance(3000);
        EXPECT_EQ(h.visibleLayers(), shown) << "the pending way back was dropped";
        EXPECT_FALSE(h.visible("Kampanya"));
    }
}

// ---------------------------------------------------------------------------------------------
// Screenshots of every screen here, at the design size and a large phone's size.

class RewardShots : public RewardScreens, public ::testing::WithParamInterface<QSizeF> {
public:
    RewardShots() : RewardScreens(GetParam()) {}
    QString tag() const {
        // Becomes the end of the file name, as in "rewards-share-640x1136", so the shots of the
        // two sizes do not replace each other.
        return QString::number(GetParam().width()) + "x" + QString::number(GetParam().height());
    }
    void shot(const QString& name) { EXPECT_FALSE(h.shot(name + "-" + tag()).isEmpty()); }
};

// One long walk through the screens. The order matters, since each step starts from the screen the
// one before has left.
TEST_P(RewardShots, Screens) {
    startWith(QString());
    shot("rewards-bonus-day0");
    // Yesterday's count of 2 makes this day 3, with two rows already ticked.
    startWith("2;" + day(-1));
    shot("rewards-bonus-day3");
    // The shot is taken before the 1000 ms after the claim are over, while the screen still shows
    // the ticked row; the advance after it lets the screen close.
    ASSERT_TRUE(h.tap("bonus_btn"));
    shot("rewards-bonus-day3-claimed");
    h.advance(1000);

    go("CreditStart");
    // 900 - 840 leaves a wait of 60 s, long enough for a picture of the running countdown and
    // short enough to reach its end.
    User::CREDIT_BANNER_FREE = moment(-840);
    go("BannerStart");
    shot("rewards-advert-waiting");
    // The advert is closed but the server's answer has not been taken in yet, so the next shot
    // catches the countdown's loading text.
    h.ads().interstitialsMade.last()->close();
    shot("rewards-countdown-loading");
    ASSERT_TRUE(h.settle());
    // Leaves 48 of the 60 s on the display.
    h.advance(12000);
    shot("rewards-countdown");
    // 62 s in all, past the 61 s at which the button appears. Settling then brings in the fresh
    // server time that was asked for.
    h.advance(50000);
    ASSERT_TRUE(h.settle());
    shot("rewards-countdown-claim");
    ASSERT_TRUE(h.tap("back_btn"));

    // Set directly in the app, without a restart: the value is looked at when the navigation is
    // raised.
    Advertisement_db::CLICK_BANNER = true;
    go("BannerStart");
    shot("rewards-click-advert");
    ASSERT_TRUE(h.tap("back_btn"));

    go("ShareStart");
    shot("rewards-share");
    // Leaves the share screen without letting its 1500 ms run.
    go("KampanyaAllClose");

    go("HelpStart");
    ASSERT_TRUE(h.tap("back_btn"));
    ASSERT_TRUE(h.visible("Reklam"));
    shot("rewards-own-advert-loading");
    // Fetched while the advert is open, since closing it drops the holder. Full alpha means that
    // the picture has arrived and been laid out.
    auto* holder = h.app()->screenReklam->holder();
    ASSERT_TRUE(framesUntil([&] { return holder->alpha() == 1; }));
    shot("rewards-own-advert");
}

INSTANTIATE_TEST_SUITE_P(Sizes, RewardShots,
                         ::testing::Values(QSizeF(640, 1136), QSizeF(1080, 1920)), sizeName);

} // namespace
