/*
 * Builds a bottom panel with a tick for the terms and a send button, and lets the send through
 * only while the tick is on. The tick's state lives in the checkbox, and showTick() copies it to
 * the button's opacity after each change. Sending sets User::AGREEMENT, which initialize() reads
 * to decide how the panel starts next time. The layer spans the screen but draws only its lower
 * part, so its owner can slide it by panelHeight().
 */
#include "screens/CardConfirmation.h"

#include "analytics/AnalyticsHelper.h"
#include "events/NavigationEvent.h"
#include "objects/Checkbox.h"
#include "platform/Art.h"
#include "platform/Stage.h"
#include "settings/ColorSettings.h"
#include "settings/FontSettings.h"
#include "settings/GeneralSettings.h"
#include "user/User.h"
#include "utils/CreateTextField.h"

CardConfirmation::CardConfirmation() {
    setName(QStringLiteral("CardConfirmation"));
}

void CardConfirmation::build() {
    const double s = GeneralSettings::scaleFactor;
    const double W = stage()->stageWidth();
    const double H = stage()->stageHeight();
    const double buttonH = 100 * s;
    const double buttonY = H - GeneralSettings::BOTTOM_HEIGHT - buttonH;

    // Added first so that it lies behind the controls, but filled further down, when the tick's
    // position has settled where the panel's top is.
    auto* backing = new platform::Sprite;
    backing->setName(QStringLiteral("confirmBacking"));
    addChild(backing);

    check_ = new Checkbox;
    const double tickSize = 44 * s;
    const double tickX = 30 * s;
    const double tickY = buttonY - 28 * s - tickSize;

    // A pad larger than the tick on every side, so a tap near the tick counts.
    auto* pad = new platform::Clip(QStringLiteral("CardSelect/checkbg_mc"));
    addChild(pad);
    pad->setScaleXY(s);
    pad->setPos(tickX + (tickSize - pad->width()) / 2, tickY + (tickSize - pad->height()) / 2);

    addChild(check_);
    // The scale comes from the picture's own width, so the tick is 44 scaled units wide whatever
    // size the picture has.
    check_->setScaleXY(tickSize / check_->picture()->naturalSize().width());
    check_->setPos(tickX, tickY);

    auto* label = new platform::TextField;
    label->setName(QStringLiteral("agreement_txt"));
    addChild(label);
    const double labelX = pad->x() + pad->width() + 6 * s;
    CreateTextField::action(label, QStringLiteral("Kullanıcı Sözleşmesini okudum."), 26 * s,
                            CreateTextField::Align::Left, FontSettings::robotoBold,
                            W - labelX - 20 * s, 0, labelX, 0, 0x2E1A47, false);
    label->setY(tickY + (tickSize - label->boxHeight()) / 2);

    // A transparent area over the label takes its taps. It is 8 scaled units taller than the tick
    // at top and bottom, which makes the line of text easier to hit.
    auto* agreement = new platform::Sprite;
    agreement->setName(QStringLiteral("agreement_btn"));
    agreement->fillRect(QRectF(label->x(), tickY - 8 * s, label->boxWidth(), tickSize + 16 * s),
                        QColor(0, 0, 0, 0));
    addChild(agreement);

    const double top = tickY - 28 * s;
    // Adds up from the bottom: at scale 1 it is the bottom margin plus 100 for the button, 28, 44
    // for the tick and 28, so the margin plus 200.
    panelHeight_ = H - top;
    backing->fillRect(QRectF(0, top, W, panelHeight_), ColorSettings::rgb(0xFFFFFF));
    backing->fillRect(QRectF(0, top, W, 1), ColorSettings::rgb(0xB5B5B5));

    send_ = ScreenButton::make(this, QStringLiteral("cardConfirm_onay_btn"),
                               QStringLiteral("CardSelect/cardConfirm_onay_btn"),
                               QStringLiteral("Gönder"), QRectF(0, buttonY, W, buttonH), 56 * s);
    // The caption takes no pointer input, so a tap on the words counts as one on the button.
    send_.caption->setMouseEnabled(false);
    send_.root->setAlpha(DIMMED);

    addEventListener(platform::PointerEvent::CLICK, [this](platform::Event& e) {
        onTap(static_cast<platform::PointerEvent&>(e).hitName());
    });
}

// Only the look changes: a dimmed button still receives taps, and onTap() is what refuses them.
void CardConfirmation::showTick() {
    send_.root->setAlpha(check_->check ? 1.0 : DIMMED);
}

void CardConfirmation::onTap(const QString& name) {
    // The tick and the pad behind it have separate names, and a tap on either one toggles.
    if (name == QLatin1String("check_mc") || name == QLatin1String("checkbg_mc")) {
        check_->update();
        showTick();
    } else if (name == QLatin1String("agreement_btn")) {
        // Opening the terms also turns the tick on, and a second tap on the label leaves it on.
        check_->update(true);
        showTick();
        raiseNavigation(this, QStringLiteral("AgreementStart"));
    } else if (name == QLatin1String("cardConfirm_onay_btn")) {
        if (!check_->check)
            return;
        // Set on sending, not on ticking, so a tick that was never sent is gone at the next
        // showing.
        User::AGREEMENT = true;
        raiseNavigation(this, QStringLiteral("CardSelectSuccess"));
    }
}

void CardConfirmation::initialize() {
    if (User::AGREEMENT) {
        check_->update(true);
    } else if (check_->check) {
        // update() without an argument toggles, so it is called only when the tick is on;
        // otherwise it would switch an empty box on.
        check_->update();
    }
    showTick();
    setVisible(true);
    AnalyticsHelper::trackScreenView(QStringLiteral("CardConfirmation"));
}
