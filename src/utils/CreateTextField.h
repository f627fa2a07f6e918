#pragma once

#include "platform/TextField.h"

#include <QString>

// The one call that sets up every text label.
class CreateTextField {
public:
    enum class Align { Left, Center, Right };

    // The height is accepted for the callers' sake and not applied: the field sizes itself.
    static void action(platform::TextField* field, const QString& text, double size, Align align,
                       const QString& fontName, double width, double height, double x, double y,
                       unsigned color = 0x000000, bool wrap = true);
};
