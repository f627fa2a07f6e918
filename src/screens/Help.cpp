#include "screens/Help.h"

namespace {
SimpleScreen::Config config() {
    SimpleScreen::Config c;
    c.title = QStringLiteral("Yardım");
    c.left = HeadBand::Left::Back;
    c.credit = true;
    c.backNavId = QStringLiteral("HelpClose");
    c.body = QStringLiteral("Selvira ile günlük falına, açılımlara ve falcılarımızın yorumlarına ulaşabilirsin. Bilgilerini güncellemek ya da bize yazmak için aşağıdaki düğmeleri kullan.");
    c.icon = QStringLiteral("");
    c.dim = false;
    c.actions = {
         {QStringLiteral("bilgi_btn"), QStringLiteral("Bilgilerim"), QStringLiteral("ProfileStart"), QStringLiteral("Help/bilgi_btn")},
         {QStringLiteral("bize_btn"), QStringLiteral("Bize Ulaşın"), QStringLiteral("BizeUlasinStart"), QStringLiteral("Help/bize_btn")}
    };
    return c;
}
} // namespace

Help::Help() : SimpleScreen(config()) { setName(QStringLiteral("Help")); }
