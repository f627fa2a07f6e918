/*
 * Shows a card as two stacked backs, one for face down and one for drawn, with a slot number above
 * them. updateData() switches between the two and keeps the shared selection in Card in step:
 * drawing writes the card's id into an empty slot, negated when reversed, and taking back empties
 * it. The number's visibility is itself the drawn state, so no separate flag is stored.
 */
#include "screens/list/TarotCardListClip.h"

#include "settings/FontSettings.h"
#include "settings/GeneralSettings.h"
#include "tarot/Card.h"
#include "utils/CreateTextField.h"
#include "utils/FormatUtil.h"

namespace {
const QString kBack = QStringLiteral("TarotCardListClip/bg1_mc");
const QString kDrawn = QStringLiteral("TarotCardListClip/bg2_mc");
} // namespace

// Uses a temporary clip to read the picture's proportions, so the grid can be measured without a
// card. A 200 by 300 picture in a column of 100 gives 150; a picture without width gives a square
// instead of a division by zero.
double TarotCardListClip::cardHeightFor(double columnWidth) {
    platform::Clip probe(kBack);
    const QSizeF n = probe.naturalSize();
    return n.width() > 0 ? columnWidth * n.height() / n.width() : columnWidth;
}

TarotCardListClip::TarotCardListClip(int index, double columnWidth, int cardId)
    : index_(index), cardId_(cardId) {
    const double s = GeneralSettings::scaleFactor;
    setName(QString::number(index) + QStringLiteral("mc"));
    // Picks the frame of both backs once, at construction; a later change of the mode doesn't
    // repaint this card.
    const int mode = Card::card_Back_Background;

    bg1_mc = new platform::Clip(kBack);
    bg1_mc->gotoAndStop(mode);
    bg1_mc->setMouseEnabled(false);
    addChild(bg1_mc);
    FormatUtil::aspectRatio(bg1_mc, columnWidth);

    bg2_mc = new platform::Clip(kDrawn);
    bg2_mc->gotoAndStop(mode);
    bg2_mc->setMouseEnabled(false);
    addChild(bg2_mc);
    FormatUtil::aspectRatio(bg2_mc, columnWidth);
    height_ = bg1_mc->height();

    my_txt = new platform::TextField;
    my_txt->setName(QStringLiteral("my_txt"));
    addChild(my_txt);
    CreateTextField::action(my_txt, QStringLiteral("0"), 60 * s, CreateTextField::Align::Center,
                            FontSettings::robotoBold, columnWidth, 0, 0, 0, 0xFFFFFF, false);

    auto* hit = new platform::Sprite;
    hit->setName(QStringLiteral("cardBackListClip"));
    hit->fillRect(QRectF(0, 0, columnWidth, height_), QColor(0, 0, 0, 0));
    addChild(hit);

    // drawn() reads the number's visibility, so it must start hidden, or the first tap would take
    // the card back instead of drawing it.
    showDrawn(false);
}

bool TarotCardListClip::drawn() const {
    return my_txt->isVisible();
}

void TarotCardListClip::showDrawn(bool on) {
    bg1_mc->setVisible(!on);
    bg2_mc->setVisible(on);
    my_txt->setVisible(on);
}

void TarotCardListClip::updateData() {
    if (drawn()) {
        Card::emptySlot(cardId_);
        showDrawn(false);
        return;
    }
    const int slot = Card::firstEmptySlot();
    if (slot < 0)
        return;
    // 2 chances in 8 of a reversed card for a spread, 3 in 8 for the other readings.
    const int r = FormatUtil::randomNumber(1, 8);
    // With a threshold of 6 the rolls 7 and 8 reverse the card; with 5 a roll of 6 does so too.
    const int threshold = Card::card_Back_Background == 2 ? 6 : 5;
    Card::selectionCard[slot] = r > threshold ? -cardId_ : cardId_;

    // A card drawn again into the slot it had keeps its number's picture.
    const QString number = QString::number(slot + 1);
    if (my_txt->text() != number) {
        const double w = bg1_mc->width();
        CreateTextField::action(my_txt, number, 60 * GeneralSettings::scaleFactor,
                                CreateTextField::Align::Center, FontSettings::robotoBold, w, 0, 0,
                                0, 0xFFFFFF, false);
        // Centred after the layout, since the box size depends on the digits just set.
        my_txt->setPos((w - my_txt->boxWidth()) / 2, (height_ - my_txt->boxHeight()) / 2);
    }
    showDrawn(true);
}
