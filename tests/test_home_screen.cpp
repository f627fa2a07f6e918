/*
 * Drives the home screen through the app harness and checks what a user sees: hints or a list of
 * readings, row texts and colours, taps, pulls that refresh, the balance and the splash. Most
 * tests call startWith, which writes a store, starts the app and waits for the home screen, then
 * tap or drag on the stage and read rows, layers and server requests. Two times matter: h.advance
 * runs the app's timers, while h.server().advance moves the time that decides when a reading is
 * ready. A server answer changes the record in User::FAL, but a row shows it only when drawn
 * again.
 */
#include "StartProject.h"
#include "component/PullToRefresh/PullToRefresh.h"
#include "component/ScrollList/ScrollList.h"
#include "objects/Loader.h"
#include "platform/DevicePicture.h"
#include "platform/Random.h"
#include "platform/Stage.h"
#include "screens/FalList.h"
#include "screens/FalOku.h"
#include "screens/Welcome.h"
#include "screens/list/FalListClip.h"
#include "screens/native/Alert.h"
#include "support/AppHarness.h"
#include "user/User.h"

#include <QJsonObject>
#include <QMap>
#include <QPointer>
#include <QTest>

#include <functional>

#include <gtest/gtest.h>

namespace {

using testing_support::AppHarness;

// A reading record as the sending screen writes it, its kind and cards matching its name;
// started `ago` seconds before the server's now and waiting `wait` seconds. Without a date it
// carries the day it was sent.
QJsonObject record(AppHarness& h, const QString& acilim, const QString& yorum,
                   const QString& okundu, qint64 ago = 60, double wait = 1200, QString date = {}) {
    // The start is counted back from the server's time, because that time decides readiness. With
    // the defaults 60 of 1200 seconds have passed, so the reading is 1140 seconds short of ready.
    const QDateTime sent = h.server().now().addSecs(-ago);
    const qint64 start = sent.toMSecsSinceEpoch();
    if (date.isEmpty())
        date = sent.date().toString("yyyy-MM-dd");
    // "Günlük" is kind 1, the two readers are kind 3, and any other name, even an unknown or empty
    // one, counts as a spread, kind 2.
    const int falId = acilim == "Günlük" ? 1 : acilim == "Vuro" || acilim == "Duzovi" ? 3 : 2;
    const QMap<QString, int> spreadCards{
        {"Aşk", 6}, {"Para", 5}, {"Dilek", 9}, {"Psikolojik", 6}, {"Kariyer", 7}};
    // A spread name missing from the table gets 5 cards, so records with a made-up kind still
    // carry a card list.
    const int cards = falId == 1 ? 1 : falId == 3 ? 3 : spreadCards.value(acilim, 5);
    QStringList cardList;
    // Odd places get a positive code and even ones a negative, all different: three cards give
    // 11,-22,13.
    for (int i = 1; i <= cards; ++i)
        cardList << QString::number(i % 2 ? 10 + i : -(20 + i));
    // The id is the start time as text, so records made at the same server time with the same ago
    // share it. The tests therefore tell rows apart by their place in the list.
    return QJsonObject{{"startTime", double(start)},
                       {"time", wait},
                       {"id", QString::number(start)},
                       {"date", date},
                       {"fal_id", falId},
                       {"cardList", cardList.join(",")},
                       {"acilim", acilim},
                       {"commentId", falId == 3 ? 4 : 0},
                       {"yorum", yorum},
                       {"okundu", okundu},
                       {"webComment", "0"}};
}

// A returning user: profile saved, today's bonus taken and today's own advert seen, so the
// app lands straight on the home screen.
struct HomeScreen : ::testing::Test {
    AppHarness h;

    // The default size lets TEST_F build the fixture without arguments, while the screenshot
    // fixture passes its own.
    explicit HomeScreen(QSizeF screen = QSizeF(640, 1136)) : h(screen) {}

    QString today() { return h.server().now().date().toString("yyyy-MM-dd"); }

