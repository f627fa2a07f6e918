#include "screens/Banner.h"

namespace {
SimpleScreen::Config config() {
    SimpleScreen::Config c;
    c.title = QStringLiteral("Ücretsiz Kredi");
    c.left = HeadBand::Left::Back;
    c.credit = false;
    c.backNavId = QStringLiteral("BannerClose");
    c.body = QStringLiteral("");
    c.icon = QStringLiteral("");
    c.dim = false;
    c.actions = {
         {QStringLiteral("banner_btn"), QStringLiteral("Krediyi Al"), QStringLiteral("BannerClick"), QStringLiteral("Banner/banner_btn")}
    };
    return c;
}
} // namespace

Banner::Banner() : SimpleScreen(config()) { setName(QStringLiteral("Banner")); }
