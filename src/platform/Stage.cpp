#include "platform/Stage.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmapCache>

#include <algorithm>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace platform {

Stage::Stage(QSizeF size, QObject* parent)
    : QGraphicsScene(QRectF(QPointF(0, 0), size), parent), size_(size), root_(new Sprite),
      frameTimer_(FRAME_MS) {
    setItemIndexMethod(QGraphicsScene::NoIndex);
    // Rows, texts and design art are kept as finished pictures in the pixmap cache, in device
    // pixels: a phone's 360x640 window paints 1080x1920 of them. Its default holds about one
    // screen at a full-HD size; a cache that overflows draws everything anew every frame. Room
    // for several screens' worth at this size and pixel ratio.
    const qreal dpr = qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
    const qint64 screenKb = qint64(size.width() * dpr * size.height() * dpr * 4 / 1024);
    QPixmapCache::setCacheLimit(int(std::max<qint64>(QPixmapCache::cacheLimit(), 6 * screenKb)));
#if defined(__GLIBC__)
    // The cache lets pictures go in any order. glibc gives a large block a mapping of its own,
    // but once one is freed it raises that threshold to the block's size and serves the next
    // pictures from the heap, where small blocks settle between them: a freed picture's room no
    // longer fits the next, and the heap grows by a screen now and then. A fixed threshold keeps
    // pictures of a quarter of a full-HD screen or more in mappings of their own, given back
    // whole when they go.
    mallopt(M_MMAP_THRESHOLD, 2 * 1024 * 1024);
#endif
    setBackgroundBrush(Qt::black);
    root_->setName(QStringLiteral("stage"));
    addItem(root_);
    connect(&frameTimer_, &Timer::timer, this, &Stage::onFrame);
    frameTimer_.start();
}

Stage::~Stage() {
    frameTimer_.stop();
    delete root_;
}

Stage* Stage::fromScene(QGraphicsScene* scene) {
    return qobject_cast<Stage*>(scene);
}

void Stage::onFrame() {
    emit frame();
    Event e(ENTER_FRAME);
    root_->dispatchEvent(e);
    underDim_.sync();
}

void Stage::drawBackground(QPainter* painter, const QRectF& rect) {
    if (!underDim_.beginPaint(painter, rect))
        QGraphicsScene::drawBackground(painter, rect);
}

void Stage::drawForeground(QPainter* painter, const QRectF& rect) {
    QGraphicsScene::drawForeground(painter, rect);
    underDim_.endPaint();
}

DisplayObject* Stage::hitNode(DisplayObject* node, QPointF scenePos) const {
    if (!node->isVisible())
        return nullptr;
    const QPointF local = node->mapFromScene(scenePos);
    auto* sprite = qobject_cast<Sprite*>(node);
    if (sprite && sprite->clipRect() && !sprite->clipRect()->contains(local))
        return nullptr;
    if (sprite) {
        const auto& kids = sprite->children();
        for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
            if (DisplayObject* hit = hitNode(*it, scenePos))
                return node->mouseChildren() ? hit : node;
        }
    }
    if (node->mouseEnabled() && node->hitsLocal(local))
        return node;
    return nullptr;
}

DisplayObject* Stage::hitTest(QPointF pos) const {
    DisplayObject* hit = hitNode(root_, pos);
    // A container that keeps its children's taps stands in for them, even several levels up.
    for (DisplayObject* a = hit ? hit->parentObject() : nullptr; a; a = a->parentObject()) {
        if (!a->mouseChildren())
            hit = a;
    }
    return hit == root_ ? nullptr : hit;
}

void Stage::pointerDown(QPointF pos) {
    pressed_ = true;
    DisplayObject* hit = hitTest(pos);
    pressTarget_ = hit;
    if (hit) {
        PointerEvent e(PointerEvent::DOWN, pos, hit, true);
        hit->dispatchEvent(e);
    }
}

void Stage::pointerMove(QPointF pos) {
    if (!pressed_)
        return;
    PointerEvent e(PointerEvent::MOVE, pos, nullptr, false);
    root_->dispatchEvent(e);
}

void Stage::pointerUp(QPointF pos) {
    if (!pressed_)
        return;
    pressed_ = false;
    {
        PointerEvent e(PointerEvent::UP, pos, nullptr, false);
        root_->dispatchEvent(e);
    }
    DisplayObject* hit = hitTest(pos);
    if (hit && hit == pressTarget_.data()) {
        PointerEvent e(PointerEvent::CLICK, pos, hit, true);
        hit->dispatchEvent(e);
    }
    pressTarget_.clear();
}

void Stage::tapAt(QPointF pos) {
    pointerDown(pos);
    pointerUp(pos);
}

QImage Stage::grabImage(qreal scale) {
    QImage img((size_ * scale).toSize(), QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::black);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    render(&p, QRectF(QPointF(0, 0), size_ * scale), QRectF(QPointF(0, 0), size_));
    return img;
}

StageView::StageView(Stage* stage, QWidget* parent) : QGraphicsView(stage, parent), stage_(stage) {
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFrameShape(QFrame::NoFrame);
    // No smooth pixmap transform: with it Qt blends every finished picture (the items' caches,
    // the design art) through its slow general path even when nothing is scaled. A scaled
    // remote picture asks for smoothing itself.
    setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    setViewportUpdateMode(QGraphicsView::FullViewportUpdate);
    // The stage's black background covers the whole viewport each frame; the viewport's own
    // fill under it would be a second full-screen fill per frame.
    viewport()->setAutoFillBackground(false);
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setSceneRect(stage->sceneRect());
    setTransform(QTransform());
    setFixedSize(stage->sceneRect().size().toSize());
}

void StageView::mousePressEvent(QMouseEvent* e) {
    stage_->pointerDown(mapToScene(e->position().toPoint()));
}

void StageView::mouseMoveEvent(QMouseEvent* e) {
    stage_->pointerMove(mapToScene(e->position().toPoint()));
}

void StageView::mouseReleaseEvent(QMouseEvent* e) {
    stage_->pointerUp(mapToScene(e->position().toPoint()));
}

void StageView::resizeEvent(QResizeEvent* e) {
    QGraphicsView::resizeEvent(e);
    setTransform(QTransform());
}

} // namespace platform
