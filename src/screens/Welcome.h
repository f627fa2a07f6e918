#pragma once

#include "platform/Layer.h"

class Welcome : public platform::Layer {
    Q_OBJECT
public:
    Welcome();
    void initialize() override;
    // Shows the home screen with its splash picture in front.
    void loadInit();
};
