#pragma once

#include "screens/HoldScreen.h"

// The maintenance notice. It has no controls: it stays until the app starts again or a return
// from a long absence hides it.
class Bakim : public HoldScreen {
    Q_OBJECT
public:
    Bakim();
    void initialize() override;

protected:
    void build() override;
};
