#pragma once

#include "platform/DevicePicture.h"
#include "platform/Event.h"

#include <QColor>
#include <QGraphicsObject>
#include <QImage>
#include <QPainterPath>
#include <QPixmap>
#include <QPixmapCache>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace platform {

class Stage;
class Sprite;

// The box of an item that Qt keeps as a cached picture, grown to whole pixels. Qt sizes the
// picture from the rounded corners of the box: a fractional box that moves by a fraction of a
// pixel, as a scroll does, changes the picture's size by a pixel and has it drawn anew.
inline QRectF wholePixels(const QRectF& r) {
    return r.isNull() ? r : QRectF(r.toAlignedRect());
}

// One node of the display tree, over a QGraphicsObject. Keeps the vocabulary the screens are
// written in: a name to tell taps apart, x/y, alpha, separate x and y scale, rotation, and an
// ordered child list where the last child is drawn on top.
class DisplayObject : public QGraphicsObject, public EventDispatcher {
    Q_OBJECT
    Q_PROPERTY(qreal x READ x WRITE setX)
    Q_PROPERTY(qreal y READ y WRITE setY)
    Q_PROPERTY(qreal alpha READ alpha WRITE setAlpha)
    Q_PROPERTY(qreal scaleX READ scaleX WRITE setScaleX)
    Q_PROPERTY(qreal scaleY READ scaleY WRITE setScaleY)
    Q_PROPERTY(qreal rotation READ rotationDeg WRITE setRotationDeg)
public:
    explicit DisplayObject(QGraphicsItem* parent = nullptr);
    ~DisplayObject() override;

    QString name() const { return objectName(); }
    void setName(const QString& n) { setObjectName(n); }

    qreal alpha() const { return opacity(); }
    void setAlpha(qreal a) { setOpacity(a); }

    qreal scaleX() const { return scaleX_; }
    qreal scaleY() const { return scaleY_; }
    void setScaleX(qreal s);
    void setScaleY(qreal s);
    void setScaleXY(qreal s) { setScale2(s, s); }
    void setScale2(qreal sx, qreal sy);
    qreal rotationDeg() const { return rotation_; }
    void setRotationDeg(qreal deg);

    // Size in the parent's space (unrotated), as the natural size times the scale.
    qreal width() const;
    qreal height() const;
    // Sets the scale so that the object is this wide or high in its parent's space.
    void setWidth(qreal w);
    void setHeight(qreal h);
    // The object's own extent, before its scale, in its own coordinates.
    virtual QRectF naturalBounds() const;

    // Taps land on an object only while it takes them; a container that does not pass taps to
    // its children becomes the target itself.
    bool mouseEnabled() const { return mouseEnabled_; }
    void setMouseEnabled(bool on) { mouseEnabled_ = on; }
    bool mouseChildren() const { return mouseChildren_; }
    void setMouseChildren(bool on) { mouseChildren_ = on; }
    // Whether a point in the object's own coordinates lies on it for taps.
    virtual bool hitsLocal(const QPointF& p) const;

    DisplayObject* parentObject() const;
    Stage* stage() const;
    bool onStage() const { return stage() != nullptr; }
    // Visible itself and through every ancestor.
    bool visibleOnStage() const;

    // Called each time the object joins a tree that is on the stage.
    virtual void onAddedToStage() {}

    // Whether the object is kept as a finished picture: Qt's device cache mode stands for "kept".
    // An object that keeps its own drawing (keepsOwnPicture) takes that on itself and blits its
    // picture one to one; any other leaves it to Qt's item cache, whose blits scale pixel by
    // pixel at a pixel ratio other than 1 or 2.
    void setPictureCache(CacheMode mode, const QSize& logicalCacheSize = QSize());
    CacheMode pictureCache() const;

    // Draws the finished pictures of this object and of its descendants that would show with
    // it (itself even while hidden), as the stage's view would draw them where they stand, and
    // shows nothing: when it appears, a frame only blits them. Returns how many it drew.
    int preparePictures();

    static constexpr const char* ADDED_TO_STAGE = "addedToStage";

protected:
    EventDispatcher* bubbleParent() const override { return parentObject(); }

    // Whether paint() goes through paintKept.
    virtual bool keepsOwnPicture() const { return false; }
    // Draws the object's own drawing through its kept picture while it is kept as one; false
    // when the caller draws it directly.
    bool paintKept(QPainter* painter, const std::function<void(QPainter*)>& draw);
    // The object's own drawing has changed: its kept picture goes, and it is drawn anew. Takes
    // the place of update() in objects that keep their own picture.
    void redraw();

private:
    friend class Sprite;
    // Qt's own would bypass the kept picture: set through setPictureCache only.
    using QGraphicsItem::cacheMode;
    using QGraphicsItem::setCacheMode;

    void notifyAddedToStage();
    void applyTransform();

    bool kept_ = false;
    std::unique_ptr<KeptPicture> picture_;

    qreal scaleX_ = 1;
    qreal scaleY_ = 1;
    qreal rotation_ = 0;
    bool mouseEnabled_ = true;
    bool mouseChildren_ = true;
};

// Fill commands drawn under a sprite's children.
struct FillShape {
    QPainterPath path;
    QColor fill;
    qreal lineWidth = 0;
    QColor line;
};

// A container that can also draw filled shapes under its children.
class Sprite : public DisplayObject {
    Q_OBJECT
public:
    explicit Sprite(QGraphicsItem* parent = nullptr);
    // Children go first, while this object still knows its child list.
    ~Sprite() override { removeAllChildren(); }

    void addChild(DisplayObject* child);
    void addChildAt(DisplayObject* child, int index);
    void removeChild(DisplayObject* child);
    void removeAllChildren();
    int numChildren() const { return int(children_.size()); }
    DisplayObject* childAt(int index) const;
    int childIndex(const DisplayObject* child) const;
    void setChildIndex(DisplayObject* child, int index);
    const std::vector<DisplayObject*>& children() const { return children_; }

    // First descendant with this name, depth first in display order.
    DisplayObject* findByName(const QString& name) const;
    template <typename T> T* find(const QString& name) const {
        return qobject_cast<T*>(findByName(name));
    }

    // Drawing, in the object's own coordinates.
    void clearGraphics();
    void fillRect(const QRectF& r, const QColor& c);
    void fillPath(const QPainterPath& p, const QColor& fill, qreal lineWidth = 0,
                  const QColor& line = {});
    const std::vector<FillShape>& graphics() const { return shapes_; }

    // Children outside this rectangle (own coordinates) are neither drawn nor tapped.
    void setClipRect(std::optional<QRectF> r);
    const std::optional<QRectF>& clipRect() const { return clip_; }

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    QRectF naturalBounds() const override;
    bool hitsLocal(const QPointF& p) const override;

protected:
    bool keepsOwnPicture() const override { return true; }

private:
    friend class DisplayObject;
    void restack();
    void noteContents();
    void drawShapes(QPainter* painter) const;

    std::vector<DisplayObject*> children_;
    std::vector<FillShape> shapes_;
    QRectF shapesBounds_;
    std::optional<QRectF> clip_;
};

} // namespace platform
