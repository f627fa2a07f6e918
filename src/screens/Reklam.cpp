#include "screens/Reklam.h"

#include "data/Advertisement_db.h"
#include "events/NavigationEvent.h"
#include "platform/Device.h"
#include "platform/Stage.h"
#include "screens/ScreenButton.h"
#include "settings/ColorSettings.h"
#include "settings/GeneralSettings.h"
#include "utils/ImageLoader.h"

Reklam::Reklam() { setName(QStringLiteral("Reklam")); }

void Reklam::build() {
    const double W = stage()->stageWidth();
    const double H = stage()->stageHeight();
    const double s = GeneralSettings::scaleFactor;
    auto* dim = new platform::Sprite;
    dim->fillRect(QRectF(0, 0, W, H), ColorSettings::rgb(0x000000, 0.9));
    addChild(dim);
    holder_ = new platform::Sprite;
    holder_->setName(QStringLiteral("ads_mc"));
    addChild(holder_);
    ScreenButton::make(this, QStringLiteral("reklamClose_btn"), QStringLiteral("Reklam/close_btn"),
                       QStringLiteral("Kapat"), QRectF(0, H - 110 * s, W, 108 * s), 54 * s);
    addEventListener(platform::PointerEvent::CLICK, [this](platform::Event& e) {
        const QString n = static_cast<platform::PointerEvent&>(e).hitName();
        if (n == QLatin1String("reklamClose_btn"))
            raiseNavigation(this, QStringLiteral("ReklamClose"));
        else if (picture_ && e.target() == picture_.data())
            platform::Links::open(Advertisement_db::MY_ADS_URL);
    });
    // Poll until the picture has a size, then fit it to the screen width and show it.
    stage()->events()->addEventListener(
        platform::Stage::ENTER_FRAME,
        [this, W, H, s](platform::Event&) {
            if (!isVisible() || !picture_ || picture_->alpha() > 0 || picture_->width() <= 0)
                return;
            const double ratio = picture_->height() / picture_->width();
            picture_->setWidth(W);
            picture_->setHeight(W * ratio);
            picture_->setPos(0, std::max(0.0, (H - 110 * s - W * ratio) / 2));
            picture_->setAlpha(1);
        },
        this);
}

void Reklam::initialize() {
    if (picture_)
        delete picture_.data();
    picture_ = ImageLoader::clipImageLoader(nullptr, holder_, Advertisement_db::MY_ADS_IMG);
    if (picture_) {
        picture_->setName(QStringLiteral("ads_img"));
        picture_->setAlpha(0);
    }
    setVisible(true);
}

void Reklam::disposeTemporarily() { setVisible(false); }