    // Without a value the user_fal key is left out altogether, which is not the same as storing an
    // empty array: the app asks for the time while loading the latter. May be called again within
    // a test to start over with a new store. A failed ASSERT in here returns from this helper
    // only.
    void startWith(const std::optional<QJsonArray>& fal) {
        QJsonObject store{{"user_profile", "0;0;0;0"},
                          {"user_sendProfile", "G111"},
                          {"user_dailyBonus", "2;" + today()},
                          {"user_reklam", today()}};
        if (fal)
            store.insert("user_fal", *fal);
        h.writeStore(store);
        h.start();
        ASSERT_TRUE(h.waitStarted());
        ASSERT_TRUE(h.visible("Welcome")) << h.visibleLayers().join(",").toStdString();
    }

    // Looked up through the app on each call, so a test that starts the app again does not keep an
    // old screen.
    Welcome* home() { return h.app()->screenWelcome; }
    FalList* list() { return home()->falList(); }
    std::vector<FalListClip*> rows() { return list()->rows(); }
    // A running count: tests note it before an action and compare afterwards.
    int timeRequests() { return int(h.server().requestsFor("updatetime").size()); }

    QPointF centre(FalListClip* row) {
        return row->mapToScene(QPointF(row->rowWidth() / 2, row->rowHeight() / 2));
    }
    void tapRow(FalListClip* row) { h.stage().tapAt(centre(row)); }
    // Searches by clipId, the record's index in the stored list, because the rows themselves run
    // newest first. Gives null when no row has that index.
    FalListClip* rowOf(int index) {
        for (auto* r : rows())
            if (r->clipId() == index)
                return r;
        return nullptr;
    }

    // A finger pressed near the list's top, moved down through each distance in turn (20 px
    // steps, a frame apart), and lifted when asked.
    void pull(std::initializer_list<double> distances, bool release = true) {
        const QPointF from = list()->mapToScene(QPointF(320, 20));
        auto& st = h.stage();
        st.pointerDown(from);
        double at = 0;
        for (double d : distances) {
            // At least one step is made, so a distance closer than 20 px is still reached. A move
            // to 338 takes int(16.9) = 16 steps of about 21 px, and the last step lands exactly on
            // the distance.
            const int steps = std::max(1, int(std::abs(d - at) / 20));
            for (int i = 1; i <= steps; ++i) {
                h.clock().advance(16);
                st.pointerMove(from + QPointF(0, at + (d - at) * i / steps));
            }
            at = d;
        }
        // Without the release the finger stays down, and the caller has to lift it.
        if (release)
            st.pointerUp(from + QPointF(0, at));
    }

    // Leaves the home screen for help and comes back, as a user does.
    void showHomeAgain() {
        ASSERT_TRUE(h.tap("help_btn"));
        ASSERT_TRUE(h.visible("Help"));
        ASSERT_TRUE(h.tap("back_btn"));
        ASSERT_TRUE(h.visible("Welcome"));
    }

