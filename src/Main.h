#pragma once

#include "platform/Stage.h"

class StartProject;

// The root of the app: tells the platform, measures the screen, computes the scale factor
// against the 640 x 1136 design, then adds the controller, whose start-up runs at once.
class Main : public platform::Sprite {
    Q_OBJECT
public:
    explicit Main(platform::Stage* stage);
    ~Main() override;

    static constexpr double screenW = 640;
    static constexpr double screenH = 1136;

    // s = min(short side / 640, long side / 1136).
    static double scaleFor(double width, double height);

    StartProject* controller() const { return controller_; }

private:
    StartProject* controller_ = nullptr;
};
