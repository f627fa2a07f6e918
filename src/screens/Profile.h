#pragma once

#include "screens/SimpleScreen.h"

// The profile form: four questions whose answers make the profile code.
class Profile : public SimpleScreen {
    Q_OBJECT
public:
    Profile();
    void initialize() override;
    // The current choices as stored text and as the profile code.
    static QString choicesText();

protected:
    void build() override;
    void onTap(const QString& name) override;

private:
    void refresh();
    platform::TextField* options_[4] = {};
};
