#pragma once

#include "screens/SimpleScreen.h"

class Banner : public SimpleScreen {
    Q_OBJECT
public:
    Banner();
};
