/*
 * Lays out a full-stage overlay in build, then only re-words, shows and hides it. initialize works
 * on the children that build creates, so before building it returns without effect. The frame
 * listener is added at the first show and stays; disposeTemporarily just hides the layer, which
 * idles the listener.
 */
#include "objects/Loader.h"

#include "platform/Stage.h"
#include "settings/FontSettings.h"
#include "settings/GeneralSettings.h"
#include "utils/CreateTextField.h"

Loader::Loader() {
    setName(QStringLiteral("Loader"));
}

void Loader::build() {
    auto* st = stage();
    const double W = st->stageWidth();
    const double H = st->stageHeight();
    const double s = GeneralSettings::scaleFactor;

    bg_ = new platform::Clip(QStringLiteral("Loader/bg_mc"));
    addChild(bg_);
    bg_->setWidth(W);
    bg_->setHeight(H);

    // The spinner turns about its centre, so it sits centred in a holder that rotates.
    spinnerHolder_ = new platform::Sprite;
    spinnerHolder_->setName(QStringLiteral("spinner"));
    addChild(spinnerHolder_);
    spinner_ = new platform::Clip(QStringLiteral("Loader/load_mc"));
    spinnerHolder_->addChild(spinner_);
    const QSizeF n = spinner_->naturalSize();
    // The clip draws from its top left: at 80 by 80 it is placed at (-40, -40), which puts its
    // middle on the holder's origin.
    spinner_->setPos(-n.width() / 2, -n.height() / 2);
    spinnerHolder_->setScaleXY(s);
    spinnerHolder_->setPos(W / 2, H / 2);

    message_ = new platform::TextField;
    addChild(message_);
    CreateTextField::action(message_, QString(), 26 * s, CreateTextField::Align::Center,
                            FontSettings::robotoRegular, W, 0, 0,
                            H / 2 + n.height() * s / 2 + 30 * s, 0xFFFFFF);
}

void Loader::initialize(std::optional<QString> message, std::optional<QString> spinner) {
    if (!built())
        return;
    message_->setText(message ? *message : QStringLiteral("Lütfen bekleyiniz."));
    const bool spin = !spinner || *spinner == QLatin1String("1");
    spinnerHolder_->setVisible(spin);
    // The id kept here stops a second registration; with two listeners the spinner would turn 12
    // degrees a frame instead of 6.
    if (!frameListener_) {
        frameListener_ = stage()->events()->addEventListener(
            platform::Stage::ENTER_FRAME,
            [this](platform::Event&) {
                if (isVisible() && spinnerHolder_->isVisible())
                    spinnerHolder_->setRotationDeg(
                        std::fmod(spinnerHolder_->rotationDeg() + 6, 360));
            },
            this);
    }
    setVisible(true);
}

void Loader::disposeTemporarily() {
    setVisible(false);
}
