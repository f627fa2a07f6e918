#include "screens/Share.h"

namespace {
SimpleScreen::Config config() {
    SimpleScreen::Config c;
    c.title = QStringLiteral("Paylaş");
    c.body = QStringLiteral("Paylaşım hazırlanıyor.\nLütfen bekleyiniz.");
    return c;
}
} // namespace

Share::Share() : SimpleScreen(config()) { setName(QStringLiteral("Share")); }

void Share::disposeTemporarily(bool) { setVisible(false); }
