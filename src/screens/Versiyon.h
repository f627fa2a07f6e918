#pragma once

#include "screens/HoldScreen.h"

// The forced-update notice. It stays up for the rest of the run; its button opens the store
// page as often as it is tapped.
class Versiyon : public HoldScreen {
    Q_OBJECT
public:
    Versiyon();
    void initialize() override;

protected:
    void build() override;
};
