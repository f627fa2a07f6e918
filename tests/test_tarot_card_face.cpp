// The card-face clip, and a contact sheet of every face for a look by eye.
#include "platform/Stage.h"
#include "platform/TextField.h"
#include "screens/list/CardListClip.h"
#include "settings/FontSettings.h"
#include "support/Harness.h"
#include "tarot/Card.h"

#include <QPainter>

#include <climits>

#include <gtest/gtest.h>

namespace {

// Whether the clip draws anything at all.
bool drawsSomething(CardListClip& clip) {
    QImage img(240, 410, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised bytes, which could pass for drawn pixels without this fill.
    img.fill(Qt::transparent);
    QPainter p(&img);
    clip.paint(&p, nullptr, nullptr);
    p.end();
    // Samples every third pixel both ways, 80 by 137 points, so a mark under three pixels wide can
    // slip through.
    for (int y = 0; y < img.height(); y += 3) {
        for (int x = 0; x < img.width(); x += 3) {
            if (qAlpha(img.pixel(x, y)) != 0)
                return true;
        }
    }
    return false;
}

TEST(CardListClip, ShowsTheFrameOfItsCardWhenThePictureIsThere) {
    // The pictures may still be on their way: a missing face is drawn as nothing, never as
    // another card's face.
    for (int id : {1, 2, 12, 77, 78}) {
        CardListClip clip(id);
        EXPECT_EQ(clip.cardId(), id);
        // The face depends on how many frames are loaded: with 12 frames, ids 1, 2 and 12 have one
        // while 77 and 78 must stay blank.
        EXPECT_EQ(clip.hasFace(), clip.totalFrames() >= id) << id;
        if (clip.hasFace()) {
            EXPECT_EQ(clip.currentFrame(), id);
            EXPECT_TRUE(drawsSomething(clip)) << id;
        } else {
            EXPECT_FALSE(drawsSomething(clip)) << id;
        }
    }
}

TEST(CardListClip, IdOutsideTheDeckDrawsNothing) {
    // 0 and 79 sit just outside the deck; INT_MIN has no positive counterpart in an int, so code
    // that negates an id would overflow on it.
    for (int id : {0, -5, 79, 1000, INT_MIN}) {
        CardListClip clip(id);
        EXPECT_FALSE(clip.hasFace()) << id;
        EXPECT_FALSE(drawsSomething(clip)) << id;
    }
}

TEST(CardListClip, InitializeShowsAndDisposeHides) {
    CardListClip clip(5);
    // Hidden first, so that the visibility seen after initialize() is its own doing.
    clip.disposeTemporarily();
    EXPECT_FALSE(clip.isVisible());
    clip.initialize();
    EXPECT_TRUE(clip.isVisible());
    if (clip.hasFace()) {
        EXPECT_EQ(clip.currentFrame(), 5);
    }
}

TEST(CardListClip, ContactSheetOfEveryFace) {
    constexpr int columns = 6;
    constexpr int rows = 13;
    constexpr qreal cellW = 120;
    constexpr qreal faceH = 205;
    constexpr qreal labelH = 36;
    constexpr qreal gap = 10;
    constexpr qreal cellH = faceH + labelH;

    // One more row for a reversed card, as the reading views show it.
    const QSizeF size(gap + columns * (cellW + gap), gap + (rows + 1) * (cellH + gap));
    // The size works out at 790 by 3524: 10 + 6 * 130 across and 10 + 14 * 251 down.
    platform::Stage stage(size);
    auto* sheet = new platform::Sprite;
    stage.root()->addChild(sheet);
    sheet->fillRect(QRectF(QPointF(0, 0), size), QColor(0x303030));

    // Cells count from 0, left to right and then down: cell 7 is column 1, row 1, at x 140 and y
    // 261.
    auto place = [&](int id, int cell, bool reversed) {
        const qreal x = gap + (cell % columns) * (cellW + gap);
        const qreal y = gap + (cell / columns) * (cellH + gap);
        sheet->fillRect(QRectF(x, y, cellW, faceH), QColor(0x505050));

        auto* face = new CardListClip(id);
        sheet->addChild(face);
        face->initialize();
        // A clip without a picture may have no width; it then keeps its scale instead of dividing
        // by zero.
        if (face->naturalSize().width() > 0)
            face->setScaleXY(cellW / face->naturalSize().width());
        if (reversed) {
            // Turned within its own box, as the views do.
            face->setRotationDeg(180);
            // A half turn about the origin puts the picture above and to the left of it, so the
            // origin goes to the cell's far corner.
            face->setX(x + face->width());
            face->setY(y + face->height());
        } else {
            face->setX(x);
            face->setY(y);
        }

        auto* label = new platform::TextField;
        label->setFont(FontSettings::font(FontSettings::robotoRegular, 13));
        label->setColor(Qt::white);
        label->setAlignment(Qt::AlignHCenter);
        label->setBoxWidth(cellW);
        label->setText(QStringLiteral("%1%2 %3")
                           .arg(reversed ? QStringLiteral("-") : QString())
                           .arg(id)
                           .arg(Card::name(id)));
        label->setX(x);
        label->setY(y + faceH + 2);
        sheet->addChild(label);
        return face;
    };

    // Ids start at 1 but cells at 0; 78 cards fill the 6 by 13 grid exactly.
    for (int id = 1; id <= Card::deckSize(); ++id)
        place(id, id - 1, false);
    // Cell 78 is the first in the extra row, so this card covers no upright one; its label starts
    // with "-12".
    CardListClip* turned = place(12, rows * columns, true);
    EXPECT_EQ(turned->rotationDeg(), 180);

    const QString path = testing_support::saveShot(stage, QStringLiteral("tarot_card_faces"));
    const QImage shot(path);
    // The image is read back from disk, so a failed save shows up here as a null image.
    ASSERT_FALSE(shot.isNull()) << path.toStdString();
    EXPECT_EQ(shot.size(), size.toSize());
}

} // namespace
