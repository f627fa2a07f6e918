/*
 * Reads the open record with fallbacks for bad data, makes the text and face pieces the reading
 * clips share, and runs the drawing of those clips through their base class. The drawing helpers
 * add what they make to the given parent and return it for measuring or keeping. A clip is cached
 * as one picture after its children are drawn.
 */
#include "screens/list/FalOkuParts.h"

#include "screens/list/CardListClip.h"
#include "screens/list/RowCache.h"
#include "settings/GeneralSettings.h"
#include "tarot/Card.h"
#include "user/User.h"
#include "utils/FormatUtil.h"

#include <QGraphicsItem>
#include <QJsonArray>

namespace FalOkuParts {

QJsonObject openRecord() {
    if (User::FAL_ID < 0 || User::FAL_ID >= User::FAL.size())
        return {};
    return User::FAL.at(User::FAL_ID).toObject();
}

QString text(const QJsonObject& record, const QString& key) {
    const QJsonValue v = record.value(key);
    if (v.isString())
        return v.toString();
    if (v.isDouble())
        return FormatUtil::numberText(v.toDouble());
    return {};
}

double number(const QJsonObject& record, const QString& key) {
    const QJsonValue v = record.value(key);
    if (v.isDouble())
        return v.toDouble();
    // Blank texts are caught here, so they give NaN whatever the parser makes of them.
    if (v.isString() && !v.toString().trimmed().isEmpty())
        return FormatUtil::number(v.toString());
    return FormatUtil::NaN;
}

QList<int> codes(const QJsonObject& record) {
    return Card::parseCardList(text(record, QStringLiteral("cardList")));
}

platform::TextField* addText(platform::Sprite* parent, const QString& text, double size,
                             CreateTextField::Align align, const QString& font, double width,
                             double x, double y, unsigned color) {
    auto* field = new platform::TextField;
    parent->addChild(field);
    CreateTextField::action(field, text, size, align, font, width, 0, x, y, color, true);
    return field;
}

double faceHeight(double width) {
    // Id 0 is no card, so the probe shows no face and serves just for the picture's proportions.
    // Without a natural width the ratio 410:240 is used: a width of 120 gives 205.
    CardListClip probe(0);
    const QSizeF n = probe.naturalSize();
    return n.width() > 0 ? width * n.height() / n.width() : width * 410.0 / 240.0;
}

platform::Sprite* addFace(platform::Sprite* parent, int code, double x, double y, double width) {
    auto* face = new CardListClip(Card::cardId(code));
    const QSizeF n = face->naturalSize();
    const double scale = n.width() > 0 ? width / n.width() : 1;
    const double height = n.height() * scale;
    // Turned about its centre: the holder sits at the box's middle and the face around it.
    auto* holder = new platform::Sprite;
    holder->setName(QStringLiteral("cardFace"));
    holder->setMouseEnabled(false);
    holder->setMouseChildren(false);
    holder->setPos(x + width / 2, y + height / 2);
    parent->addChild(holder);
    holder->addChild(face);
    face->setScaleXY(scale);
    // Half the size to the left and up puts the face's middle on the holder's origin, so a half
    // turn of the holder covers the same box.
    face->setPos(-width / 2, -height / 2);
    face->initialize();
    if (code < 0)
        holder->setRotationDeg(180);
    return holder;
}

} // namespace FalOkuParts

FalOkuClip::FalOkuClip(double width, QGraphicsItem* parent) : Sprite(parent), width_(width) {
    setMouseChildren(false);
}

// draw() is pure virtual and cannot be reached from the base constructor, so the first arrival on
// stage triggers it. Later arrivals change nothing, even if the record or the text size has
// changed since.
void FalOkuClip::onAddedToStage() {
    if (drawn_)
        return;
    drawn_ = true;
    height_ = draw();
    cacheAsPicture(this);
}
