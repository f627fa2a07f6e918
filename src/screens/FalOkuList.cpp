/*
 * Builds the scrolling text of the open reading and marks that reading as read. Each initialize
 * empties the clip holder, stacks new clips chosen by the record's fal_id, and gives the resulting
 * height to the scroll list. The content sprite, its backing and the clip holder live as long as
 * the list, while the scroll list is created on the first pass and updated on later ones.
 * User::FAL and User::FAL_ID supply the record, and the changed array is saved on the way.
 */
#include "screens/FalOkuList.h"

#include "component/ScrollList/ScrollList.h"
#include "platform/Tween.h"
#include "screens/list/AcilimOkuListClip.h"
#include "screens/list/FalOkuListClip.h"
#include "screens/list/GunlukFalOkuListClip.h"
#include "settings/GeneralSettings.h"
#include "tarot/Card.h"
#include "user/User.h"
#include "utils/AppSharedObject.h"

#include <QJsonObject>

FalOkuList::FalOkuList(double width, double height, QGraphicsItem* parent)
    : Sprite(parent), width_(width), height_(height) {
    setName(QStringLiteral("FalOkuList"));
    content_ = new Sprite;
    content_->setName(QStringLiteral("falOkuContent"));
    addChild(content_);
    backing_ = new Sprite;
    backing_->setName(QStringLiteral("falOkuBacking"));
    // The backing is added before the clips so that it lies behind them.
    content_->addChild(backing_);
    clipsHolder_ = new Sprite;
    clipsHolder_->setName(QStringLiteral("falOkuClips"));
    content_->addChild(clipsHolder_);
}

void FalOkuList::initialize() {
    listClear();
    listLoader();
    setVisible(true);
}

void FalOkuList::listClear() {
    // A tween still running would go on moving the content after the reset to 0, so it is stopped
    // first.
    platform::Tween::killTweensOf(content_);
    content_->setY(0);
    clipsHolder_->removeAllChildren();
}

void FalOkuList::listLoader() {
    const double s = GeneralSettings::scaleFactor;

    // Opening marks the reading read; only a real record is touched.
    if (User::FAL_ID >= 0 && User::FAL_ID < User::FAL.size() &&
        User::FAL.at(User::FAL_ID).isObject()) {
        // toObject returns a copy, so the marked record has to be put back into the array before
        // saving.
        QJsonObject record = User::FAL.at(User::FAL_ID).toObject();
        record.insert(QStringLiteral("okundu"), QStringLiteral("1"));
        User::FAL.replace(User::FAL_ID, record);
        AppSharedObject::save(AppSharedObject::user_fal, User::FAL);
    }

    const QJsonObject record = FalOkuParts::openRecord();
    const QList<int> codes = FalOkuParts::codes(record);
    const double kind = FalOkuParts::number(record, QStringLiteral("fal_id"));

    // The window spans the panel; the clips keep off its edges.
    const double inset = INSET * s;
    const double clipW = width_ - 2 * inset;
    clipsHolder_->setX(inset);
    std::vector<FalOkuClip*> made;
    if (kind == 1) {
        // value() falls back to Card::EMPTY when the record has no codes, where at(0) would need
        // an existing element. The spread branch below simply makes no clips for an empty list.
        made.push_back(new GunlukFalOkuListClip(0, codes.value(0, Card::EMPTY), clipW));
    } else if (kind == 2) {
        for (int i = 0; i < codes.size(); ++i)
            made.push_back(new AcilimOkuListClip(i, codes.at(i), clipW));
    } else {
        made.push_back(new FalOkuListClip(clipW));
    }

    double y = 0;
    for (FalOkuClip* clip : made) {
        clip->setY(y);
        clipsHolder_->addChild(clip);
        y += clip->clipHeight() + GAP * s;
    }
    // The loop adds a gap after the last clip too, and it is taken off here. At scale 1, clips of
    // 100 and 200 leave y at 320 and give a height of 310; in a window of 600 contentHeight_ then
    // becomes 570.
    const double clipsHeight = made.empty() ? 0 : y - GAP * s;
    // Shorter than the window: it does not scroll.
    contentHeight_ = clipsHeight < height_ ? height_ - 30 * s : clipsHeight;

    // A drag anywhere in the window moves the text, not only on a clip.
    backing_->clearGraphics();
    backing_->fillRect(QRectF(0, 0, width_, std::max(contentHeight_, height_)), QColor(0, 0, 0, 0));

    if (!scroll_) {
        scroll_ = new ScrollList(content_, width_, height_, 0, 0, 50, contentHeight_);
        addChild(scroll_);
    } else {
        // The existing scroll list keeps its window and only learns the new content height.
        scroll_->listeyiGuncelle(content_, false, contentHeight_);
    }
}

std::vector<FalOkuClip*> FalOkuList::clips() const {
    std::vector<FalOkuClip*> out;
    for (auto* c : clipsHolder_->children()) {
        if (auto* clip = qobject_cast<FalOkuClip*>(c))
            out.push_back(clip);
    }
    return out;
}
