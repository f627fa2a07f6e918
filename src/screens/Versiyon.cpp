#include "screens/Versiyon.h"

namespace {
SimpleScreen::Config config() {
    SimpleScreen::Config c;
    c.title = QStringLiteral("Güncelleme");
    c.left = HeadBand::Left::None;
    c.credit = false;
    c.backNavId = QStringLiteral("");
    c.body = QStringLiteral("Selvira'nın yeni bir sürümü var. Devam edebilmek için uygulamayı güncellemelisin.");
    c.icon = QStringLiteral("Versiyon/updateIcon");
    c.dim = false;
    c.actions = {
         {QStringLiteral("guncelle_btn"), QStringLiteral("Güncelle"), QStringLiteral("VersiyonUptade"), QStringLiteral("Versiyon/guncelle_btn")}
    };
    return c;
}
} // namespace

Versiyon::Versiyon() : SimpleScreen(config()) { setName(QStringLiteral("Versiyon")); }
