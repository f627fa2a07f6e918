#include "screens/Kampanya.h"

#include "data/Kampanya_db.h"
#include "events/NavigationEvent.h"
#include "net/service/PhpData.h"
#include "settings/GeneralSettings.h"
#include "user/User.h"

namespace {
SimpleScreen::Config config() {
    SimpleScreen::Config c;
    c.title = QStringLiteral("Kredi Kazan");
    c.left = HeadBand::Left::Back;
    c.credit = true;
    c.backNavId = QStringLiteral("KampanyaClose");
    c.actions = {{QStringLiteral("banner_btn"), QStringLiteral("Ücretsiz Kredi"),
                  QStringLiteral("BannerStart"), QStringLiteral("Kampanya/banner_btn")},
                 {QStringLiteral("rewarded_btn"), QStringLiteral("Reklam İzle"),
                  QStringLiteral("RewardedStart"), QStringLiteral("Kampanya/rewarded_btn")}};
    return c;
}
} // namespace

Kampanya::Kampanya() : SimpleScreen(config()) { setName(QStringLiteral("Kampanya")); }

void Kampanya::readAnswer(const QString& answer) {
    Kampanya_db::list_ar.clear();
    if (answer != QLatin1String("r=e") && !answer.isEmpty()) {
        for (const QString& row : answer.split(QLatin1Char('~')))
            Kampanya_db::list_ar.append(KampanyaRow::fromWire(row));
    }
    Kampanya_db::list_success = true;
}

void Kampanya::getKampanya(bool withLoader) {
    if (withLoader)
        raiseNavigation(this, QStringLiteral("loaderOn"));
    PhpData::post(
        GeneralSettings::DOMAIN,
        {{"do", "campaigns"},
         {"deviceid", User::DEVICE_ID},
         {"platform", GeneralSettings::IOS ? "1" : "2"}},
        this,
        [this, withLoader](const QString& answer) {
            if (withLoader)
                raiseNavigation(this, QStringLiteral("loaderOff"));
            if (answer == QLatin1String("r=x")) {
                if (withLoader)
                    raiseNavigation(this, QStringLiteral("BakimStart"));
                return;
            }
            readAnswer(answer);
            if (isVisible())
                initialize();
        },
        [this, withLoader] {
            if (withLoader)
                raiseNavigation(this, QStringLiteral("loaderOff"));
        });
}

void Kampanya::initialize() {
    QStringList lines;
    for (const KampanyaRow& r : Kampanya_db::list_ar)
        lines << r.dsc;
    setBody(lines.isEmpty() ? QStringLiteral("Şu an aktif bir kampanya yok.")
                            : lines.join(QStringLiteral("\n\n")));
    SimpleScreen::initialize();
}
