/*
 * Runs the wait for a free credit as a chain of steps. initialize() clears the last showing and
 * asks the server, the answer starts a one-second timer, and when the wait is used up the claim
 * button appears. A tap on it raises BannerClick, at once or after a pending refresh of the
 * server's time. The balance, credit stamp and clock live in User's static fields, which
 * readAnswer() has to fill before startCountdown() reads them.
 */
#include "screens/Banner.h"

#include "events/NavigationEvent.h"
#include "net/service/PhpData.h"
#include "objects/Background.h"
#include "platform/Stage.h"
#include "settings/FontSettings.h"
#include "settings/GeneralSettings.h"
#include "user/User.h"
#include "utils/CreateTextField.h"
#include "utils/FormatUtil.h"
#include "utils/TimeUtil.h"

#include <cmath>

namespace {
// Both the name the button is made with and the one onTap() compares against, so the two must stay
// the same.
const QString kButton = QStringLiteral("banner_btn");
constexpr qint64 MIN_WAIT = 10;
constexpr double CREDIT_INTERVAL = 900;
constexpr unsigned TEXT_COLOR = 0x2E1A47;
constexpr unsigned TIME_COLOR = 0xC1292E;
} // namespace

Banner::Banner() {
    setName(QStringLiteral("Banner"));
    timer_ = new platform::Timer(1000, 0, this);
    connect(timer_, &platform::Timer::timer, this, &Banner::onTick);
}

// The stamp is split into date and time because kalanSaniye takes them apart, each beside the
// server's own. A stamp that cannot be split, such as "0", ends here as NaN.
double Banner::sinceLastCredit(const QString& stamp, const QString& today, const QString& clock) {
    QString date;
    QString time;
    if (!TimeUtil::splitDateTime(stamp, date, time))
        return FormatUtil::NaN;
    return TimeUtil::kalanSaniye(date, today, time, clock);
}

// A credit 300 seconds ago leaves 900 - 300 = 600 seconds. At 900 or more the interval is over and
// the wait is MIN_WAIT.
qint64 Banner::waitFor(double since) {
    // NaN (no stamp, or one that is no date and time) fails the test: the short wait.
    return since < CREDIT_INTERVAL ? qint64(CREDIT_INTERVAL - since) : MIN_WAIT;
}

void Banner::build() {
    const double W = stage()->stageWidth();
    const double H = stage()->stageHeight();
    const double s = GeneralSettings::scaleFactor;

    addChild(new Background);
    head_ = HeadBand::build(this, QStringLiteral("Bedava Kredi"), HeadBand::Left::Back, true);

    message_ = new platform::TextField;
    message_->setName(QStringLiteral("message_txt"));
    addChild(message_);
    time_ = new platform::TextField;
    time_->setName(QStringLiteral("time_txt"));
    addChild(time_);

    const double buttonH = 100 * s;
    button_ = ScreenButton::make(
        this, kButton, QStringLiteral("Banner/banner_btn"), QStringLiteral("+1 Kredi Al"),
        QRectF(0, H - GeneralSettings::BOTTOM_HEIGHT - buttonH, W, buttonH), 54 * s);
    button_.caption->setName(QStringLiteral("caption_txt"));
    // Hidden until offerClaim(); onTap() also tests this visibility before it accepts a claim.
    button_.root->setVisible(false);

    addEventListener(platform::PointerEvent::CLICK, [this](platform::Event& e) {
        onTap(static_cast<platform::PointerEvent&>(e).hitName());
    });
}

void Banner::setBalanceText(const QString& text) {
    if (!head_.credit)
        return;
    const double s = GeneralSettings::scaleFactor;
    const double W = stage()->stageWidth();
    CreateTextField::action(head_.credit, text, 28 * s, CreateTextField::Align::Right,
                            FontSettings::robotoRegular, 300 * s, 0, 0, 0, HeadBand::TITLE_COLOR,
                            false);
    // The field is formatted first and moved afterwards, because its x comes from the measured
    // width: the right edge stays 10 scaled units from the screen's side however long the balance
    // is.
    head_.credit->setX(W - 10 * s - head_.credit->boxWidth());
    head_.credit->setY((100 * s - head_.credit->boxHeight()) / 2);
}

void Banner::setMessage(const QString& text) {
    const double s = GeneralSettings::scaleFactor;
    const double W = stage()->stageWidth();
    CreateTextField::action(message_, text, 32 * s, CreateTextField::Align::Center,
                            FontSettings::robotoRegular, W - 80 * s, 0, 40 * s, 0, TEXT_COLOR);
    // A new text can change the field's height, so both setters lay out the pair again.
    layoutTexts();
}

void Banner::setTimeText(const QString& text) {
    const double s = GeneralSettings::scaleFactor;
    const double W = stage()->stageWidth();
    CreateTextField::action(time_, text, 80 * s, CreateTextField::Align::Center,
                            FontSettings::robotoBold, W - 80 * s, 0, 40 * s, 0, TIME_COLOR);
    layoutTexts();
}

// The message and the time under it, as one block in the middle of the space between the
// head and the button.
void Banner::layoutTexts() {
    const double s = GeneralSettings::scaleFactor;
    const double top = head_.height;
    const double bottom = stage()->stageHeight() - GeneralSettings::BOTTOM_HEIGHT - 100 * s;
    // An empty time counts as no height, so the message alone is centred while loading and once
    // the claim is offered.
    const double timeH = time_->text().isEmpty() ? 0 : time_->boxHeight();
    const double block = message_->boxHeight() + timeH;
    // With top 100, bottom 900 and a block of 300, the message starts at 100 + (800 - 300) / 2 =
    // 350. A block taller than the space would start above the head, so the start is held at least
    // 20 scaled units below it.
    message_->setY(std::max(top + 20 * s, top + (bottom - top - block) / 2));
    time_->setY(message_->y() + message_->boxHeight());
}

