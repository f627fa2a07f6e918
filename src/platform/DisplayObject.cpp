/*
 * Runs a display tree on top of Qt's graphics items: transforms, sizes, tap tests, ordered
 * children and filled shapes. A sprite's children_ list decides the order, and Qt's parent links
 * and z values are brought in line with it on each insertion. Drawing calls append to shapes_,
 * grow shapesBounds_ and drop the kept picture, so the next paint starts from the new shapes.
 * Changes to the fields behind a sprite's boundingRect are announced with prepareGeometryChange
 * first, because Qt must still be able to read the old box at that moment.
 */
#include "platform/DisplayObject.h"

#include "platform/Stage.h"

#include <QGraphicsScene>
#include <QGraphicsView>
#include <QGuiApplication>
#include <QPainter>
#include <QStyleOptionGraphicsItem>

#include <algorithm>
#include <cmath>

namespace platform {

DisplayObject::DisplayObject(QGraphicsItem* parent) : QGraphicsObject(parent) {
    setFlag(ItemSendsScenePositionChanges, false);
}

DisplayObject::~DisplayObject() {
    // A node deleted on its own must leave its parent's list, or the parent would keep a dangling
    // pointer. When the parent deletes its children itself, the list is already empty and this
    // finds nothing.
    if (auto* p = dynamic_cast<Sprite*>(parentItem()))
        std::erase(p->children_, this);
}

void DisplayObject::setScaleX(qreal s) {
    setScale2(s, scaleY_);
}
void DisplayObject::setScaleY(qreal s) {
    setScale2(scaleX_, s);
}

void DisplayObject::setScale2(qreal sx, qreal sy) {
    scaleX_ = sx;
    scaleY_ = sy;
    applyTransform();
}

void DisplayObject::setRotationDeg(qreal deg) {
    rotation_ = deg;
    applyTransform();
}

void DisplayObject::applyTransform() {
    QTransform t;
    // QTransform applies the last call first, so points are scaled along the object's own axes and
    // then turned. With scale 2 by 1 and 90 degrees, (1, 0) becomes (2, 0) and then (0, 2).
    t.rotate(rotation_);
    t.scale(scaleX_, scaleY_);
    setTransform(t);
}

void DisplayObject::setPictureCache(CacheMode mode, const QSize& logicalCacheSize) {
    kept_ = mode == DeviceCoordinateCache && keepsOwnPicture();
    // Qt's cache is switched off while the object keeps its own picture, so the drawing is not
    // cached twice. pictureCache() still answers DeviceCoordinateCache then, hiding the difference
    // from callers.
    QGraphicsItem::setCacheMode(kept_ ? NoCache : mode, logicalCacheSize);
    if (!kept_)
        picture_.reset();
    update();
}

QGraphicsItem::CacheMode DisplayObject::pictureCache() const {
    return kept_ ? DeviceCoordinateCache : QGraphicsItem::cacheMode();
}

bool DisplayObject::paintKept(QPainter* painter, const std::function<void(QPainter*)>& draw) {
    if (!kept_)
        return false;
    if (!picture_)
        picture_ = std::make_unique<KeptPicture>();
    const Stage* on = stage();
    // Off the stage there is no scene size to pass on, so an invalid QSizeF goes in its place.
    return picture_->paint(painter, boundingRect(), on ? on->sceneRect().size() : QSizeF(), draw);
}

void DisplayObject::redraw() {
    if (picture_)
        picture_->forget();
    update();
}

namespace {

// Paints the item and then its subtree, each under its own scene transform. Items get a default
// option and a null widget, so their paint() must not depend on either.
void paintAhead(QGraphicsItem* item, QPainter* painter, QPainter::RenderHints hints) {
    if (!(item->flags() & QGraphicsItem::ItemHasNoContents)) {
        painter->save();
        painter->setRenderHints(hints);
        painter->setWorldTransform(item->sceneTransform());
        const QStyleOptionGraphicsItem option;
        item->paint(painter, &option, nullptr);
        painter->restore();
    }
    for (QGraphicsItem* child : item->childItems()) {
        // Visibility is asked relative to the item: isVisible() would be false for every child of
        // a hidden parent, and a screen prepared before it is shown would be skipped.
        if (child->isVisibleTo(item))
            paintAhead(child, painter, hints);
    }
}

} // namespace

int DisplayObject::preparePictures() {
    Stage* on = stage();
    if (!on)
        return 0;
    // As the stage's view paints; a stage with no view yet, as a StageView would.
    const QList<QGraphicsView*> views = on->views();
    const qreal dpr = !views.isEmpty() ? views.front()->viewport()->devicePixelRatioF()
                      : qGuiApp        ? qGuiApp->devicePixelRatio()
                                       : 1.0;
    const QPainter::RenderHints hints = !views.isEmpty()
                                            ? views.front()->renderHints()
                                            : QPainter::Antialiasing | QPainter::TextAntialiasing;
    // The pictures land in their caches; what they blit here is one pixel, thrown away.
    QImage scrap(1, 1, QImage::Format_ARGB32_Premultiplied);
    // The scrap takes on the view's pixel ratio, so that pictures are made for the device they
    // will be shown on.
    scrap.setDevicePixelRatio(dpr);
    const int before = picturesDrawn().count;
    {
        QPainter painter(&scrap);
        paintAhead(this, &painter, hints);
    }
    // The counter is shared, so the result is the growth during this call.
    return picturesDrawn().count - before;
}

QRectF DisplayObject::naturalBounds() const {
    return boundingRect();
}

qreal DisplayObject::width() const {
    // The absolute value keeps a mirrored object's size positive: natural width 50 at scale -2
    // gives 100.
    return naturalBounds().width() * std::abs(scaleX_);
}
qreal DisplayObject::height() const {
    return naturalBounds().height() * std::abs(scaleY_);
}

void DisplayObject::setWidth(qreal w) {
    const qreal nw = naturalBounds().width();
    // Without a natural width no scale can reach w, so the call does nothing, as with a picture
    // that has not arrived. Otherwise natural width 40 and w 100 give scale 2.5.
    if (nw > 0)
        setScaleX(w / nw);
}

void DisplayObject::setHeight(qreal h) {
    const qreal nh = naturalBounds().height();
    if (nh > 0)
        setScaleY(h / nh);
}

bool DisplayObject::hitsLocal(const QPointF& p) const {
    return boundingRect().contains(p);
}

DisplayObject* DisplayObject::parentObject() const {
    return dynamic_cast<DisplayObject*>(parentItem());
}

Stage* DisplayObject::stage() const {
    auto* s = scene();
    return s ? Stage::fromScene(s) : nullptr;
}

bool DisplayObject::visibleOnStage() const {
    if (!onStage())
        return false;
    for (const QGraphicsItem* i = this; i; i = i->parentItem()) {
        if (!i->isVisible())
            return false;
    }
    return true;
}

void DisplayObject::notifyAddedToStage() {
    onAddedToStage();
    Event e(ADDED_TO_STAGE);
    dispatchEvent(e);
    if (auto* s = dynamic_cast<Sprite*>(this)) {
        // The parent is told before its children. The list is copied since a handler may add or
        // remove siblings, which would invalidate the loop's iterators.
        const auto kids = s->children_;
        for (auto* k : kids)
            k->notifyAddedToStage();
    }
}

Sprite::Sprite(QGraphicsItem* parent) : DisplayObject(parent) {
    setFlag(ItemHasNoContents, false);
}

void Sprite::addChild(DisplayObject* child) {
    addChildAt(child, int(children_.size()));
}

void Sprite::addChildAt(DisplayObject* child, int index) {
    if (!child || child == this)
        return;
    // Read before reparenting: a child that moves between two parents on the stage has not newly
    // joined it and is not notified.
    const bool wasOnStage = child->onStage();
    if (auto* old = dynamic_cast<Sprite*>(child->parentItem()))
        std::erase(old->children_, child);
    // The index is clamped after the child has left its old list, so it counts places without it.
    // Adding a again to a, b, c asks for index 3, which becomes 2 and gives b, c, a.
    index = std::clamp(index, 0, int(children_.size()));
    children_.insert(children_.begin() + index, child);
    child->setParentItem(this);
    restack();
    // Comes last, so that handlers find the child already in its parent and in its final order.
    if (onStage() && !wasOnStage)
        child->notifyAddedToStage();
}

void Sprite::removeChild(DisplayObject* child) {
    auto it = std::find(children_.begin(), children_.end(), child);
    if (it == children_.end())
        return;
    children_.erase(it);
    // Clearing the parent alone would leave the child in the scene as a top-level item. Nothing is
    // deleted here; the caller has to keep or delete the child.
    if (child->scene())
        child->scene()->removeItem(child);
    child->setParentItem(nullptr);
}

void Sprite::removeAllChildren() {
    // Each child's destructor erases itself from children_, so the loop walks a copy and the list
    // is emptied beforehand.
    const auto kids = children_;
    children_.clear();
    for (auto* k : kids)
        delete k;
}

DisplayObject* Sprite::childAt(int index) const {
    if (index < 0 || index >= int(children_.size()))
        return nullptr;
    return children_[size_t(index)];
}

int Sprite::childIndex(const DisplayObject* child) const {
    auto it = std::find(children_.begin(), children_.end(), child);
    return it == children_.end() ? -1 : int(it - children_.begin());
}

void Sprite::setChildIndex(DisplayObject* child, int index) {
    auto it = std::find(children_.begin(), children_.end(), child);
    if (it == children_.end())
        return;
    children_.erase(it);
    // The index is the final position, counted with the child taken out. Moving a to 5 in a, b, c
    // clamps to 2 and gives b, c, a.
    index = std::clamp(index, 0, int(children_.size()));
    children_.insert(children_.begin() + index, child);
    restack();
}

// Qt draws siblings by rising z value, so using the index as z puts the last child on top.
// Removals may leave gaps, which do not change the order.
void Sprite::restack() {
    for (size_t i = 0; i < children_.size(); ++i)
        children_[i]->setZValue(qreal(i));
}

DisplayObject* Sprite::findByName(const QString& name) const {
    for (auto* c : children_) {
        if (c->name() == name)
            return c;
        if (auto* s = qobject_cast<Sprite*>(c)) {
            if (auto* f = s->findByName(name))
                return f;
        }
    }
    return nullptr;
}

void Sprite::clearGraphics() {
    prepareGeometryChange();
    shapes_.clear();
    shapesBounds_ = {};
    noteContents();
    redraw();
}

// Transparent shapes still count for bounds and taps, but not as something to draw. A subclass
// needs Q_OBJECT to be told apart here; without it, it shares Sprite's meta object and may be
// flagged as having no contents.
void Sprite::noteContents() {
    const bool visible = std::any_of(shapes_.begin(), shapes_.end(), [](const FillShape& s) {
        return s.fill.alpha() > 0 || (s.lineWidth > 0 && s.line.alpha() > 0);
    });
    // A plain sprite's transparent hit area has nothing to draw, and taps never ask Qt. A
    // subclass may paint more of its own.
    if (metaObject() == &Sprite::staticMetaObject)
        setFlag(ItemHasNoContents, !visible);
    // Drawn shapes are kept as a finished picture; a moving sprite then only blits it.
    if (visible)
        setPictureCache(DeviceCoordinateCache);
}

void Sprite::fillRect(const QRectF& r, const QColor& c) {
    QPainterPath p;
    p.addRect(r);
    fillPath(p, c);
}

void Sprite::fillPath(const QPainterPath& p, const QColor& fill, qreal lineWidth,
                      const QColor& line) {
    prepareGeometryChange();
    shapes_.push_back({p, fill, lineWidth, line});
    noteContents();
    QRectF b = p.boundingRect();
    // Half of a stroke lies outside its path: a 10 by 10 rectangle at the origin with line width 4
    // covers -2 to 12 on both axes.
    if (lineWidth > 0)
        b.adjust(-lineWidth / 2, -lineWidth / 2, lineWidth / 2, lineWidth / 2);
    shapesBounds_ = shapesBounds_.isNull() ? b : shapesBounds_.united(b);
    redraw();
}

void Sprite::setClipRect(std::optional<QRectF> r) {
    prepareGeometryChange();
    clip_ = r;
    // Qt clips the children to shape(), which returns this rectangle while it is set. The sprite's
    // own shapes are not clipped, which is why boundingRect() unites both.
    setFlag(ItemClipsChildrenToShape, r.has_value());
    update();
}

QRectF Sprite::boundingRect() const {
    if (clip_)
        return wholePixels(clip_->united(shapesBounds_));
    return wholePixels(shapesBounds_);
}

QPainterPath Sprite::shape() const {
    QPainterPath p;
    if (clip_)
        p.addRect(*clip_);
    else
        p.addRect(shapesBounds_);
    return p;
}

void Sprite::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    if (shapes_.empty())
        return;
    if (!paintKept(painter, [this](QPainter* p) { drawShapes(p); }))
        drawShapes(painter);
}

