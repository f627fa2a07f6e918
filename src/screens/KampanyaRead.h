#pragma once

#include "screens/SimpleScreen.h"

class KampanyaRead : public SimpleScreen {
    Q_OBJECT
public:
    KampanyaRead();
};
