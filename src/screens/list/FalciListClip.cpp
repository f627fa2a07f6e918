/*
 * Builds a complete row in the constructor, working inwards from both edges: picture at the left,
 * price pill at the right, texts in what remains. Pictures and texts are measured before the parts
 * that depend on them are placed. Of the row data just the key is kept, and a transparent area
 * named by it covers the row.
 */
#include "screens/list/FalciListClip.h"

#include "settings/ColorSettings.h"
#include "settings/FontSettings.h"
#include "settings/GeneralSettings.h"
#include "utils/CreateTextField.h"
#include "utils/DrawRoundRect.h"

using platform::Clip;
using platform::Sprite;
using platform::TextField;

FalciListClip::FalciListClip(const Row& row, double width, double height) : key_(row.key) {
    const double s = GeneralSettings::scaleFactor;
    setName(QStringLiteral("FalciListClip"));

    auto* card = new Sprite;
    card->setName(QStringLiteral("rowBacking"));
    card->setMouseEnabled(false);
    DrawRoundRect::Action(card, width, height, 18 * s, 18 * s, 18 * s, 18 * s, 0, 0, 0xFFFFFF,
                          0.92);
    // Separator lines under the row, lighter the further down: a flat shadow.
    card->fillRect(QRectF(12 * s, height + 1, width - 24 * s, 1), ColorSettings::rgb(0xC9C2D3));
    card->fillRect(QRectF(18 * s, height + 2, width - 36 * s, 1), ColorSettings::rgb(0xE3DEEA));
    addChild(card);

    picture_ = new Clip(QStringLiteral("FalciSec/bg_mc"));
    picture_->gotoAndStop(row.frame);
    picture_->setMouseEnabled(false);
    addChild(picture_);
    picture_->setScaleXY(s);
    // The same margin is used at the left and above: a height of 160 and a picture 120 high give
    // 20 for both.
    const double pad = (height - picture_->height()) / 2;
    picture_->setPos(pad, pad);

    auto* pill = new Clip(QStringLiteral("FalciSec/rightIcon"));
    pill->setMouseEnabled(false);
    addChild(pill);
    pill->setScaleXY(0.9 * s);
    pill->setPos(width - 18 * s - pill->width(), (height - pill->height()) / 2);

    // The price sits on the pill's left two thirds, clear of its chevron.
    price_ = new TextField;
    price_->setName(QStringLiteral("price_txt"));
    addChild(price_);
    const double priceBox = pill->width() * 2 / 3;
    CreateTextField::action(price_, row.price, 20 * s, CreateTextField::Align::Center,
                            FontSettings::robotoBold, priceBox, 0, 0, 0, 0x8E1B1F, false);
    // The price is laid out at 0, 0 to get its box size and then centred. With a pill 150 wide,
    // priceBox is 100 and a price box 80 wide starts 10 in, plus the shift of 4 units.
    price_->setPos(pill->x() + 4 * s + (priceBox - price_->boxWidth()) / 2,
                   pill->y() + (pill->height() - price_->boxHeight()) / 2);

    const double textX = picture_->x() + picture_->width() + 22 * s;
    // The text column ends 16 units before the pill, so wrapped lines stay clear of the price.
    const double textW = pill->x() - 16 * s - textX;
    title_ = new TextField;
    title_->setName(QStringLiteral("title_txt"));
    addChild(title_);
    CreateTextField::action(title_, row.title, 30 * s, CreateTextField::Align::Left,
                            FontSettings::robotoBold, textW, 0, textX, 0, 0x2E1A47, true);
    description_ = new TextField;
    description_->setName(QStringLiteral("description_txt"));
    addChild(description_);
    CreateTextField::action(description_, row.description, 21 * s, CreateTextField::Align::Left,
                            FontSettings::robotoRegular, textW, 0, textX, 0, 0x5A5166, true);
    // Title and description as one block, centred on the row.
    const double gap = 8 * s;
    const double block = title_->boxHeight() + gap + description_->boxHeight();
    // The vertical places can be set only now, because wrapping decides both heights.
    title_->setY((height - block) / 2);
    description_->setY(title_->y() + title_->boxHeight() + gap);

    // Added last so that it lies above the texts and pictures and receives the taps; its name, the
    // row's key, tells which row was tapped.
    auto* hit = new Sprite;
    hit->setName(row.key);
    hit->fillRect(QRectF(0, 0, width, height), QColor(0, 0, 0, 0));
    addChild(hit);
}
