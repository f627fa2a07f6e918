/*
 * Turns pointer events on a content object into a clipped vertical scroll. Once on the stage, the
 * list wraps the content in a mask and listens for presses on it; a press then adds move and up
 * listeners to the stage, so the drag goes on when the finger leaves the content. Moves set the
 * position and record samples, and the release turns those into a throw within bounds. The content
 * is held by a guarded pointer, as its owner may delete or replace it between events.
 */
#include "component/ScrollList/ScrollList.h"

#include "platform/Stage.h"
#include "platform/Tween.h"

#include <cmath>

using platform::DisplayObject;
using platform::PointerEvent;
using platform::Sprite;

ScrollList::ScrollList(DisplayObject* content, double windowWidth, double windowHeight,
                       double windowX, double windowY, int touchDelayMs, double contentHeight,
                       RefreshCallback refresh)
    : content_(content),
      window_(windowX, windowY, std::floor(windowWidth), std::floor(windowHeight)),
      touchDelay_(touchDelayMs), refresh_(std::move(refresh)) {
    setName(QStringLiteral("scrollList"));
    setMouseEnabled(false);
    contentHeight_ = measure(contentHeight);
}

// The listeners sit on the stage and the content, which can outlive this object, and their
// handlers use it.
ScrollList::~ScrollList() {
    if (auto* st = stage()) {
        st->events()->removeEventListener(moveListener_);
        st->events()->removeEventListener(upListener_);
    }
    if (pressAttachedTo_)
        pressAttachedTo_->removeEventListener(pressListener_);
}

// A positive height from the caller wins; 0 means measure the content.
double ScrollList::measure(double given) const {
    if (given > 0 || !content_)
        return given;
    // The content's extent below its own origin: a pull indicator above the top doesn't count.
    const QRectF b = content_->naturalBounds();
    return std::max(0.0, b.bottom() * content_->scaleY());
}

void ScrollList::onAddedToStage() {
    if (setUp_ || !content_)
        return;
    // Set up once only: a second pass would wrap the content in another mask.
    setUp_ = true;
    // The mask: a clipping box over the window that takes the content's place in its parent.
    if (auto* parent = qobject_cast<Sprite*>(content_->parentObject())) {
        auto* mask = new Sprite;
        mask->setName(QStringLiteral("scrollMask"));
        mask->setClipRect(window_);
        // The mask takes the content's index before the content moves into it, which keeps the
        // stacking order among the siblings.
        parent->addChildAt(mask, parent->childIndex(content_));
        mask->addChild(content_);
    }
    tapTimer_ = new platform::Timer(touchDelay_, 1, this);
    connect(tapTimer_, &platform::Timer::timerComplete, this, [this] { pendingTap_.clear(); });
    attach(content_);
}

void ScrollList::attach(DisplayObject* content) {
    if (pressAttachedTo_ == content)
        return;
    if (pressAttachedTo_)
        pressAttachedTo_->removeEventListener(pressListener_);
    pressAttachedTo_ = content;
    pressListener_ = content->addEventListener(
        PointerEvent::DOWN, [this](platform::Event& e) { onPress(e); }, this);
}

void ScrollList::listeyiGuncelle(DisplayObject* content, bool toEnd, double contentHeight) {
    if (!content)
        return;
    // Before setup there is nothing to re-attach; onAddedToStage() will attach whatever content is
    // current by then.
    if (setUp_)
        attach(content);
    content_ = content;
    contentHeight_ = measure(contentHeight);
    // With a window of 400 and content of 1000 the content moves to 600 above the top; shorter
    // content stays at the top.
    if (toEnd)
        content_->setY(top() - std::max(0.0, contentHeight_ - window_.height()));
}

// Position 100 gives floor(60 / 6) = 10 and 337 gives 49; at 80 or less the value is 1.
int ScrollList::pullValue(double newY) {
    if (newY > PULL_START)
        return int(std::floor((newY - 40) / 6));
    return 1;
}

// With top 0 and overlap 200, 60 becomes 30, -260 becomes -230, and -100 is kept.
double ScrollList::dampedPosition(double newY, double top, double overlap) {
    if (newY > top)
        return (newY + top) / 2;
    if (newY < top - overlap)
        return (newY + top - overlap) / 2;
    return newY;
}

