#pragma once

#include "platform/Layer.h"
#include "platform/TextField.h"

class ScrollList;

// The one modal dialog: a dim over the whole screen and a white card with a title, a message
// and one or two buttons. Drawn from the screen facts of App.
class AlertDialog : public platform::Layer {
    Q_OBJECT
public:
    AlertDialog();

    // Draws the alert that Alert holds and shows the dialog.
    void initialize() override;
    // Hides the dialog without running any callback.
    void disposeTemporarily() override;

    platform::TextField* titleField() const { return title_; }
    platform::TextField* messageField() const { return message_; }
    platform::Sprite* card() const { return card_; }

protected:
    void build() override;

private:
    void choose(bool yes);
    void layout();

    platform::Sprite* dim_ = nullptr;
    platform::Sprite* card_ = nullptr;
    platform::TextField* title_ = nullptr;
    platform::Sprite* messageBox_ = nullptr;
    platform::TextField* message_ = nullptr;
    ScrollList* messageScroll_ = nullptr;
    platform::Sprite* lines_ = nullptr;
    platform::Sprite* yes_ = nullptr;
    platform::Sprite* no_ = nullptr;
    platform::TextField* yesText_ = nullptr;
    platform::TextField* noText_ = nullptr;
};
