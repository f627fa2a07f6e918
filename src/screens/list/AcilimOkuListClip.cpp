/*
 * Draws one card of a spread as a two-column panel whose heights follow from the texts as they are
 * laid out. The base class calls draw() once, when the clip first reaches the stage, and takes its
 * return value as the clip's height. Backgrounds are added before the things they sit behind but
 * filled afterwards, once the measured height is known.
 */
#include "screens/list/AcilimOkuListClip.h"

#include "settings/ColorSettings.h"
#include "settings/FontSettings.h"
#include "settings/GeneralSettings.h"
#include "tarot/Acilim.h"
#include "tarot/Card.h"
#include "utils/DrawRoundRect.h"

#include <algorithm>

using namespace FalOkuParts;

// The reading name is taken here, while the texts are looked up later in draw(), so the right
// record must be open when the clip is made.
AcilimOkuListClip::AcilimOkuListClip(int index, int code, double width, QGraphicsItem* parent)
    : FalOkuClip(width, parent), index_(index), code_(code),
      acilim_(text(openRecord(), QStringLiteral("acilim"))) {
    setName(QStringLiteral("AcilimOkuListClip"));
}

double AcilimOkuListClip::draw() {
    const double s = GeneralSettings::scaleFactor;
    const double L = FontSettings::LARGE_SIZE;
    const double w = clipWidth();
    const double pad = 16 * s;

    auto* panel = new platform::Sprite;
    panel->setName(QStringLiteral("cardPanel"));
    addChild(panel);

    // Left: the position label in a small white box, the face under it.
    const double boxW = 140 * s;
    auto* box = new platform::Sprite;
    box->setName(QStringLiteral("labelBox"));
    addChild(box);
    label_ = addText(this, QString::number(index_ + 1) + QStringLiteral(". Kart"), 24 * s,
                     CreateTextField::Align::Center, FontSettings::robotoBold, boxW, pad,
                     pad + 8 * s, LABEL_GREY);
    // Leaves 8 units above and below the label, which starts at pad + 8 * s in a box that starts
    // at pad.
    const double boxH = label_->boxHeight() + 16 * s;
    const double r = 8 * s;
    DrawRoundRect::Action(box, boxW, boxH, r, r, r, r, 0, 0, 0xFFFFFF, 1.0);
    box->setPos(pad, pad);
    const double faceTop = pad + boxH + 10 * s;
    faces_.append(addFace(this, code_, pad, faceTop, boxW));
    const double faceBottom = faceTop + faceHeight(boxW);

    // Right: the position's text, the name and the meaning.
    const double colX = pad + boxW + 20 * s;
    const double colW = w - colX - pad;
    position_ = addText(this, Acilim::positionText(acilim_, index_), (20 + L) * s,
                        CreateTextField::Align::Left, FontSettings::robotoRegular, colW, colX, pad,
                        DARK_RED);
    double y = pad + position_->boxHeight() + 10 * s;
    QString title = Card::name(code_);
    // A negative code is a reversed card; addFace() turns the face on the same test.
    if (code_ < 0)
        title += QStringLiteral(" (Ters)");
    name_ = addText(this, title, (28 + L) * s, CreateTextField::Align::Left,
                    FontSettings::robotoBold, colW, colX, y, 0x000000);
    y += name_->boxHeight() + 8 * s;
    meaning_ = addText(this, Card::meaning(code_), (28 + L) * s, CreateTextField::Align::Left,
                       FontSettings::robotoRegular, colW, colX, y, BODY_GREY);
    const double colBottom = y + meaning_->boxHeight();

    // The taller column decides, be it a long meaning or the face, plus the lower margin.
    const double height = std::max(colBottom, faceBottom) + pad;
    const double pr = 14 * s;
    DrawRoundRect::Action(panel, w, height, pr, pr, pr, pr, 0, 0, PANEL_GREY, 1.0);
    return height;
}