    QString credit() {
        auto* f = qobject_cast<platform::TextField*>(
            testing_support::findVisible(h.stage(), "credit_txt"));
        return f ? f->text() : QString("<none>");
    }
};

TEST_F(HomeScreen, WithoutReadingsShowsTheHintsAndAsksNoTime) {
    startWith(std::nullopt);
    EXPECT_FALSE(home()->splash()->isVisible());
    for (auto* hint : home()->hints())
        EXPECT_TRUE(hint->visibleOnStage()) << hint->name().toStdString();
    EXPECT_FALSE(list()->isVisible());
    EXPECT_EQ(timeRequests(), 0);

    // A second showing is the moment when a list with readings would ask for the time; settle
    // leaves room for such a request before the count is read.
    showHomeAgain();
    h.settle();
    EXPECT_EQ(timeRequests(), 0);
    for (auto* hint : home()->hints())
        EXPECT_TRUE(hint->visibleOnStage());
}

TEST_F(HomeScreen, EmptyStoredListCountsAsNoReadings) {
    startWith(QJsonArray());
    const int atStart = timeRequests(); // loading the stored list asks once
    for (auto* hint : home()->hints())
        EXPECT_TRUE(hint->visibleOnStage());
    showHomeAgain();
    h.settle();
    // Compared with the count after the start and not with 0, so that only the second showing is
    // judged.
    EXPECT_EQ(timeRequests(), atStart);
}

TEST_F(HomeScreen, ListsTheFiftyNewestNewestFirst) {
    QJsonArray fal;
    // The date carries the record's index as text, which ties each row to its record. With 51
    // records the top row must be index 50 and the last one index 1; index 0, the oldest, is left
    // out. All have the same age, so the order can only come from their place in the array.
    for (int i = 0; i < 51; ++i)
        fal.append(record(h, "Aşk", "1", "1", 60, 1200, QString("2026-%1").arg(i)));
    startWith(fal);
    ASSERT_TRUE(list()->isVisible());
    for (auto* hint : home()->hints())
        EXPECT_FALSE(hint->isVisible());

    const auto r = rows();
    ASSERT_EQ(r.size(), 50u);
    for (int k = 0; k < 50; ++k) {
        EXPECT_EQ(r[k]->clipId(), 50 - k);
        EXPECT_EQ(r[k]->dateText(), QString("2026-%1").arg(50 - k));
        if (k > 0) {
            EXPECT_GT(r[k]->y(), r[k - 1]->y()) << "stacked top to bottom";
        }
    }
}

TEST_F(HomeScreen, RowsADragBringsInAreDrawnBeforeIt) {
    QJsonArray fal;
    for (int i = 0; i < 50; ++i)
        fal.append(record(h, i % 2 ? "Aşk" : "Vuro", "1", "1", 60 + i, 1200));
    startWith(fal);
    auto* content = list()->content();
    const double window = list()->scrollList()->window().height();
    // From 0.9 to 0.1 of the window is a drag of 0.8 window. Three of them make 2.4, enough for
    // the check on two windows further down.
    const QPointF low = list()->mapToScene(QPointF(320, window * 0.9));
    const QPointF high = list()->mapToScene(QPointF(320, window * 0.1));
    auto& st = h.stage();
    // Painted as a phone's view paints them; the home screen as the user first sees it.
    platform::StageView view(&st);
    // The view must really be on screen before it paints, hence the wait for its exposure.
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    // Draws what the opening view needs now, so those pictures stay out of the count taken during
    // the drags.
    view.viewport()->repaint();
    // Three drags of most of a window up the list, a painted frame at a time; the finger
    // stops before it lifts, so the list stays where it was left.
    int drawnWhileDragged = 0;
    // Runs one frame in its real order: input, clock, painting. The counter is read around all
    // three, so a picture made by the input or by a timer counts just like one made while
    // painting.
    auto paintedFrame = [&](const std::function<void()>& input) {
        const int before = platform::picturesDrawn().count;
        input();
        h.clock().advance(platform::Stage::FRAME_MS);
        view.viewport()->repaint();
        drawnWhileDragged += platform::picturesDrawn().count - before;
    };
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        const double startY = content->y();
        paintedFrame([&] { st.pointerDown(low); });
        const int steps = 40;
        for (int i = 1; i <= steps; ++i)
            paintedFrame([&] { st.pointerMove(low + (high - low) * (double(i) / steps)); });
        for (int i = 0; i < 6; ++i)
            paintedFrame([&] { st.pointerMove(high); });
        paintedFrame([&] { st.pointerUp(high); });
        // The content follows the finger one to one and its y falls below 0 as the list moves up.
        // With a window of 500 px each round takes it 400 px further, to -1200 after three.
        EXPECT_NEAR(content->y(), startY - (low - high).y(), 1);
    }
    EXPECT_GT(-content->y(), 2 * window) << "two windows' worth of rows came in";
    EXPECT_EQ(drawnWhileDragged, 0) << "every row came in already drawn";
    // The last row is the oldest reading, at the bottom. A result above 0 shows that it still had
    // pictures to make, so the start did not draw the whole list.
    EXPECT_GT(rows().back()->preparePictures(), 0)
        << "the rows beyond two screens' worth wait until they come into view";
}

