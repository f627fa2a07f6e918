#pragma once

#include "screens/SimpleScreen.h"

// The daily bonus: the day of the five-day count and its credits.
class DailyBonus : public SimpleScreen {
    Q_OBJECT
public:
    DailyBonus();
    void initialize() override;
    // Credits for a day count: 2, 5, 10, 15 or 25 for "1" to "5", else 0.
    static int amountFor(const QString& count);

protected:
    void onTap(const QString& name) override;

private:
    bool claimed_ = false;
};
