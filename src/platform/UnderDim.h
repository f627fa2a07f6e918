#pragma once

#include "platform/DevicePicture.h"

#include <QBrush>
#include <QImage>
#include <QPointer>
#include <QRectF>
#include <QTransform>

#include <memory>
#include <vector>

class QPainter;

namespace platform {

class DisplayObject;
class Sprite;
class Stage;
class UnderDimEffect;

// While a layer lays a whole-screen dim over the layers beneath it (a dialog, the reading
// view), those layers stand still and all but vanish, yet drawing them and blending the dim
// over them is most of a frame's work. They are drawn once, the dim over them, into one opaque
// picture, and each frame starts from a blit of it. While the dim fades in, the picture is
// drawn darker over black.
//
// The covered layers carry an effect while they are covered. Qt tells an effect of every
// change inside its item (a redraw, a move, a child shown, hidden or added), so the picture is
// drawn anew exactly when something beneath would show, with no help from the screens. What
// Qt does not tell (a covered layer itself moved, shown, hidden or faded) is compared at each
// paint. Only the stage's views take this way: a grab of the stage draws every layer itself.
class UnderDim {
public:
    explicit UnderDim(Stage* stage);
    ~UnderDim();
    UnderDim(const UnderDim&) = delete;
    UnderDim& operator=(const UnderDim&) = delete;

    // Once a frame, after the frame's changes: finds the topmost dim and gives the layers
    // beneath it their effects, or takes them off and lets the picture go.
    void sync();
    // At the start of every paint of the stage. True when this paint starts from the picture,
    // so the stage's own background fill is not needed.
    bool beginPaint(QPainter* painter, const QRectF& exposed);
    // After every paint of the stage.
    void endPaint();

    // Off, every layer draws itself again at once; the effects come off with the next frame.
    // On by default.
    void setEnabled(bool on);
    bool enabled() const { return enabled_; }
    // How many times the picture has been drawn, and whether the last paint used it.
    int pictureDraws() const { return pictureDraws_; }
    bool lastPaintUsedPicture() const { return usedLast_; }

private:
    friend class UnderDimEffect;

    enum class Mode { Off, Reuse, Draw };
    enum class Role { Covered, Dim, Over };
    // What a picture shows beyond the contents of the items in it.
    struct Looks {
        const DisplayObject* item;
        QTransform transform;
        qreal opacity;
        bool operator==(const Looks&) const = default;
    };
    // The topmost dim, and the way to the layer that draws it: each container on the way
    // from the stage's root with the index of the child that leads on. Plain shapes that the
    // layer lays right over the dim (a panel) go into the picture with it.
    struct Cover {
        Sprite* dim = nullptr;
        std::vector<std::pair<const Sprite*, int>> path;
        std::vector<Sprite*> over;
    };
    // An item with an effect while it is in the picture.
    struct Held {
        QPointer<DisplayObject> item;
        QPointer<UnderDimEffect> effect;
        // The dim and the shapes over it are drawn only into the picture meanwhile, and keep
        // no picture of their own.
        int cacheMode = -1;
    };

    // The whole-screen dim that a layer draws first, if it has one.
    Sprite* dimOf(DisplayObject* layer) const;
    bool findCover(Cover& cover) const;
    bool findIn(const Sprite* container, Cover& cover) const;
    // What is drawn before the dim: the visible children before the way on, at each step.
    std::vector<DisplayObject*> beneath(const Cover& cover) const;
    std::vector<Looks> looksOf(const Cover& cover, const std::vector<DisplayObject*>& items) const;
    bool effectsInPlace(const Cover& cover, const std::vector<DisplayObject*>& items) const;
    // Gives the item its effect, or keeps the one it has; nothing if it holds another one.
    void hold(DisplayObject* item, Role role, std::vector<Held>& held);
    static void letGo(const Held& h);
    // How much of what lies beneath shows through the dim.
    qreal showThrough() const;
    void release();

    void draw(UnderDimEffect* effect, QPainter* painter);
    void drawCovered(UnderDimEffect* effect, QPainter* painter);
    void drawDim(UnderDimEffect* effect, QPainter* painter);

    Stage* stage_;
    bool enabled_ = true;
    QPointer<Sprite> dim_;
    std::vector<Held> held_;

    QImage picture_;
    // The picture takes the room of the finished pictures it stands in for.
    CacheRoom room_;
    std::vector<Looks> pictureLooks_;
    QBrush pictureBackground_;
    // How much of what lies beneath shows in the picture, the dim drawn in.
    qreal pictureShare_ = 1;
    bool stale_ = true;
    qreal lastShare_ = -1;

    Mode mode_ = Mode::Off;
    qreal share_ = 1;
    // The shapes over the dim in this paint's picture.
    std::vector<Sprite*> over_;
    std::unique_ptr<QPainter> drawer_;
    bool dimDrawn_ = false;
    // Qt once left the dim undrawn: no picture until the next dim.
    bool missedDim_ = false;
    int pictureDraws_ = 0;
    bool usedLast_ = false;
};

} // namespace platform