TEST_F(HomeScreen, EachShowingAsksOnceAndDrawsAtOnce) {
    // Both wait 600 s and were sent 10 s ago; the server's clock then jumps past that.
    startWith(
        QJsonArray{record(h, "Günlük", "0", "0", 10, 600), record(h, "Aşk", "0", "0", 10, 600)});
    ASSERT_EQ(rows().size(), 2u);
    for (auto* row : rows())
        EXPECT_EQ(row->stateText(), "Yorum Bekleniyor");

    // Only the server's time moves: 10 + 700 = 710 seconds now exceed the wait of 600, but the app
    // learns of it with its next time request.
    h.server().advance(700);
    const int before = timeRequests();
    showHomeAgain();
    // Drawn before the answer came: still waiting on screen.
    for (auto* row : rows())
        EXPECT_EQ(row->stateText(), "Yorum Bekleniyor");
    ASSERT_TRUE(h.waitForRequests("updatetime", before + 1));
    // The wait above ends as soon as one request arrives; settling first lets a surplus second one
    // show up in the exact count.
    h.settle();
    EXPECT_EQ(timeRequests(), before + 1);
    EXPECT_EQ(User::FAL.at(0)["yorum"].toString(), "1") << "the answer marked it";
    EXPECT_EQ(rowOf(0)->stateText(), "Yorum Bekleniyor") << "the row keeps its drawing";

    // The tap reads the current mark, so the stale row already opens the reading.
    tapRow(rowOf(0));
    EXPECT_TRUE(h.visible("FalOku"));
    EXPECT_FALSE(h.visible("AlertDialog"));
    EXPECT_EQ(User::FAL_ID, 0);
    // The reading lies over the home screen and would be in the way of the help button tapped
    // next.
    h.app()->screenFalOku->disposeTemporarily();

    showHomeAgain();
    h.settle();
    // One more than before: the tap on the row and the closing of the reading asked nothing.
    EXPECT_EQ(timeRequests(), before + 2);
    // This showing draws from the marks that the previous answer left in User::FAL, so both rows
    // change without waiting for the new answer.
    EXPECT_EQ(rowOf(0)->stateText(), "Yorumlandı");
    EXPECT_EQ(rowOf(1)->stateText(), "Yorumlandı");
    EXPECT_TRUE(rowOf(1)->badgeShown()) << "ready and never opened";
}

TEST_F(HomeScreen, RowShowsKindStateColourAndBadge) {
    struct Case {
        const char* acilim;
        const char* yorum;
        const char* okundu;
        const char* title;
        int frame;
        const char* state;
        unsigned colour;
        bool badge;
    };
    // The two marks decide the colour: yorum "0" gives 0xDFFFFF whatever okundu holds, "1" with
    // okundu "0" gives 0xFFFCDF and the badge, and the rest are white. The icon frame follows the
    // kind alone, as the three "Aşk" cases show.
    const Case cases[] = {
        {"Vuro", "0", "0", "Falcı Vuro", 1, "Yorum Bekleniyor", 0xDFFFFF, false},
        {"Aşk", "1", "0", "Aşk Açılımı", 2, "Yorumlandı", 0xFFFCDF, true},
        {"Para", "1", "1", "Para Açılımı", 3, "Yorumlandı", 0xFFFFFF, false},
        {"Dilek", "0", "1", "Dilek Açılımı", 4, "Yorum Bekleniyor", 0xDFFFFF, false},
        {"Psikolojik", "1", "0", "Psikolojik Açılımı", 5, "Yorumlandı", 0xFFFCDF, true},
        {"Kariyer", "1", "1", "Kariyer Açılımı", 6, "Yorumlandı", 0xFFFFFF, false},
        {"Günlük", "1", "0", "Günlük Fal", 7, "Yorumlandı", 0xFFFCDF, true},
        {"Duzovi", "0", "0", "Falcı Duzovi", 8, "Yorum Bekleniyor", 0xDFFFFF, false},
        // Anything but "0" is interpreted; only "1" with "0" is new.
        {"Aşk", "2", "0", "Aşk Açılımı", 2, "Yorumlandı", 0xFFFFFF, false},
        {"Aşk", "1", "", "Aşk Açılımı", 2, "Yorumlandı", 0xFFFFFF, false},
    };
    QJsonArray fal;
    for (const auto& c : cases)
        fal.append(record(h, c.acilim, c.yorum, c.okundu, 60, 1200,
                          QString("2026-12-%1").arg(10 + fal.size())));
    startWith(fal);
    const auto r = rows();
    ASSERT_EQ(r.size(), std::size(cases));
    const int n = int(std::size(cases));
    for (int i = 0; i < n; ++i) {
        const Case& c = cases[i];
        // Rows run newest first, so record i sits at n - 1 - i: of ten records, record 0 is in
        // r[9].
        const FalListClip* row = r[size_t(n - 1 - i)];
        SCOPED_TRACE(std::string(c.acilim) + " yorum " + c.yorum + " okundu " + c.okundu);
        EXPECT_EQ(row->clipId(), i);
        EXPECT_EQ(row->title(), QString(c.title));
        EXPECT_EQ(row->iconFrame(), c.frame);
        EXPECT_EQ(row->stateText(), QString(c.state));
        EXPECT_EQ(row->rowColor(), QColor(QRgb(0xFF000000u | c.colour)));
        EXPECT_EQ(row->badgeShown(), c.badge);
        EXPECT_EQ(row->dateText(), QString("2026-12-%1").arg(10 + i));
        // With this cache Qt keeps the painted row as a picture at device resolution and can reuse
        // it while the list merely moves.
        EXPECT_EQ(row->pictureCache(), QGraphicsItem::DeviceCoordinateCache);
    }
}

