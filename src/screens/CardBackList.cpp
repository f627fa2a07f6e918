/*
 * Deals the deck face down into a six-column grid that scrolls by dragging. Each initialize()
 * deletes the old cards and deals new ones, while the content sprite and the scroll list are kept
 * and reused. A tap goes to the card first and is then reported to listeners as a dataLoaded
 * event. shuffle() only moves cards between slots, so the order of clips_ stays the order of
 * dealing.
 */
#include "screens/CardBackList.h"

#include "component/PullToRefresh/PullToRefresh.h"
#include "component/ScrollList/ScrollList.h"
#include "net/service/DataReturnEvent.h"
#include "platform/Stage.h"
#include "platform/Tween.h"
#include "screens/list/RowCache.h"
#include "screens/list/TarotCardListClip.h"
#include "settings/GeneralSettings.h"
#include "tarot/Card.h"
#include "utils/FormatUtil.h"

namespace {
// The outer margin is in screen pixels; only the gaps between cards follow the scale.
constexpr double MARGIN_PX = 5;
} // namespace

CardBackList::CardBackList(double width, double height) : width_(width), height_(height) {
    setName(QStringLiteral("CardBackList"));
}

void CardBackList::build() {
    const double s = GeneralSettings::scaleFactor;
    // The 40 scaled units cover the five gaps of 5 and leave the rest for the sides. At scale 1
    // and width 640 a column is 100 wide, and the sixth ends at 5 + 5 * 105 + 100 = 630.
    columnWidth_ = (width_ - 40 * s) / COLUMNS;
    cardHeight_ = TarotCardListClip::cardHeightFor(columnWidth_);

    content_ = new platform::Sprite;
    content_->setName(QStringLiteral("cardBackListContent"));
    addChild(content_);

    // Shown only while the grid is pulled down past its top; this grid never refreshes.
    pull_ = new PullToRefresh;
    pull_->gotoAndStop(1);
    content_->addChild(pull_);
    pull_->setScaleXY(s);
    pull_->setPos((width_ - pull_->width()) / 2, -50 * s - pull_->height() / 2);

    addEventListener(platform::PointerEvent::CLICK, [this](platform::Event& e) {
        auto& pe = static_cast<platform::PointerEvent&>(e);
        onTap(pe.hit(), pe.hitName());
    });
}

// Slots run left to right, then down: slot 8 is column 2 of row 1. The result depends on the sizes
// set in build(), so it is meaningful only after that.
QPointF CardBackList::slotPosition(int i) const {
    const double s = GeneralSettings::scaleFactor;
    const int col = i % COLUMNS;
    const int row = i / COLUMNS;
    return {MARGIN_PX + col * (columnWidth_ + 5 * s), MARGIN_PX + row * (cardHeight_ + 5 * s)};
}

void CardBackList::initialize() {
    deal();
    setVisible(true);
}

void CardBackList::deal() {
    // A scroll animation still running would keep moving the content after it is put back to the
    // top.
    platform::Tween::killTweensOf(content_);
    content_->setY(0);
    // The clips are deleted here, so pointers taken from clips() do not outlive the next deal.
    for (auto* clip : clips_)
        delete clip;
    clips_.clear();

    const int count = Card::deckSize();
    QList<int> ids;
    for (int id = 1; id <= count; ++id)
        ids.append(id);
    // Ids run from 1 to the deck size and each occurs once, so shuffling the list deals every card
    // exactly once.
    FormatUtil::randomArraySort(ids);

    for (int i = 0; i < count; ++i) {
        auto* clip = new TarotCardListClip(i, columnWidth_, ids[i]);
        clip->setPos(slotPosition(i));
        content_->addChild(clip);
        cacheAsPicture(clip);
        clips_.push_back(clip);
    }
    if (!clips_.empty())
        clips_.front()->prepareDrawnBack();

    // Rounds up to whole rows: 20 cards give 25 / 6 = 4 rows. An empty deck gives 0 rows and a
    // grid height of 0.
    const int rows = (count + COLUMNS - 1) / COLUMNS;
    const double gridH =
        rows > 0 ? slotPosition((rows - 1) * COLUMNS).y() + cardHeight_ + MARGIN_PX : 0;
    // Transparent, but it takes the press, so a drag between the cards moves the grid too.
    content_->clearGraphics();
    // At least the window's height, so a short grid still takes presses over the whole window.
    const double contentH = std::max(gridH, height_);
    content_->fillRect(QRectF(0, 0, width_, contentH), QColor(0, 0, 0, 0));

    // The scroll list is created on the first deal, once the content has its height. Later deals
    // hand it the same sprite with the new height.
    if (!scroll_) {
        scroll_ = new ScrollList(content_, width_, height_, 0, 0, 50, contentH);
        addChild(scroll_);
    } else {
        scroll_->listeyiGuncelle(content_, false, contentH);
    }
}

void CardBackList::onTap(platform::DisplayObject* hit, const QString& name) {
    if (name != QLatin1String("cardBackListClip") || !hit)
        return;
    // The press turned into a drag: the finger only moved the grid.
    if (scroll_ && scroll_->isMoving)
        return;
    // The tapped picture is a child of the card, so the card itself is found through the parent.
    auto* clip = qobject_cast<TarotCardListClip*>(hit->parentObject());
    if (!clip)
        return;
    // The card handles the tap before the selection is tested, so the report describes the state
    // after this tap.
    clip->updateData();
    DataReturnEvent report(QString::fromLatin1(DataReturnEvent::DATA_LOADED),
                           Card::selectionComplete() ? QStringLiteral("success")
                                                     : QStringLiteral("error"));
    dispatchEvent(report);
}

void CardBackList::shuffle() {
    const int count = int(clips_.size());
    if (count == 0)
        return;
    QList<int> order;
    for (int n = 1; n <= count; ++n)
        order.append(n);
    FormatUtil::randomArraySort(order);
    // With order 3, 1, 2 the third dealt card goes to slot 0, the first to slot 1 and the second
    // to slot 2.
    for (int k = 0; k < count; ++k) {
        // Clip p - 1 is the one dealt at that position, whatever slot it moved to since.
        TarotCardListClip* clip = clips_[size_t(order[k] - 1)];
        const QPointF to = slotPosition(k);
        // A second shuffle may come within the half second of the first; two tweens on one card
        // would pull it to different slots.
        platform::Tween::killTweensOf(clip);
        platform::Tween::to(clip, 0.5, {{"x", to.x()}, {"y", to.y()}});
    }
}
