/*
 * Lays out the menu of reading kinds as a draggable column and turns a tap into a dataLoaded event
 * carrying the row's key. build fills the column once and then listens for clicks. Both the layout
 * and the tap test walk the same table, so a row added there is drawn and recognised without
 * further change here. What a key leads to is decided by the listener.
 */
#include "screens/FalciList.h"

#include "component/ScrollList/ScrollList.h"
#include "net/service/DataReturnEvent.h"
#include "platform/Stage.h"
#include "screens/list/FalciListClip.h"
#include "screens/list/RowCache.h"
#include "settings/GeneralSettings.h"

namespace {
// The last field of each row is its key, which FalciSec::onKind compares literally. The prices are
// display text only; the amounts tested against the balance are constants in FalciSec.cpp, so both
// must change together.
const QList<FalciListClip::Row>& menuRows() {
    static const QList<FalciListClip::Row> rows = {
        {QStringLiteral("Günlük Selvira"),
         QStringLiteral("Hergün ücretsiz 1 tane kart seçip selvira baktırabilirsin"),
         QStringLiteral("Ücretsiz"), 1, QStringLiteral("Gunluk")},
        {QStringLiteral("Açılımlı Selvira"),
         QStringLiteral("Aşk, Kariyer, Para hangisine bakmak istersin?"),
         QStringLiteral("30 Kredi"), 2, QStringLiteral("Acilim")},
        {QStringLiteral("Falcı Duzovi"), QStringLiteral("Merak ettiğiniz herşey ve daha fazlası."),
         QStringLiteral("80 Kredi"), 4, QStringLiteral("Sermin")},
        {QStringLiteral("Falcı Vuro"),
         QStringLiteral("Geleceğe dair net tahmin arıyorsan doğru yerdesin!"),
         QStringLiteral("100 Kredi"), 3, QStringLiteral("Falci")},
    };
    return rows;
}
} // namespace

FalciList::FalciList(double width, double height) : width_(width), height_(height) {
    setName(QStringLiteral("FalciList"));
}

void FalciList::build() {
    content_ = new platform::Sprite;
    content_->setName(QStringLiteral("falciListContent"));
    addChild(content_);
    fill();
    addEventListener(platform::PointerEvent::CLICK, [this](platform::Event& e) {
        onTap(static_cast<platform::PointerEvent&>(e).hitName());
    });
}

// Filled once: the four kinds never change.
void FalciList::fill() {
    const double s = GeneralSettings::scaleFactor;
    const double margin = 20 * s;
    const double rowW = width_ - 2 * margin;
    const double rowH = 200 * s;
    const double gap = 18 * s;
    double y = margin;
    for (const auto& def : menuRows()) {
        auto* row = new FalciListClip(def, rowW, rowH);
        row->setPos(margin, y);
        content_->addChild(row);
        cacheAsPicture(row);
        rows_.append(row);
        y += rowH + gap;
    }
    // Replaces the trailing gap with a bottom margin. At scale 1 the rows start at 20, 238, 456
    // and 674, y ends at 892 and rowsBottom is 894.
    const double rowsBottom = y - gap + margin;

    // Transparent, but it takes the press: a drag anywhere below the head moves the list.
    content_->clearGraphics();
    content_->fillRect(QRectF(0, 0, width_, std::max(rowsBottom, height_)), QColor(0, 0, 0, 0));

    // The window stops 10 units above the bottom strip, so the last row can be dragged clear of
    // it.
    const double windowH = height_ - GeneralSettings::BOTTOM_HEIGHT - 10 * s;
    scroll_ = new ScrollList(content_, width_, windowH, 0, 0, 50, rowsBottom);
    addChild(scroll_);
}

// A hit name that matches no key, such as that of the empty background, falls through the loop and
// reports nothing.
void FalciList::onTap(const QString& name) {
    for (const auto& def : menuRows()) {
        if (def.key != name)
            continue;
        if (scroll_ && scroll_->isMoving)
            return;
        // The event lives on the stack: a listener that needs the key after the dispatch must copy
        // it.
        DataReturnEvent report(QString::fromLatin1(DataReturnEvent::DATA_LOADED), name);
        dispatchEvent(report);
        return;
    }
}
