// The campaigns screen and the campaign page, driven through the whole app against the
// stand-in: three campaigns per platform with their pictures under /media/.
#include "StartProject.h"
#include "component/ScrollList/ScrollList.h"
#include "data/Advertisement_db.h"
#include "data/Kampanya_db.h"
#include "events/NavigationEvent.h"
#include "objects/Loader.h"
#include "platform/Device.h"
#include "screens/Kampanya.h"
#include "screens/KampanyaList.h"
#include "screens/KampanyaRead.h"
#include "screens/list/KampanyaListClip.h"
#include "screens/native/AlertDialog.h"
#include "settings/GeneralSettings.h"
#include "support/AppHarness.h"
#include "user/User.h"

#include <QJsonObject>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace {

using testing_support::AppHarness;
using testing_support::findVisible;

// Passed to start(), these make the app take itself for that platform: its campaigns request then
// carries platform "2" for Android and "1" for iOS.
const QString kAndroid = QStringLiteral("Android Linux");
const QString kIos = QStringLiteral("Apple iOS");
const QString kDesktop; // the build's own maker text

// The rows the test server lists by default, in its order. The app puts its own rows around them:
// the rating row in front, the countdown row and then the rewarded video behind.
const QString kInvite = QStringLiteral("Arkadaşını davet et\n10 kredi kazan");
const QString kFollow = QStringLiteral("Bizi takip et\n20 kredi kazan");
const QString kSurvey = QStringLiteral("Kısa anketimizi doldur\n15 kredi kazan");
const QString kBannerText = QStringLiteral("Bedava Kredi");
const QString kRewardedText = QStringLiteral("Reklam İzle Kazan");
const QString kRateText = QStringLiteral("Uygulamaya 5 Yıldız Ver\nGüzel Yorum Yaz");

// A returning user with the device id "100": start-up lands on the home screen.
struct Campaigns : ::testing::Test {
    AppHarness h;
    QStringList navigations; // every navigation id that reached the controller

    explicit Campaigns(QSizeF screen = QSizeF(640, 1136)) : h(screen) {}
    void SetUp() override { platform::DeviceIdService::setSupported(false); }
    // The maker is set on the class and would outlive this fixture, so it is reset to keep a
    // pretended phone from reaching the next test.
    void TearDown() override { platform::Device::setManufacturer(QString()); }

    // A reference into the server's live state. Changes made through it affect the answers to
    // later requests, so tests set it before start().
    standin::Device& device() { return h.server().state().device("100"); }
    // A desktop build asks for platform "2" as well, so editing the Android list also changes what
    // tests without a maker see.
    QList<standin::Campaign>& serverRows() {
        return h.server().state().settings.campaigns["android"];
    }
    QString today() { return h.server().now().date().toString("yyyy-MM-dd"); }

    // The maker has to be set before the app starts, since start-up already asks for the
    // platform's campaigns. Pass false for home when the start is expected to end on another
    // screen, such as maintenance.
    void start(const QString& maker = kDesktop, bool home = true) {
        platform::Device::setManufacturer(maker);
        // A complete profile and today's dates keep the form, the daily bonus and the app's own
        // advert from covering the home screen.
        h.writeStore(QJsonObject{{"user_profile", "0;0;0;0"},
                                 {"user_sendProfile", "G111"},
                                 {"user_dailyBonus", "1;" + today()},
                                 {"user_reklam", today()}});
        h.start();
        ASSERT_TRUE(h.waitStarted());
        if (home) {
            ASSERT_TRUE(h.visible("Welcome")) << h.visibleLayers().join(",").toStdString();
        }
        // Recording begins once start-up is over, so the ids it raised itself are not in the list.
        navigations.clear();
        h.app()->addEventListener(
            QString::fromLatin1(NavigationEvent::CHANGE_SCREEN),
            [this](platform::Event& e) { navigations << static_cast<NavigationEvent&>(e).id(); });
    }
    void go(const QString& id) { raiseNavigation(h.app(), id); }
    // Opens the campaigns screen from the home screen and lets any fetch answer.
    void open() {
        // Waits for everything pending before it returns. A test that wants to see the loading
        // overlay has to call go() and look before settling.
        go("CreditStart");
        ASSERT_TRUE(h.settle());
    }

