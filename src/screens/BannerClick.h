#pragma once

#include "screens/SimpleScreen.h"

class BannerClick : public SimpleScreen {
    Q_OBJECT
public:
    BannerClick();
};
