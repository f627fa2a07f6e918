/*
 * Runs the home screen, switching between the list of saved readings and four hints according to
 * whether User::FAL is empty. build creates everything with the hints and splash hidden; loadInit
 * puts the splash up, and initialize takes it down once the balance and content are redrawn.
 * Button taps and list events leave as navigation ids, except a refresh request, which is handled
 * here with a loader and a random delay.
 */
#include "screens/Welcome.h"

#include "analytics/AnalyticsHelper.h"
#include "events/NavigationEvent.h"
#include "platform/Stage.h"
#include "platform/Time.h"
#include "screens/FalList.h"
#include "screens/ScreenButton.h"
#include "settings/GeneralSettings.h"
#include "user/User.h"
#include "utils/FormatUtil.h"

Welcome::Welcome() {
    setName(QStringLiteral("Welcome"));
}

void Welcome::build() {
    const double W = stage()->stageWidth();
    const double H = stage()->stageHeight();
    const double s = GeneralSettings::scaleFactor;

    head_ = HeadBand::build(this, QStringLiteral("Selvira"), HeadBand::Left::Help, true);
    HeadBand::setCredit(head_, User::CREDIT);

    const double buttonH = 100 * s;
    const double buttonsTop = H - GeneralSettings::BOTTOM_HEIGHT - buttonH;
    ScreenButton::make(this, QStringLiteral("bedava_btn"), QStringLiteral("Welcome/bedava_btn"),
                       QStringLiteral("Kredi Kazan"), QRectF(0, buttonsTop, W / 2, buttonH),
                       44 * s);
    ScreenButton::make(this, QStringLiteral("fal_btn"), QStringLiteral("Welcome/fal_btn"),
                       QStringLiteral("Fal Baktır"), QRectF(W / 2, buttonsTop, W / 2, buttonH),
                       44 * s);

    // Hints take no taps, and they are scaled here so that the widths and heights read below are
    // the final ones.
    auto hint = [&](const char* symbol) {
        auto* c = new platform::Clip(QString::fromLatin1(symbol));
        c->setMouseEnabled(false);
        c->setScaleXY(s);
        addChild(c);
        return c;
    };
    auto* kredi = hint("Welcome/krediTips");
    kredi->setPos(W - 10 * s - kredi->width(), head_.height + 6 * s);
    auto* bedava = hint("Welcome/bedavaKrediTips");
    // W / 4 is the middle of the left button: on a 640 wide stage a 200 wide hint goes to x 60.
    // The hint over the right button uses 3/4 in the same way.
    bedava->setPos(W / 4 - bedava->width() / 2, buttonsTop - bedava->height() - 8 * s);
    auto* fal = hint("Welcome/falTips");
    fal->setPos(W * 3 / 4 - fal->width() / 2, buttonsTop - fal->height() - 8 * s);
    // Centred in the room the other hints leave free.
    auto* listHint = hint("Welcome/falListTips");
    const double roomTop = kredi->y() + kredi->height();
    const double roomBottom = bedava->y();
    // With room from 200 to 900 and a hint 300 high, 400 is left over and half of it puts the hint
    // at y 400.
    listHint->setPos((W - listHint->width()) / 2,
                     roomTop + (roomBottom - roomTop - listHint->height()) / 2);
    hints_ = {kredi, listHint, bedava, fal};
    showHints(false);

    // The list gets exactly the height between the head and the buttons.
    falList_ = new FalList(W, buttonsTop - head_.height);
    falList_->setY(head_.height);
    addChild(falList_);
    falList_->addEventListener(
        FalListEvent::DATA,
        [this](platform::Event& e) { onListData(static_cast<FalListEvent&>(e).text); }, this);

    // Last, so in front of the head and the buttons: while it is up, taps land on it and go
    // nowhere.
    splash_ = new platform::Clip(QStringLiteral("Welcome/load_mc"));
    addChild(splash_);
    const QSizeF cover = FormatUtil::deviceOptions(640, 1136, W, H);
    splash_->setWidth(cover.width());
    splash_->setHeight(cover.height());
    // A picture larger than the stage gets negative offsets and is cropped evenly: 700 wide on 640
    // starts at -30.
    splash_->setPos((W - cover.width()) / 2, (H - cover.height()) / 2);
    splash_->setVisible(false);

    addEventListener(platform::PointerEvent::CLICK, [this](platform::Event& e) {
        onTap(static_cast<platform::PointerEvent&>(e).hitName());
    });
}

void Welcome::loadInit() {
    // Before build there is no splash yet, and only the layer itself is shown.
    if (splash_)
        splash_->setVisible(true);
    setVisible(true);
}

void Welcome::initialize() {
    if (built()) {
        HeadBand::setCredit(head_, User::CREDIT);
        if (!User::FAL.isEmpty()) {
            // Called before the list is drawn, as in refreshList.
            User::falUpdateControl();
            falList_->initialize();
            showHints(false);
        } else {
            // The list and the hints share the same area, so one is put away whenever the other is
            // shown.
            falList_->disposeTemporarily();
            showHints(true);
        }
        splash_->setVisible(false);
    }
    setVisible(true);
    AnalyticsHelper::trackScreenView(QStringLiteral("Welcome"));
}

void Welcome::showHints(bool on) {
    for (auto* h : hints_)
        h->setVisible(on);
}

void Welcome::onTap(const QString& name) {
    if (name == QLatin1String("fal_btn"))
        raiseNavigation(this, QStringLiteral("FalciStart"));
    else if (name == QLatin1String("bedava_btn"))
        raiseNavigation(this, QStringLiteral("CreditStart"));
    else if (name == QLatin1String("help_btn"))
        raiseNavigation(this, QStringLiteral("HelpStart"));
}

// Any text other than REFRESH counts as a chosen reading.
void Welcome::onListData(const QString& text) {
    if (text == QLatin1String(FalListEvent::REFRESH))
        refreshList();
    else
        raiseNavigation(this, QStringLiteral("FalReadStart"));
}

// The old list is put away while the loader is up and comes back after 1 to 3 seconds.
void Welcome::refreshList() {
    User::falUpdateControl();
    falList_->disposeTemporarily();
    raiseNavigation(
        this, QStringLiteral("loaderOn"),
        {{QStringLiteral("msg"), QStringLiteral("Liste güncelleniyor.\nLütfen bekleyiniz.")},
         {QStringLiteral("load"), QStringLiteral("1")}});
    // The delay does not wait for the server: the rebuild shows whatever marks have come.
    platform::Timer::singleShot(FormatUtil::randomNumber(1000, 3000), this, [this] {
        // The loader goes off first, then the list is rebuilt under it.
        raiseNavigation(this, QStringLiteral("loaderOff"));
        falList_->initialize();
    });
}
