/*
 * Builds the five day rows from the stored day count and puts them in a scrolling window. records
 * turns the count into plain row data without touching the display, and initialize makes new rows
 * from it on each showing while keeping the same content sprite and scroller. updateCheck then
 * passes a claim on to the rows that are already there.
 */
#include "screens/DailyBonusList.h"

#include "component/ScrollList/ScrollList.h"
#include "screens/list/RowCache.h"
#include "settings/GeneralSettings.h"
#include "user/User.h"

namespace {
// Indexed by day minus one. The amounts equal those in DailyBonus::amountFor, and both must change
// together or a row would show another gift than the one paid.
constexpr int GIFTS[] = {2, 5, 10, 15, 25};
constexpr unsigned TODAY_FIRST_COLOR = 0xFCFDC4;
constexpr unsigned TODAY_COLOR = 0xFFFCDF;
constexpr unsigned TO_COME_COLOR = 0xFFFFFF;

// Only the exact texts "0" to "5" are day counts; "05" or "2.0" never came from start-up.
int dayCount(const QString& count) {
    bool ok = false;
    const int c = count.toInt(&ok);
    // "0" is a valid count and gives five rows still to come, none of them today's; -1 stands for
    // no count and leaves the list empty.
    return ok && c >= 0 && c <= 5 && count == QString::number(c) ? c : -1;
}

// For c = 3, days 1 to 5 read "Önceki Gün", "Dün", "Bugün", "Yarın giriş yap" and "Sonraki gün
// giriş yap", each followed by its day label. Days further away keep the bare label, as "1. Gün"
// does for c = 5.
QString dayTitle(int d, int c) {
    const QString label = QString::number(d) + QStringLiteral(". Gün");
    QString word;
    if (d == c)
        word = QStringLiteral("Bugün");
    else if (d == c - 1)
        word = QStringLiteral("Dün");
    else if (d == c - 2)
        word = QStringLiteral("Önceki Gün");
    else if (d == c + 1)
        word = QStringLiteral("Yarın giriş yap");
    else if (d == c + 2)
        word = QStringLiteral("Sonraki gün giriş yap");
    return word.isEmpty() ? label : word + QStringLiteral(" (") + label + QLatin1Char(')');
}
} // namespace

DailyBonusList::DailyBonusList(double width, double height, double windowHeight)
    : width_(width), height_(height), windowHeight_(windowHeight) {
    setName(QStringLiteral("DailyBonusList"));
}

QList<DailyBonusListClip::Record> DailyBonusList::records(const QString& count) {
    QList<DailyBonusListClip::Record> out;
    const int c = dayCount(count);
    if (c < 0)
        return out;
    for (int d = 1; d <= 5; ++d) {
        DailyBonusListClip::Record r;
        r.title = dayTitle(d, c);
        r.credit = GIFTS[d - 1];
        r.msg = QString::number(r.credit) +
                (d <= c ? QStringLiteral(" Kredi Kazandın") : QStringLiteral(" Kredi Kazan"));
        r.bugun = d == c ? 1 : 0;
        // Today's row starts unchecked even though its message already says the credit is won; the
        // tick comes with updateCheck.
        r.check = d < c ? 1 : 0;
        r.color = d < c    ? DailyBonusListClip::CLAIMED_COLOR
                  : d == c ? (c == 1 ? TODAY_FIRST_COLOR : TODAY_COLOR)
                           : TO_COME_COLOR;
        r.bg = d;
        out.append(r);
    }
    return out;
}

void DailyBonusList::build() {
    content_ = new platform::Sprite;
    content_->setName(QStringLiteral("dailyBonusListContent"));
    addChild(content_);
}

void DailyBonusList::initialize() {
    if (!content_)
        return;
    const double s = GeneralSettings::scaleFactor;
    const double margin = 20 * s;
    const double rowH = DailyBonusListClip::ROW_HEIGHT * s;
    const double gap = 20 * s;

    content_->removeAllChildren();
    // Emptied together with the content, so updateCheck never reaches rows from an earlier
    // showing.
    rows_.clear();
    double y = 0;
    for (const auto& r : records(User::DAILY_BONUS_COUNT)) {
        auto* row = new DailyBonusListClip(r, width_ - 2 * margin);
        row->setPos(margin, y);
        content_->addChild(row);
        cacheAsPicture(row);
        rows_.append(row);
        y += rowH + gap;
    }
    // An empty list (no day count) fits its window, so there is nothing to drag.
    const double rowsBottom = rows_.isEmpty() ? windowHeight_ : y - gap + 2;

    // Transparent, but it takes the press: a drag anywhere in the list moves it.
    content_->clearGraphics();
    // At least height_ tall, so a press below the last row is taken as well.
    content_->fillRect(QRectF(0, 0, width_, std::max(rowsBottom, height_)), QColor(0, 0, 0, 0));

    // The scroller is made once; later showings only give it the new lower edge.
    if (!scroll_) {
        scroll_ = new ScrollList(content_, width_, windowHeight_, 0, 0, 50, rowsBottom);
        addChild(scroll_);
    } else {
        scroll_->listeyiGuncelle(content_, false, rowsBottom);
    }
    setVisible(true);
}

void DailyBonusList::updateCheck() {
    for (auto* row : rows_)
        row->updateCheck();
}
