#pragma once

#include "screens/SimpleScreen.h"

class Versiyon : public SimpleScreen {
    Q_OBJECT
public:
    Versiyon();
};
