#pragma once

#include "platform/Art.h"
#include "platform/Layer.h"

// The full-screen backdrop: the bottom layer of the app and the backing of a few screens.
class Background : public platform::Layer {
    Q_OBJECT
public:
    Background();
    platform::Clip* picture() const { return bg_; }

protected:
    void build() override;

private:
    platform::Clip* bg_ = nullptr;
};
