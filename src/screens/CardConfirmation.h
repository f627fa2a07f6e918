#pragma once

#include "platform/Layer.h"
#include "screens/ScreenButton.h"

class Checkbox;

// The panel that slides in once every slot is filled: the terms tick, the terms label and the
// send button, which only sends while the tick is on.
class CardConfirmation : public platform::Layer {
    Q_OBJECT
public:
    CardConfirmation();

    // Starts ticked once a selection was sent with the tick on in this run, else unticked.
    void initialize() override;

    // From the panel's top to the screen's bottom.
    double panelHeight() const { return panelHeight_; }
    Checkbox* checkbox() const { return check_; }
    const ScreenButton& sendButton() const { return send_; }

    static constexpr double DIMMED = 0.6;

protected:
    void build() override;

private:
    void onTap(const QString& name);
    void showTick();

    Checkbox* check_ = nullptr;
    ScreenButton send_;
    double panelHeight_ = 0;
};
