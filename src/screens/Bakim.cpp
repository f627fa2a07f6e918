/*
 * Lays out a fixed maintenance notice under the head band that HoldScreen builds, and reports a
 * screen view each time it is shown.
 */
#include "screens/Bakim.h"

#include "analytics/AnalyticsHelper.h"
#include "platform/Art.h"
#include "platform/Stage.h"
#include "settings/FontSettings.h"
#include "settings/GeneralSettings.h"
#include "utils/CreateTextField.h"

Bakim::Bakim() : HoldScreen(QStringLiteral("Bakim"), QStringLiteral("Bakım")) {}

// The base build must run first, because the icon's position is measured from head().height. Each
// item is placed below the one before it.
void Bakim::build() {
    HoldScreen::build();
    const double W = stage()->stageWidth();
    const double s = GeneralSettings::scaleFactor;

    auto* icon = new platform::Clip(QStringLiteral("Bakim/bakimIcon"));
    icon->setMouseEnabled(false);
    addChild(icon);
    // Scaling comes before placing, since the centring uses the icon's width: 200 wide on a 640
    // stage gives x = 220.
    icon->setScaleXY(s);
    icon->setPos((W - icon->width()) / 2, head().height + 70 * s);

    auto* text = new platform::TextField;
    text->setName(QStringLiteral("my_txt"));
    addChild(text);
    CreateTextField::action(text,
                            QStringLiteral("Hizmet kalitemizi artırmak için kısa bir süreliğine "
                                           "bakıma girdik. :)\n\nLütfen daha sonra tekrar "
                                           "deneyiniz.\n "),
                            50 * s, CreateTextField::Align::Center, FontSettings::signPainter,
                            W - 110 * s, 0, 55 * s, icon->y() + icon->height() + 50 * s, 0x4A4A4A);
}

void Bakim::initialize() {
    setVisible(true);
    AnalyticsHelper::trackScreenView(QStringLiteral("Bakim"));
}