TEST_F(HomeScreen, WaitingRowTellsToWaitAndInterpretedRowOpens) {
    startWith(QJsonArray{record(h, "Aşk", "1", "0"), record(h, "Vuro", "0", "0"),
                         record(h, "Günlük", "1", "1")});
    struct Case {
        int index;
        bool opens;
    };
    // The waiting row comes first, so its notice must be closed properly for the later rows to
    // open.
    for (const Case c : {Case{1, false}, Case{0, true}, Case{2, true}}) {
        SCOPED_TRACE(c.index);
        // Reset to an index no row has, so a tap that sets nothing cannot pass on the value of the
        // round before.
        User::FAL_ID = -1;
        FalListClip* row = rowOf(c.index);
        ASSERT_NE(row, nullptr);
        tapRow(row);
        // The tap records the index even when the row refuses to open.
        EXPECT_EQ(User::FAL_ID, c.index);
        EXPECT_EQ(h.visible("FalOku"), c.opens);
        EXPECT_EQ(h.visible("AlertDialog"), !c.opens);
        if (c.opens) {
            EXPECT_TRUE(h.visible("Welcome")) << "the reading opens over the home screen";
            // Taken away so that the next round's tap reaches the rows beneath.
            h.app()->screenFalOku->disposeTemporarily();
        } else {
            EXPECT_EQ(Alert::title, "Bilgi");
            EXPECT_EQ(Alert::message, "Falınız hala yorumlanıyor. Lütfen fal yorumlanana "
                                      "kadar bekleyiniz.");
            EXPECT_EQ(Alert::yesCaption, "Kapat");
            // Closing the notice must not open the reading after all, which the last check here
            // confirms.
            ASSERT_TRUE(h.tap("yes_btn"));
            EXPECT_FALSE(h.visible("AlertDialog"));
            EXPECT_FALSE(h.visible("FalOku"));
        }
    }
}

TEST_F(HomeScreen, TapThatEndsADragOpensNothing) {
    startWith(QJsonArray{record(h, "Aşk", "1", "0"), record(h, "Vuro", "0", "0")});
    // One row is ready and the other waiting, so a release wrongly taken as a tap would show
    // either a reading or the notice; both are checked.
    for (auto* row : rows()) {
        SCOPED_TRACE(row->clipId());
        const QPointF from = centre(row);
        // Press and release on the same row: the release still lands on it.
        testing_support::drag(h.stage(), h.clock(), from, from + QPointF(0, 30));
        // Still moving at the moment of release, which sets this apart from a plain tap on the
        // same row.
        EXPECT_TRUE(list()->scrollList()->isMoving);
        h.advance(1500); // the throw settles
        EXPECT_FALSE(h.visible("FalOku"));
        EXPECT_FALSE(h.visible("AlertDialog"));
    }
    // The next plain tap counts again.
    tapRow(rowOf(0));
    EXPECT_TRUE(h.visible("FalOku"));
}

