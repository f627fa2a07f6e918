#pragma once

#include "platform/DisplayObject.h"
#include "platform/Time.h"

#include <QPointer>

#include <functional>

// The vertical drag scroller under every scrolling list. It clips its content to a window,
// moves it with the finger (at half rate beyond either end), throws it with inertia on release
// and brings it back within bounds. Positions are raw pixels of the content's parent's space.
class ScrollList : public platform::DisplayObject {
    Q_OBJECT
public:
    using RefreshCallback = std::function<void(int value, bool released)>;

    ScrollList(platform::DisplayObject* content, double windowWidth, double windowHeight,
               double windowX, double windowY, int touchDelayMs = 50, double contentHeight = 0,
               RefreshCallback refresh = {});
    ~ScrollList() override;

    // True from the moment a drag passes the move threshold until the next press.
    bool isMoving = false;

    // Re-binds after the rows were rebuilt. With toEnd the content moves to its end.
    void listeyiGuncelle(platform::DisplayObject* content, bool toEnd = true,
                         double contentHeight = 0);

    QRectF window() const { return window_; }
    double contentHeight() const { return contentHeight_; }
    platform::DisplayObject* content() const { return content_; }

    // How far the finger must travel before a press counts as a drag, in raw pixels.
    static constexpr double MOVE_THRESHOLD = 7;
    static constexpr double PULL_START = 80;
    static constexpr double PULL_ARMED = 337;

    // The pull-to-refresh value for a content position, as the callback receives it.
    static int pullValue(double newY);
    // Content position for a finger position: half the excess beyond either end.
    static double dampedPosition(double newY, double top, double overlap);
    // Release velocity in pixels per second; 0 when no time has passed since the sample.
    static double releaseVelocity(double y, double sampleY, qint64 nowMs, qint64 sampleMs);

    QRectF boundingRect() const override { return {}; }
    void paint(QPainter*, const QStyleOptionGraphicsItem*, QWidget*) override {}
    bool hitsLocal(const QPointF&) const override { return false; }
    void onAddedToStage() override;

private:
    void attach(platform::DisplayObject* content);
    void onPress(const platform::Event& e);
    void onMove(QPointF stagePos);
    void release();
    double measure(double given) const;
    double top() const { return window_.top(); }

    QPointer<platform::DisplayObject> content_;
    QPointer<platform::DisplayObject> pressAttachedTo_;
    platform::ListenerId pressListener_ = 0;
    QRectF window_;
    double contentHeight_ = 0;
    int touchDelay_;
    RefreshCallback refresh_;
    bool setUp_ = false;

    double pressY_ = 0;
    double offset_ = 0;
    double overlap_ = 0;
    struct Sample {
        double y;
        qint64 t;
    };
    Sample older_{0, 0};
    Sample newer_{0, 0};
    QPointer<platform::DisplayObject> pendingTap_;
    bool pulling_ = true;
    bool armed_ = false;
    platform::Timer* tapTimer_ = nullptr;
    platform::ListenerId moveListener_ = 0;
    platform::ListenerId upListener_ = 0;
};