// Moving 30 pixels in 60 ms gives 500.
double ScrollList::releaseVelocity(double y, double sampleY, qint64 nowMs, qint64 sampleMs) {
    const qint64 dt = nowMs - sampleMs;
    if (dt <= 0)
        return 0;
    return (y - sampleY) / (double(dt) / 1000.0);
}

void ScrollList::onPress(const platform::Event& e) {
    auto* st = stage();
    if (!st || !content_)
        return;
    const auto& pe = static_cast<const PointerEvent&>(e);
    // A throw still running would pull the content away from the finger.
    platform::Tween::killTweensOf(content_);
    isMoving = false;
    const double pointerY = mapFromScene(pe.stagePos()).y();
    pressY_ = content_->y();
    // Keeps the grabbed point under the finger during the drag.
    offset_ = pointerY - content_->y();
    overlap_ = std::max(0.0, contentHeight_ - window_.height());
    const qint64 now = platform::Clock::instance().runtimeMs();
    older_ = newer_ = {content_->y(), now};
    // The press counts as a tap until a move or the timer clears this.
    pendingTap_ = pe.hit();
    tapTimer_->reset();
    tapTimer_->start();

    // A press that follows another without a release must not leave two sets of listeners.
    st->events()->removeEventListener(moveListener_);
    st->events()->removeEventListener(upListener_);
    moveListener_ = st->events()->addEventListener(
        PointerEvent::MOVE,
        [this](platform::Event& ev) { onMove(static_cast<PointerEvent&>(ev).stagePos()); }, this);
    upListener_ = st->events()->addEventListener(
        PointerEvent::UP, [this](platform::Event&) { release(); }, this);
}

void ScrollList::onMove(QPointF stagePos) {
    if (!content_)
        return;
    const QPointF p = mapFromScene(stagePos);
    const double newY = p.y() - offset_;

    if (refresh_) {
        // Moving above the top ends the pull for this drag; release() allows it again.
        if (newY < -1)
            pulling_ = false;
        if (pulling_) {
            if (newY > PULL_START) {
                armed_ = newY > PULL_ARMED;
                refresh_(pullValue(newY), false);
            } else {
                armed_ = false;
                refresh_(1, false);
            }
        } else {
            refresh_(1, false);
        }
    }

    if (!isMoving && std::abs(std::abs(newY) - std::abs(pressY_)) > MOVE_THRESHOLD)
        isMoving = true;

    content_->setY(dampedPosition(newY, top(), overlap_));

    const qint64 now = platform::Clock::instance().runtimeMs();
    // Two samples keep the speed recent: after a press at 0 ms and moves at 60 and 70, older_ is
    // the one from 60, so a release at 90 measures 30 ms.
    if (now - older_.t > 50) {
        older_ = newer_;
        newer_ = {content_->y(), now};
    }

    // A handled move means the press is no tap; clear it before a release that leaving makes.
    pendingTap_.clear();
    const bool outside = p.y() < window_.top() || p.y() > window_.bottom() ||
                         p.x() < window_.left() || p.x() > window_.right();
    if (outside)
        release();
}

void ScrollList::release() {
    if (auto* st = stage()) {
        st->events()->removeEventListener(moveListener_);
        st->events()->removeEventListener(upListener_);
    }
    moveListener_ = upListener_ = 0;
    if (!content_)
        return;
    // A tap ends here, with no throw and no refresh.
    if (pendingTap_) {
        pendingTap_.clear();
        return;
    }
    if (armed_ && refresh_)
        refresh_(0, true);
    armed_ = false;
    pulling_ = true;
    const qint64 now = platform::Clock::instance().runtimeMs();
    const double v = releaseVelocity(content_->y(), older_.y, now, older_.t);
    platform::ThrowParams tp;
    tp.start = content_->y();
    tp.velocity = v;
    // Content that fits the window has overlap 0, so both limits equal the top and it settles
    // there.
    tp.min = top() - overlap_;
    tp.max = top();
    platform::Tween::throwProperty(content_, "y", tp);
}