    Kampanya* screen() { return h.app()->screenKampanya; }
    KampanyaRead* page() { return h.app()->screenKampanyaRead; }
    // Read the rows again after anything that may redraw the list, as the tests do, instead of
    // holding on to clips from before.
    std::vector<KampanyaListClip*> rows() { return screen()->list()->rows(); }
    QStringList texts() {
        QStringList out;
        for (auto* r : rows())
            out << r->textField()->text();
        return out;
    }
    QStringList labels() {
        QStringList out;
        for (auto* r : rows())
            out << r->labelField()->text();
        return out;
    }
    // The index counts shown rows from 0, including those the app adds. With the rating row in
    // front, the first campaign of the server is row 1 and not row 0.
    bool tapRow(int index) { return h.tap(KampanyaListClip::hitName(index)); }
    // The server's log runs on when the app is started again. Tests that loop therefore clear it,
    // take its last entry, or compare with a count from before.
    int count(const QString& action) { return int(h.server().requestsFor(action).size()); }
    // Gives an empty title when no dialog is up, so one comparison covers both the expected text
    // and the expected absence.
    QString dialogTitle() {
        return h.visible("AlertDialog") ? h.app()->screenAlertDialog->titleField()->text()
                                        : QString();
    }
    // Reads the field whether or not the dialog is showing, so check dialogTitle() first.
    QString dialogMessage() { return h.app()->screenAlertDialog->messageField()->text(); }
    QString text(platform::Sprite* root, const QString& name) {
        auto* f = qobject_cast<platform::TextField*>(root->findByName(name));
        return f ? f->text() : QStringLiteral("<none>");
    }
    bool shown(const QString& name) { return findVisible(h.stage(), name) != nullptr; }
    // The page whose picture failed says so and keeps only its close button.
    void expectPictureFailure() {
        // Each poll moves the test clock on by one frame, so that the page gets the chance to
        // react once the load has failed. The close button is the sign that it has.
        ASSERT_TRUE(testing_support::waitUntil([&] {
            h.clock().advance(platform::Stage::FRAME_MS);
            return shown("kapat_mc");
        }));
        EXPECT_FALSE(shown("indir_mc"));
        EXPECT_EQ(page()->infoField()->text(),
                  "Kampanya resmi yüklenemedi.\n\nLütfen daha sonra tekrar dene.");
    }
    // Frames pass until the campaign page has laid out its picture.
    bool waitForPicture() {
        return testing_support::waitUntil([&] {
            h.clock().advance(platform::Stage::FRAME_MS);
            auto* p = page()->picture();
            // The holder exists from the moment the page opens, so its presence proves nothing.
            // The page is ready when the holder is opaque and the use button is shown.
            return p && p->alpha() == 1 && shown("indir_mc");
        });
    }
    // Opens the campaign page of a row and waits for its picture.
    void openPage(int index) {
        // Meant for rows whose picture does load. A test of a failing picture uses tapRow() and
        // expectPictureFailure() instead, since the wait here would run out.
        ASSERT_TRUE(tapRow(index));
        ASSERT_TRUE(h.visible("KampanyaRead"));
        ASSERT_TRUE(waitForPicture());
    }
    void leaveAndComeBack() {
        emit platform::Lifecycle::instance().deactivated();
        h.clock().jump(5000);
        emit platform::Lifecycle::instance().activated();
        ASSERT_TRUE(h.settle());
    }
};

TEST_F(Campaigns, FetchedSilentlyAtStartAndShownFromTheStoredRows) {
    start();
    // The request was made during start-up, without the campaigns screen being opened.
    ASSERT_EQ(count("campaigns"), 1);
    const auto req = h.server().requestsFor("campaigns")[0];
    ASSERT_EQ(req.fields.size(), 3);
    EXPECT_EQ(req.fields[0], standin::Field("do", "campaigns"));
    EXPECT_EQ(req.fields[1], standin::Field("deviceid", "100"));
    EXPECT_EQ(req.fields[2], standin::Field("platform", "2"));
    EXPECT_TRUE(Kampanya_db::list_success);
    EXPECT_FALSE(h.visible("Kampanya"));

    // Changed by hand after the start, so the amount in the head must come from this value at the
    // time the screen opens.
    User::CREDIT = "305";
    open();
    EXPECT_TRUE(h.visible("Kampanya"));
    EXPECT_FALSE(h.visible("Welcome"));
    EXPECT_FALSE(h.visible("Loader"));
    EXPECT_EQ(count("campaigns"), 1) << "the stored rows are shown without asking again";
    EXPECT_EQ(screen()->head().title->text(), "Kampanyalar");
    EXPECT_EQ(screen()->head().credit->text(), "305 $");
    // A desktop build has no rewarded video and no rating row.
    EXPECT_EQ(texts(), QStringList({kInvite, kFollow, kSurvey, kBannerText}));
    EXPECT_EQ(labels(), QStringList({"+10 Kredi", "+20 Kredi", "+15 Kredi", "+1 Kredi"}));
    // The scroll list is not created for a list that fits its window, hence the null pointer.
    // TapsThatEndADragAreIgnored covers the longer list.
    EXPECT_EQ(screen()->list()->scrollList(), nullptr) << "a list that fits does not scroll";

    ASSERT_TRUE(h.tap("back_btn"));
    EXPECT_TRUE(h.visible("Welcome"));
    EXPECT_FALSE(h.visible("Kampanya"));
}

