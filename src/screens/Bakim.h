#pragma once

#include "screens/SimpleScreen.h"

class Bakim : public SimpleScreen {
    Q_OBJECT
public:
    Bakim();
};