TEST_F(HomeScreen, PullPastTheThresholdRefreshes) {
    struct Case {
        double draw; // the random draw behind the delay
        int delayMs; // randomNumber(1000, 3000) of it
    };
    // The range holds 2001 values, so a draw of 0.5 gives 1000 + int(1000.5) = 2000, and 0.9999
    // gives 1000 + int(2000.8) = 3000.
    for (const Case c : {Case{0.0, 1000}, Case{0.5, 2000}, Case{0.9999, 3000}}) {
        SCOPED_TRACE(c.delayMs);
        startWith(QJsonArray{record(h, "Kariyer", "0", "0", 10, 600)});
        h.server().advance(700); // the next answer marks the reading ready
        const int before = timeRequests();
        // A QPointer turns null when its object is destroyed, which is how the test later sees
        // that the old row is gone.
        QPointer<FalListClip> oldRow = rows()[0];
        // Scripted after the start, so the draw is there for the refresh delay.
        platform::Random::script({c.draw});

        // The finger is kept down to look at the held state: the indicator is full, yet nothing
        // has started.
        pull({338}, false);
        EXPECT_EQ(list()->indicator()->currentFrame(), 25) << "full ring at the threshold";
        EXPECT_TRUE(list()->isVisible()) << "nothing happens before the release";
        h.stage().pointerUp(h.stage().sceneRect().center());
        EXPECT_EQ(list()->indicator()->currentFrame(), 1);

        EXPECT_TRUE(h.visible("Loader"));
        EXPECT_EQ(h.app()->screenLoader->messageField()->text(),
                  "Liste güncelleniyor.\nLütfen bekleyiniz.");
        EXPECT_TRUE(h.app()->screenLoader->spinner()->isVisible());
        EXPECT_FALSE(list()->isVisible());
        // The request goes out on release, not at the end of the delay, so the answer can arrive
        // while the Loader is up.
        ASSERT_TRUE(h.waitForRequests("updatetime", before + 1));

        // The delay is checked to the millisecond: for 1000, the Loader is still up after 999 and
        // gone after one more. Any clock time spent before this point would spoil the count.
        h.advance(c.delayMs - 1);
        EXPECT_TRUE(h.visible("Loader"));
        EXPECT_FALSE(list()->isVisible());
        h.advance(1);
        EXPECT_FALSE(h.visible("Loader"));
        ASSERT_TRUE(list()->isVisible());
        EXPECT_TRUE(oldRow.isNull()) << "rows are made anew";
        ASSERT_EQ(rows().size(), 1u);
        // The answer came within the delay, so the new rows are already drawn with the changed
        // mark.
        EXPECT_EQ(rows()[0]->stateText(), "Yorumlandı");
        EXPECT_EQ(list()->content()->y(), 0) << "back at the top";
    }
}

TEST_F(HomeScreen, RefreshEndsAfterItsDelayWithoutAnAnswer) {
    startWith(QJsonArray{record(h, "Para", "0", "0", 10, 600)});
    h.server().advance(700);
    // The answer is held back at the server, so only the delay can end the refresh.
    h.server().hold("updatetime");
    // A draw of 0.0 gives the shortest delay, 1000 ms.
    platform::Random::script({0.0});
    pull({420});
    EXPECT_TRUE(h.visible("Loader"));
    h.advance(1000);
    EXPECT_FALSE(h.visible("Loader"));
    EXPECT_TRUE(list()->isVisible());
    EXPECT_EQ(rows()[0]->stateText(), "Yorum Bekleniyor") << "drawn before the answer";

    // The late answer marks the record; the row shows it only at its next drawing.
    h.server().releaseHeld("updatetime");
    // The answer is handled here with no new showing or refresh, so nothing draws the row again.
    ASSERT_TRUE(h.settle());
    EXPECT_EQ(User::FAL.at(0)["yorum"].toString(), "1");
    EXPECT_EQ(rows()[0]->stateText(), "Yorum Bekleniyor");
}

