/*
 * Turns one saved reading into a painted list row. When the row first reaches the stage it reads
 * its record into plain fields, and painting uses just those fields, so a later change to the
 * record does not show in this row. paint() goes through the kept picture where it can and calls
 * drawRow() directly otherwise. Titles and icon frames both come from one table, looked up by the
 * reading name.
 */
#include "screens/list/FalListClip.h"

#include "platform/Art.h"
#include "settings/ColorSettings.h"
#include "settings/FontSettings.h"
#include "settings/GeneralSettings.h"
#include "user/User.h"
#include "utils/DrawRoundRect.h"

#include <QFontMetricsF>
#include <QJsonObject>
#include <QPainter>

namespace {

// Ties a stored reading name to the title shown for it. The position in the table also decides the
// icon frame, so an entry put in the middle would shift the icons of those after it.
struct Kind {
    const char16_t* acilim;
    const char16_t* title;
};

// Frame n of the icon picture is entry n - 1.
constexpr Kind kKinds[] = {
    {u"Vuro", u"Falcı Vuro"},
    {u"Aşk", u"Aşk Açılımı"},
    {u"Para", u"Para Açılımı"},
    {u"Dilek", u"Dilek Açılımı"},
    {u"Psikolojik", u"Psikolojik Açılımı"},
    {u"Kariyer", u"Kariyer Açılımı"},
    {u"Günlük", u"Günlük Fal"},
    {u"Duzovi", u"Falcı Duzovi"},
};

constexpr unsigned kTitleColor = 0x3A2A4A;
constexpr unsigned kWaitingText = 0x2A7FA8;
constexpr unsigned kReadyText = 0xC1292E;
constexpr unsigned kDateColor = 0x7A7480;
constexpr unsigned kLineColor = 0xC9C3CF;
constexpr unsigned kLineShade = 0xE8E4EC;

// The match is exact, including case and Turkish letters; -1 means an unknown name.
int kindIndex(const QString& acilim) {
    for (int i = 0; i < int(std::size(kKinds)); ++i) {
        if (acilim == QStringView(kKinds[i].acilim))
            return i;
    }
    return -1;
}

// A stored field as text; a missing field or one of another type reads as empty.
QString textOf(const QJsonObject& record, const char* key) {
    const QJsonValue v = record.value(QLatin1String(key));
    return v.isString() ? v.toString() : QString();
}

} // namespace

QString FalListClip::titleFor(const QString& acilim) {
    const int i = kindIndex(acilim);
    return i < 0 ? QString() : QString::fromUtf16(kKinds[i].title);
}

int FalListClip::iconFrameFor(const QString& acilim) {
    // The -1 of an unknown name becomes 0, which drawRow() takes as no icon; "Para", at index 2,
    // gives frame 3.
    return kindIndex(acilim) + 1;
}

FalListClip::FalListClip(int clipId, double width, QGraphicsItem* parent)
    : Sprite(parent), clipId_(clipId), width_(width),
      height_(ROW_HEIGHT * GeneralSettings::scaleFactor) {
    setName(QStringLiteral("falListRow"));
    // Texts and pictures are painted, not children, so they take no taps; only this does.
    auto* hit = new Sprite;
    hit->setName(QStringLiteral("FalListClip"));
    // Fully transparent, yet it gives the hit area the row's full size.
    hit->fillRect(QRectF(0, 0, width_, height_), QColor(0, 0, 0, 0));
    addChild(hit);
    setPictureCache(QGraphicsItem::DeviceCoordinateCache);
}

void FalListClip::onAddedToStage() {
    if (read_)
        return;
    // Set before redraw(), since paint() draws nothing while read_ is false.
    read_ = true;
    readRecord();
    redraw();
}

void FalListClip::readRecord() {
    // An index outside the list gives an empty record, and with it an empty title and date and no
    // icon.
    const QJsonObject record = clipId_ >= 0 && clipId_ < User::FAL.size()
                                   ? User::FAL.at(clipId_).toObject()
                                   : QJsonObject();
    const QString acilim = textOf(record, "acilim");
    title_ = titleFor(acilim);
    iconFrame_ = iconFrameFor(acilim);
    date_ = textOf(record, "date");
    const QString yorum = textOf(record, "yorum");
    // Both flags compare strings. A yorum of "0" waits for its interpretation, whatever okundu
    // says; "1" with okundu "0" is interpreted but unopened. Other values, missing fields
    // included, set neither flag and show as an opened reading.
    waiting_ = yorum == QLatin1String("0");
    badge_ = yorum == QLatin1String("1") && textOf(record, "okundu") == QLatin1String("0");
    state_ = waiting_ ? QStringLiteral("Yorum Bekleniyor") : QStringLiteral("Yorumlandı");
    color_ = ColorSettings::rgb(waiting_ ? WAITING_COLOR : badge_ ? NEW_COLOR : OPENED_COLOR);
}

