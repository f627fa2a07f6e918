// A view paints the window's device pixels, however many there are to a stage pixel: a phone's
// 360x640 window has 1080x1920 of them at pixel ratio 3. The finished pictures it blits (design
// art, shapes, texts, a tall text's strips) must be as sharp and sit where each object drawn
// itself would be. CTest runs these once more at pixel ratio 3.
#include "platform/Art.h"
#include "platform/DevicePicture.h"
#include "platform/Layer.h"
#include "platform/Stage.h"
#include "platform/TextField.h"
#include "settings/FontSettings.h"
#include "support/Harness.h"

#include <QGuiApplication>
#include <QPixmapCache>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using platform::Sprite;
using testing_support::maxDifference;

qreal ratio() {
    return qGuiApp->devicePixelRatio();
}

// A backdrop of design art; a row at a fraction of a pixel with a rounded shape, a label and an
// icon; and a text tall enough to be drawn in strips, as the screens build them.
struct PixelRatioScene : ::testing::Test, testing_support::ViewedStage {
    Sprite* row = nullptr;
    Sprite* shape = nullptr;
    platform::TextField* label = nullptr;
    platform::TextField* tall = nullptr;

    void SetUp() override {
        QPixmapCache::clear();
        openStage(QSizeF(320, 480));
        auto* home = new platform::Layer;
        stage->root()->addChild(home);
        auto* backdrop = new platform::Clip(QStringLiteral("Background/bg_mc"));
        backdrop->setWidth(320);
        backdrop->setHeight(480);
        home->addChild(backdrop);

        row = new Sprite;
        row->setPos(12.4, 30.7);
        home->addChild(row);
        shape = new Sprite;
        QPainterPath rounded;
        rounded.addRoundedRect(QRectF(0, 0, 290, 64), 12, 12);
        shape->fillPath(rounded, QColor(0xFF, 0xFC, 0xDF), 1.5, QColor(0x9E, 0x1B, 0x20));
        row->addChild(shape);
        auto* icon = new platform::Clip(QStringLiteral("FalListClip/icon_mc"));
        icon->setWidth(48);
        icon->setHeight(48);
        icon->setPos(8, 8);
        row->addChild(icon);
        label = new platform::TextField;
        label->setFont(FontSettings::font(FontSettings::robotoBold, 17));
        label->setColor(QColor(0x4A, 0x4A, 0x4A));
        label->setBoxWidth(210);
        label->setAutoSize(platform::TextField::AutoSize::Left);
        label->setText(QStringLiteral("Günlük Fal · İlişki çığır"));
        label->setPos(66, 20);
        row->addChild(label);

        tall = new platform::TextField;
        tall->setFont(FontSettings::font(FontSettings::robotoRegular, 15));
        tall->setColor(Qt::white);
        tall->setBoxWidth(290);
        tall->setAutoSize(platform::TextField::AutoSize::Left);
        QStringList lines;
        for (int i = 1; i <= 40; ++i)
            lines << QStringLiteral("Satır %1: şöyle bir yol, ğ ü ı İ").arg(i);
        tall->setText(lines.join(QLatin1Char('\n')));
        tall->setPos(14, 110.3);
        home->addChild(tall);

        showView();
    }
    void TearDown() override { closeStage(); }

    // The stage at the device's pixels with every object drawing itself, no picture kept.
    QImage drawnDirectly() {
        std::vector<std::pair<platform::DisplayObject*, QGraphicsItem::CacheMode>> modes;
        for (QGraphicsItem* item : stage->items()) {
            if (auto* o = dynamic_cast<platform::DisplayObject*>(item)) {
                modes.emplace_back(o, o->pictureCache());
                o->setPictureCache(QGraphicsItem::NoCache);
            }
        }
        const QImage img = stage->grabImage(ratio());
        for (auto& [o, mode] : modes)
            o->setPictureCache(mode);
        return img;
    }
    void expectAsDrawnDirectly() {
        frame();
        const QImage seen = shown();
        ASSERT_EQ(seen.size(), (QSizeF(320, 480) * ratio()).toSize());
        EXPECT_LE(maxDifference(seen, drawnDirectly()), 4);
        // Once more from the kept pictures.
        frame();
        EXPECT_LE(maxDifference(shown(), seen), 0);
    }
};

