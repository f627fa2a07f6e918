#pragma once

#include "platform/Layer.h"
#include "platform/TextField.h"
#include "screens/HeadBand.h"

// What the free-credit row shows when the server sends it to its click advert: a notice that
// free credits come once an hour. No credit is earned here; back is the only control.
class BannerClick : public platform::Layer {
    Q_OBJECT
public:
    BannerClick();
    void initialize() override;
    void disposeTemporarily() override { setVisible(false); }
    void backClick();

    platform::TextField* noticeField() const { return notice_; }
    platform::TextField* loadingField() const { return loading_; }

protected:
    void build() override;

private:
    HeadBand::Parts head_;
    platform::TextField* notice_ = nullptr;
    platform::TextField* loading_ = nullptr;
};
