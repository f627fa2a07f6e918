// A view over a whole-screen dim starts each frame from one picture of what lies beneath. What
// it shows must be what drawing every layer shows, whatever changes beneath, and the picture
// must be kept while nothing beneath changes.
#include "StartProject.h"
#include "events/NavigationEvent.h"
#include "platform/Layer.h"
#include "platform/Stage.h"
#include "platform/TextField.h"
#include "screens/FalOku.h"
#include "screens/native/Alert.h"
#include "screens/native/AlertDialog.h"
#include "support/AppHarness.h"
#include "user/User.h"

#include <QApplication>
#include <QGraphicsEffect>
#include <QJsonArray>
#include <QJsonObject>
#include <QPainter>
#include <QPixmapCache>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using platform::Sprite;
using testing_support::maxDifference;

// A view on a stage: what it shows, against the same view with every layer drawn itself.
struct ViewUnderTest : ::testing::Test {
    platform::Stage* viewed = nullptr;
    platform::StageView* viewing = nullptr;

    virtual void nextFrame() = 0;

    QImage shown() const { return viewing->viewport()->grab().toImage(); }
    QImage inFull() const {
        viewed->underDim().setEnabled(false);
        const QImage full = shown();
        viewed->underDim().setEnabled(true);
        return full;
    }
    // The screen as shown looks as drawn in full, and came from the picture or not.
    void expectAsDrawnInFull(bool fromPicture = true) {
        const QImage seen = shown();
        EXPECT_EQ(viewed->underDim().lastPaintUsedPicture(), fromPicture);
        EXPECT_LE(maxDifference(seen, inFull()), 2);
        nextFrame();
    }
};

// Home: a backdrop, a label and a badge in a row; a second, hidden layer; over them a dialog
// whose first child is a whole-screen dim, then a panel and a card.
struct UnderDimScene : ViewUnderTest, testing_support::ViewedStage {
    using ViewUnderTest::shown;
    platform::Layer* home = nullptr;
    platform::Layer* banner = nullptr;
    platform::Layer* dialog = nullptr;
    Sprite* row = nullptr;
    Sprite* badge = nullptr;
    platform::TextField* label = nullptr;
    Sprite* dim = nullptr;
    Sprite* panel = nullptr; // a plain shape laid over the dim
    Sprite* card = nullptr;  // a card with a title on it

    void SetUp() override {
        openStage(QSizeF(320, 480));
        home = new platform::Layer;
        stage->root()->addChild(home);
        auto* backdrop = new Sprite;
        backdrop->fillRect(QRectF(0, 0, 320, 480), QColor(0x3A, 0x2B, 0x6E));
        home->addChild(backdrop);
        row = new Sprite;
        row->setPos(20, 40);
        home->addChild(row);
        label = new platform::TextField;
        label->setBoxWidth(200);
        label->setColor(Qt::white);
        label->setText(QStringLiteral("Kredin: 25"));
        row->addChild(label);
        badge = new Sprite;
        badge->fillRect(QRectF(0, 0, 40, 40), QColor(0xE0, 0x40, 0x40));
        badge->setPos(240, 0);
        row->addChild(badge);

        banner = new platform::Layer;
        banner->fillRect(QRectF(0, 380, 320, 100), QColor(0xF0, 0xC0, 0x30));
        stage->root()->addChild(banner);
        banner->setVisible(false);

        dialog = new platform::Layer;
        stage->root()->addChild(dialog);
        dim = new Sprite;
        dim->fillRect(QRectF(0, 0, 320, 480), QColor(0, 0, 0, 204));
        dialog->addChild(dim);
        panel = new Sprite;
        panel->fillRect(QRectF(0, 0, 280, 300), QColor(0xEE, 0xEE, 0xF4));
        panel->setPos(20, 120);
        dialog->addChild(panel);
        card = new Sprite;
        card->fillRect(QRectF(0, 0, 240, 160), Qt::white);
        card->setPos(40, 160);
        dialog->addChild(card);
        auto* title = new platform::TextField;
        title->setBoxWidth(200);
        title->setText(QStringLiteral("Kredin Yetersiz"));
        card->addChild(title);

        showView();
        viewed = stage.get();
        viewing = view.get();
    }
    void TearDown() override { closeStage(); }

