#pragma once

#include "platform/DisplayObject.h"

namespace platform {

// A screen or overlay of the app: made once, built once when it first reaches the stage, then
// only shown and hidden for the rest of the run.
class Layer : public Sprite {
    Q_OBJECT
public:
    explicit Layer(QGraphicsItem* parent = nullptr) : Sprite(parent) {}

    // Brings the layer up to date with the current state and shows it.
    virtual void initialize() { setVisible(true); }
    // Hides the layer without destroying it.
    virtual void disposeTemporarily() { setVisible(false); }

    bool built() const { return built_; }

    void onAddedToStage() override {
        if (built_)
            return;
        built_ = true;
        build();
    }

protected:
    virtual void build() {}

private:
    bool built_ = false;
};

} // namespace platform
