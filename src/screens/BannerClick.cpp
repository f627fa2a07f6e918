/*
 * Shows a fixed notice about free credits below a head band with the balance. build() creates the
 * texts and the tap handler once, and initialize() refreshes the head band and makes the layer
 * visible. The only tap acted on is back, which raises BannerClickClose and leaves the closing to
 * whoever handles that event.
 */
#include "screens/BannerClick.h"

#include "events/NavigationEvent.h"
#include "objects/Background.h"
#include "platform/Stage.h"
#include "settings/FontSettings.h"
#include "settings/GeneralSettings.h"
#include "user/User.h"
#include "utils/CreateTextField.h"

namespace {
constexpr unsigned TEXT_COLOR = 0x2E1A47;
} // namespace

BannerClick::BannerClick() {
    setName(QStringLiteral("BannerClick"));
}

void BannerClick::build() {
    const double W = stage()->stageWidth();
    const double H = stage()->stageHeight();
    const double s = GeneralSettings::scaleFactor;

    addChild(new Background);
    head_ = HeadBand::build(this, QStringLiteral("Kredi Kazan"), HeadBand::Left::Back, true);

    notice_ = new platform::TextField;
    notice_->setName(QStringLiteral("notice_txt"));
    addChild(notice_);
    // The text is set with y = 0 and moved afterwards, because its height is known only once it is
    // formatted.
    CreateTextField::action(notice_, QStringLiteral("* Ücretsiz krediler saatte bir verilir."),
                            30 * s, CreateTextField::Align::Center, FontSettings::robotoRegular,
                            W - 80 * s, 0, 40 * s, 0, TEXT_COLOR);
    // Centres the notice in the space under the head: with H = 1000, a head of 100 and a text of
    // 100 it starts at 100 + 800 / 2 = 500.
    notice_->setY(head_.height + (H - head_.height - notice_->boxHeight()) / 2);

    loading_ = new platform::TextField;
    loading_->setName(QStringLiteral("loading_txt"));
    addChild(loading_);
    CreateTextField::action(loading_, QStringLiteral("*** Yükleniyor. Lütfen bekleyiniz.."), 24 * s,
                            CreateTextField::Align::Center, FontSettings::robotoRegular, W - 80 * s,
                            0, 40 * s, 0, 0x5A5166);
    // Anchored by its bottom edge, so a text that wraps to more lines grows upwards and keeps its
    // distance from the bottom margin.
    loading_->setY(H - GeneralSettings::BOTTOM_HEIGHT - 60 * s - loading_->boxHeight());

    addEventListener(platform::PointerEvent::CLICK, [this](platform::Event& e) {
        if (static_cast<platform::PointerEvent&>(e).hitName() == QLatin1String("back_btn"))
            backClick();
    });
}

void BannerClick::initialize() {
    // The head band's fields exist only after build(), so an earlier call returns without showing
    // anything.
    if (!built())
        return;
    // Read again at each showing, since the balance may have changed since build().
    HeadBand::setCredit(head_, User::CREDIT);
    HeadBand::setTitle(head_, QStringLiteral("Kredi Kazan"));
    setVisible(true);
}

void BannerClick::backClick() {
    raiseNavigation(this, QStringLiteral("BannerClickClose"));
}
