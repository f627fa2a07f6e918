#include "screens/BannerLoader.h"

namespace {
SimpleScreen::Config config() {
    SimpleScreen::Config c;
    c.title = QStringLiteral("");
    c.left = HeadBand::Left::None;
    c.credit = false;
    c.backNavId = QStringLiteral("");
    c.body = QStringLiteral("Reklam yükleniyor.\nLütfen bekleyiniz.");
    c.icon = QStringLiteral("");
    c.dim = true;
    c.actions = {

    };
    return c;
}
} // namespace

BannerLoader::BannerLoader() : SimpleScreen(config()) { setName(QStringLiteral("BannerLoader")); }
