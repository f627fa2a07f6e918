/*
 * Registers the embedded font files and builds a QFont from a name and a pixel size. font()
 * triggers the registration itself, so callers have no order to keep.
 */
#include "settings/FontSettings.h"

#include <QFontDatabase>

bool FontSettings::registerFonts() {
    // The static initialiser runs once; later calls return the stored result, so a failed font
    // isn't tried again.
    static const bool ok = [] {
        bool all = true;
        for (const char* f : {":/fonts/Roboto-Regular.ttf", ":/fonts/Roboto-Bold.ttf",
                              ":/fonts/Roboto-Thin.ttf", ":/fonts/KaushanScript-Regular.otf"}) {
            if (QFontDatabase::addApplicationFont(QString::fromLatin1(f)) < 0) {
                qWarning("font not loaded: %s", f);
                all = false;
            }
        }
        return all;
    }();
    return ok;
}

QFont FontSettings::font(const QString& name, double pixelSize) {
    registerFonts();
    QFont f;
    if (name == signPainter) {
        f = QFont(QStringLiteral("Kaushan Script"));
    } else {
        f = QFont(QStringLiteral("Roboto"));
        if (name == robotoBold)
            f.setWeight(QFont::Bold);
        else if (name == robotoThin)
            f.setWeight(QFont::Thin);
        else
            f.setWeight(QFont::Normal);
    }
    // Qt refuses pixel sizes of zero or less, hence the minimum: 26.5 becomes 27 and 0.3 becomes
    // 1.
    f.setPixelSize(std::max(1, int(std::lround(pixelSize))));
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}