TEST_F(HomeScreen, PullShortOfTheThresholdRefreshesNothing) {
    startWith(QJsonArray{record(h, "Para", "0", "0")});
    const int before = timeRequests();
    // Short of it; past it and back; past it after having gone above the top.
    for (auto path : {std::initializer_list<double>{300}, {400, 250}, {-30, 400}}) {
        // The finger lifts at the last distance of each path. For the second that is 250, so
        // having reached 400 on the way does not count.
        pull(path);
        // Long enough for a list that was pulled down to come to rest before the next path starts.
        h.advance(1500);
        EXPECT_FALSE(h.visible("Loader"));
        EXPECT_TRUE(list()->isVisible());
        EXPECT_EQ(timeRequests(), before);
    }
    // Ends at the same 400 as the third path above, so it was the detour above the top that kept
    // that one from refreshing.
    pull({400});
    EXPECT_TRUE(h.visible("Loader")) << "and a real pull still works";
}

TEST_F(HomeScreen, BalanceShowsAsItsTextWithADollar) {
    for (const auto& [balance, label] : {std::pair{25, "25 $"}, std::pair{1500, "1500 $"}}) {
        // The starting balance is set on a fresh server state, before the start, so the app gets
        // it as a new account's balance. The server's time is set first because startWith takes
        // today's date from it; a different day would make the stored bonus and advert dates
        // stale.
        h.server().resetState();
        h.server().setNow(h.clock().deviceNow());
        h.server().state().settings.startingBalance = balance;
        startWith(std::nullopt);
        EXPECT_EQ(credit(), QString(label));
    }
}

TEST_F(HomeScreen, SplashTakesEveryTapWhileUp) {
    // With the register answer held the start cannot finish, so the splash stays up. This is also
    // why startWith, which waits for the start to end, is not used here.
    h.server().hold("register");
    h.writeStore({{"user_profile", "0;0;0;0"},
                  {"user_sendProfile", "G111"},
                  {"user_dailyBonus", "2;" + today()},
                  {"user_reklam", today()}});
    h.start();
    // Once the request is held at the server, the app has come as far as it can.
    ASSERT_TRUE(testing_support::waitUntil([&] { return h.server().heldCount("register") == 1; }));
    ASSERT_TRUE(h.visible("Welcome"));
    ASSERT_TRUE(home()->splash()->visibleOnStage());
    for (const char* name : {"fal_btn", "bedava_btn", "help_btn"}) {
        SCOPED_TRACE(name);
        auto* target = testing_support::findVisible(h.stage(), name);
        ASSERT_NE(target, nullptr);
        const QPointF at = target->mapToScene(target->boundingRect().center());
        // The button is found as visible, yet the topmost item at its centre is the splash.
        EXPECT_EQ(h.stage().hitTest(at), home()->splash());
        // A true result here does not mean that the button got the tap; the unchanged layers below
        // show that nothing opened.
        ASSERT_TRUE(h.tap(name));
        EXPECT_EQ(h.visibleLayers(), QStringList({"Background", "Welcome"}));
    }

    h.server().releaseHeld("register");
    ASSERT_TRUE(h.settle());
    EXPECT_FALSE(home()->splash()->isVisible());
    // The same tap that did nothing under the splash now works, so it was the splash that stopped
    // it.
    ASSERT_TRUE(h.tap("help_btn"));
    EXPECT_TRUE(h.visible("Help"));
}

TEST_F(HomeScreen, ButtonsLeadOnward) {
    struct Case {
        const char* button;
        const char* opens;
    };
    for (const Case c :
         {Case{"fal_btn", "FalciSec"}, Case{"bedava_btn", "Kampanya"}, Case{"help_btn", "Help"}}) {
        SCOPED_TRACE(c.button);
        // Started anew for each button, since the one before has left the home screen.
        startWith(std::nullopt);
        ASSERT_TRUE(h.tap(c.button));
        EXPECT_TRUE(h.visible(c.opens));
        EXPECT_FALSE(h.visible("Welcome"));
    }
}