void Sprite::drawShapes(QPainter* painter) const {
    painter->setRenderHint(QPainter::Antialiasing, true);
    for (const auto& s : shapes_) {
        // A QPen of width 0 would draw a hairline, so no line means no pen at all.
        if (s.lineWidth > 0)
            painter->setPen(QPen(s.line, s.lineWidth));
        else
            painter->setPen(Qt::NoPen);
        painter->setBrush(s.fill);
        painter->drawPath(s.path);
    }
}

// Unites the own shapes with the visible children, mapped through their position, scale and
// rotation, then cuts to the clip. Shapes 0 to 100 wide and a child from 80 to 130 give 130, or
// 120 under a clip that ends there. Qt reports children of a hidden sprite as hidden, so then only
// its shapes count.
QRectF Sprite::naturalBounds() const {
    QRectF r = shapesBounds_;
    for (auto* c : children_) {
        if (!c->isVisible())
            continue;
        const QRectF cb = c->mapRectToParent(c->naturalBounds());
        r = r.isNull() ? cb : r.united(cb);
    }
    if (clip_)
        r = r.intersected(*clip_);
    return r;
}

// Tests the paths and ignores colour, so a fully transparent fill still takes taps. A sprite
// without shapes is not hit itself, whatever its children cover.
bool Sprite::hitsLocal(const QPointF& p) const {
    return std::any_of(shapes_.begin(), shapes_.end(),
                       [&](const FillShape& s) { return s.path.contains(p); });
}

} // namespace platform
