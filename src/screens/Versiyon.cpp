/*
 * Fills the held screen with an update icon, an explanation and one button at the bottom. The
 * parts are stacked from the head downwards, each placed from the measured size of the one before,
 * while the button is measured from the bottom edge. A tap on the button only raises
 * VersiyonUptade and leaves the screen showing.
 */
#include "screens/Versiyon.h"

#include "analytics/AnalyticsHelper.h"
#include "events/NavigationEvent.h"
#include "platform/Art.h"
#include "platform/Stage.h"
#include "screens/ScreenButton.h"
#include "settings/FontSettings.h"
#include "settings/GeneralSettings.h"
#include "utils/CreateTextField.h"

Versiyon::Versiyon() : HoldScreen(QStringLiteral("Versiyon"), QStringLiteral("Güncelleme")) {}

void Versiyon::build() {
    // The base goes first because the head's height is needed to place the icon.
    HoldScreen::build();
    const double W = stage()->stageWidth();
    const double H = stage()->stageHeight();
    const double s = GeneralSettings::scaleFactor;

    // Shown at its design size on every screen.
    auto* icon = new platform::Clip(QStringLiteral("Versiyon/updateIcon"));
    icon->setMouseEnabled(false);
    addChild(icon);
    // The icon's own size is unscaled, but the gap under the head follows the scale factor.
    icon->setPos((W - icon->width()) / 2, head().height + 70 * s);

    auto* text = new platform::TextField;
    text->setName(QStringLiteral("my_txt"));
    addChild(text);
    // The text is 90 * s narrower than the stage and starts at 45 * s, which leaves equal margins
    // on both sides.
    CreateTextField::action(
        text,
        QStringLiteral("Uygulamamızın güncel versiyonu çıkmıştır. Herhangi bir sorun "
                       "yaşamamanız için lütfen uygulamayı güncelleyiniz. \n\nUygulamayı "
                       "güncelledikten sonra kaldığınız yerden kullanmaya devam edebilirsiniz."),
        30 * s, CreateTextField::Align::Center, FontSettings::robotoRegular, W - 90 * s, 0, 45 * s,
        icon->y() + icon->height() + 50 * s, 0x3A2A48);

    const double buttonH = 100 * s;
    ScreenButton::make(this, QStringLiteral("guncelle_btn"),
                       QStringLiteral("Versiyon/guncelle_btn"), QStringLiteral("Güncelle"),
                       QRectF(0, H - GeneralSettings::BOTTOM_HEIGHT - buttonH, W, buttonH), 56 * s);

    addEventListener(platform::PointerEvent::CLICK, [this](platform::Event& e) {
        if (static_cast<platform::PointerEvent&>(e).hitName() == QLatin1String("guncelle_btn"))
            raiseNavigation(this, QStringLiteral("VersiyonUptade"));
    });
}

// Each call counts as a new screen view, even if the notice is already showing.
void Versiyon::initialize() {
    setVisible(true);
    AnalyticsHelper::trackScreenView(QStringLiteral("Versiyon"));
}
