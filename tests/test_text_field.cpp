// A text taller than a screen is drawn from pictures of runs of its lines: every line must
// still show, a colour change must reach every run, and the pictures count against the pixmap
// cache's room.
#include "platform/Stage.h"
#include "platform/TextField.h"
#include "settings/FontSettings.h"

#include <QImage>
#include <QPixmapCache>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Pixels of the band [top, bottom) of the image for which `ink` holds.
int inkIn(const QImage& img, int top, int bottom, const std::function<bool(QRgb)>& ink) {
    int n = 0;
    for (int y = std::max(0, top); y < std::min(img.height(), bottom); ++y) {
        for (int x = 0; x < img.width(); ++x)
            n += ink(img.pixel(x, y)) ? 1 : 0;
    }
    return n;
}

bool whiteInk(QRgb p) {
    return qRed(p) > 128 && qGreen(p) > 128 && qBlue(p) > 128;
}
bool redInk(QRgb p) {
    return qRed(p) > 128 && qGreen(p) < 64 && qBlue(p) < 64;
}

// Twenty-eight lines in white on the stage, most of a screen's height.
platform::TextField* tallText(platform::Stage& stage) {
    auto* field = new platform::TextField;
    stage.root()->addChild(field);
    field->setFont(FontSettings::font(FontSettings::robotoRegular, 30));
    field->setColor(Qt::white);
    field->setBoxWidth(600);
    field->setAutoSize(platform::TextField::AutoSize::Left);
    QStringList lines;
    for (int i = 1; i <= 28; ++i)
        lines << QStringLiteral("Satır %1: çığır, İzmir, şöyle, Ğ").arg(i);
    field->setText(lines.join(QLatin1Char('\n')));
    return field;
}

TEST(TallText, EveryLineShowsAndFollowsItsColour) {
    platform::Stage stage(QSizeF(640, 1136));
    auto* field = tallText(stage);
    field->setPos(10, 0.4);
    ASSERT_EQ(field->numLines(), 28);
    ASSERT_GT(field->boxHeight(), 800);
    ASSERT_LT(field->boxHeight(), 1136);

    const double lineHeight = field->textHeight() / field->numLines();
    auto band = [&](int i) {
        const double top = field->y() + 2 + i * lineHeight;
        return std::pair{int(top), int(top + lineHeight)};
    };

    const QImage white = stage.grabImage();
    for (int i = 0; i < field->numLines(); ++i) {
        const auto [top, bottom] = band(i);
        EXPECT_GT(inkIn(white, top, bottom, whiteInk), 200) << "line " << i + 1;
    }
    // Below the last line nothing is drawn.
    EXPECT_EQ(inkIn(white, int(field->y() + field->boxHeight()) + 2, 1136, whiteInk), 0);

    field->setColor(Qt::red);
    const QImage red = stage.grabImage();
    EXPECT_EQ(inkIn(red, 0, 1136, whiteInk), 0);
    for (int i = 0; i < field->numLines(); ++i) {
        const auto [top, bottom] = band(i);
        EXPECT_GT(inkIn(red, top, bottom, redInk), 200) << "line " << i + 1;
    }

    // New text replaces every run: the old lines leave no trace.
    field->setText(QStringLiteral("Kısa"));
    const QImage shorter = stage.grabImage();
    EXPECT_EQ(inkIn(shorter, band(1).first, 1136, redInk), 0);
    EXPECT_GT(inkIn(shorter, band(0).first, band(0).second, redInk), 0);
}

// The strips' pictures are kept outside the pixmap cache: the cache makes way for them while
// they are drawn, and has its room back once they go.
TEST(TallText, StripsTakeTheirRoomFromThePixmapCache) {
    platform::Stage stage(QSizeF(640, 1136));
    const int room = QPixmapCache::cacheLimit();
    auto* field = tallText(stage);
    EXPECT_EQ(QPixmapCache::cacheLimit(), room) << "nothing drawn yet";
    stage.grabImage();
    const int boxKb = int(field->boxWidth() * field->boxHeight() * 4 / 1024);
    EXPECT_GE(room - QPixmapCache::cacheLimit(), boxKb * 9 / 10);
    EXPECT_LE(room - QPixmapCache::cacheLimit(), room / 2);

    field->setText(QStringLiteral("Kısa"));
    EXPECT_EQ(QPixmapCache::cacheLimit(), room) << "a short text keeps no strips";

    field->setText(QStringLiteral("Uzun\n").repeated(40));
    stage.grabImage();
    EXPECT_LT(QPixmapCache::cacheLimit(), room);
    delete field;
    EXPECT_EQ(QPixmapCache::cacheLimit(), room) << "the field took its strips' room with it";
}

} // namespace
