#include "screens/Profile.h"

#include "data/Profile_db.h"
#include "events/NavigationEvent.h"
#include "platform/Stage.h"
#include "settings/ColorSettings.h"
#include "settings/FontSettings.h"
#include "settings/GeneralSettings.h"
#include "utils/AppSharedObject.h"
#include "utils/CreateTextField.h"
#include "utils/FormatUtil.h"

namespace {
const char* kRows[4] = {"yas", "iliski", "egitim", "is"};
const char* kTitles[4] = {"Yaşınız : ", "İlişki Durumunuz : ", "Eğitim Bilgileriniz : ",
                          "İş Durumunuz : "};

SimpleScreen::Config config() {
    SimpleScreen::Config c;
    c.title = QStringLiteral("Kişisel Bilgileriniz");
    c.body = QStringLiteral(
        "Daha isabetli yorumlar için bilgilerinize ihtiyacımız var.\n Sadece bir kere giriş "
        "yapmanız yeterli olacaktır. Daha sonra Yardım menüsünden bilgilerini dilediğin gibi "
        "değiştirebilirsin.");
    c.actions = {{QStringLiteral("profilSave_btn"), QStringLiteral("Kaydet"), QString(),
                  QStringLiteral("Profile/profilSave_btn")}};
    return c;
}

const QStringList& list(int row) {
    switch (row) {
    case 0:
        return Profile_db::age;
    case 1:
        return Profile_db::relationship;
    case 2:
        return Profile_db::education;
    default:
        return Profile_db::business;
    }
}

double& choice(int row) {
    switch (row) {
    case 0:
        return Profile_db::age_select;
    case 1:
        return Profile_db::relationship_select;
    case 2:
        return Profile_db::education_select;
    default:
        return Profile_db::business_select;
    }
}
} // namespace

Profile::Profile() : SimpleScreen(config()) { setName(QStringLiteral("Profile")); }

QString Profile::choicesText() {
    QStringList parts;
    for (int r = 0; r < 4; ++r)
        parts << FormatUtil::numberText(choice(r));
    return parts.join(QLatin1Char(';'));
}

void Profile::build() {
    SimpleScreen::build();
    const double W = stage()->stageWidth();
    const double s = GeneralSettings::scaleFactor;
    const double top = body_->y() + body_->boxHeight() + 30 * s;
    const double rowH = std::max(60 * s, (contentBottom_ - top - 20 * s) / 4);
    for (int r = 0; r < 4; ++r) {
        const double y = top + r * rowH;
        auto* band = new platform::Sprite;
        band->fillRect(QRectF(0, 0, W / 2, rowH - 8 * s), ColorSettings::rgb(0xFFFFFF, 0.5));
        band->fillRect(QRectF(W / 2, 0, W / 2, rowH - 8 * s), ColorSettings::rgb(0xFFFFFF, 0.8));
        band->setMouseEnabled(false);
        band->setY(y);
        addChild(band);
        auto* title = new platform::TextField;
        band->addChild(title);
        CreateTextField::action(title, QString::fromUtf8(kTitles[r]), 26 * s,
                                CreateTextField::Align::Left, FontSettings::robotoBold,
                                W / 2 - 30 * s, 0, 20 * s, 0, 0x333333);
        title->setY((rowH - 8 * s - title->boxHeight()) / 2);
        options_[r] = new platform::TextField;
        band->addChild(options_[r]);
        auto* area = new platform::Sprite;
        area->setName(QStringLiteral("%1_btn").arg(QLatin1String(kRows[r])));
        area->fillRect(QRectF(W / 2, 0, W / 2, rowH - 8 * s), QColor(0, 0, 0, 0));
        area->setY(y);
        addChild(area);
    }
    refresh();
}

void Profile::refresh() {
    if (!options_[0])
        return;
    const double W = stage()->stageWidth();
    const double s = GeneralSettings::scaleFactor;
    for (int r = 0; r < 4; ++r) {
        const QStringList& opts = list(r);
        const int i = int(choice(r));
        const QString text = i >= 0 && i < opts.size() ? opts[i] : QString();
        auto* f = options_[r];
        CreateTextField::action(f, text, 26 * s, CreateTextField::Align::Center,
                                FontSettings::robotoBold, W / 2, 0, W / 2, 0, 0xC1292E);
        const double bandH = f->parentObject()->boundingRect().height();
        f->setY((bandH - f->boxHeight()) / 2);
    }
}

void Profile::initialize() {
    refresh();
    SimpleScreen::initialize();
}

void Profile::onTap(const QString& name) {
    for (int r = 0; r < 4; ++r) {
        if (name == QStringLiteral("%1_btn").arg(QLatin1String(kRows[r]))) {
            double& c = choice(r);
            c = (int(c) + 1) % list(r).size();
            refresh();
            return;
        }
    }
    if (name == QLatin1String("profilSave_btn")) {
        Profile_db::userProfile = choicesText();
        Profile_db::sendProfile = Profile_db::profileCode();
        AppSharedObject::save(AppSharedObject::user_profile, Profile_db::userProfile);
        AppSharedObject::save(AppSharedObject::user_sendProfile, Profile_db::sendProfile);
        raiseNavigation(this, QStringLiteral("ProfileClose"));
    }
}
