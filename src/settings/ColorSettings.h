/*
 * Turns a 0xRRGGBB number and an opacity from 0 to 1 into a QColor.
 */
#pragma once

#include <QColor>

// Named colours of the app.
class ColorSettings {
public:
    static constexpr unsigned button_blue = 0x4BA5CD;

    static QColor rgb(unsigned rgb, double alpha = 1.0) {
        QColor c(QRgb(0xFF000000u | rgb));
        c.setAlphaF(float(alpha));
        return c;
    }
};
