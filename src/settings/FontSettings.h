#pragma once

#include <QFont>
#include <QString>

// The embedded fonts, by the names the screens pass around, and the reading text size step.
class FontSettings {
public:
    inline static const QString signPainter = QStringLiteral("SignPainter");
    inline static const QString robotoBold = QStringLiteral("RobotoBold");
    inline static const QString robotoRegular = QStringLiteral("RobotoRegular");
    inline static const QString robotoThin = QStringLiteral("RobotoThin");

    // 0, 10 or 20: added to the reading texts' base sizes. Not stored.
    inline static int LARGE_SIZE = 0;

    // Loads the font files from the resources; safe to call more than once.
    static bool registerFonts();
    // The font for a name above at a pixel size; an unknown name gives the regular face.
    static QFont font(const QString& name, double pixelSize);
};
