#include "screens/Profile.h"

#include "analytics/AnalyticsHelper.h"
#include "data/Profile_db.h"
#include "events/NavigationEvent.h"
#include "platform/Art.h"
#include "platform/Stage.h"
#include "screens/ScreenButton.h"
#include "settings/ColorSettings.h"
#include "settings/FontSettings.h"
#include "settings/GeneralSettings.h"
#include "utils/AppSharedObject.h"
#include "utils/CreateTextField.h"
#include "utils/FormatUtil.h"

#include <cmath>

namespace {
constexpr unsigned kTextColor = 0x3A2A48;
constexpr unsigned kOptionColor = 0xC1292E;

// A choice that indexes its list: a whole number from 0 to the last option.
bool inList(double choice, qsizetype size) {
    return choice >= 0 && choice < double(size) && std::floor(choice) == choice;
}
} // namespace

Profile::Profile() {
    setName(QStringLiteral("Profile"));
}

const std::array<Profile::Row, 4>& Profile::rows() {
    static const std::array<Row, 4> r = {{
        {"yas", "Yaşınız : ", &Profile_db::age, &Profile_db::age_select},
        {"iliski", "İlişki Durumunuz : ", &Profile_db::relationship,
         &Profile_db::relationship_select},
        {"egitim", "Eğitim Bilgileriniz : ", &Profile_db::education, &Profile_db::education_select},
        {"is", "İş Durumunuz : ", &Profile_db::business, &Profile_db::business_select},
    }};
    return r;
}

QString Profile::optionText(const Row& row) {
    const double c = *row.choice;
    return inList(c, row.options->size()) ? row.options->at(qsizetype(c)) : QString();
}

void Profile::build() {
    drawGame();
}

