#pragma once

#include "platform/Layer.h"

class FalciSec : public platform::Layer {
    Q_OBJECT
public:
    FalciSec();
    void initialize() override;
};
