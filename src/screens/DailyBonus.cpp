/*
 * Shows the daily gift and pays it out on a tap. The caption and the payout both come from
 * amountFor on the stored day count, so the button promises a gift just when a tap would grant
 * one. After a grant the button stays off while a one-second timer runs, and then the success
 * event is raised; disposeTemporarily turns the button on again for the next showing.
 */
#include "screens/DailyBonus.h"

#include "analytics/AnalyticsHelper.h"
#include "events/NavigationEvent.h"
#include "platform/Stage.h"
#include "platform/Time.h"
#include "screens/DailyBonusList.h"
#include "settings/FontSettings.h"
#include "settings/GeneralSettings.h"
#include "user/User.h"
#include "utils/CreateTextField.h"

namespace {
const QString kButton = QStringLiteral("bonus_btn");
constexpr double CAPTION_SIZE = 54;
} // namespace

DailyBonus::DailyBonus() {
    setName(QStringLiteral("DailyBonus"));
}

int DailyBonus::amountFor(const QString& count) {
    static const int amounts[] = {2, 5, 10, 15, 25};
    bool ok = false;
    const int n = count.toInt(&ok);
    // The text must match its own number exactly: "3" gives amounts[2], which is 10, while "03",
    // "+3", "6" and an empty text give 0.
    return ok && n >= 1 && n <= 5 && count == QString::number(n) ? amounts[n - 1] : 0;
}

void DailyBonus::build() {
    const double W = stage()->stageWidth();
    const double H = stage()->stageHeight();
    const double s = GeneralSettings::scaleFactor;

    // Draws nothing, so the backdrop shows; it keeps taps on this screen from reaching the
    // layers below.
    auto* catcher = new platform::Sprite;
    catcher->setName(QStringLiteral("dailyBonusArea"));
    catcher->fillRect(QRectF(0, 0, W, H), QColor(0, 0, 0, 0));
    addChild(catcher);

    head_ = HeadBand::build(this, QStringLiteral("Günlük Hediye"), HeadBand::Left::None, true);

    auto* intro = new platform::TextField;
    intro->setName(QStringLiteral("info_txt"));
    addChild(intro);
    CreateTextField::action(intro,
                            QStringLiteral("Hergün uygulamamıza giriş yaparak bedava krediler "
                                           "kazanın"),
                            26 * s, CreateTextField::Align::Center, FontSettings::robotoBold,
                            W - 80 * s, 0, 40 * s, head_.height + 24 * s, 0x2E1A47);

    const double listTop = intro->y() + intro->boxHeight() + 24 * s;
    const double buttonH = 100 * s;
    const double bottom = H - GeneralSettings::BOTTOM_HEIGHT;
    // The rows never pass under the button.
    const double windowH = bottom - 120 * s - listTop;
    // The full height runs to the bottom of the screen, while the window ends 20 * s above the
    // button: 120 * s off the bottom, less the button's own 100 * s.
    list_ = new DailyBonusList(W, H - listTop, windowH);
    list_->setY(listTop);
    addChild(list_);

    button_ = ScreenButton::make(this, kButton, QStringLiteral("DailyBonus/bonus_btn"),
                                 QStringLiteral("Ödülünü Al"),
                                 QRectF(0, bottom - buttonH, W, buttonH), CAPTION_SIZE * s);

    addEventListener(platform::PointerEvent::CLICK, [this](platform::Event& e) {
        onTap(static_cast<platform::PointerEvent&>(e).hitName());
    });
}

void DailyBonus::setCaption(const QString& text) {
    const double s = GeneralSettings::scaleFactor;
    const double w = button_.face->width();
    const double h = button_.face->height();
    CreateTextField::action(button_.caption, text, CAPTION_SIZE * s, CreateTextField::Align::Center,
                            FontSettings::signPainter, w, 0, 0, 0, 0xFFFFFF, false);
    // Placed after the text is set, because the box size read here has to be that of the new
    // caption.
    button_.caption->setPos((w - button_.caption->boxWidth()) / 2,
                            (h - button_.caption->boxHeight()) / 2);
}

void DailyBonus::initialize() {
    if (!built())
        return;
    HeadBand::setCredit(head_, User::CREDIT);
    // A count with no gift (the first day, or one start-up never writes) only closes.
    setCaption(amountFor(User::DAILY_BONUS_COUNT) > 0 ? QStringLiteral("Ödülünü Al")
                                                      : QStringLiteral("Pencereyi Kapat"));
    list_->initialize();
    setVisible(true);
    AnalyticsHelper::trackScreenView(QStringLiteral("Credit"));
}

void DailyBonus::disposeTemporarily() {
    // Undoes the switch-off in onTap. The face is null until build() has run.
    if (button_.face)
        button_.face->setMouseEnabled(true);
    setVisible(false);
}

void DailyBonus::onTap(const QString& name) {
    if (name != kButton)
        return;
    // Switched off before anything is granted, so that further taps during the wait do not claim
    // the gift again.
    button_.face->setMouseEnabled(false);
    const int amount = amountFor(User::DAILY_BONUS_COUNT);
    if (amount == 0) {
        raiseNavigation(this, QStringLiteral("DailyBonusClose"));
        return;
    }
    User::grantCredit(amount);
    HeadBand::setCredit(head_, User::CREDIT);
    claimPending_ = true;
    // The pending mark is cleared before the event is raised, so whoever handles the event already
    // sees the claim as finished.
    platform::Timer::singleShot(1000, this, [this] {
        claimPending_ = false;
        raiseNavigation(this, QStringLiteral("DailyBonusSuccess"));
    });
    list_->updateCheck();
}
