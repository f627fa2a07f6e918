#pragma once

#include "platform/Layer.h"

class CardSendSuccess : public platform::Layer {
    Q_OBJECT
public:
    CardSendSuccess();
    void initialize() override;
};
