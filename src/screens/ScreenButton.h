#pragma once

#include "platform/DisplayObject.h"
#include "platform/TextField.h"

// A wide button of the app's look: art (or a plain rounded fill when no art is given) under a
// white caption in the script face. The tap area carries the button's name; the caption takes
// no taps.
struct ScreenButton {
    platform::Sprite* root = nullptr;
    platform::DisplayObject* face = nullptr;
    platform::TextField* caption = nullptr;

    static ScreenButton make(platform::Sprite* parent, const QString& name,
                             const QString& artSymbol, const QString& caption, QRectF rect,
                             double captionSize);
};
