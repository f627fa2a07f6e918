#include "screens/BannerClick.h"

namespace {
SimpleScreen::Config config() {
    SimpleScreen::Config c;
    c.title = QStringLiteral("Ücretsiz Kredi");
    c.left = HeadBand::Left::Back;
    c.credit = false;
    c.backNavId = QStringLiteral("BannerClickClose");
    c.body = QStringLiteral("");
    c.icon = QStringLiteral("");
    c.dim = false;
    c.actions = {

    };
    return c;
}
} // namespace

BannerClick::BannerClick() : SimpleScreen(config()) { setName(QStringLiteral("BannerClick")); }
