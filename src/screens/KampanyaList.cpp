#include "screens/KampanyaList.h"

#include "component/ScrollList/ScrollList.h"
#include "data/Kampanya_db.h"
#include "net/service/DataReturnEvent.h"
#include "platform/Stage.h"
#include "platform/Tween.h"
#include "screens/list/KampanyaListClip.h"
#include "screens/list/RowCache.h"
#include "settings/GeneralSettings.h"

#include <QGraphicsItem>

KampanyaList::KampanyaList(double width, double height) : width_(width), height_(height) {
    setName(QStringLiteral("KampanyaList"));
    content_ = new platform::Sprite;
    content_->setName(QStringLiteral("kampanyaListContent"));
    addChild(content_);
    addEventListener(platform::PointerEvent::CLICK, [this](platform::Event& e) {
        onTap(static_cast<platform::PointerEvent&>(e).hitName());
    });
    setVisible(false);
}

void KampanyaList::initialize() {
    const double s = GeneralSettings::scaleFactor;
    const double margin = 20 * s;
    const double gap = 18 * s;

    platform::Tween::killTweensOf(content_);
    content_->setY(0);
    content_->removeAllChildren();

    const double rowW = width_ - 2 * margin;
    double y = margin;
    for (int i = 0; i < Kampanya_db::list_ar.size(); ++i) {
        auto* row = new KampanyaListClip(i, Kampanya_db::list_ar[i], rowW);
        row->setGap(gap);
        row->setPos(margin, y);
        content_->addChild(row);
        cacheAsPicture(row);
        y += row->bandHeight() + gap;
    }
    const double rowsBottom = y - gap + margin;

    // Transparent, but it takes the press: a drag anywhere below the head moves the list.
    content_->clearGraphics();
    content_->fillRect(QRectF(0, 0, width_, std::max(rowsBottom, height_)), QColor(0, 0, 0, 0));

    if (scroll_) {
        scroll_->listeyiGuncelle(content_, false);
    } else if (rowsBottom > height_) {
        scroll_ = new ScrollList(content_, width_, height_, 0, 0, 50);
        addChild(scroll_);
    }
    setVisible(true);
}

std::vector<KampanyaListClip*> KampanyaList::rows() const {
    std::vector<KampanyaListClip*> out;
    for (auto* c : content_->children()) {
        if (auto* row = qobject_cast<KampanyaListClip*>(c))
            out.push_back(row);
    }
    return out;
}

void KampanyaList::onTap(const QString& hitName) {
    const int index = KampanyaListClip::indexOf(hitName);
    if (index < 0)
        return;
    // A finger that lifts at the end of a drag meant to scroll, not to open the row.
    if (scroll_ && scroll_->isMoving)
        return;
    DataReturnEvent report(QString::fromLatin1(DataReturnEvent::DATA_LOADED),
                           QString::number(index));
    dispatchEvent(report);
}
