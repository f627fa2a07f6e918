#pragma once

#include "platform/DisplayObject.h"
#include "platform/Time.h"
#include "platform/UnderDim.h"

#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPointer>

namespace platform {

// Raised on the pressed object and bubbling up: pointerDown. Raised on the stage only:
// pointerMove and pointerUp. Raised on the tapped object and bubbling up: click, when press and
// release land on the same target.
class PointerEvent : public Event {
public:
    static constexpr const char* DOWN = "pointerDown";
    static constexpr const char* MOVE = "pointerMove";
    static constexpr const char* UP = "pointerUp";
    static constexpr const char* CLICK = "click";

    PointerEvent(const QString& type, QPointF stagePos, DisplayObject* hit, bool bubbles)
        : Event(type, bubbles), stagePos_(stagePos), hit_(hit) {}

    QPointF stagePos() const { return stagePos_; }
    // The object the pointer hit; its name tells taps apart.
    DisplayObject* hit() const { return hit_; }
    QString hitName() const { return hit_ ? hit_->name() : QString(); }

private:
    QPointF stagePos_;
    DisplayObject* hit_;
};

// The root of the display tree, at the screen's size, with no scaling of its own: layout works
// in screen pixels from the scale factor. Also the frame clock.
class Stage : public QGraphicsScene {
    Q_OBJECT
public:
    explicit Stage(QSizeF size, QObject* parent = nullptr);
    ~Stage() override;

    static Stage* fromScene(QGraphicsScene* scene);

    Sprite* root() const { return root_; }
    qreal stageWidth() const { return size_.width(); }
    qreal stageHeight() const { return size_.height(); }
    // Stage-level listeners (pointerMove, pointerUp, enterFrame).
    Sprite* events() const { return root_; }

    // Pointer input in stage coordinates; the view and the tests feed these.
    void pointerDown(QPointF pos);
    void pointerMove(QPointF pos);
    void pointerUp(QPointF pos);
    // Press and release at one point.
    void tapAt(QPointF pos);
    bool pointerIsDown() const { return pressed_; }

    // The topmost object that takes a tap at this stage point.
    DisplayObject* hitTest(QPointF pos) const;

    // Renders the whole stage, every layer drawn itself.
    QImage grabImage(qreal scale = 1.0);

    // The picture a view starts from while a dim covers the screen.
    UnderDim& underDim() { return underDim_; }
    const UnderDim& underDim() const { return underDim_; }

    static constexpr int FRAME_MS = 16;
    static constexpr const char* ENTER_FRAME = "enterFrame";

signals:
    void frame();

protected:
    void drawBackground(QPainter* painter, const QRectF& rect) override;
    void drawForeground(QPainter* painter, const QRectF& rect) override;

private:
    DisplayObject* hitNode(DisplayObject* node, QPointF scenePos) const;
    void onFrame();

    QSizeF size_;
    Sprite* root_;
    UnderDim underDim_{this};
    Timer frameTimer_;
    bool pressed_ = false;
    QPointer<DisplayObject> pressTarget_;
};

// The window onto the stage: one to one, no scroll bars, pointer input forwarded to the stage.
class StageView : public QGraphicsView {
    Q_OBJECT
public:
    explicit StageView(Stage* stage, QWidget* parent = nullptr);

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    Stage* stage_;
};

} // namespace platform