TEST_F(Campaigns, OpenedBeforeAnyListArrivedFetchesUnderTheOverlay) {
    struct Case {
        const char* name;
        // Run after start-up, so that it hits the request made by opening the screen and not the
        // silent one before it.
        std::function<void()> fault;
        QStringList labels; // empty: the list stays hidden
        bool alert = false;
        bool maintenance = false;
    };
    auto& server = h.server();
    // Held in an optional because the shortened limit must begin inside one case's fault and end
    // with reset() before the next case runs.
    std::optional<testing_support::ShortTransferLimit> limit;
    // "r=e" is a proper answer that lists nothing: the app's own row is shown without an alert.
    // The dropped, failed and unanswered requests leave the list hidden and raise the alert.
    const QList<Case> cases = {
        {"rows", [] {}, {"+10 Kredi", "+20 Kredi", "+15 Kredi", "+1 Kredi"}},
        {"no campaigns", [&] { server.answerWith("campaigns", "r=e"); }, {"+1 Kredi"}},
        {"dropped", [&] { server.dropConnection("campaigns"); }, {}, true},
        {"server error", [&] { server.failWith500("campaigns"); }, {}, true},
        {"never answered",
         [&] {
             server.hold("campaigns");
             limit.emplace();
         },
         {},
         true},
        {"maintenance", [&] { server.answerWith("campaigns", "r=x"); }, {}, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The silent start-up fetch fails: nothing is shown and no list has arrived.
        server.clearRequests();
        // The drop applies to one request. It uses up the silent fetch, so the case's own fault is
        // what meets the next one.
        server.dropConnection("campaigns");
        start();
        EXPECT_FALSE(Kampanya_db::list_success);
        EXPECT_FALSE(h.visible("AlertDialog"));
        EXPECT_FALSE(h.visible("Loader"));

        c.fault();
        // open() would settle at once and miss the overlay, so the event is raised alone and the
        // loading state is checked first.
        go("CreditStart");
        EXPECT_TRUE(h.visible("Loader"));
        EXPECT_EQ(h.app()->screenLoader->messageField()->text(),
                  "Liste yükleniyor\nLütfen bekleyiniz.");
        EXPECT_FALSE(screen()->list()->isVisible());
        ASSERT_TRUE(h.settle());
        limit.reset();
        // One silent fetch and one on opening, counted from the cleared log.
        EXPECT_EQ(count("campaigns"), 2);
        EXPECT_FALSE(h.visible("Loader"));
        EXPECT_EQ(h.visible("Bakim"), c.maintenance);
        // Maintenance takes over the whole app, so there is no list and no alert left to check.
        if (c.maintenance)
            continue;
        EXPECT_TRUE(h.visible("Kampanya"));
        EXPECT_EQ(screen()->list()->isVisible(), !c.labels.isEmpty());
        if (!c.labels.isEmpty()) {
            EXPECT_EQ(labels(), c.labels);
        }
        EXPECT_EQ(dialogTitle(), c.alert ? "Uyarı" : "");
        if (!c.alert)
            continue;
        EXPECT_EQ(dialogMessage(),
                  "Liste çekilirken bir hata oluştu. Lütfen daha sonra tekrar dene");
        EXPECT_FALSE(Kampanya_db::list_success);
        // The next opening asks again, for as long as no list has arrived.
        ASSERT_TRUE(h.tap("yes_btn"));
        ASSERT_TRUE(h.tap("back_btn"));
        open();
        // The failed fetch left list_success false, so this opening sends a third request. The
        // fault covered one answer, and the usual rows arrive now.
        EXPECT_EQ(count("campaigns"), 3);
        EXPECT_EQ(labels(), QStringList({"+10 Kredi", "+20 Kredi", "+15 Kredi", "+1 Kredi"}));
    }
}

TEST_F(Campaigns, MaintenanceAnswerToTheSilentFetch) {
    h.server().answerWith("campaigns", "r=x");
    // False because start-up ends on the maintenance screen here; the check for the home screen
    // would fail.
    start(kDesktop, false);
    EXPECT_TRUE(h.visible("Bakim"));
    EXPECT_FALSE(h.visible("Welcome"));
    EXPECT_FALSE(Kampanya_db::list_success);
}

TEST_F(Campaigns, OddAnswersGiveRowsThatShowAndNeverCrash) {
    struct Case {
        QString answer;
        QStringList labels;
        QStringList texts;
    };
    const QList<Case> cases = {
        {"", {"+1 Kredi"}, {kBannerText}},
        {"r=e", {"+1 Kredi"}, {kBannerText}},
        {"~~", {"+1 Kredi"}, {kBannerText}},
        // A trailing "~" leaves an empty piece, which is no row.
        {"7|a|https://example.com/x|5|Git|T|Yedi~",
         {"+5 Kredi", "+1 Kredi"},
         {"Yedi", kBannerText}},
        // A piece without all seven fields is no row; seven empty fields are one.
        {"8|img", {"+1 Kredi"}, {kBannerText}},
        {"8|a|https://example.com/x|5|Git|Başlık~9|a|https://example.com/y|6|Git|T|Dokuz",
         {"+6 Kredi", "+1 Kredi"},
         {"Dokuz", kBannerText}},
        {"||||||", {"+ Kredi", "+1 Kredi"}, {"", kBannerText}},
        // Exactly "RATING" is dropped; other spellings are link campaigns.
        {"2|x|RATING|3|b|c|d~3|x|Rating|4|b|c|Dört~4|x|rating|6|b|c|Altı",
         {"+4 Kredi", "+6 Kredi", "+1 Kredi"},
         {"Dört", "Altı", kBannerText}},
        // Fields past the seventh are ignored; texts are shown as they come, markup included.
        {"9|a|https://example.com|1|c|d|<b>Kalın</b>|fazla|daha",
         {"+1 Kredi", "+1 Kredi"},
         {"<b>Kalın</b>", kBannerText}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer.toStdString());
        // Set before start(), because the silent fetch is the one that receives this answer;
        // open() then shows the rows kept from it.
        h.server().answerWith("campaigns", c.answer);
        start();
        // Even an empty or unusable answer counts as a list that has arrived, so opening the
        // screen does not ask again and the app's own row is still shown.
        EXPECT_TRUE(Kampanya_db::list_success);
        open();
        EXPECT_EQ(labels(), c.labels);
        EXPECT_EQ(texts(), c.texts);
    }
}

TEST_F(Campaigns, RowsDependOnTheDevice) {
    struct Case {
        const char* name;
        QString maker;
        bool ratingStatus;
        QString ratedVersion;
        bool appTesting;
        bool rewardedUnit;
        QString platform; // of the "campaigns" request
        bool rate;
        bool rewarded;
    };
    // Three things hide the rating row: the server's switch, a rated version equal to the app's
    // own (here "1.0.0"), and testing mode, though the last applies to iOS and not to Android. The
    // rewarded row needs a phone and an advert unit.
    const Case cases[] = {
        {"android", kAndroid, true, "0", false, true, "2", true, true},
        {"android, rating off", kAndroid, false, "0", false, true, "2", false, true},
        {"android, rated this version", kAndroid, true, "1.0.0", false, true, "2", false, true},
        {"android, testing", kAndroid, true, "0", true, true, "2", true, true},
        {"android, no rewarded unit", kAndroid, true, "0", false, false, "2", true, false},
        {"ios", kIos, true, "0", false, true, "1", true, true},
        {"ios, testing", kIos, true, "0", true, true, "1", false, true},
        {"desktop", kDesktop, true, "0", false, true, "2", false, false},
    };
    auto& settings = h.server().state().settings;
    // A copy of the units as they were. Each case starts from it, since the one without a rewarded
    // unit clears a value in the shared settings.
    const auto units = settings.units;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        settings.ratingStatus = c.ratingStatus;
        settings.appTesting = c.appTesting;
        settings.units = units;
        if (!c.rewardedUnit)
            settings.units.androidRewarded.clear();
        device().ratedVersion = c.ratedVersion;
        start(c.maker);
        // The last entry belongs to this case's start, because requests from earlier cases remain
        // in the log.
        EXPECT_EQ(h.server().requestsFor("campaigns").last().value(u"platform"), c.platform);
        open();
        // Built in the order of the screen: rating first, then the server's campaigns, the
        // countdown row, and the rewarded video at the end.
        QStringList expected;
        if (c.rate)
            expected << kRateText;
        expected << kInvite << kFollow << kSurvey << kBannerText;
        if (c.rewarded)
            expected << kRewardedText;
        EXPECT_EQ(texts(), expected);
    }
}

