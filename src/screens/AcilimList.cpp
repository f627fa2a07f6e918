/*
 * Lays out the spreads as full-width rows of equal height and turns the choice of one into a new
 * card selection. Each row raises an event whose item choose() looks up in spreads(); on a match
 * the selection is replaced and the list raises its own event. The row table and the spread table
 * are joined only by the key, so a new spread needs an entry with the same key in both.
 */
#include "screens/AcilimList.h"

#include "net/service/DataReturnEvent.h"
#include "platform/Stage.h"
#include "screens/list/AcilimListClip.h"
#include "screens/list/RowCache.h"
#include "settings/GeneralSettings.h"
#include "tarot/Card.h"

namespace {
const QList<AcilimListClip::Row>& spreadRows() {
    static const QList<AcilimListClip::Row> rows = {
        {QStringLiteral("Aşk Açılımı"),
         QStringLiteral("En çok tercih edilen açılımlardan biridir."), 1, QStringLiteral("ask")},
        {QStringLiteral("Para Açılımı"),
         QStringLiteral("Beyin fırtınası, yaratıcılık ve meditasyon için mükemmel bir açılımdır."),
         2, QStringLiteral("para")},
        {QStringLiteral("Dilek Açılımı"),
         QStringLiteral("Eğer çekim yasası hayranıysanız bu açılımı çok seveceksiniz."), 3,
         QStringLiteral("dilek")},
        {QStringLiteral("Psikolojik Açılımı"),
         QStringLiteral("Psikolojik problemlerinizi değerlendirmek için en ideal açılımdır."), 4,
         QStringLiteral("psikolojik")},
        {QStringLiteral("Kariyer Açılımı"),
         QStringLiteral(
             "Profesyonel hayatınızla ilgili soruların cevabı için bu açılım tam size göre."),
         5, QStringLiteral("kariyer")},
    };
    return rows;
}
} // namespace

const QList<AcilimList::Spread>& AcilimList::spreads() {
    static const QList<Spread> list = {
        {QStringLiteral("ask"), QStringLiteral("Aşk"), 6},
        {QStringLiteral("para"), QStringLiteral("Para"), 5},
        {QStringLiteral("dilek"), QStringLiteral("Dilek"), 9},
        {QStringLiteral("psikolojik"), QStringLiteral("Psikolojik"), 6},
        {QStringLiteral("kariyer"), QStringLiteral("Kariyer"), 7},
    };
    return list;
}

AcilimList::AcilimList(double top) : top_(top) {
    setName(QStringLiteral("AcilimList"));
}

// Needs the stage, since the layout takes its width and height from there.
void AcilimList::build() {
    const double W = stage()->stageWidth();
    const double bottom = stage()->stageHeight() - GeneralSettings::BOTTOM_HEIGHT;
    const auto& defs = spreadRows();
    // The rows divide the height between top_ and the bottom band evenly: 1000 units over five
    // rows give 200 each.
    const double rowH = (bottom - top_) / double(defs.size());
    double y = top_;
    for (const auto& def : defs) {
        auto* row = new AcilimListClip(def, W, rowH);
        row->setPos(0, y);
        addChild(row);
        cacheAsPicture(row);
        rows_.append(row);
        // The cast relies on every event of this name from a row being a DataReturnEvent.
        row->addEventListener(
            QString::fromLatin1(DataReturnEvent::DATA_LOADED),
            [this](platform::Event& e) { choose(static_cast<DataReturnEvent&>(e).item); });
        y += rowH;
    }
}

// An unknown key changes nothing and raises no event.
void AcilimList::choose(const QString& key) {
    for (const Spread& spread : spreads()) {
        if (spread.key != key)
            continue;
        // The selection is written before the event goes out, so listeners already find the new
        // one. For "ask" that is the name "Aşk" with a count of 6.
        Card::newSelection(spread.name, spread.count);
        DataReturnEvent report(QString::fromLatin1(DataReturnEvent::DATA_LOADED), QString());
        dispatchEvent(report);
        return;
    }
}
