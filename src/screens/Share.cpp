/*
 * Shows a waiting text that the user cannot dismiss here, and closes either at once or through a
 * one-shot timer. Only the timed close goes on to raise CreditStart; both paths and a new showing
 * reset the timer first.
 */
#include "screens/Share.h"

#include "events/NavigationEvent.h"
#include "platform/Stage.h"
#include "settings/FontSettings.h"
#include "settings/GeneralSettings.h"
#include "user/User.h"
#include "utils/CreateTextField.h"

Share::Share() {
    setName(QStringLiteral("Share"));
    closeTimer_ = new platform::Timer(1500, 1, this);
    connect(closeTimer_, &platform::Timer::timerComplete, this, [this] {
        setVisible(false);
        raiseNavigation(this, QStringLiteral("CreditStart"));
    });
}

void Share::build() {
    const double W = stage()->stageWidth();
    const double H = stage()->stageHeight();
    const double s = GeneralSettings::scaleFactor;

    head_ = HeadBand::build(this, QStringLiteral("Paylaş"), HeadBand::Left::None, true);
    text_ = new platform::TextField;
    text_->setName(QStringLiteral("share_txt"));
    addChild(text_);
    CreateTextField::action(
        text_,
        QStringLiteral("Uygulamayı Paylaş. \n\nLütfen bekleyiniz. \n\nUygulamayı paylaşarak "
                       "bedava krediler kazanın. \n\n Ücretsiz krediler günde bir kere verilir."),
        30 * s, CreateTextField::Align::Center, FontSettings::robotoRegular, W - 80 * s, 0, 40 * s,
        0, 0x2E1A47);
    // Centred only now because the box height depends on how the text wraps.
    text_->setY((H - text_->boxHeight()) / 2);
}

void Share::initialize() {
    if (!built())
        return;
    // A close still pending from an earlier share would otherwise hide the reopened screen and
    // raise CreditStart.
    closeTimer_->reset();
    HeadBand::setCredit(head_, User::CREDIT);
    setVisible(true);
}

void Share::disposeTemporarily(bool atOnce) {
    if (atOnce) {
        closeTimer_->reset();
        setVisible(false);
        return;
    }
    // A repeated call starts the full 1500 ms again.
    closeTimer_->reset();
    closeTimer_->start();
}
