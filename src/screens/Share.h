#pragma once

#include "platform/Layer.h"
#include "platform/TextField.h"
#include "platform/Time.h"
#include "screens/HeadBand.h"

// The share campaign's screen: a waiting text under the head, and no control.
class Share : public platform::Layer {
    Q_OBJECT
public:
    Share();
    void initialize() override;
    void disposeTemporarily() override { disposeTemporarily(true); }
    // At once by default. Otherwise, for the end of a share, the screen hides itself 1500 ms
    // later and opens the free-credit screen.
    void disposeTemporarily(bool atOnce);

    platform::TextField* textField() const { return text_; }

protected:
    void build() override;

private:
    HeadBand::Parts head_;
    platform::TextField* text_ = nullptr;
    platform::Timer* closeTimer_ = nullptr;
};
