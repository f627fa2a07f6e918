#pragma once

#include "platform/Layer.h"
#include "platform/TextField.h"

#include <QPointer>

// The server's own advert: a full-screen picture with a link, dimmed behind, and a close box
// at the top right. Shown at most once a day, over the home screen.
class Reklam : public platform::Layer {
    Q_OBJECT
public:
    Reklam();
    ~Reklam() override;
    // Loads the advert's picture into a new holder and shows the advert.
    void initialize() override;
    // Drops the picture and hides the advert.
    void disposeTemporarily() override;
    void backClick();
    void reklamClick();

    // The holder of the current showing's picture; none while hidden.
    platform::Sprite* holder() const { return img_mc_; }

protected:
    void build() override;

private:
    void dropHolder();
    void stopPolling();
    void imageSizeChange();
    void userImageDown();
    void imageError();

    platform::Sprite* kapat_btn_ = nullptr;
    platform::TextField* my_txt_ = nullptr;
    platform::Sprite* reklam_btn_ = nullptr;
    platform::Sprite* img_mc_ = nullptr;
    QPointer<platform::DisplayObject> picture_;
    platform::ListenerId pollListener_ = 0;
};
