#include "screens/FalList.h"

#include "component/PullToRefresh/PullToRefresh.h"
#include "component/ScrollList/ScrollList.h"
#include "platform/Stage.h"
#include "platform/Tween.h"
#include "screens/list/FalListClip.h"
#include "screens/native/Alert.h"
#include "settings/GeneralSettings.h"
#include "user/User.h"

#include <QJsonObject>

#include <cmath>

namespace {
constexpr double kGap = 12;     // between rows, design units
constexpr double kTopPad = 14;  // above the first row
constexpr double kLeftPad = 40; // room for the badge that stands out of the row
constexpr double kRightPad = 12;
} // namespace

FalList::FalList(double width, double height, QGraphicsItem* parent)
    : Sprite(parent), width_(width), height_(height) {
    setName(QStringLiteral("FalList"));
    const double s = GeneralSettings::scaleFactor;

    content_ = new Sprite;
    content_->setName(QStringLiteral("falListContent"));
    addChild(content_);
    backing_ = new Sprite;
    backing_->setName(QStringLiteral("falListBacking"));
    content_->addChild(backing_);

    indicator_ = new PullToRefresh;
    content_->addChild(indicator_);
    indicator_->setScaleXY(s);
    indicator_->setPos((width_ - indicator_->width()) / 2, -indicator_->height() - 16 * s);
    indicator_->gotoAndStop(1);

    rowsHolder_ = new Sprite;
    rowsHolder_->setName(QStringLiteral("falListRows"));
    content_->addChild(rowsHolder_);

    addEventListener(platform::PointerEvent::CLICK, [this](platform::Event& e) {
        onTap(static_cast<platform::PointerEvent&>(e));
    });
    setVisible(false);
}

void FalList::initialize() {
    const double s = GeneralSettings::scaleFactor;

    platform::Tween::killTweensOf(content_);
    content_->setY(0);
    rowsHolder_->removeAllChildren();

    const int n = int(User::FAL.size());
    const int count = std::min(n, MAX_ROWS);
    const double rowW = width_ - kLeftPad * s - kRightPad * s;
    double y = kTopPad * s;
    for (int k = 0; k < count; ++k) {
        auto* row = new FalListClip(n - 1 - k, rowW);
        row->setPos(kLeftPad * s, y);
        rowsHolder_->addChild(row);
        y += row->rowHeight() + kGap * s;
    }
    const double contentHeight = y;

    // A drag anywhere below the head scrolls the list, even where there are no rows.
    double toBottom = height_;
    if (auto* st = stage())
        toBottom = st->stageHeight() - mapToScene(QPointF(0, 0)).y();
    backing_->clearGraphics();
    backing_->fillRect(QRectF(0, 0, width_, std::max(contentHeight, toBottom)), QColor(0, 0, 0, 0));

    if (!scroll_) {
        scroll_ = new ScrollList(
            content_, width_, height_, 0, 0, 50, contentHeight,
            [this](int value, bool released) { pullToRefreshUpdate(value, released); });
        addChild(scroll_);
    } else {
        scroll_->listeyiGuncelle(content_, false, contentHeight);
    }
    indicator_->gotoAndStop(1);
    setVisible(true);
    // The rows a drag brings in are drawn with the list, not in the drag's frames.
    prepareAhead();
}

void FalList::prepareAhead() {
    platform::Stage* st = stage();
    if (!st)
        return;
    // Rows span the screen's width, so a screen's worth of them is its height over a row's.
    double room = SCREENS_AHEAD * st->stageHeight() * st->stageWidth();
    // The content is at its top: the window shows the first rows, and the next ones follow.
    for (FalListClip* row : rows()) {
        if (row->y() + rowsHolder_->y() >= height_) {
            room -= row->rowHeight() * width_;
            if (room < 0)
                return;
        }
        row->preparePictures();
    }
}

void FalList::pullToRefreshUpdate(int value, bool released) {
    indicator_->gotoAndStop(int(std::ceil(value - value / 2.0)));
    if (released) {
        FalListEvent e(QString::fromLatin1(FalListEvent::REFRESH));
        dispatchEvent(e);
    }
}

std::vector<FalListClip*> FalList::rows() const {
    std::vector<FalListClip*> out;
    for (auto* c : rowsHolder_->children()) {
        if (auto* row = qobject_cast<FalListClip*>(c))
            out.push_back(row);
    }
    return out;
}

void FalList::onTap(const platform::PointerEvent& e) {
    if (e.hitName() != QLatin1String("FalListClip"))
        return;
    if (scroll_ && scroll_->isMoving)
        return;
    auto* row = e.hit() ? qobject_cast<FalListClip*>(e.hit()->parentObject()) : nullptr;
    if (!row)
        return;
    // The records may have changed since the row was drawn; an index past the end has no
    // record to open.
    const int index = row->clipId();
    if (index < 0 || index >= User::FAL.size())
        return;
    User::FAL_ID = index;
    // The current mark counts, not the row's text: a reading marked ready since the list was
    // drawn opens at once.
    const QJsonValue yorum = User::FAL.at(index).toObject().value(QStringLiteral("yorum"));
    if (yorum.isString() && yorum.toString() == QLatin1String("0")) {
        Alert::show(QStringLiteral("Bilgi"),
                    QStringLiteral("Falınız hala yorumlanıyor. Lütfen fal yorumlanana kadar "
                                   "bekleyiniz."),
                    QStringLiteral("Kapat"));
        return;
    }
    FalListEvent opened{QString()};
    dispatchEvent(opened);
}
