/*
 * Lays a reading out from top to bottom: name boxes, faces, a heading band and the comment. Each
 * position below the boxes follows from the measured heights above it, so the order of steps in
 * draw() matters. The record is read when draw() runs, not at construction, and commentOf() picks
 * the comment from it.
 */
#include "screens/list/FalOkuListClip.h"

#include "settings/ColorSettings.h"
#include "settings/FontSettings.h"
#include "settings/GeneralSettings.h"
#include "tarot/Card.h"
#include "tarot/Falci.h"

#include <algorithm>
#include <cmath>

using namespace FalOkuParts;

FalOkuListClip::FalOkuListClip(double width, QGraphicsItem* parent) : FalOkuClip(width, parent) {
    setName(QStringLiteral("FalOkuListClip"));
}

QString FalOkuListClip::commentOf(const QJsonObject& record) {
    // A record without a fetched text (none stored, or stored empty) has only its built-in one.
    const QString web = text(record, QStringLiteral("webComment"));
    if (!web.isEmpty() && web != QLatin1String("0"))
        return web;
    const double id = number(record, QStringLiteral("commentId"));
    // A missing or unreadable commentId (NaN), a fraction such as 2.5, and a negative or too large
    // number all give an empty comment. The cast to int below needs these checks, since converting
    // NaN or a double outside int's range is undefined.
    if (!std::isfinite(id) || id != std::floor(id) || id < 0 || id >= Falci::COMMENT_COUNT)
        return {};
    return Falci::commentText(int(id));
}

double FalOkuListClip::draw() {
    const double s = GeneralSettings::scaleFactor;
    const double L = FontSettings::LARGE_SIZE;
    const double w = clipWidth();
    const double gap = 10 * s;
    // Three columns share the width left by two gaps: with w 620 and gap 10 each is 200 wide, at x
    // 0, 210 and 420.
    const double colW = (w - 2 * gap) / 3;
    const QJsonObject record = openRecord();
    const QList<int> codes = FalOkuParts::codes(record);

    // Names first: every box takes the height of the tallest, so no name spills out of its box.
    QList<platform::Sprite*> boxes;
    double nameH = 0;
    for (int i = 0; i < 3; ++i) {
        auto* box = new platform::Sprite;
        box->setName(QStringLiteral("nameBox"));
        addChild(box);
        boxes.append(box);
        // A list with fewer than three codes is filled up with Card::EMPTY, so there are always
        // three columns; codes after the third are not shown.
        const int code = codes.value(i, Card::EMPTY);
        QString title = Card::name(code);
        if (code < 0)
            title += QStringLiteral(" (Ters)");
        auto* field = addText(this, title, (22 + L) * s, CreateTextField::Align::Center,
                              FontSettings::robotoBold, colW - 12 * s, i * (colW + gap) + 6 * s,
                              12 * s, DARK_RED);
        names_.append(field);
        nameH = std::max(nameH, field->boxHeight());
    }
    const double boxH = nameH + 24 * s;
    // Needs a loop of its own because boxH depends on all three names.
    for (int i = 0; i < 3; ++i) {
        boxes[i]->fillRect(QRectF(i * (colW + gap), 0, colW, boxH), ColorSettings::rgb(PANEL_GREY));
        faces_.append(
            addFace(this, codes.value(i, Card::EMPTY), i * (colW + gap), boxH + gap, colW));
    }
    const double bandTop = boxH + gap + faceHeight(colW) + 20 * s;

    auto* band = new platform::Sprite;
    band->setName(QStringLiteral("headingBand"));
    addChild(band);
    // Every reading name other than "Vuro" gets the Duzovi heading.
    const bool vuro = text(record, QStringLiteral("acilim")) == QLatin1String("Vuro");
    heading_ = addText(this,
                       vuro ? QStringLiteral("Falcı Vuro'nın Yorumu")
                            : QStringLiteral("Falcı Duzovi'in Yorumu"),
                       (30 + L) * s, CreateTextField::Align::Center, FontSettings::robotoBold,
                       w - 24 * s, 12 * s, 0, DARK_RED);
    const double bandH = std::max(boxH, heading_->boxHeight() + 24 * s);
    // The heading is laid out at y 0 first, because bandH needs its wrapped height, and is then
    // centred in the band.
    heading_->setY(bandTop + (bandH - heading_->boxHeight()) / 2);
    band->fillRect(QRectF(0, bandTop, w, bandH), ColorSettings::rgb(PANEL_GREY));

    const double commentTop = bandTop + bandH + 20 * s;
    comment_ = addText(this, commentOf(record), (28 + L) * s, CreateTextField::Align::Left,
                       FontSettings::robotoRegular, w - 24 * s, 12 * s, commentTop, BODY_GREY);
    return commentTop + comment_->boxHeight() + 20 * s;
}