    void nextFrame() override { frame(); }
    platform::UnderDim& underDim() { return stage->underDim(); }
};

TEST_F(UnderDimScene, ShowsWhatDrawingEveryLayerShows) {
    const struct {
        const char* what;
        qreal alpha;
    } cases[] = {{"still", 1.0}, {"half faded in", 0.5}, {"nearly gone", 0.02}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        dialog->setAlpha(c.alpha);
        frame();
        frame();
        expectAsDrawnInFull();
    }
}

TEST_F(UnderDimScene, KeepsThePictureWhileNothingBeneathChanges) {
    // Qt may tell a fresh effect of its item once more on its first pass over changed items.
    card->setY(161);
    frame();
    frame();
    const int draws = underDim().pictureDraws();
    ASSERT_GT(draws, 0);
    for (int i = 0; i < 10; ++i) {
        card->setY(160 + i); // the dialog's own content moves
        frame();
    }
    EXPECT_EQ(underDim().pictureDraws(), draws);
    expectAsDrawnInFull();
}

// A fade that darkens the dim keeps the picture and draws it darker; one that lightens the dim
// draws the picture anew, and so does any fade with a shape over the dim in the picture.
TEST_F(UnderDimScene, FollowsTheDimFadingEitherWay) {
    for (const bool withPanel : {false, true}) {
        SCOPED_TRACE(withPanel ? "with the panel" : "without the panel");
        panel->setVisible(withPanel);
        dialog->setAlpha(0.3);
        frame();
        card->setY(161); // Qt's first pass over changed items after the effects came
        frame();
        const struct {
            qreal alpha;
            bool redraws;
        } steps[] = {{0.6, withPanel}, {1.0, withPanel}, {1.0, false},
                     {0.7, true},      {0.4, true},      {0.4, false}};
        for (const auto& step : steps) {
            SCOPED_TRACE(step.alpha);
            const int draws = underDim().pictureDraws();
            dialog->setAlpha(step.alpha);
            frame();
            const QImage seen = shown();
            EXPECT_TRUE(underDim().lastPaintUsedPicture());
            EXPECT_EQ(underDim().pictureDraws() > draws, step.redraws);
            EXPECT_LE(maxDifference(seen, inFull()), 2);
        }
    }
}

