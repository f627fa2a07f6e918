#include "screens/Agreement.h"

namespace {
SimpleScreen::Config config() {
    SimpleScreen::Config c;
    c.title = QStringLiteral("");
    c.left = HeadBand::Left::None;
    c.credit = false;
    c.backNavId = QStringLiteral("");
    c.body = QStringLiteral("Kullanıcı Sözleşmesi\n\nSelvira'daki yorumlar eğlence amaçlıdır; sağlık, hukuk ya da para konularında uzman görüşünün yerini tutmaz. Seçtiğin kartlar yalnızca cihazında saklanır.");
    c.icon = QStringLiteral("");
    c.dim = true;
    c.actions = {
         {QStringLiteral("sozlesme_btn"), QStringLiteral("Okudum, Kabul Ediyorum"), QStringLiteral("AgreementClose"), QStringLiteral("Agreement/sozlesme_btn")}
    };
    return c;
}
} // namespace

Agreement::Agreement() : SimpleScreen(config()) { setName(QStringLiteral("Agreement")); }