void Banner::initialize() {
    if (!built())
        return;
    timer_->stop();
    // Raised before askServer() copies it, so callbacks of earlier showings no longer match and
    // cannot start a countdown or end a refresh in this one.
    ++showing_;
    staleClock_ = false;
    refreshing_ = false;
    claimWaiting_ = false;
    setBalanceText(QStringLiteral("-"));
    setTimeText(QString());
    HeadBand::setTitle(head_, QStringLiteral("Bedava Kredi"));
    setMessage(QStringLiteral("\n\nLütfen bekleyiniz\n\nBilgileriniz yükleniyor"));
    button_.root->setVisible(false);
    askServer();
    setVisible(true);
}

// showing_ stays as it is here, so the callbacks also test isVisible() before they start the
// countdown or send a claim.
void Banner::disposeTemporarily() {
    timer_->stop();
    setVisible(false);
}

void Banner::backClick() {
    raiseNavigation(this, QStringLiteral("BannerClose"));
}

// The answer "r=x" means maintenance: the screen navigates away and User is left untouched.
// Callers must stop on false, since no fresh balance or clock was stored.
bool Banner::readAnswer(const QString& answer, quint64 ticket) {
    if (answer == QLatin1String("r=x")) {
        raiseNavigation(this, QStringLiteral("BakimStart"));
        return false;
    }
    User::readBalanceAnswer(answer, ticket);
    return true;
}

void Banner::askServer() {
    const int showing = showing_;
    auto startIfCurrent = [this, showing] {
        if (showing == showing_ && isVisible())
            startCountdown();
    };
    // The ticket is taken before the request goes out and is handed back to User together with the
    // answer.
    const quint64 ticket = User::balanceTicket();
    PhpData::post(
        GeneralSettings::DOMAIN, {{"do", "updateuser"}, {"deviceid", User::DEVICE_ID}}, this,
        [this, startIfCurrent, ticket](const QString& answer) {
            if (readAnswer(answer, ticket))
                startIfCurrent();
        },
        startIfCurrent);
}

void Banner::startCountdown() {
    setBalanceText(User::CREDIT + QStringLiteral(" $"));
    const double since = sinceLastCredit(User::CREDIT_BANNER_FREE, User::TODAY, User::CLOCK);
    wait_ = waitFor(since);
    // True only when the long wait was chosen. NaN fails this comparison as well, so the
    // ten-second wait ends without a refresh.
    staleClock_ = since < CREDIT_INTERVAL;
    setMessage(QStringLiteral("Bedava Kredi kazanmak için\n\nKALAN ZAMAN\n"));
    setTimeText(QStringLiteral("\n") + FormatUtil::convertTime(double(wait_)));
    timer_->start();
}

// The count goes below zero before the claim is offered, so 0 is still shown for a second: a wait
// of 10 shows 9 down to 0 on ten ticks and ends on the eleventh.
void Banner::onTick() {
    --wait_;
    if (wait_ >= 0) {
        setTimeText(QStringLiteral("\n") + FormatUtil::convertTime(double(wait_)));
        return;
    }
    offerClaim();
}

void Banner::offerClaim() {
    // The timer has to stop here; further ticks would run offerClaim() again and send more
    // requests.
    timer_->stop();
    button_.root->setVisible(true);
    setTimeText(QString());
    setMessage(
        QStringLiteral("Tebrikler! 1 Kredi kazandın.\n\nButona tıklayarak kredini alabilirsin."));
    if (staleClock_)
        refreshServerTime();
}

// The claim is checked against the server's time we hold, which is as old as the wait: without
// a fresh one the credit just announced would be refused.
void Banner::refreshServerTime() {
    // While this is set, a tap on the button is only remembered in claimWaiting_. done() clears it
    // and then sends the held claim, provided the screen is still visible.
    refreshing_ = true;
    const int showing = showing_;
    auto done = [this, showing] {
        if (showing != showing_)
            return;
        refreshing_ = false;
        if (claimWaiting_ && isVisible())
            claim();
    };
    const quint64 ticket = User::balanceTicket();
    PhpData::post(
        GeneralSettings::DOMAIN, {{"do", "updateuser"}, {"deviceid", User::DEVICE_ID}}, this,
        [this, done, ticket](const QString& answer) {
            // Maintenance has already raised its own navigation, so done() is skipped and a held
            // claim is not sent on top of it.
            if (!readAnswer(answer, ticket))
                return;
            if (isVisible())
                setBalanceText(User::CREDIT + QStringLiteral(" $"));
            done();
        },
        done);
}

void Banner::claim() {
    // Cleared before navigating, so the held tap is used up once.
    claimWaiting_ = false;
    raiseNavigation(this, QStringLiteral("BannerClick"));
}

void Banner::onTap(const QString& name) {
    if (name == QLatin1String("back_btn")) {
        // The claim needs the visible button and no tap already held, so repeated taps during a
        // refresh lead to one claim.
        backClick();
    } else if (name == kButton && button_.root->isVisible() && !claimWaiting_) {
        if (refreshing_)
            claimWaiting_ = true;
        else
            claim();
    }
}
