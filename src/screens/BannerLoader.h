#pragma once

#include "screens/SimpleScreen.h"

class BannerLoader : public SimpleScreen {
    Q_OBJECT
public:
    BannerLoader();
};