TEST_F(HomeScreen, BadStoredRecordsShowEmptyEntries) {
    // An unknown name loses only its title and icon: the date, the state and the badge still come
    // from the record.
    QJsonObject unknownKind = record(h, "Tarot", "1", "0");
    QJsonObject waitingNoKind = record(h, "", "0", "0");
    // Removing the keys tests missing fields, which an empty name or date would not.
    waitingNoKind.remove("acilim");
    waitingNoKind.remove("date");
    struct Case {
        QJsonValue stored;
        const char* state;
        bool badge;
    };
    const Case cases[] = {
        {QJsonValue("bozuk"), "Yorumlandı", false},
        {QJsonValue(), "Yorumlandı", false},
        {QJsonValue(5), "Yorumlandı", false},
        {QJsonObject{}, "Yorumlandı", false},
        // Numbers where texts belong read as empty texts: not "0", so not waiting either.
        {QJsonObject{{"acilim", 7},
                     {"date", 20270101},
                     {"yorum", 0},
                     {"okundu", 0},
                     {"startTime", "x"},
                     {"time", "y"}},
         "Yorumlandı", false},
        {QJsonObject{{"acilim", QJsonArray{"Aşk"}}, {"yorum", 1}, {"okundu", "0"}}, "Yorumlandı",
         false},
        {unknownKind, "Yorumlandı", true},
        {waitingNoKind, "Yorum Bekleniyor", false},
    };
    QJsonArray fal;
    for (const auto& c : cases)
        fal.append(c.stored);
    startWith(fal);
    // A bad entry still gets a row. Dropping one would shift the later rows away from their index
    // in the stored list.
    ASSERT_EQ(rows().size(), std::size(cases));
    for (int i = 0; i < int(std::size(cases)); ++i) {
        SCOPED_TRACE(i);
        const FalListClip* row = rowOf(i);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->title(), "");
        EXPECT_EQ(row->iconFrame(), 0);
        // Only record 6 holds a date as text. The number in record 4 reads as empty, and the
        // others have no date at all.
        EXPECT_EQ(row->dateText(), i == 6 ? unknownKind["date"].toString() : QString());
        EXPECT_EQ(row->stateText(), QString(cases[i].state));
        EXPECT_EQ(row->badgeShown(), cases[i].badge);
    }
    h.shot("home-bad-records");
    // A waiting record without a name still refuses with the notice.
    tapRow(rowOf(7));
    EXPECT_EQ(User::FAL_ID, 7);
    EXPECT_TRUE(h.visible("AlertDialog"));
    EXPECT_FALSE(h.visible("FalOku"));
}

// The screenshots of the home screen at the design size and at a full-HD phone.
struct HomeScreenShots : HomeScreen, ::testing::WithParamInterface<QSizeF> {
    HomeScreenShots() : HomeScreen(GetParam()) {}
    // Puts the size into the picture's name, as in home-hints-640x1136, so the two runs do not
    // write to the same name.
    QString suffix() { return QString("-%1x%2").arg(GetParam().width()).arg(GetParam().height()); }
};

TEST_P(HomeScreenShots, HintsListAndSplash) {
    startWith(std::nullopt);
    h.shot("home-hints" + suffix());

    // Each record has its own age, oldest first, so the picture shows rows in all three colours
    // with days that differ.
    startWith(QJsonArray{
        record(h, "Günlük", "1", "1", 260000, 600),
        record(h, "Aşk", "1", "0", 180000, 1200),
        record(h, "Vuro", "1", "1", 90000, 1800),
        record(h, "Para", "1", "0", 3000, 1200),
        record(h, "Kariyer", "1", "1", 2000, 1200),
        record(h, "Duzovi", "0", "0", 600, 2400),
        record(h, "Psikolojik", "0", "0", 300, 1200),
        record(h, "Dilek", "0", "0", 20, 1200),
    });
    ASSERT_EQ(rows().size(), 8u);
    h.shot("home-list" + suffix());

    h.server().hold("register");
    // Starts again on the store written above, without startWith, because the held answer keeps
    // the start from finishing.
    h.start();
    ASSERT_TRUE(testing_support::waitUntil([&] { return h.server().heldCount("register") == 1; }));
    ASSERT_TRUE(home()->splash()->visibleOnStage());
    h.shot("home-splash" + suffix());
    h.server().releaseHeld("register");
    // Lets the held start run to its end before the fixture is torn down.
    EXPECT_TRUE(h.settle());
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, HomeScreenShots, ::testing::Values(QSizeF(640, 1136), QSizeF(1080, 1920)),
    [](const auto& info) {
        // Names the runs by size instead of by number. Test names may hold only letters, digits
        // and underscores, hence the x between the two.
        return QString("%1x%2").arg(info.param.width()).arg(info.param.height()).toStdString();
    });

} // namespace
