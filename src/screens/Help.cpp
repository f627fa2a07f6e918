#include "screens/Help.h"

#include "analytics/AnalyticsHelper.h"
#include "events/NavigationEvent.h"
#include "platform/Stage.h"
#include "screens/ContentText.h"
#include "screens/ScreenButton.h"
#include "settings/FontSettings.h"
#include "settings/GeneralSettings.h"
#include "user/User.h"
#include "utils/CreateTextField.h"

Help::Help() {
    setName(QStringLiteral("Help"));
}

QString Help::invitation() {
    return readContentText(QStringLiteral(":/content/help.txt")).trimmed();
}

QString Help::bodyText() {
    return QStringLiteral("Versiyon.") + GeneralSettings::APP_VERSION +
           QStringLiteral("\n\n\n\n ") + invitation();
}

void Help::build() {
    const double W = stage()->stageWidth();
    const double H = stage()->stageHeight();
    const double s = GeneralSettings::scaleFactor;

    auto* backing = new platform::Sprite;
    backing->setName(QStringLiteral("helpBacking"));
    backing->fillRect(QRectF(0, 0, W, H), QColor(0, 0, 0, 0));
    addChild(backing);

    head_ = HeadBand::build(this, QStringLiteral("Yardım"), HeadBand::Left::Back, true);

    const double buttonH = 100 * s;
    const double buttonTop = H - GeneralSettings::BOTTOM_HEIGHT - buttonH;
    ScreenButton::make(this, QStringLiteral("profile_btn"), QStringLiteral("Help/profile_btn"),
                       QStringLiteral("Bilgilerim"), QRectF(0, buttonTop, W / 2, buttonH), 44 * s);
    ScreenButton::make(this, QStringLiteral("helpScreen_ulasim_btn"),
                       QStringLiteral("Help/helpScreen_ulasim_btn"), QStringLiteral("Bize Ulaşın"),
                       QRectF(W / 2, buttonTop, W - W / 2, buttonH), 44 * s);

    // Built once: the version cannot change during a run.
    auto* body = new platform::TextField;
    body->setName(QStringLiteral("my_txt"));
    addChild(body);
    CreateTextField::action(body, bodyText(), 30 * s, CreateTextField::Align::Center,
                            FontSettings::robotoRegular, W - 90 * s, 0, 45 * s, 0, 0x3A2A48);
    const double roomTop = head_.height;
    body->setY(std::max(roomTop + 30 * s, roomTop + (buttonTop - roomTop - body->boxHeight()) / 2));

    addEventListener(platform::PointerEvent::CLICK, [this](platform::Event& e) {
        const QString name = static_cast<platform::PointerEvent&>(e).hitName();
        if (name == QLatin1String("back_btn"))
            raiseNavigation(this, QStringLiteral("HelpClose"));
        else if (name == QLatin1String("profile_btn"))
            raiseNavigation(this, QStringLiteral("ProfileStart"));
        else if (name == QLatin1String("helpScreen_ulasim_btn"))
            bizeUlasin();
    });
}

void Help::bizeUlasin() {
    raiseNavigation(this, QStringLiteral("BizeUlasinStart"));
}

void Help::initialize() {
    HeadBand::setCredit(head_, User::CREDIT);
    setVisible(true);
    AnalyticsHelper::trackScreenView(QStringLiteral("Help"));
}
