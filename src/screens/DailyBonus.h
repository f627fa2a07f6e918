#pragma once

#include "platform/Layer.h"
#include "platform/TextField.h"
#include "screens/HeadBand.h"
#include "screens/ScreenButton.h"

class DailyBonusList;

// The daily gift: the five days of the cycle, today's marked, and the button that claims it.
class DailyBonus : public platform::Layer {
    Q_OBJECT
public:
    DailyBonus();
    void initialize() override;
    void disposeTemporarily() override;
    // Credits for a day count: 2, 5, 10, 15 or 25 for "1" to "5", else 0.
    static int amountFor(const QString& count);

    // Claimed, with its report still to come.
    bool claimPending() const { return claimPending_; }
    DailyBonusList* list() const { return list_; }
    platform::TextField* captionField() const { return button_.caption; }

protected:
    void build() override;

private:
    void onTap(const QString& name);
    void setCaption(const QString& text);

    HeadBand::Parts head_;
    DailyBonusList* list_ = nullptr;
    ScreenButton button_;
    bool claimPending_ = false;
};
