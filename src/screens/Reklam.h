#pragma once

#include "platform/Layer.h"

#include <QPointer>

// The server's own advert: a full-screen picture over the home screen with a close button.
class Reklam : public platform::Layer {
    Q_OBJECT
public:
    Reklam();
    void initialize() override;
    void disposeTemporarily() override;

protected:
    void build() override;

private:
    platform::Sprite* holder_ = nullptr;
    QPointer<platform::DisplayObject> picture_;
};
