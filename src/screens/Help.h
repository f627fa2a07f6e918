#pragma once

#include "screens/SimpleScreen.h"

class Help : public SimpleScreen {
    Q_OBJECT
public:
    Help();
};
