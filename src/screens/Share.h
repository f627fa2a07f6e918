#pragma once

#include "screens/SimpleScreen.h"

class Share : public SimpleScreen {
    Q_OBJECT
public:
    Share();
    void disposeTemporarily() override { disposeTemporarily(true); }
    // Hides at once by default.
    void disposeTemporarily(bool atOnce);
};
