#pragma once

#include "platform/Layer.h"

class FalOku : public platform::Layer {
    Q_OBJECT
public:
    FalOku();
    void initialize() override;
};
