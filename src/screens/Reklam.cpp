/*
 * Covers the stage with a dimmed advert picture and turns taps into a close or a link. The fixed
 * parts are laid out once in build; each initialize makes a new transparent holder, starts the
 * image load into it and polls on every frame until the holder has a width. Then the picture is
 * sized, centred and revealed, and the tap areas are put back over it. Taps and a failed load both
 * end in ReklamClose; the hiding itself happens only in disposeTemporarily.
 */
#include "screens/Reklam.h"

#include "data/Advertisement_db.h"
#include "events/NavigationEvent.h"
#include "platform/Device.h"
#include "platform/Stage.h"
#include "settings/ColorSettings.h"
#include "settings/FontSettings.h"
#include "settings/GeneralSettings.h"
#include "utils/CreateTextField.h"
#include "utils/FormatUtil.h"
#include "utils/ImageLoader.h"

Reklam::Reklam() {
    setName(QStringLiteral("Reklam"));
}

// A picture still loading reports its aborted request when the children go, after this part
// of the screen is gone.
Reklam::~Reklam() {
    if (picture_)
        picture_->disconnect();
}

void Reklam::build() {
    const double W = stage()->stageWidth();
    const double H = stage()->stageHeight();
    const double s = GeneralSettings::scaleFactor;

    auto* dim = new platform::Sprite;
    dim->setName(QStringLiteral("dim_mc"));
    dim->fillRect(QRectF(0, 0, W, H), ColorSettings::rgb(0x000000, 0.8));
    addChild(dim);

    my_txt_ = new platform::TextField;
    my_txt_->setName(QStringLiteral("my_txt"));
    CreateTextField::action(my_txt_, QStringLiteral("KAPAT"), 26 * s, CreateTextField::Align::Left,
                            FontSettings::robotoRegular, W, 0, 0, 0, 0xFFFFFF, false);
    const double padX = 24 * s;
    const double padY = 18 * s;
    const double boxW = my_txt_->boxWidth() + 2 * padX;
    const double boxH = my_txt_->boxHeight() + 2 * padY;
    kapat_btn_ = new platform::Sprite;
    kapat_btn_->setName(QStringLiteral("kapat_btn"));
    kapat_btn_->fillRect(QRectF(0, 0, boxW, boxH), ColorSettings::rgb(0x000000));
    kapat_btn_->setPos(W - boxW, 0);
    addChild(kapat_btn_);
    // The caption is a sibling of its box, so it is placed in the layer's coordinates: with W 640,
    // s 1 and an 80 wide caption the box is 128 wide at x 512 and the text starts at 536.
    my_txt_->setPos(kapat_btn_->x() + padX, padY);
    addChild(my_txt_);

    reklam_btn_ = new platform::Sprite;
    reklam_btn_->setName(QStringLiteral("reklam_btn"));
    reklam_btn_->fillRect(QRectF(0, 0, W, H), QColor(0, 0, 0, 0));
    // Starting at boxH keeps the strip beside the close box out of the link area.
    reklam_btn_->setPos(0, boxH);
    addChild(reklam_btn_);

    addEventListener(platform::PointerEvent::CLICK, [this](platform::Event& e) {
        const QString n = static_cast<platform::PointerEvent&>(e).hitName();
        if (n == QLatin1String("kapat_btn"))
            backClick();
        else if (n == QLatin1String("reklam_btn"))
            reklamClick();
    });
}

void Reklam::initialize() {
    if (!built())
        return;
    // A repeated showing without a hide in between must not leave the earlier holder behind.
    dropHolder();
    img_mc_ = new platform::Sprite;
    img_mc_->setName(QStringLiteral("img_mc"));
    img_mc_->setAlpha(0);
    img_mc_->setMouseEnabled(false);
    img_mc_->setMouseChildren(false);
    addChild(img_mc_);
    picture_ = ImageLoader::clipImageLoader(nullptr, img_mc_, Advertisement_db::MY_ADS_IMG, 0, 0,
                                            [this] { imageError(); });
    if (picture_) {
        picture_->setName(QStringLiteral("ads_img"));
        picture_->setMouseEnabled(false);
    }
    stopPolling();
    pollListener_ = stage()->events()->addEventListener(
        platform::Stage::ENTER_FRAME, [this](platform::Event&) { imageSizeChange(); }, this);
    setVisible(true);
}

// The frame listener is left on here; its next call finds no holder and removes itself.
void Reklam::disposeTemporarily() {
    dropHolder();
    setVisible(false);
}

void Reklam::dropHolder() {
    if (picture_)
        picture_->disconnect(); // an aborted load reports nothing any more
    picture_.clear();
    if (!img_mc_)
        return;
    platform::Sprite* old = img_mc_;
    // Cleared before the removal, so code that runs during it already sees no holder.
    img_mc_ = nullptr;
    removeChild(old);
    // Later: the drop may come from inside the picture's own report.
    old->deleteLater();
}

void Reklam::stopPolling() {
    if (!pollListener_)
        return;
    if (auto* st = stage())
        st->events()->removeEventListener(pollListener_);
    pollListener_ = 0;
}

void Reklam::imageSizeChange() {
    if (!img_mc_) {
        stopPolling();
        return;
    }
    // An empty holder has no width, so the first positive one means the picture has arrived. The
    // poll ends first, so the layout runs once for each showing.
    if (img_mc_->width() > 0) {
        stopPolling();
        userImageDown();
    }
}

void Reklam::userImageDown() {
    const double W = stage()->stageWidth();
    const double H = stage()->stageHeight();
    FormatUtil::aspectRatio(img_mc_, W);
    // The height is read after the resize; 1400 on a stage 1136 high gives y = -132, cutting both
    // ends equally.
    img_mc_->setPos(0, H / 2 - img_mc_->height() / 2);
    img_mc_->setAlpha(1);
    FormatUtil::profileDepth(this, reklam_btn_);
    // A picture taller than the screen would otherwise hide the close box.
    FormatUtil::profileDepth(this, kapat_btn_);
    FormatUtil::profileDepth(this, my_txt_);
}

void Reklam::imageError() {
    stopPolling();
    backClick();
}

void Reklam::backClick() {
    raiseNavigation(this, QStringLiteral("ReklamClose"));
}

void Reklam::reklamClick() {
    const QString url = Advertisement_db::MY_ADS_URL;
    // An empty or one-character address opens nothing, but the tap still closes the advert.
    if (url.size() > 1)
        platform::Links::openServerLink(url);
    backClick();
}
