#include "screens/KampanyaRead.h"

namespace {
SimpleScreen::Config config() {
    SimpleScreen::Config c;
    c.title = QStringLiteral("Kampanya");
    c.left = HeadBand::Left::Back;
    c.credit = false;
    c.backNavId = QStringLiteral("KampanyaReadClose");
    c.body = QStringLiteral("");
    c.icon = QStringLiteral("");
    c.dim = false;
    c.actions = {

    };
    return c;
}
} // namespace

KampanyaRead::KampanyaRead() : SimpleScreen(config()) { setName(QStringLiteral("KampanyaRead")); }
