/*
 * Covers the screen with a waiting text and limits how long it can stay: showing it starts a
 * one-shot timer, hiding it stops the timer, and `stalled` is emitted if the time runs out first.
 */
#include "screens/BannerLoader.h"

#include "objects/Background.h"
#include "platform/Stage.h"
#include "settings/FontSettings.h"
#include "settings/GeneralSettings.h"
#include "utils/CreateTextField.h"

BannerLoader::BannerLoader() {
    setName(QStringLiteral("BannerLoader"));
    watchdog_ = new platform::Timer(WATCHDOG_MS, 1, this);
    connect(watchdog_, &platform::Timer::timerComplete, this, [this] {
        // Emitting does not hide the layer; the receiver of the signal has to do that.
        if (isVisible())
            emit stalled();
    });
}

void BannerLoader::initialize() {
    platform::Layer::initialize();
    // Reset before start, so a repeated showing gets the full 30 seconds instead of what was left
    // of the last run.
    watchdog_->reset();
    watchdog_->start();
}

void BannerLoader::disposeTemporarily() {
    watchdog_->stop();
    platform::Layer::disposeTemporarily();
}

void BannerLoader::build() {
    const double W = stage()->stageWidth();
    const double H = stage()->stageHeight();
    const double s = GeneralSettings::scaleFactor;

    addChild(new Background);
    text_ = new platform::TextField;
    text_->setName(QStringLiteral("reklam_txt"));
    addChild(text_);
    CreateTextField::action(text_, QStringLiteral("Lütfen bekleyiniz"), 32 * s,
                            CreateTextField::Align::Center, FontSettings::robotoRegular, W, 0, 0, 0,
                            0x2E1A47);
    text_->setY((H - text_->boxHeight()) / 2);
}
