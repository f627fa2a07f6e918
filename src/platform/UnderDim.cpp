#include "platform/UnderDim.h"

#include "platform/Layer.h"
#include "platform/Stage.h"

#include <QGraphicsEffect>
#include <QPaintDevice>
#include <QPainter>

#include <algorithm>

namespace platform {

// Stands in for an item's drawing while the item is in the picture.
class UnderDimEffect : public QGraphicsEffect {
public:
    UnderDimEffect(UnderDim* owner, UnderDim::Role role, const QGraphicsItem* item)
        : owner_(owner), role_(role), item_(item) {}

    bool belongsTo(const UnderDim* owner, UnderDim::Role role) const {
        return owner_ == owner && role_ == role;
    }
    UnderDim::Role role() const { return role_; }
    const QGraphicsItem* item() const { return item_; }
    void drawSourceTo(QPainter* painter) { drawSource(painter); }

protected:
    void draw(QPainter* painter) override { owner_->draw(this, painter); }
    // Qt tells of every change inside the item; the dim's own changes show in its looks.
    void sourceChanged(ChangeFlags flags) override {
        if (role_ != UnderDim::Role::Dim && flags != SourceDetached)
            owner_->stale_ = true;
    }

private:
    UnderDim* owner_;
    UnderDim::Role role_;
    const QGraphicsItem* item_;
};

namespace {

// Qt skips drawing an item this close to transparent, and with it the dim's effect.
constexpr qreal kDrawnOpacity = 0.01;

bool plainSprite(const DisplayObject* o) {
    return o && o->metaObject() == &Sprite::staticMetaObject;
}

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
    // A plain sprite with one black rectangle and nothing on it: a subclass may draw more.
    if (first == kids.end() || !plainSprite(*first))
        return nullptr;
    auto* dim = static_cast<Sprite*>(*first);
    if (dim->numChildren() != 0 || dim->clipRect() || dim->graphics().size() != 1)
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
            if ((cover.dim = dimOf(kid))) {
                // The shapes that follow the dim directly, each drawn by Sprite itself.
                const auto& siblings = static_cast<Sprite*>(kid)->children();
                auto it = std::find(siblings.begin(), siblings.end(), cover.dim);
                for (++it; it != siblings.end(); ++it) {
                    if (!(*it)->isVisible())
                        continue;
                    if (!plainSprite(*it))
                        break;
                    auto* shape = static_cast<Sprite*>(*it);
                    if (shape->numChildren() != 0 || shape->clipRect() || shape->graphics().empty())
                        break;
                    cover.over.push_back(shape);
                }
                return true;
            }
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

std::vector<UnderDim::Looks> UnderDim::looksOf(const Cover& cover,
                                               const std::vector<DisplayObject*>& items) const {
    std::vector<Looks> looks;
    looks.reserve(items.size() + cover.over.size());
    for (const DisplayObject* item : items)
        looks.push_back({item, item->sceneTransform(), item->effectiveOpacity()});
    for (const Sprite* shape : cover.over)
        looks.push_back({shape, shape->sceneTransform(), shape->effectiveOpacity()});
    return looks;
}

bool UnderDim::effectsInPlace(const Cover& cover, const std::vector<DisplayObject*>& items) const {
    auto holds = [this](const QGraphicsItem* item, Role role) {
        auto* e = dynamic_cast<const UnderDimEffect*>(item->graphicsEffect());
        return e && e->belongsTo(this, role);
    };
    return holds(cover.dim, Role::Dim) &&
           std::all_of(items.begin(), items.end(),
                       [&](const DisplayObject* i) { return holds(i, Role::Covered); }) &&
           std::all_of(cover.over.begin(), cover.over.end(),
                       [&](const Sprite* s) { return holds(s, Role::Over); });
}

void UnderDim::hold(DisplayObject* item, Role role, std::vector<Held>& held) {
    auto it = std::find_if(held_.begin(), held_.end(), [&](const Held& h) {
        return h.item == item && h.effect && h.effect->role() == role &&
               item->graphicsEffect() == h.effect;
    });
    if (it != held_.end()) {
        held.push_back(*it);
        held_.erase(it);
        return;
    }
    if (item->graphicsEffect())
        return; // someone else's effect: the item is drawn as it is
    Held h{item, new UnderDimEffect(this, role, item)};
    item->setGraphicsEffect(h.effect);
    if (role != Role::Covered) {
        h.cacheMode = int(item->pictureCache());
        item->setPictureCache(QGraphicsItem::NoCache);
    }
    held.push_back(h);
}

void UnderDim::letGo(const Held& h) {
    if (!h.item || !h.effect || h.item->graphicsEffect() != h.effect)
        return;
    h.item->setGraphicsEffect(nullptr); // the item deletes the effect
    if (h.cacheMode >= 0)
        h.item->setPictureCache(QGraphicsItem::CacheMode(h.cacheMode));
}

qreal UnderDim::showThrough() const {
    return 1 - dim_->graphics().front().fill.alphaF() * dim_->effectiveOpacity();
}

void UnderDim::setEnabled(bool on) {
    enabled_ = on;
}

void UnderDim::sync() {
    Cover cover;
    if (!enabled_ || !findCover(cover)) {
        release();
        return;
    }
    if (cover.dim != dim_) {
        release();
        dim_ = cover.dim;
    }
    std::vector<Held> held;
    hold(cover.dim, Role::Dim, held);
    for (DisplayObject* item : beneath(cover))
        hold(item, Role::Covered, held);
    for (Sprite* shape : cover.over)
        hold(shape, Role::Over, held);
    for (const Held& h : held_)
        letGo(h);
    held_ = std::move(held);
}

void UnderDim::release() {
    for (const Held& h : held_)
        letGo(h);
    held_.clear();
    dim_.clear();
    picture_ = QImage();
    room_.giveBack();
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
    over_.clear();
    // Only a view paints a widget; its transform is one to one when device pixels are stage
    // pixels.
    if (!enabled_ || !dim_ || missedDim_ || painter->device()->devType() != QInternal::Widget ||
        !painter->worldTransform().isIdentity())
        return false;
    Cover cover;
    if (!findCover(cover) || cover.dim != dim_ || !dim_->visibleOnStage() ||
        dim_->effectiveOpacity() < kDrawnOpacity)
        return false;
    const std::vector<DisplayObject*> items = beneath(cover);
    if (!effectsInPlace(cover, items))
        return false;

    const qreal dpr = painter->device()->devicePixelRatio();
    const QRectF screen = stage_->sceneRect();
    const QSize size = (screen.size() * dpr).toSize();
    share_ = showThrough();
    std::vector<Looks> looks = looksOf(cover, items);
    // With shapes over the dim in it, the picture holds for its own dim only.
    const bool shareFits = cover.over.empty() ? share_ <= pictureShare_ + 1e-9
                                              : std::abs(share_ - pictureShare_) < 1e-9;
    const bool current = !stale_ && !picture_.isNull() && picture_.size() == size &&
                         picture_.devicePixelRatio() == dpr && looks == pictureLooks_ &&
                         pictureBackground_ == stage_->backgroundBrush() && shareFits;
    if (current) {
        mode_ = Mode::Reuse;
    } else {
        // A paint of part of the screen cannot draw the whole picture.
        if (!exposed.contains(screen))
            return false;
        if (picture_.size() != size || picture_.devicePixelRatio() != dpr) {
            picture_ = QImage();
            room_.take(qint64(size.width()) * size.height() * 4);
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
        notePictureDrawn(size);
        mode_ = Mode::Draw;
    }
    over_ = std::move(cover.over);
    usedLast_ = true;
    return true;
}

void UnderDim::draw(UnderDimEffect* effect, QPainter* painter) {
    switch (effect->role()) {
    case Role::Dim:
        drawDim(effect, painter);
        return;
    case Role::Covered:
        drawCovered(effect, painter);
        return;
    case Role::Over:
        // In the picture already, unless the shape has left its place since the last frame.
        if (mode_ == Mode::Off ||
            std::find(over_.begin(), over_.end(), effect->item()) == over_.end())
            effect->drawSourceTo(painter);
        return;
    }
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
        // The dim and the shapes over it go into the picture as they would onto the screen.
        drawer_->setWorldTransform(painter->worldTransform());
        drawer_->setOpacity(painter->opacity());
        effect->drawSourceTo(drawer_.get());
        for (Sprite* shape : over_) {
            drawer_->setWorldTransform(shape->sceneTransform());
            drawer_->setOpacity(shape->effectiveOpacity());
            shape->paint(drawer_.get(), nullptr, nullptr);
        }
        drawer_->end();
        drawer_.reset();
        pictureShare_ = share_;
    } else if (over_.empty() && share_ == lastShare_ && share_ < pictureShare_ - 1e-6) {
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
    // The same pixels at ratio 1, for a blit one to one.
    const QImage devicePixels(picture_.constBits(), picture_.width(), picture_.height(),
                              picture_.bytesPerLine(), picture_.format());
    blitDevicePixels(painter, QPointF(0, 0), devicePixels);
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
