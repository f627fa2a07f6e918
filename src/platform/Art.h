#pragma once

#include "platform/DisplayObject.h"

#include <QPixmap>
#include <QSvgRenderer>

#include <memory>

namespace platform {

// The app's design pictures, compiled in as SVG under ":/art". A picture is either one file,
// ":/art/<symbol>.svg", or a folder of numbered frames, ":/art/<symbol>/1.svg", "2.svg", ...
class ArtLibrary {
public:
    static ArtLibrary& instance();

    // Renderers of every frame of a symbol, frame 1 first; empty for an unknown symbol.
    const std::vector<std::shared_ptr<QSvgRenderer>>& frames(const QString& symbol);
    // Whether the design has this picture; asks without complaining.
    bool has(const QString& symbol);
    // One frame drawn once at this size in device pixels (a picture at pixel ratio 1), then
    // kept: a frame of an animation or a scroll only blits it. Null for an unknown frame.
    QPixmap picture(const QString& symbol, int frame, QSizeF devicePixels);
    // Draws a frame into the target box (the painter's coordinates): straight or mirrored,
    // it is blitted from its finished picture on whole device pixels; turned, it is drawn from
    // its vector form.
    void draw(QPainter* painter, const QString& symbol, int frame, const QRectF& target);

private:
    std::map<QString, std::vector<std::shared_ptr<QSvgRenderer>>> cache_;
};

// A picture placed in the design: shows one frame at a time and never plays on its own.
class Clip : public DisplayObject {
    Q_OBJECT
public:
    // The object's name is the last part of the symbol ("Welcome/fal_btn" is named fal_btn).
    explicit Clip(const QString& symbol, QGraphicsItem* parent = nullptr);

    int currentFrame() const { return frame_; }
    int totalFrames() const { return int(frames_.size()); }
    // Frames count from 1; a frame past the last shows the last.
    void gotoAndStop(int frame);

    QSizeF naturalSize() const { return size_; }
    QRectF boundingRect() const override;
    QRectF naturalBounds() const override { return boundingRect(); }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    QString symbol_;
    std::vector<std::shared_ptr<QSvgRenderer>> frames_;
    int frame_ = 1;
    QSizeF size_;
};

} // namespace platform