void Profile::drawGame() {
    const double W = stage()->stageWidth();
    const double H = stage()->stageHeight();
    const double s = GeneralSettings::scaleFactor;

    // Invisible, but it keeps every tap off the screens below the form.
    auto* backing = new platform::Sprite;
    backing->setName(QStringLiteral("profileBacking"));
    backing->fillRect(QRectF(0, 0, W, H), QColor(0, 0, 0, 0));
    addChild(backing);

    head_ =
        HeadBand::build(this, QStringLiteral("Kişisel Bilgileriniz"), HeadBand::Left::None, false);

    auto* intro = new platform::TextField;
    intro->setName(QStringLiteral("my_txt"));
    addChild(intro);
    CreateTextField::action(
        intro,
        QStringLiteral("Daha isabetli yorumlar için bilgilerinize ihtiyacımız var.\n Sadece bir "
                       "kere giriş yapmanız yeterli olacaktır. Daha sonra Yardım menüsünden "
                       "bilgilerini dilediğin gibi değiştirebilirsin."),
        28 * s, CreateTextField::Align::Center, FontSettings::robotoRegular, W - 70 * s, 0, 35 * s,
        head_.height + 36 * s, kTextColor);

    const double buttonH = 100 * s;
    const double buttonTop = H - GeneralSettings::BOTTOM_HEIGHT - buttonH;
    auto save = ScreenButton::make(
        this, QStringLiteral("profilSave_btn"), QStringLiteral("Profile/profilSave_btn"),
        QStringLiteral("Kaydet"), QRectF(0, buttonTop, W, buttonH), 56 * s);
    save.caption->setName(QStringLiteral("btn_txt"));

    // The rows share the room between the intro and the button; each keeps a gap below it.
    const double blockTop = intro->y() + intro->boxHeight() + 36 * s;
    const double blockBottom = buttonTop - 26 * s;
    const double gap = 12 * s;
    const double rowH = std::max(70 * s, (blockBottom - blockTop) / 4);
    bandHeight_ = rowH - gap;
    const double half = W / 2;

    std::array<platform::Sprite*, 4> areas{};
    for (int i = 0; i < 4; ++i) {
        const Row& row = rows()[i];
        const QString key = QLatin1String(row.key);
        const double y = blockTop + i * rowH;

        auto* band = new platform::Sprite;
        band->setName(key + QStringLiteral("_bg"));
        band->fillRect(QRectF(0, 0, half, bandHeight_), ColorSettings::rgb(0xFFFFFF, 0.5));
        band->fillRect(QRectF(half, 0, W - half, bandHeight_), ColorSettings::rgb(0xFFFFFF, 0.8));
        band->setY(y);
        addChild(band);

        auto* title = new platform::TextField;
        title->setName(key + QStringLiteral("_title"));
        band->addChild(title);
        CreateTextField::action(title, QString::fromUtf8(row.title), 26 * s,
                                CreateTextField::Align::Left, FontSettings::robotoBold,
                                half - 36 * s, 0, 24 * s, 0, kTextColor);
        title->setY((bandHeight_ - title->boxHeight()) / 2);

        auto* icon = new platform::Clip(QStringLiteral("Profile/") + key + QStringLiteral("_icon"));
        icon->setMouseEnabled(false);
        band->addChild(icon);
        icon->setScaleXY(s);
        icon->setPos(W - 20 * s - icon->width(), (bandHeight_ - icon->height()) / 2);

        // Centred in the part of the right half that the icon leaves free.
        optionLeft_[i] = half + 10 * s;
        optionWidth_[i] = icon->x() - 10 * s - optionLeft_[i];
        auto* option = new platform::TextField;
        option->setName(key + QStringLiteral("_txt"));
        band->addChild(option);
        optionFields_[i] = option;

        auto* area = new platform::Sprite;
        area->setName(key + QStringLiteral("_btn"));
        area->fillRect(QRectF(0, 0, W - half, bandHeight_), QColor(0, 0, 0, 0));
        area->setPos(half, y);
        areas[i] = area;
    }
    // Over everything else, so that a tap on a row's icon counts for the row.
    for (auto* area : areas)
        addChild(area);

    updateText();

    addEventListener(platform::PointerEvent::CLICK, [this](platform::Event& e) {
        const QString name = static_cast<platform::PointerEvent&>(e).hitName();
        if (name == QLatin1String("profilSave_btn")) {
            bilgileriKaydet();
            return;
        }
        for (const Row& row : rows()) {
            if (name == QLatin1String(row.key) + QStringLiteral("_btn")) {
                nextOption(row);
                return;
            }
        }
    });
}

void Profile::updateText() {
    const double s = GeneralSettings::scaleFactor;
    for (int i = 0; i < 4; ++i) {
        auto* f = optionFields_[i];
        if (!f)
            return;
        CreateTextField::action(f, optionText(rows()[i]), 26 * s, CreateTextField::Align::Center,
                                FontSettings::robotoBold, optionWidth_[i], 0, optionLeft_[i], 0,
                                kOptionColor);
        f->setY((bandHeight_ - f->boxHeight()) / 2);
    }
}

void Profile::nextOption(const Row& row) {
    // A stored choice outside the list (an edited or damaged store) would never reach the
    // list's length, so it restarts at the first option like a wrap does.
    const double next = *row.choice + 1;
    *row.choice = inList(next, row.options->size()) ? next : 0;
    updateText();
}

void Profile::bilgileriKaydet() {
    QStringList parts;
    for (const Row& row : rows())
        parts << FormatUtil::numberText(*row.choice);
    Profile_db::userProfile = parts.join(QLatin1Char(';'));
    Profile_db::sendProfile = Profile_db::profileCode();
    AppSharedObject::save(
        QJsonObject{{AppSharedObject::user_profile, Profile_db::userProfile},
                    {AppSharedObject::user_sendProfile, Profile_db::sendProfile}});
    raiseNavigation(this, QStringLiteral("ProfileClose"));
}

void Profile::initialize() {
    updateText();
    setVisible(true);
    AnalyticsHelper::trackScreenView(QStringLiteral("Profile"));
}