TEST(PixelRatio, CacheHoldsScreensInDevicePixels) {
    QPixmapCache::setCacheLimit(10240); // Qt's own default
    platform::Stage phone(QSizeF(360, 640));
    const qint64 screenKb = qint64(360 * ratio()) * qint64(640 * ratio()) * 4 / 1024;
    EXPECT_GE(QPixmapCache::cacheLimit(), 6 * screenKb);
}

TEST_F(PixelRatioScene, ViewShowsWhatEachObjectDrawsItself) {
    ASSERT_TRUE(tall->childItems().size() > 1) << "the tall text is drawn in strips";
    const struct {
        const char* what;
        std::function<void(PixelRatioScene&)> change;
    } cases[] = {
        {"as built", [](PixelRatioScene&) {}},
        {"the row moved by whole pixels", [](PixelRatioScene& s) { s.row->moveBy(3, -7); }},
        {"the tall text scrolled", [](PixelRatioScene& s) { s.tall->moveBy(0, -120); }},
        {"the label's text changed",
         [](PixelRatioScene& s) { s.label->setText(QStringLiteral("Yorumlandı")); }},
        {"the label's colour changed",
         [](PixelRatioScene& s) { s.label->setColor(QColor(0x9E, 0x1B, 0x20)); }},
        {"the shape drawn over",
         [](PixelRatioScene& s) {
             s.shape->clearGraphics();
             s.shape->fillRect(QRectF(0, 0, 200, 40), QColor(0x20, 0x80, 0x20));
         }},
        {"the row faded", [](PixelRatioScene& s) { s.row->setAlpha(0.5); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.change(*this);
        expectAsDrawnDirectly();
    }
}

TEST_F(PixelRatioScene, PreparedObjectFirstShowsWithoutDrawingAPicture) {
    // A hidden panel with each kind of finished picture, placed at fractions of a pixel.
    auto* panel = new platform::Layer;
    panel->setVisible(false);
    panel->setPos(0, 300.4);
    stage->root()->addChild(panel);
    auto* backing = new Sprite;
    backing->fillRect(QRectF(0, 0, 320, 120), QColor(0xFF, 0xFF, 0xFF));
    panel->addChild(backing);
    auto* button = new platform::Clip(QStringLiteral("CardSelect/cardConfirm_onay_btn"));
    button->setWidth(300);
    button->setHeight(50);
    button->setPos(10.3, 60);
    panel->addChild(button);
    auto* caption = new platform::TextField;
    caption->setFont(FontSettings::font(FontSettings::robotoBold, 24));
    caption->setAutoSize(platform::TextField::AutoSize::Left);
    caption->setText(QStringLiteral("Gönder"));
    caption->setPos(120.6, 64);
    panel->addChild(caption);
    auto* hiddenInside = new platform::TextField;
    hiddenInside->setText(QStringLiteral("gizli"));
    hiddenInside->setVisible(false);
    panel->addChild(hiddenInside);
    frame();

    EXPECT_EQ(panel->preparePictures(), 3)
        << "the backing, the button's art and the caption, and not the hidden text";
    EXPECT_EQ(panel->preparePictures(), 0) << "all in their caches";
    // It slides in from below, as the confirmation panel does.
    panel->setY(480);
    panel->setVisible(true);
    const int before = platform::picturesDrawn().count;
    for (qreal y : {420.0, 371.2, 300.4}) {
        panel->setY(y);
        frame();
    }
    EXPECT_EQ(platform::picturesDrawn().count - before, 0) << "the view only blitted them";
    expectAsDrawnDirectly();
}

} // namespace