TEST_F(Campaigns, RewardedRowFollowsTheLoadedFlag) {
    start(kAndroid);
    open();
    // The rewarded advert is made along with the app on Android, and the test plays the advert
    // network: it decides when loading finishes and when the video closes.
    ASSERT_EQ(h.ads().rewardedMade.size(), 1);
    auto* ad = h.ads().rewardedMade[0];
    EXPECT_EQ(labels(), QStringList({"+30 Kredi", "+10 Kredi", "+20 Kredi", "+15 Kredi", "+1 Kredi",
                                     "Yükleniyor"}));
    ad->finishLoading();
    EXPECT_EQ(labels().last(), "+1 Kredi") << "the visible screen is redrawn";
    // Redrawing the label uses the rows already stored; another request here would mean that the
    // list had been fetched for nothing.
    EXPECT_EQ(count("campaigns"), 1);

    // The row asks first; only its yes shows the video.
    const int rewarded = int(rows().size()) - 1;
    // The rewarded row comes last, so with six rows its index is 5.
    ASSERT_TRUE(tapRow(rewarded));
    EXPECT_EQ(dialogTitle(), "Reklam İzle Kazan");
    EXPECT_EQ(dialogMessage(), "1 kredi kazanmak için bu reklamı görüntüle");
    ASSERT_TRUE(h.tap("no_btn"));
    EXPECT_EQ(ad->shows, 0);
    ASSERT_TRUE(tapRow(rewarded));
    ASSERT_TRUE(h.tap("yes_btn"));
    EXPECT_EQ(ad->shows, 1);
    // The row that was tapped is remembered by its shown index, the app's own rows included.
    EXPECT_EQ(Kampanya_db::list_selected, rewarded);

    ad->close();
    EXPECT_EQ(labels().last(), "Yükleniyor") << "reloading after the video";
}

