#pragma once

#include "platform/Layer.h"

class CardSelect : public platform::Layer {
    Q_OBJECT
public:
    CardSelect();
    void initialize() override { initialize(false); }
    // With spread mode the spread list comes first.
    void initialize(bool spreadMode);
};
