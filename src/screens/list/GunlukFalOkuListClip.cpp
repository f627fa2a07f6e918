/*
 * Draws one card's reading from top to bottom: a band with the card's name, the card's face at
 * half the row width, then the explanation. draw() places each block from the measured height of
 * the one above it, so its steps can't be reordered freely, and it returns the height that the
 * whole drawing takes.
 */
#include "screens/list/GunlukFalOkuListClip.h"

#include "settings/ColorSettings.h"
#include "settings/FontSettings.h"
#include "settings/GeneralSettings.h"
#include "tarot/Card.h"

using namespace FalOkuParts;

GunlukFalOkuListClip::GunlukFalOkuListClip(int index, int code, double width, QGraphicsItem* parent)
    : FalOkuClip(width, parent), index_(index), code_(code) {
    setName(QStringLiteral("GunlukFalOkuListClip"));
}

double GunlukFalOkuListClip::draw() {
    const double s = GeneralSettings::scaleFactor;
    const double L = FontSettings::LARGE_SIZE;
    const double w = clipWidth();
    const double pad = 20 * s;

    // Added before the name so that it lies behind the text; its fill waits until the name has
    // been measured.
    auto* band = new platform::Sprite;
    band->setName(QStringLiteral("nameBand"));
    addChild(band);
    QString title = Card::name(code_);
    if (code_ < 0)
        title += QStringLiteral(" (Ters)");
    name_ = addText(this, title, (33 + L) * s, CreateTextField::Align::Center,
                    FontSettings::robotoBold, w - 2 * pad, pad, 16 * s, DARK_RED);
    // The name starts 16 units down, so adding 32 leaves the same margin below it, also when it
    // wraps.
    const double bandH = name_->boxHeight() + 32 * s;
    band->fillRect(QRectF(0, 0, w, bandH), ColorSettings::rgb(PANEL_GREY));

    const double faceW = w / 2;
    const double faceTop = bandH + 24 * s;
    faces_.append(addFace(this, code_, (w - faceW) / 2, faceTop, faceW));
    const double textTop = faceTop + faceHeight(faceW) + 24 * s;

    // One explanation per card: a reversed card reads the same.
    explanation_ =
        addText(this, Card::explanation(code_), (28 + L) * s, CreateTextField::Align::Center,
                FontSettings::robotoRegular, w - 2 * pad, pad, textTop, BODY_GREY);
    return textTop + explanation_->boxHeight() + pad;
}
