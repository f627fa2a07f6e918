#include "screens/Bakim.h"

namespace {
SimpleScreen::Config config() {
    SimpleScreen::Config c;
    c.title = QStringLiteral("Bakım");
    c.left = HeadBand::Left::None;
    c.credit = false;
    c.backNavId = QStringLiteral("");
    c.body = QStringLiteral("Selvira şu anda bakımda. Kısa bir süre sonra tekrar dene.");
    c.icon = QStringLiteral("Bakim/bakimIcon");
    c.dim = false;
    c.actions = {

    };
    return c;
}
} // namespace

Bakim::Bakim() : SimpleScreen(config()) { setName(QStringLiteral("Bakim")); }
