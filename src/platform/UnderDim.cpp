#include "platform/UnderDim.h"

#include "platform/Layer.h"
#include "platform/Stage.h"

#include <QGraphicsEffect>
#include <QPaintDevice>
#include <QPainter>

#include <algorithm>

namespace platform {

// Stands in for a covered layer's drawing, or for the dim's, while a picture is kept.
class UnderDimEffect : public QGraphicsEffect {
public:
    enum class Role { Covered, Dim };
    UnderDimEffect(UnderDim* owner, Role role) : owner_(owner), role_(role) {}

    bool belongsTo(const UnderDim* owner, Role role) const {
        return owner_ == owner && role_ == role;
    }
    void drawSourceTo(QPainter* painter) { drawSource(painter); }

protected:
    void draw(QPainter* painter) override {
        if (role_ == Role::Dim)
            owner_->drawDim(this, painter);
        else
            owner_->drawCovered(this, painter);
    }
    void sourceChanged(ChangeFlags flags) override {
        if (role_ == Role::Covered && flags != SourceDetached)
            owner_->stale_ = true;
    }

private:
    UnderDim* owner_;
    Role role_;
};

namespace {

UnderDimEffect* effectOf(const QGraphicsItem* item, const UnderDim* owner,
                         UnderDimEffect::Role role) {
    auto* e = dynamic_cast<UnderDimEffect*>(item ? item->graphicsEffect() : nullptr);
    return e && e->belongsTo(owner, role) ? e : nullptr;
}

// Takes the effect off its item; the item deletes it.
void detach(QGraphicsItem* item, UnderDimEffect* effect) {
    if (item && effect && item->graphicsEffect() == effect)
        item->setGraphicsEffect(nullptr);
}

// Qt skips drawing an item this close to transparent, and with it the dim's effect.
constexpr qreal kDrawnOpacity = 0.01;

} // namespace

UnderDim::UnderDim(Stage* stage) : stage_(stage) {}

UnderDim::~UnderDim() {
    release();
}

Sprite* UnderDim::dimOf(DisplayObject* layer) const {
    auto* s = qobject_cast<Sprite*>(layer);
    if (!s || !s->graphics().empty() || s->clipRect())
        return nullptr;
    const auto& kids = s->children();
    const auto first = std::find_if(kids.begin(), kids.end(),
                                    [](const DisplayObject* c) { return c->isVisible(); });
    auto* dim = first == kids.end() ? nullptr : qobject_cast<Sprite*>(*first);
    // A plain sprite with one black rectangle and nothing on it: a subclass may draw more.
    if (!dim || dim->metaObject() != &Sprite::staticMetaObject || dim->numChildren() != 0 ||
        dim->clipRect() || dim->graphics().size() != 1)
        return nullptr;
    const FillShape& f = dim->graphics().front();
    const QColor c = f.fill.toRgb();
    if ((f.lineWidth > 0 && f.line.alpha() > 0) || c.red() || c.green() || c.blue() ||
        c.alpha() == 0)
        return nullptr;
    const QRectF box = f.path.boundingRect();
    QPainterPath rect;
    rect.addRect(box);
    const QTransform t = dim->sceneTransform();
    if (f.path != rect || t.type() > QTransform::TxTranslate ||
        !t.mapRect(box).contains(stage_->sceneRect()))
        return nullptr;
    return dim;
}

bool UnderDim::findCover(Cover& cover) const {
    cover = {};
    return findIn(stage_->root(), cover);
}

// Screens and overlays are layers; the containers that hold them draw nothing of their own.
bool UnderDim::findIn(const Sprite* container, Cover& cover) const {
    if (!container->graphics().empty() || container->clipRect())
        return false;
    const auto& kids = container->children();
    for (int i = int(kids.size()) - 1; i >= 0; --i) {
        DisplayObject* kid = kids[size_t(i)];
        if (!kid->isVisible())
            continue;
        cover.path.emplace_back(container, i);
        if (qobject_cast<Layer*>(kid)) {
            if ((cover.dim = dimOf(kid)))
                return true;
        } else if (auto* inner = qobject_cast<Sprite*>(kid); inner && findIn(inner, cover)) {
            return true;
        }
        cover.path.pop_back();
    }
    return false;
}

std::vector<DisplayObject*> UnderDim::beneath(const Cover& cover) const {
    std::vector<DisplayObject*> items;
    for (const auto& [container, index] : cover.path) {
        const auto& kids = container->children();
        for (int i = 0; i < index; ++i) {
            if (kids[size_t(i)]->isVisible())
                items.push_back(kids[size_t(i)]);
        }
    }
    return items;
}

std::vector<UnderDim::Looks> UnderDim::looksOf(const std::vector<DisplayObject*>& items) const {
    std::vector<Looks> looks;
    looks.reserve(items.size());
    for (const DisplayObject* item : items)
        looks.push_back({item, item->sceneTransform(), item->effectiveOpacity()});
    return looks;
}

bool UnderDim::effectsInPlace(const std::vector<DisplayObject*>& items) const {
    return std::all_of(items.begin(), items.end(),
                       [&](const DisplayObject* item) {
                           return effectOf(item, this, UnderDimEffect::Role::Covered);
                       }) &&
           effectOf(dim_, this, UnderDimEffect::Role::Dim);
}

qreal UnderDim::showThrough() const {
    return 1 - dim_->graphics().front().fill.alphaF() * dim_->effectiveOpacity();
}

void UnderDim::setEnabled(bool on) {
    enabled_ = on;
    if (!on)
        release();
}

void UnderDim::sync() {
    Cover cover;
    if (!enabled_ || !findCover(cover)) {
        release();
        return;
    }
    if (cover.dim != dim_) {
        release();
        if (cover.dim->graphicsEffect())
            return; // someone else's effect; leave the dim as it is
        dim_ = cover.dim;
        dimEffect_ = new UnderDimEffect(this, UnderDimEffect::Role::Dim);
        dim_->setGraphicsEffect(dimEffect_);
        // Drawn into the picture once, the dim needs no screen-sized picture of its own.
        dim_->setCacheMode(QGraphicsItem::NoCache);
    }
    std::vector<Covered> covered;
    for (DisplayObject* item : beneath(cover)) {
        UnderDimEffect* e = effectOf(item, this, UnderDimEffect::Role::Covered);
        if (!e && !item->graphicsEffect()) {
            e = new UnderDimEffect(this, UnderDimEffect::Role::Covered);
            item->setGraphicsEffect(e);
        }
        if (e)
            covered.push_back({item, e});
    }
    for (const auto& c : covered_) {
        const bool kept = std::any_of(covered.begin(), covered.end(),
                                      [&](const Covered& k) { return k.effect == c.effect; });
        if (!kept)
            detach(c.item, c.effect);
    }
    covered_ = std::move(covered);
}

void UnderDim::release() {
    for (const auto& c : covered_)
        detach(c.item, c.effect);
    covered_.clear();
    if (dim_ && dimEffect_ && dim_->graphicsEffect() == dimEffect_) {
        dim_->setGraphicsEffect(nullptr);
        dim_->setCacheMode(QGraphicsItem::DeviceCoordinateCache);
    }
    dim_.clear();
    dimEffect_.clear();
    picture_ = QImage();
    pictureLooks_.clear();
    pictureShare_ = 1;
    stale_ = true;
    lastShare_ = -1;
    missedDim_ = false;
}

bool UnderDim::beginPaint(QPainter* painter, const QRectF& exposed) {
    mode_ = Mode::Off;
    dimDrawn_ = false;
    usedLast_ = false;
    // Only a view paints a widget; its transform is one to one when device pixels are stage
    // pixels.
    if (!dim_ || missedDim_ || painter->device()->devType() != QInternal::Widget ||
        !painter->worldTransform().isIdentity())
        return false;
    Cover cover;
    if (!findCover(cover) || cover.dim != dim_ || !dim_->visibleOnStage() ||
        dim_->effectiveOpacity() < kDrawnOpacity)
        return false;
    const std::vector<DisplayObject*> items = beneath(cover);
    if (!effectsInPlace(items))
        return false;

    const qreal dpr = painter->device()->devicePixelRatio();
    const QRectF screen = stage_->sceneRect();
    const QSize size = (screen.size() * dpr).toSize();
    share_ = showThrough();
    std::vector<Looks> looks = looksOf(items);
    const bool current = !stale_ && !picture_.isNull() && picture_.size() == size &&
                         picture_.devicePixelRatio() == dpr && looks == pictureLooks_ &&
                         pictureBackground_ == stage_->backgroundBrush() &&
                         share_ <= pictureShare_ + 1e-9;
    if (current) {
        mode_ = Mode::Reuse;
    } else {
        // A paint of part of the screen cannot draw the whole picture.
        if (!exposed.contains(screen))
            return false;
        if (picture_.size() != size || picture_.devicePixelRatio() != dpr) {
            picture_ = QImage(size, QImage::Format_RGB32);
            picture_.setDevicePixelRatio(dpr);
        }
        drawer_ = std::make_unique<QPainter>(&picture_);
        drawer_->setRenderHints(painter->renderHints());
        drawer_->fillRect(screen, stage_->backgroundBrush());
        pictureLooks_ = std::move(looks);
        pictureBackground_ = stage_->backgroundBrush();
        pictureShare_ = 1;
        stale_ = false;
        ++pictureDraws_;
        mode_ = Mode::Draw;
    }
    usedLast_ = true;
    return true;
}

void UnderDim::drawCovered(UnderDimEffect* effect, QPainter* painter) {
    // Drawn after the dim (the layers have moved since the effects were given): as itself.
    if (dimDrawn_) {
        effect->drawSourceTo(painter);
        return;
    }
    switch (mode_) {
    case Mode::Off:
        effect->drawSourceTo(painter);
        return;
    case Mode::Reuse:
        return;
    case Mode::Draw:
        // Qt draws the source in the painter's coordinates: the layer's own, as on the screen.
        drawer_->setWorldTransform(painter->worldTransform());
        drawer_->setOpacity(painter->opacity());
        effect->drawSourceTo(drawer_.get());
        return;
    }
}

void UnderDim::drawDim(UnderDimEffect* effect, QPainter* painter) {
    if (mode_ == Mode::Off) {
        effect->drawSourceTo(painter);
        return;
    }
    const QRectF screen = stage_->sceneRect();
    if (mode_ == Mode::Draw) {
        // The dim goes into the picture as it would go onto the screen.
        drawer_->setWorldTransform(painter->worldTransform());
        drawer_->setOpacity(painter->opacity());
        effect->drawSourceTo(drawer_.get());
        drawer_->end();
        drawer_.reset();
        pictureShare_ = share_;
    } else if (share_ == lastShare_ && share_ < pictureShare_ - 1e-6) {
        // A fade of the dim has come to rest: darken the picture to where it stopped, once.
        QPainter baker(&picture_);
        baker.fillRect(screen, QColor(0, 0, 0, qRound(255 * (1 - share_ / pictureShare_))));
        pictureShare_ = share_;
    }
    painter->save();
    painter->setWorldTransform(QTransform());
    painter->setOpacity(1);
    const qreal rest = pictureShare_ > 0 ? share_ / pictureShare_ : 1;
    if (rest < 1 - 1e-6) {
        // The dim is black and darker than in the picture: the picture at that share over
        // black.
        painter->fillRect(screen, Qt::black);
        painter->setOpacity(rest);
    }
    painter->drawImage(QPointF(0, 0), picture_);
    painter->restore();
    lastShare_ = share_;
    dimDrawn_ = true;
}

void UnderDim::endPaint() {
    if (drawer_) {
        drawer_->end();
        drawer_.reset();
        stale_ = true;
    }
    if (mode_ != Mode::Off && !dimDrawn_) {
        // Qt left the dim undrawn, and the layers beneath with it: draw them in full from now
        // on, until another dim comes.
        missedDim_ = true;
        stage_->update();
    }
    mode_ = Mode::Off;
}

} // namespace platform