TEST_F(UnderDimScene, EveryChangeBeneathShowsThroughTheDim) {
    const struct {
        const char* what;
        std::function<void(UnderDimScene&)> change;
    } cases[] = {
        {"a label's text", [](UnderDimScene& s) { s.label->setText("Kredin: 1500"); }},
        {"a shape redrawn",
         [](UnderDimScene& s) {
             s.badge->clearGraphics();
             s.badge->fillRect(QRectF(0, 0, 40, 40), QColor(0x40, 0xE0, 0x40));
         }},
        {"a child moved", [](UnderDimScene& s) { s.badge->setX(200); }},
        {"a child hidden", [](UnderDimScene& s) { s.badge->setVisible(false); }},
        {"a child added",
         [](UnderDimScene& s) {
             auto* dot = new Sprite;
             dot->fillRect(QRectF(0, 0, 30, 30), Qt::cyan);
             dot->setPos(100, 440);
             s.home->addChild(dot);
         }},
        {"a child deleted", [](UnderDimScene& s) { delete s.badge; }},
        {"children removed", [](UnderDimScene& s) { s.row->removeAllChildren(); }},
        {"a child faded", [](UnderDimScene& s) { s.row->setAlpha(0.3); }},
        {"the covered layer moved", [](UnderDimScene& s) { s.home->setY(-60); }},
        {"the covered layer faded", [](UnderDimScene& s) { s.home->setAlpha(0.5); }},
        {"the covered layer hidden", [](UnderDimScene& s) { s.home->setVisible(false); }},
        {"a hidden layer shown", [](UnderDimScene& s) { s.banner->setVisible(true); }},
        {"the panel over the dim recoloured",
         [](UnderDimScene& s) {
             s.panel->clearGraphics();
             s.panel->fillRect(QRectF(0, 0, 280, 300), QColor(0x20, 0x80, 0x20));
         }},
        {"the panel over the dim moved", [](UnderDimScene& s) { s.panel->setX(0); }},
        {"the panel over the dim hidden", [](UnderDimScene& s) { s.panel->setVisible(false); }},
        {"the dialog sent beneath",
         [](UnderDimScene& s) { s.stage->root()->setChildIndex(s.dialog, 0); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        frame();
        ASSERT_TRUE(underDim().lastPaintUsedPicture());
        const QImage before = shown();
        c.change(*this);
        // The change shows on the next paint, and stays once the frames run on.
        QCoreApplication::processEvents();
        const QImage next = shown();
        EXPECT_GT(maxDifference(next, before), 2) << "the change is visible";
        EXPECT_LE(maxDifference(next, inFull()), 2);
        frame();
        frame();
        const QImage later = shown();
        EXPECT_TRUE(underDim().lastPaintUsedPicture());
        EXPECT_LE(maxDifference(later, inFull()), 2);
    }
}

TEST_F(UnderDimScene, EndsWithTheDim) {
    frame();
    ASSERT_TRUE(underDim().lastPaintUsedPicture());
    ASSERT_NE(home->graphicsEffect(), nullptr);
    const int cacheKbWhileHeld = QPixmapCache::cacheLimit();
    dialog->setVisible(false);
    QCoreApplication::processEvents();
    expectAsDrawnInFull(false);
    EXPECT_EQ(home->graphicsEffect(), nullptr) << "the layers beneath are drawn as before";
    EXPECT_EQ(dim->graphicsEffect(), nullptr);
    EXPECT_EQ(dim->pictureCache(), QGraphicsItem::DeviceCoordinateCache);
    const qreal dpr = qGuiApp->devicePixelRatio();
    EXPECT_EQ(QPixmapCache::cacheLimit(),
              cacheKbWhileHeld + int(320 * dpr) * int(480 * dpr) * 4 / 1024)
        << "the pixmap cache has its room back, a screen in device pixels";
}

// Only a dim laid first over the whole screen, in black, stands for everything beneath.
TEST_F(UnderDimScene, TakesOnlyAWholeScreenDimDrawnFirst) {
    const struct {
        const char* what;
        std::function<void(UnderDimScene&)> change;
    } cases[] = {
        {"not the whole screen", [](UnderDimScene& s) { s.dim->setX(10); }},
        {"not black",
         [](UnderDimScene& s) {
             s.dim->clearGraphics();
             s.dim->fillRect(QRectF(0, 0, 320, 480), QColor(255, 255, 255, 204));
         }},
        {"not first", [](UnderDimScene& s) { s.dialog->setChildIndex(s.card, 0); }},
        {"with something on it",
         [](UnderDimScene& s) {
             auto* mark = new Sprite;
             mark->fillRect(QRectF(0, 0, 10, 10), Qt::white);
             s.dim->addChild(mark);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        c.change(*this);
        frame();
        frame();
        EXPECT_EQ(home->graphicsEffect(), nullptr);
        expectAsDrawnInFull(false);
    }
}

// A grab of the stage, as the screenshots take it, draws every layer itself.
TEST_F(UnderDimScene, StageGrabDrawsEveryLayer) {
    frame();
    ASSERT_NE(home->graphicsEffect(), nullptr);
    const QImage grabbed = stage->grabImage();
    EXPECT_FALSE(underDim().lastPaintUsedPicture());
    underDim().setEnabled(false);
    EXPECT_EQ(grabbed, stage->grabImage());
}

} // namespace

namespace {

using testing_support::AppHarness;

// The real app on the real view: home with its readings, then the dialog or the reading view
// over it.
struct UnderDimApp : ViewUnderTest {
    AppHarness h;
    std::unique_ptr<platform::StageView> view;

    void SetUp() override {
        h.server().state().settings.interstitialChance = 0;
        const QString today = h.server().now().date().toString("yyyy-MM-dd");
        const QJsonObject reading{{"startTime", 1798801200000.0},
                                  {"time", 600},
                                  {"id", "1798801200123"},
                                  {"date", today},
                                  {"fal_id", 3},
                                  {"cardList", "-48,12,63"},
                                  {"acilim", "Vuro"},
                                  {"commentId", 12},
                                  {"yorum", "1"},
                                  {"okundu", "0"},
                                  {"webComment", "0"}};
        h.writeStore(QJsonObject{{"user_profile", "0;0;0;0"},
                                 {"user_sendProfile", "G111"},
                                 {"user_dailyBonus", "1;" + today},
                                 {"user_reklam", today},
                                 {"user_fal", QJsonArray{reading, reading}}});
        h.server().state().settings.startingBalance = 25;
        h.start();
        ASSERT_TRUE(h.waitStarted());
        ASSERT_TRUE(h.visible("Welcome"));
        view = std::make_unique<platform::StageView>(&h.stage());
        view->show();
        viewed = &h.stage();
        viewing = view.get();
    }
    void TearDown() override { view.reset(); }

    void frames(int n = 3) {
        for (int i = 0; i < n; ++i) {
            h.clock().advance(platform::Stage::FRAME_MS);
            QCoreApplication::processEvents();
            view->viewport()->repaint();
        }
    }
    void nextFrame() override { frames(1); }
    void showDialog() {
        Alert::showYesNo(QStringLiteral("Kredin Yetersiz"),
                         QStringLiteral("Şimdi kredi kazanmak ister misin?"),
                         QStringLiteral("Kredi Kazan"), QStringLiteral("Kapat"));
    }
    void openReading() {
        User::FAL_ID = 0;
        raiseNavigation(h.app(), QStringLiteral("FalReadStart"));
    }
};

TEST_F(UnderDimApp, DialogAndReadingOverHomeLookAsDrawnInFull) {
    const struct {
        const char* what;
        void (UnderDimApp::*show)();
        const char* layer;
    } cases[] = {{"dialog", &UnderDimApp::showDialog, "AlertDialog"},
                 {"reading", &UnderDimApp::openReading, "FalOku"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        (this->*c.show)();
        ASSERT_TRUE(h.visible(c.layer));
        frames();
        expectAsDrawnInFull();
        h.app()->screenAlertDialog->disposeTemporarily();
        h.app()->screenFalOku->disposeTemporarily();
        frames();
        expectAsDrawnInFull(false);
    }
}

// The two-minute balance refresh answers while the dialog is up: the new balance shows through
// the dim at once.
TEST_F(UnderDimApp, ALateBalanceShowsThroughTheDialog) {
    showDialog();
    frames();
    ASSERT_TRUE(h.stage().underDim().lastPaintUsedPicture());
    const QImage before = shown();
    h.server().state().device(User::DEVICE_ID).balance = 1500;
    const int asked = h.server().requestsFor("updateuser").size();
    h.advance(120000);
    ASSERT_TRUE(h.waitForRequests("updateuser", asked + 1));
    ASSERT_TRUE(h.settle());
    ASSERT_EQ(User::CREDIT, "1500");
    ASSERT_TRUE(h.visible("AlertDialog"));
    frames(1);
    EXPECT_GT(maxDifference(shown(), before), 2) << "the new balance is drawn";
    expectAsDrawnInFull();
}

} // namespace