QRectF FalListClip::boundingRect() const {
    // At a scale of 1 the rectangle runs, before rounding, from x -33 to width_ and two pixels
    // below height_. Painting outside it could be clipped or leave traces, so it must grow with
    // anything new drawn past the edges.
    const double s = GeneralSettings::scaleFactor;
    // The badge stands half outside the row's left edge; the separator lines lie under it.
    return platform::wholePixels(
        QRectF(-BADGE_WIDTH * s / 2, 0, width_ + BADGE_WIDTH * s / 2, height_ + 2));
}

void FalListClip::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    if (!read_)
        return;
    if (!paintKept(painter, [this](QPainter* p) { drawRow(p); }))
        drawRow(painter);
}

void FalListClip::drawRow(QPainter* p) const {
    const double s = GeneralSettings::scaleFactor;
    p->setRenderHint(QPainter::Antialiasing, true);
    p->setRenderHint(QPainter::TextAntialiasing, true);
    p->setPen(Qt::NoPen);

    p->fillRect(QRectF(0, 0, width_, height_), color_);
    p->fillRect(QRectF(0, height_, width_, 1), ColorSettings::rgb(kLineColor));
    p->fillRect(QRectF(0, height_ + 1, width_, 1), ColorSettings::rgb(kLineShade));

    const double iconSize = 88 * s;
    // Starts 10 units right of the badge's inner half, so the icon and the badge do not overlap.
    const double iconX = BADGE_WIDTH * s / 2 + 10 * s;
    if (iconFrame_ > 0) {
        // The icon's finished picture at this size, shared by every row: a row coming into
        // view for the first time does not draw the vector form.
        platform::ArtLibrary::instance().draw(
            p, QStringLiteral("FalListClip/icon_mc"), iconFrame_,
            QRectF(iconX, (height_ - iconSize) / 2, iconSize, iconSize));
    }

    const double textX = iconX + iconSize + 22 * s;
    const double right = width_ - 20 * s;

    const QFont dateFont = FontSettings::font(FontSettings::robotoRegular, 22 * s);
    const QFont titleFont = FontSettings::font(FontSettings::robotoBold, 30 * s);
    const QFont stateFont = FontSettings::font(FontSettings::robotoRegular, 25 * s);
    const QFontMetricsF dm(dateFont), tm(titleFont), sm(stateFont);

    const double titleBase = 30 * s + tm.ascent();
    const double dateW = dm.horizontalAdvance(date_);
    p->setFont(dateFont);
    p->setPen(ColorSettings::rgb(kDateColor));
    p->drawText(QPointF(right - dateW, titleBase), date_);

    // The date keeps its full width and the title gives way. At a scale of 1, a row 640 wide with
    // a date 110 wide leaves 620 - 110 - 16 - 153 = 341 for the title; the floor of 0 covers rows
    // too narrow for both.
    const double titleRoom = std::max(0.0, right - dateW - 16 * s - textX);
    p->setFont(titleFont);
    p->setPen(ColorSettings::rgb(kTitleColor));
    p->drawText(QPointF(textX, titleBase), tm.elidedText(title_, Qt::ElideRight, titleRoom));

    const double stateBase = titleBase + tm.descent() + 14 * s + sm.ascent();
    p->setFont(stateFont);
    p->setPen(ColorSettings::rgb(waiting_ ? kWaitingText : kReadyText));
    p->drawText(QPointF(textX, stateBase), state_);

    if (badge_) {
        const QRectF b(-BADGE_WIDTH * s / 2, (height_ - BADGE_HEIGHT * s) / 2, BADGE_WIDTH * s,
                       BADGE_HEIGHT * s);
        // The pen of the state text is still set here and would outline the badge.
        p->setPen(Qt::NoPen);
        p->setBrush(ColorSettings::rgb(BADGE_COLOR));
        p->drawPath(DrawRoundRect::path(b.width(), b.height(), 5 * s, 5 * s, 5 * s, 5 * s)
                        .translated(b.topLeft()));
        p->setFont(FontSettings::font(FontSettings::robotoBold, 19 * s));
        p->setPen(ColorSettings::rgb(0xFFFFFF));
        p->drawText(b, Qt::AlignCenter, QStringLiteral("YENİ"));
    }
}
