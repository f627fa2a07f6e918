#pragma once

#include "platform/Layer.h"
#include "screens/HeadBand.h"

class AcilimList;
class CardBackList;
class CardConfirmation;

// The card screen: the spread list (spread readings only), the face-down grid and the
// confirmation panel that slides in once every slot of the selection is filled.
class CardSelect : public platform::Layer {
    Q_OBJECT
public:
    CardSelect();
    void initialize() override { initialize(false); }
    // With spread mode the spread list comes first; otherwise a new grid is dealt at once.
    void initialize(bool spreadMode);
    // Hides the spread list, the grid and the panel with the screen.
    void disposeTemporarily() override;

    AcilimList* spreadList() const { return spreads_; }
    CardBackList* grid() const { return grid_; }
    CardConfirmation* confirmation() const { return confirm_; }
    const HeadBand::Parts& head() const { return head_; }

    static constexpr double SLIDE_SECONDS = 0.6;

protected:
    void build() override;

private:
    void onSpreadChosen();
    void onGridReport(const QString& result);

    HeadBand::Parts head_;
    AcilimList* spreads_ = nullptr;
    CardBackList* grid_ = nullptr;
    CardConfirmation* confirm_ = nullptr;
};
