#pragma once

#include "platform/Layer.h"
#include "platform/TextField.h"

// The waiting layer over the app while an advert is fetched and shown. It has no control; it
// takes the taps meant for the screens below.
class BannerLoader : public platform::Layer {
    Q_OBJECT
public:
    BannerLoader();
    platform::TextField* textField() const { return text_; }

protected:
    void build() override;

private:
    platform::TextField* text_ = nullptr;
};
