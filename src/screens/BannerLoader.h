#pragma once

#include "platform/Layer.h"
#include "platform/TextField.h"
#include "platform/Time.h"

// The waiting layer over the app while an advert is fetched and shown. It has no control; it
// takes the taps meant for the screens below. An advert service that never reports would leave
// it up for good, so it gives up after a while: `stalled` then stands for the advert's error.
class BannerLoader : public platform::Layer {
    Q_OBJECT
public:
    static constexpr int WATCHDOG_MS = 30000;

    BannerLoader();
    platform::TextField* textField() const { return text_; }

    void initialize() override;
    void disposeTemporarily() override;

signals:
    void stalled();

protected:
    void build() override;

private:
    platform::TextField* text_ = nullptr;
    platform::Timer* watchdog_ = nullptr;
};
