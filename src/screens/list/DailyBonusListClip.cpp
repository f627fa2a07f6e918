/*
 * Builds a bonus row in its constructor from the given width and the fixed row height, after which
 * updateCheck() can still turn it to its claimed look. That state lives in the row's own copy of
 * the record: updateCheck() changes the copy, swaps the picture for the tick and repaints the
 * backing in the new colour.
 */
#include "screens/list/DailyBonusListClip.h"

#include "settings/ColorSettings.h"
#include "settings/FontSettings.h"
#include "settings/GeneralSettings.h"
#include "utils/CreateTextField.h"
#include "utils/DrawRoundRect.h"

using platform::Clip;
using platform::Sprite;
using platform::TextField;

namespace {
constexpr unsigned TITLE_COLOR = 0x2E1A47;
constexpr unsigned MESSAGE_COLOR = 0x8A8494;
constexpr unsigned LINE_COLOR = 0xC9C2D3;
} // namespace

DailyBonusListClip::DailyBonusListClip(const Record& record, double width)
    : record_(record), width_(width), height_(ROW_HEIGHT * GeneralSettings::scaleFactor) {
    const double s = GeneralSettings::scaleFactor;
    setName(QStringLiteral("DailyBonusListClip"));
    setMouseEnabled(false);
    setMouseChildren(false);

    backing_ = new Sprite;
    backing_->setName(QStringLiteral("rowBacking"));
    backing_->setMouseEnabled(false);
    addChild(backing_);
    // Relies on width_, height_ and record_, which the initialiser list has already set.
    drawBacking();

    const double pad = 15 * s;
    picture_ = new Clip(QStringLiteral("DailyBonus/bg_mc"));
    picture_->gotoAndStop(record_.bg);
    picture_->setMouseEnabled(false);
    addChild(picture_);
    picture_->setScaleXY(s);
    picture_->setPos(pad, (height_ - picture_->height()) / 2);

    tick_ = new Clip(QStringLiteral("DailyBonus/checkIcon"));
    tick_->setMouseEnabled(false);
    addChild(tick_);
    tick_->setScaleXY(s);
    // The tick takes the picture's place and just one of the two is visible, so the text column
    // stays put when the day is claimed.
    tick_->setPos(picture_->pos());

    const bool claimed = record_.check == 1;
    picture_->setVisible(!claimed);
    tick_->setVisible(claimed);

    const double textX = picture_->x() + picture_->width() + 24 * s;
    const double textW = width_ - textX - 20 * s;
    title_ = new TextField;
    title_->setName(QStringLiteral("title_txt"));
    addChild(title_);
    CreateTextField::action(title_, record_.title, 27 * s, CreateTextField::Align::Left,
                            FontSettings::robotoBold, textW, 0, textX, 0, TITLE_COLOR, true);
    msg_ = new TextField;
    msg_->setName(QStringLiteral("msg_txt"));
    addChild(msg_);
    CreateTextField::action(msg_, record_.msg, 24 * s, CreateTextField::Align::Left,
                            FontSettings::robotoBold, textW, 0, textX, 0, MESSAGE_COLOR, true);
    // Both lines as one block, centred on the row.
    const double gap = 6 * s;
    // At a scale of 1, a title 32 high and a message 28 high make a block of 66: the title goes to
    // y 32, the message to 70, and 32 is left below.
    const double block = title_->boxHeight() + gap + msg_->boxHeight();
    title_->setY((height_ - block) / 2);
    msg_->setY(title_->y() + title_->boxHeight() + gap);
}

void DailyBonusListClip::drawBacking() {
    const double s = GeneralSettings::scaleFactor;
    DrawRoundRect::Action(backing_, width_, height_, 16 * s, 16 * s, 16 * s, 16 * s, 0, 0,
                          record_.color, 1.0);
    // This line lies just below height_, outside the height used for centring.
    backing_->fillRect(QRectF(12 * s, height_ + 1, width_ - 24 * s, 1),
                       ColorSettings::rgb(LINE_COLOR));
    backing_->update();
}

void DailyBonusListClip::updateCheck() {
    // On another day's row the call does nothing; on today's row a repeated call ends in the same
    // state.
    if (record_.bugun != 1)
        return;
    record_.check = 1;
    record_.color = CLAIMED_COLOR;
    picture_->setVisible(false);
    tick_->setVisible(true);
    drawBacking();
}
