#pragma once

#include "platform/Art.h"
#include "platform/DisplayObject.h"
#include "platform/TextField.h"

// The head that the screens share: a white band 100 units high over a thin grey line, a
// centred script title, an optional icon with a tap area at the left and an optional balance
// label at the right.
class HeadBand {
public:
    enum class Left { None, Back, Help };

    struct Parts {
        platform::Sprite* band = nullptr;
        platform::TextField* title = nullptr;
        platform::TextField* credit = nullptr; // credit_txt, when shown
        platform::Clip* icon = nullptr;
        platform::Sprite* leftArea = nullptr; // back_btn or help_btn
        double height = 0;                    // where the content starts
    };

    static Parts build(platform::Sprite* screen, const QString& title, Left left, bool showCredit);
    // The balance label's text: the balance followed by " $".
    static void setCredit(const Parts& parts, const QString& credit);
    static void setTitle(const Parts& parts, const QString& title);
    // A transparent tap area over the band's right end (e.g. the shuffle area).
    static platform::Sprite* rightArea(const Parts& parts, const QString& name,
                                       const QString& iconSymbol);

    static constexpr unsigned TITLE_COLOR = 0xC1292E;
    static constexpr unsigned LINE_COLOR = 0xB5B5B5;
};
