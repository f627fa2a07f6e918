#pragma once

#include "screens/SimpleScreen.h"

class Agreement : public SimpleScreen {
    Q_OBJECT
public:
    Agreement();
};