TEST_F(Campaigns, EachRowRaisesItsId) {
    // Campaign 202 is dropped for its exact "RATING", so 203 moves up. With the rating row in
    // front, 101, 201 and 203 stand at rows 1, 2 and 3.
    serverRows() = {
        {"101", "{base}/media/kampanya-davet.png", "https://example.com/selvira/davet", "10",
         "Davet Et", "Davet", "Arkadaşını davet et"},
        {"201", "", "SHARE", "", "Paylaş", "", "Paylaş kazan"},
        {"202", "", "RATING", "", "Puanla", "", "Düşer"},
        {"203", "{base}/media/kampanya-takip.png", "Rating", "5", "Katıl", "", "Büyük harfli"},
    };
    start(kAndroid);
    open();
    EXPECT_EQ(texts(), QStringList({kRateText, "Arkadaşını davet et", "Paylaş kazan",
                                    "Büyük harfli", kBannerText, kRewardedText}));
    // A campaign without a credit count shows its button caption instead, as "Paylaş" does for the
    // share row.
    EXPECT_EQ(labels(), QStringList({"+30 Kredi", "+10 Kredi", "Paylaş", "+5 Kredi", "+1 Kredi",
                                     "Yükleniyor"}));
    struct Case {
        int row;
        QString id;
        QString layer; // shown after the tap
    };
    // The countdown row goes last: its interstitial keeps the advert overlay up.
    const Case cases[] = {
        {0, "RateStart", "Kampanya"},     {1, "KampanyaReadStart", "KampanyaRead"},
        {2, "ShareStart", "Share"},       {3, "KampanyaReadStart", "KampanyaRead"},
        {5, "RewardedStart", "Kampanya"}, {4, "BannerStart", "Banner"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        // Closes whatever the case before left open. Both this and open() raise ids of their own,
        // so the record is cleared after them and before the tap.
        go("KampanyaAllClose");
        open();
        navigations.clear();
        ASSERT_TRUE(tapRow(c.row));
        // This row asks before it acts, so its id is raised by the dialog's yes and not by the tap
        // on the row.
        if (c.id == "RewardedStart") {
            ASSERT_TRUE(h.tap("yes_btn"));
        }
        ASSERT_FALSE(navigations.isEmpty());
        // The first id is compared because opening a screen may raise further ones after it.
        EXPECT_EQ(navigations.first(), c.id);
        EXPECT_EQ(Kampanya_db::list_selected, c.row);
        EXPECT_TRUE(h.visible(c.layer));
        ASSERT_TRUE(h.settle());
    }
    EXPECT_TRUE(h.visible("Kampanya")) << "the countdown lies over the campaigns screen";
    // The rating row was the first case, and it sent the user to the store, so that link is the
    // first one opened.
    EXPECT_EQ(h.openedLinks().first().toString(), GeneralSettings::ANDROID_STORE);
}

TEST_F(Campaigns, TapsThatEndADragAreIgnored) {
    // Eight more campaigns make 12 rows with the three default ones and the countdown row, too
    // many for the window, so the list becomes scrollable.
    for (int i = 0; i < 8; ++i) {
        const QString n = QString::number(300 + i);
        serverRows().append({n, "{base}/media/kampanya-anket.png", "https://example.com/c/" + n,
                             "3", "Katıl", "", "Kampanya " + n + "\nKısa bir açıklama"});
    }
    start();
    open();
    auto* list = screen()->list();
    ASSERT_NE(list->scrollList(), nullptr);
    auto* row = rows()[1];
    const QPointF middle = row->mapToScene(QPointF(row->rowWidth() / 2, row->bandHeight() / 2));
    navigations.clear();
    // The finger goes down in the middle of a row and comes up 60 pixels higher. The list must
    // follow it, and the release must not count as a tap on a row.
    testing_support::drag(h.stage(), h.clock(), middle, middle - QPointF(0, 60));
    EXPECT_TRUE(navigations.isEmpty()) << navigations.join(",").toStdString();
    EXPECT_LT(list->content()->y(), 0);
    // Lets the list come to rest, so that leftover movement cannot blur the check of the reset
    // position.
    h.advance(2000);

    // Every build shows the list from its top again.
    ASSERT_TRUE(h.tap("back_btn"));
    open();
    EXPECT_EQ(list->content()->y(), 0);
    ASSERT_TRUE(tapRow(1));
    EXPECT_EQ(navigations.last(), "KampanyaReadStart");
}

TEST_F(Campaigns, LinkCampaignUsedEndToEnd) {
    // Keeps the campaign listed after its use, so that the second half of the test can open it
    // again and have the server refuse it.
    h.server().state().settings.hideUsedCampaigns = false;
    start();
    open();
    // Without a maker there is no rating row, so row 0 is the server's first campaign, number 101.
    ASSERT_TRUE(tapRow(0));
    EXPECT_TRUE(h.visible("KampanyaRead"));
    EXPECT_FALSE(h.visible("Kampanya"));
    EXPECT_EQ(page()->infoField()->text(),
              "Kampanya resmi yükleniyor. \n\nLütfen bekleyiniz. \n\n");
    EXPECT_TRUE(page()->infoField()->isVisible());
    EXPECT_FALSE(shown("indir_mc"));
    EXPECT_FALSE(shown("kapat_mc"));
    // The holder is created as soon as the page opens and stays invisible through its alpha while
    // the picture loads.
    ASSERT_NE(page()->picture(), nullptr);
    EXPECT_EQ(page()->picture()->alpha(), 0) << "the holder stays transparent until laid out";

    ASSERT_TRUE(waitForPicture());
    const double W = h.stage().stageWidth();
    auto* picture = page()->picture();
    EXPECT_NEAR(picture->width(), W, 0.5);
    // The picture is stretched to the stage width and keeps its 640 by 420 shape, so at a width of
    // 640 it is 420 high.
    EXPECT_NEAR(picture->height(), W * 420 / 640, 0.5);
    EXPECT_EQ(picture->pos(), QPointF(0, 0));
    EXPECT_FALSE(page()->infoField()->isVisible());
    EXPECT_EQ(text(page(), "indir_txt"), "Davet Et");
    EXPECT_EQ(text(page(), "kapat_txt"), "Kapat");
    auto* use = page()->findByName("indir_mc");
    auto* close = page()->findByName("kapat_mc");
    // The buttons follow one another below the picture, and the lower one must still end on the
    // screen.
    EXPECT_GE(use->y(), picture->height());
    EXPECT_GE(close->y(), use->y() + use->height());
    EXPECT_LE(close->y() + close->height(), h.stage().stageHeight());

    ASSERT_TRUE(h.tap("indir_mc"));
    // Looked at before settling, since the overlay goes away with the answer.
    EXPECT_TRUE(h.visible("Loader")) << "the overlay keeps a second tap off the button";
    EXPECT_EQ(h.app()->screenLoader->messageField()->text(), "Lütfen bekleyiniz.");
    ASSERT_TRUE(h.settle());
    ASSERT_EQ(count("usecampaign"), 1);
    const auto req = h.server().requestsFor("usecampaign")[0];
    EXPECT_EQ(req.fields,
              standin::Fields(
                  {{"do", "usecampaign"}, {"deviceid", "100"}, {"cid", "101"}, {"credit", "10"}}));
    EXPECT_EQ(User::CREDIT, "310");
    // The 10 credits are already in the balance, but the amount is kept here until the user
    // returns from the link and can be congratulated.
    EXPECT_EQ(GeneralSettings::KAMPANYA_CREDIT, 10);
    ASSERT_EQ(h.openedLinks().size(), 1);
    EXPECT_EQ(h.openedLinks()[0].toString(), "https://example.com/selvira/davet");
    EXPECT_TRUE(h.visible("Welcome"));
    for (const char* layer : {"KampanyaRead", "Kampanya", "Loader"})
        EXPECT_FALSE(h.visible(layer)) << layer;
    // Closing the page lets go of its picture, so the next opening starts with a new holder.
    EXPECT_EQ(page()->picture(), nullptr);

    // Back in the app: the congratulation, and the list is fetched again.
    const int fetches = count("campaigns");
    leaveAndComeBack();
    EXPECT_EQ(dialogTitle(), "Tebrikler");
    EXPECT_EQ(dialogMessage(), "Kampanyaya katılarak 10 Kredi kazandınız.");
    // Cleared once told, which keeps a later return to the app from repeating the congratulation.
    EXPECT_EQ(GeneralSettings::KAMPANYA_CREDIT, 0);
    EXPECT_EQ(count("campaigns"), fetches + 1);
    EXPECT_TRUE(h.visible("Welcome"));
    ASSERT_TRUE(h.tap("yes_btn"));

    // A second use of the same campaign is refused and changes nothing.
    open();
    openPage(0);
    ASSERT_TRUE(h.tap("indir_mc"));
    ASSERT_TRUE(h.settle());
    // The server turns down the repeat with "r=u". The balance, the pending amount and the opened
    // links must then all stay as they were after the first use.
    EXPECT_EQ(h.server().requestsFor("usecampaign").last().answer, "r=u");
    EXPECT_EQ(dialogTitle(), "Uyarı");
    EXPECT_EQ(User::CREDIT, "310");
    EXPECT_EQ(GeneralSettings::KAMPANYA_CREDIT, 0);
    EXPECT_EQ(h.openedLinks().size(), 1);
}

TEST_F(Campaigns, UseNotConfirmed) {
    struct Case {
        const char* name;
        std::function<void()> fault;
        bool maintenance;
    };
    auto& server = h.server();
    std::optional<testing_support::ShortTransferLimit> limit;
    const QList<Case> cases = {
        {"refused", [&] { server.answerWith("usecampaign", "r=u"); }, false},
        {"odd answer", [&] { server.answerWith("usecampaign", ""); }, false},
        {"dropped", [&] { server.dropConnection("usecampaign"); }, false},
        {"server error", [&] { server.failWith500("usecampaign"); }, false},
        {"never answered",
         [&] {
             server.hold("usecampaign");
             limit.emplace();
         },
         false},
        {"maintenance", [&] { server.answerWith("usecampaign", "r=x"); }, true},
        {"maintenance, with a line break", [&] { server.answerWith("usecampaign", "r=x\r\n"); },
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        start();
        open();
        openPage(1);
        // Set after the page and its picture are up, so the fault meets the use request and
        // nothing before it.
        c.fault();
        const int uses = count("usecampaign");
        ASSERT_TRUE(h.tap("indir_mc"));
        EXPECT_TRUE(h.visible("Loader"));
        ASSERT_TRUE(h.settle());
        limit.reset();
        // The request is sent one time even when it fails: the app does not repeat it by itself,
        // and trying again is left to the user.
        EXPECT_EQ(count("usecampaign"), uses + 1) << "sent once";
        EXPECT_EQ(User::CREDIT, "300");
        EXPECT_EQ(GeneralSettings::KAMPANYA_CREDIT, 0);
        // The link opens after the server has confirmed the use, so none of these cases may reach
        // it.
        EXPECT_TRUE(h.openedLinks().isEmpty());
        EXPECT_FALSE(h.visible("Loader"));
        EXPECT_EQ(h.visible("Bakim"), c.maintenance);
        // The maintenance answer closes the page, with or without a line break behind it, so there
        // is no dialog and no button left to try.
        if (c.maintenance) {
            EXPECT_FALSE(h.visible("KampanyaRead"));
            continue;
        }
        EXPECT_EQ(dialogTitle(), "Uyarı");
        EXPECT_EQ(dialogMessage(), "Beklenmeyen bir hata oluştu. Lütfen daha sonra tekrar dene");
        ASSERT_TRUE(h.tap("yes_btn"));
        // The page stays as it was; the user may try again or close it.
        EXPECT_TRUE(shown("indir_mc"));
        ASSERT_TRUE(h.tap("kapat_mc"));
        EXPECT_FALSE(h.visible("KampanyaRead"));
        EXPECT_TRUE(h.visible("Kampanya"));
        EXPECT_EQ(navigations.last(), "KampanyaReadClose");
    }
}

TEST_F(Campaigns, OddCampaignIsUsedSafely) {
    // When the user hears of the credits: not at all when there are none, at once when the link is
    // refused and the user stays, or on the return from the link.
    enum Told { Never, Now, OnReturn };
    struct Case {
        QString callback;
        QString link;
        QString balance;
        QString opened; // the link as it reaches the system; empty: refused
        Told told;
    };
    // The balance starts at 300, so "007" is read as 7 and gives 307, while "99999999999999999999"
    // is too large for a count and adds nothing. A percent sign that starts no escape is itself
    // escaped, as "%25".
    const Case cases[] = {
        // Only a plain count of credits counts.
        {"abc", "https://example.com/a", "300", "https://example.com/a", Never},
        {"", "https://example.com/a", "300", "https://example.com/a", Never},
        {"-50", "https://example.com/a", "300", "https://example.com/a", Never},
        {"2.5", "https://example.com/a", "300", "https://example.com/a", Never},
        {"1e6", "https://example.com/a", "300", "https://example.com/a", Never},
        {"+5", "https://example.com/a", "300", "https://example.com/a", Never},
        {"- 5", "https://example.com/a", "300", "https://example.com/a", Never},
        {" 5.0 ", "https://example.com/a", "300", "https://example.com/a", Never},
        {"5 5", "https://example.com/a", "300", "https://example.com/a", Never},
        // Blanks around the count are not part of it.
        {" 5", "https://example.com/a", "305", "https://example.com/a", OnReturn},
        {"\t12\r\n", "https://example.com/a", "312", "https://example.com/a", OnReturn},
        {"99999999999999999999", "https://example.com/a", "300", "https://example.com/a", Never},
        {"0", "https://example.com/a", "300", "https://example.com/a", Never},
        {"007", "https://example.com/a", "307", "https://example.com/a", OnReturn},
        {"25", "http://example.com/b", "325", "http://example.com/b", OnReturn},
        // Web links as a browser takes them.
        {"25", "https://example.com/x?a=b c", "325", "https://example.com/x?a=b%20c", OnReturn},
        {"25", "https://example.com/kampanya/çiçek?ad=Şule", "325",
         "https://example.com/kampanya/%C3%A7i%C3%A7ek?ad=%C5%9Eule", OnReturn},
        {"25", "https://example.com/a{b}%\"c\"", "325", "https://example.com/a%7Bb%7D%25%22c%22",
         OnReturn},
        // Store pages, as the store apps take them.
        {"25", "market://details?id=com.example.app", "325", "market://details?id=com.example.app",
         OnReturn},
        {"25", "itms-apps://apps.apple.com/app/id123456789", "325",
         "itms-apps://apps.apple.com/app/id123456789", OnReturn},
        // Anything else never reaches the system; the user stays, so the credits are told now.
        {"25", "market:details?id=com.example.app", "325", "", Now},
        {"25", "intent://details?id=com.example.app", "325", "", Now},
        {"25", "javascript:alert(1)", "325", "", Now},
        {"25", "mailto:kampanya@example.com", "325", "", Now},
        {"25", "file:///etc/passwd", "325", "", Now},
        {"25", "https://", "325", "", Now},
        {"25", "https://exa mple.com/", "325", "", Now},
        {"0", "javascript:alert(1)", "300", "", Never},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE((c.callback + " " + c.link).toStdString());
        serverRows() = {{"501", "{base}/media/kampanya-anket.png", c.link, c.callback, "Kullan", "",
                         "Garip kampanya"}};
        // The same campaign 501 serves each case. Without forgetting its use the server would
        // refuse it, and the balance goes back to 300 so that the sums start from the same point.
        device().campaignsUsed.clear();
        device().balance = 300;
        start();
        const int links = int(h.openedLinks().size());
        open();
        openPage(0);
        const int fetches = count("campaigns");
        ASSERT_TRUE(h.tap("indir_mc"));
        ASSERT_TRUE(h.settle());
        const auto use = h.server().requestsFor("usecampaign").last();
        // The server accepts the use whatever the count looks like, so it is the app that decides
        // here what the credits and the link are worth.
        ASSERT_EQ(use.answer, "r=s");
        EXPECT_EQ(use.value(u"credit"), c.callback) << "sent as the server wrote it";
        EXPECT_EQ(User::CREDIT, c.balance);
        if (c.opened.isEmpty()) {
            EXPECT_EQ(h.openedLinks().size(), links);
        } else {
            ASSERT_EQ(h.openedLinks().size(), links + 1);
            // The encoded form is compared because it is what leaves the app; the readable form
            // would hide how spaces and Turkish letters were escaped.
            EXPECT_EQ(QString::fromLatin1(h.openedLinks().last().toEncoded()), c.opened);
        }
        EXPECT_TRUE(h.visible("Welcome"));
        for (const char* layer : {"KampanyaRead", "Kampanya", "Loader"})
            EXPECT_FALSE(h.visible(layer)) << layer;
        // The credits gained are the expected balance less the starting 300: 325 gives 25. Cases
        // that tell nothing do not use this text.
        const QString message = "Kampanyaya katılarak " + QString::number(c.balance.toInt() - 300) +
                                " Kredi kazandınız.";
        EXPECT_EQ(dialogTitle(), c.told == Now ? "Tebrikler" : "");
        // The list is fetched again together with the congratulation, so the extra request appears
        // at this point for a refused link and otherwise on the return.
        EXPECT_EQ(count("campaigns"), fetches + (c.told == Now ? 1 : 0));
        if (c.told == Now) {
            EXPECT_EQ(dialogMessage(), message);
            ASSERT_TRUE(h.tap("yes_btn"));
        }
        // Coming back from the link tells the credits once; nothing is told twice.
        leaveAndComeBack();
        // When the credits were already told, coming back must raise no second dialog.
        EXPECT_EQ(dialogTitle(), c.told == OnReturn ? "Tebrikler" : "");
        if (c.told == OnReturn) {
            EXPECT_EQ(dialogMessage(), message);
        }
        EXPECT_EQ(GeneralSettings::KAMPANYA_CREDIT, 0);
    }
}

TEST_F(Campaigns, RowsReplacedWhileShownAreRedrawn) {
    // Put in front, so that it is row 0 until it has been used. The server then leaves it out, and
    // the remaining rows move up by one.
    serverRows().prepend({"701", "{base}/media/kampanya-davet.png", "https://example.com/yeni", "5",
                          "Kullan", "", "Yeni kampanya"});
    start();
    open();
    openPage(0);
    ASSERT_TRUE(h.tap("indir_mc"));
    ASSERT_TRUE(h.settle());
    // Back from the link: the congratulation refetches the list, and its answer is slow.
    h.server().hold("campaigns");
    // The steps of leaveAndComeBack() without its settle(), which would wait for the answer that
    // is being held.
    emit platform::Lifecycle::instance().deactivated();
    h.clock().jump(5000);
    emit platform::Lifecycle::instance().activated();
    // The first request was the silent one at start, the second belongs to the return. Waiting for
    // it makes sure that the held answer is really outstanding.
    ASSERT_TRUE(h.waitForRequests("campaigns", 2));
    ASSERT_EQ(dialogTitle(), "Tebrikler");
    ASSERT_TRUE(h.tap("yes_btn"));
    ASSERT_TRUE(h.tap("bedava_btn"));
    ASSERT_TRUE(h.visible("Kampanya"));
    // The old rows, used campaign included, are shown for as long as the new list has not arrived.
    EXPECT_EQ(texts(), QStringList({"Yeni kampanya", kInvite, kFollow, kSurvey, kBannerText}));

    // The server no longer lists the used campaign: the rows on show follow.
    ASSERT_EQ(h.server().releaseHeld("campaigns"), 1);
    ASSERT_TRUE(h.settle());
    EXPECT_EQ(texts(), QStringList({kInvite, kFollow, kSurvey, kBannerText}));
    EXPECT_EQ(labels(), QStringList({"+10 Kredi", "+20 Kredi", "+15 Kredi", "+1 Kredi"}));
    EXPECT_FALSE(h.visible("Loader"));

    // A tap acts on the row it lands on.
    openPage(0);
    EXPECT_EQ(text(page(), "indir_txt"), "Davet Et");
    ASSERT_TRUE(h.tap("indir_mc"));
    ASSERT_TRUE(h.settle());
    // Row 0 was campaign 701 and is now 101. The id sent shows that the tap uses the new rows and
    // not those the screen was opened with.
    EXPECT_EQ(h.server().requestsFor("usecampaign").last().value(u"cid"), "101");
}

TEST_F(Campaigns, PageWithoutItsPicture) {
    serverRows().prepend({"601", "{base}/media/yok.png", "https://example.com/yok", "5", "Kullan",
                          "", "Resmi olmayan kampanya"});
    start();
    open();
    // openPage() would wait for a picture that cannot be laid out, so the row is tapped alone.
    ASSERT_TRUE(tapRow(0));
    // The picture never comes: the page says so and can still be closed.
    expectPictureFailure();
    h.shot("campaign-page-no-picture");
    ASSERT_TRUE(h.tap("kapat_mc"));
    EXPECT_TRUE(h.visible("Kampanya"));

    // Hidden before its picture arrives: the holder goes and nothing is laid out later.
    const QString path = "/media/kampanya-davet.png";
    ASSERT_TRUE(tapRow(1));
    // The page is closed after the picture's request has reached the server, so the load is under
    // way at that moment and its result comes too late.
    ASSERT_TRUE(h.waitForRequests(path, 1));
    go("KampanyaAllClose");
    EXPECT_EQ(page()->picture(), nullptr);
    // Gives a late answer time to arrive. It must neither show the page nor bring back the use
    // button.
    h.advance(500);
    EXPECT_FALSE(page()->isVisible());
    EXPECT_FALSE(page()->findByName("indir_mc")->isVisible());

    // Each opening loads the picture again.
    open();
    openPage(1);
    // One request from the opening that was cut short and one from this opening: the picture is
    // not kept between them.
    EXPECT_EQ(h.server().requestsTo(path).size(), 2);
}

TEST_F(Campaigns, PictureThatNeverArrivesLeavesTheCloseButton) {
    start();
    open();
    // Shortens the wait for an answer until the end of the test, so that the held picture counts
    // as failed soon and not after the usual time.
    testing_support::ShortTransferLimit limit;
    h.server().hold("/media/kampanya-davet.png");
    ASSERT_TRUE(tapRow(0));
    expectPictureFailure();
    // A load that ran out of time is not started again by the page.
    EXPECT_EQ(h.server().requestsTo("/media/kampanya-davet.png").size(), 1);
    ASSERT_TRUE(h.tap("kapat_mc"));
    EXPECT_TRUE(h.visible("Kampanya"));
}

// Screenshots of the finished screens at the design size and at a large phone.
struct CampaignShots : Campaigns, ::testing::WithParamInterface<QSizeF> {
    // GetParam() is static, and GoogleTest sets its value before it builds the fixture, so it may
    // be used for a base class that is constructed ahead of WithParamInterface.
    CampaignShots() : Campaigns(GetParam()) {}
    QString suffix() { return QString("%1x%2").arg(GetParam().width()).arg(GetParam().height()); }
};

TEST_P(CampaignShots, CampaignsScreenAndPage) {
    start(kAndroid);
    // Finished before the screen opens, so that the rewarded row shows its credits in the picture
    // and not the loading text.
    h.ads().rewardedMade[0]->finishLoading();
    open();
    // Every text stays inside its row and left of the button; labels stay on their buttons.
    const double W = h.stage().stageWidth();
    // The lower edge of the row before. Each row has to start at or below it, which rules out
    // overlaps, and after the loop it holds the end of the list.
    double bottom = 0;
    for (auto* r : rows()) {
        const QRectF row = r->mapRectToScene(QRectF(0, 0, r->rowWidth(), r->bandHeight()));
        EXPECT_GE(row.top(), bottom);
        EXPECT_LE(row.right(), W);
        bottom = row.bottom();
        const QRectF text = r->textField()->sceneBoundingRect();
        const QRectF button = r->button()->sceneBoundingRect();
        // Measures the text itself rather than the field around it, because it is the text that
        // must not run past the button.
        const QRectF label = r->labelField()->mapRectToScene(
            QRectF(0, 0, r->labelField()->textWidth(), r->labelField()->textHeight()));
        EXPECT_TRUE(row.contains(text)) << r->textField()->text().toStdString();
        EXPECT_LT(text.left() + r->textField()->textWidth(), button.left());
        EXPECT_TRUE(button.contains(label)) << r->labelField()->text().toStdString();
    }
    EXPECT_LE(bottom, h.stage().stageHeight());
    h.shot("campaigns-" + suffix());

    // On Android row 0 is the rating row, so row 1 is the first campaign that has a page.
    openPage(1);
    h.shot("campaign-page-" + suffix());
}

INSTANTIATE_TEST_SUITE_P(CampaignSizes, CampaignShots,
                         ::testing::Values(QSizeF(640, 1136), QSizeF(1080, 1920)),
                         [](const auto& info) {
                             // Test names may hold letters, digits and underscores, so the width
                             // alone is used: "w640" and "w1080". A further size needs a width of
                             // its own, since names must differ.
                             return QString("w%1").arg(info.param.width()).toStdString();
                         });

} // namespace
