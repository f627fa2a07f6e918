#pragma once

#include "platform/Art.h"
#include "platform/Layer.h"

// A two-state tick box: frame 1 unticked, frame 2 ticked.
class Checkbox : public platform::Layer {
    Q_OBJECT
public:
    Checkbox();

    bool check = false;
    // Toggles; with force it becomes ticked whatever its state.
    void update(bool force = false);
    platform::Clip* picture() const { return check_mc_; }

protected:
    void build() override;

private:
    platform::Clip* check_mc_ = nullptr;
};
