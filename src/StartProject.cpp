// Start-up and registration: from launch to the first screen.
#include "StartProject.h"

#include "analytics/AnalyticsHelper.h"
#include "data/Advertisement_db.h"
#include "data/Profile_db.h"
#include "net/service/PhpData.h"
#include "objects/Background.h"
#include "objects/Loader.h"
#include "platform/Device.h"
#include "screens/Agreement.h"
#include "screens/Bakim.h"
#include "screens/Banner.h"
#include "screens/BannerClick.h"
#include "screens/BannerLoader.h"
#include "screens/CardSelect.h"
#include "screens/CardSendSuccess.h"
#include "screens/DailyBonus.h"
#include "screens/FalOku.h"
#include "screens/FalciSec.h"
#include "screens/Help.h"
#include "screens/Kampanya.h"
#include "screens/KampanyaRead.h"
#include "screens/Profile.h"
#include "screens/Reklam.h"
#include "screens/Share.h"
#include "screens/Versiyon.h"
#include "screens/Welcome.h"
#include "screens/native/Alert.h"
#include "screens/native/AlertDialog.h"
#include "settings/GeneralSettings.h"
#include "tarot/Acilim.h"
#include "tarot/Card.h"
#include "tarot/Falci.h"
#include "user/User.h"
#include "utils/AppSharedObject.h"
#include "utils/FormatUtil.h"
#include "utils/TimeUtil.h"

// Only sets the name; the layers and services are created in onAddedToStage().
StartProject::StartProject() {
    setName(QStringLiteral("StartProject"));
}

StartProject::~StartProject() {
    // Cleared only while it still points to this controller's dialog, so a dialog set by another
    // controller survives.
    if (Alert::dialog == screenAlertDialog)
        Alert::dialog = nullptr;
    // The stored function captures `this` and would otherwise call into a destroyed object.
    User::askBalance = nullptr;
}

void StartProject::onAddedToStage() {
    // Runs once: the controller is added to the stage once per run.
    if (started_)
        return;
    started_ = true;

    // The shipped texts go into the tables before any screen reads them.
    Card::load();
    Falci::load();
    Acilim::load();

    GeneralSettings::APP_VERSION = getAppVersion();
    GeneralSettings::BOTTOM_HEIGHT = 0;
    // Only created here, with an interval of two minutes. startApplication() starts it, so it does
    // not run while the user is held at an update or retry prompt.
    updateTimer = new platform::Timer(120000, 0, this);
    connect(updateTimer, &platform::Timer::timer, this, &StartProject::updateTimerHandler);
    User::askBalance = [this] { updateTimeService(); };
    AnalyticsHelper::trackStart();

    auto& life = platform::Lifecycle::instance();
    connect(&life, &platform::Lifecycle::deactivated, this, &StartProject::onExit);
    connect(&life, &platform::Lifecycle::activated, this, &StartProject::onActivate);

    navListener_ = addEventListener(NavigationEvent::CHANGE_SCREEN, [this](platform::Event& e) {
        // The cast is unchecked: whoever raises CHANGE_SCREEN must pass a NavigationEvent.
        onChangeScreen(static_cast<NavigationEvent&>(e));
    });

    initPush();
    checkPlayServices();

    // Each layer is built as it is added, then hidden at once; the backdrop stays and the home
    // screen shows its splash.
    auto add = [this](auto* layer) {
        addChild(layer);
        layer->disposeTemporarily();
        return layer;
    };
    // Later layers are drawn over earlier ones, so this order is also the stacking order: the
    // backdrop lies at the bottom and the alert dialog, added last, on top of everything.
    screenBackground = add(new Background);
    screenBackground->initialize();
    screenWelcome = add(new Welcome);
    screenWelcome->loadInit();
    screenFalci = add(new FalciSec);
    screenHelp = add(new Help);
    screenCard = add(new CardSelect);
    screenCardSend = add(new CardSendSuccess);
    screenFalOku = add(new FalOku);
    screenAgreement = add(new Agreement);
    screenProfile = add(new Profile);
    screenBonus = add(new DailyBonus);
    screenKampanya = add(new Kampanya);
    screenKampanyaRead = add(new KampanyaRead);
    screenBanner = add(new Banner);
    screenBannerClick = add(new BannerClick);
    screenShare = add(new Share);
    screenBannerLoader = add(new BannerLoader);
    connect(screenBannerLoader, &BannerLoader::stalled, this, &StartProject::interstitial_stalled);
    screenLoader = add(new Loader);
    screenVersiyon = add(new Versiyon);
    screenReklam = add(new Reklam);
    screenBakim = add(new Bakim);
    screenAlertDialog = add(new AlertDialog);

    // The stored data must be loaded before the registration, because handling the answer compares
    // the stored gift date with the server's day and looks at the stored profile. The layers must
    // exist by then too, since the handlers open them.
    loadSharedObject();
    deviceIdStart();

    // onRegisterAnswer() starts this timer, so the answer has to arrive after this line and not
    // from within deviceIdStart().
    ztimer = new platform::Timer(1000, 0, this);
    connect(ztimer, &platform::Timer::timer, this, &StartProject::ztimerFunc);
}

void StartProject::loadSharedObject() {
    // A key counts as present when it holds a list or a non-empty text; a value of another type
    // counts as absent.
    const auto profile = AppSharedObject::loadText(AppSharedObject::user_profile);
    if (profile && !profile->isEmpty()) {
        Profile_db::userProfile = *profile;
        const QStringList p = profile->split(QLatin1Char(';'));
        // Missing parts read as 0: "2;1" gives age 2, relationship 1 and 0 for the other two.
        auto part = [&](int i) { return i < p.size() ? FormatUtil::number(p[i]) : 0.0; };
        Profile_db::age_select = part(0);
        Profile_db::relationship_select = part(1);
        Profile_db::education_select = part(2);
        Profile_db::business_select = part(3);
        Profile_db::sendProfile =
            AppSharedObject::loadText(AppSharedObject::user_sendProfile).value_or(QString());
        // Choices saved without their code (a store written part way): the code follows from
        // them, and without it the comment service would be sent no profile.
        if (Profile_db::sendProfile.isEmpty()) {
            // Depends on the four choices above being filled in already. The code is saved at
            // once, so the next start finds it.
            Profile_db::sendProfile = Profile_db::profileCode();
            AppSharedObject::save(AppSharedObject::user_sendProfile, Profile_db::sendProfile);
        }
    } else {
        Profile_db::userProfile = QStringLiteral("0;0;0;0");
        // This "0" marks a user without a profile; welcomeStart() opens the profile form when it
        // sees it.
        Profile_db::sendProfile = QStringLiteral("0");
    }

    if (const auto fal = AppSharedObject::loadList(AppSharedObject::user_fal)) {
        User::FAL = *fal;
        User::falUpdateControl();
    } else {
        User::FAL = QJsonArray();
    }

    const auto bonus = AppSharedObject::loadText(AppSharedObject::user_dailyBonus);
    if (bonus && !bonus->isEmpty()) {
        // "3;2027-01-01" gives the count "3" and the date "2027-01-01". Without a semicolon the
        // date stays empty.
        User::DAILY_BONUS_COUNT = bonus->section(QLatin1Char(';'), 0, 0);
        User::DAILY_BONUS_DATE = bonus->section(QLatin1Char(';'), 1);
    } else {
        // "-1" stands for no record, and dailyBonusCount() treats it as the first day.
        User::DAILY_BONUS_COUNT = QStringLiteral("-1");
        User::DAILY_BONUS_DATE.clear();
    }

    const auto reklam = AppSharedObject::loadText(AppSharedObject::user_reklam);
    Advertisement_db::MY_ADS_DATE = reklam && !reklam->isEmpty() ? *reklam : QStringLiteral("0");

    const auto banner = AppSharedObject::loadText(AppSharedObject::user_dailyBanner);
    Advertisement_db::bannerClickCount =
        banner && !banner->isEmpty() ? FormatUtil::number(*banner) : 0;
    // Unreadable text can come back as NaN, which would survive any later addition and fail every
    // ordered comparison, so counting restarts at 0.
    if (std::isnan(Advertisement_db::bannerClickCount))
        Advertisement_db::bannerClickCount = 0;
}

void StartProject::deviceIdStart() {
    // Devices without the service all share the id "100". Either way the id must be set before
    // serverRegister(), which sends it.
    if (platform::DeviceIdService::isSupported())
        User::DEVICE_ID = platform::DeviceIdService::vendorId();
    else
        User::DEVICE_ID = QStringLiteral("100");
    serverRegister();
}

// May run several times: a failed request or an unusable answer leads to showRegisterRetry(),
// whose button calls this again. Any platform other than Android is sent as "ios".
void StartProject::serverRegister() {
    PhpData::post(
        GeneralSettings::DOMAIN,
        {{"do", "register"},
         {"deviceid", User::DEVICE_ID},
         {"version", "3"},
         {"platform", GeneralSettings::ANDROID ? "android" : "ios"}},
        this, [this](const QString& answer) { onRegisterAnswer(answer); },
        [this] { showRegisterRetry(); });
}

// There is no automatic retry and no limit; each new attempt comes from a tap on the button.
void StartProject::showRegisterRetry() {
    Alert::show(QStringLiteral("Bağlantı Sağlanamadı"),
                QStringLiteral("Uygulamayı kapatıp tekrar giriş yapmayı deneyin veya aktif bir "
                               "internet bağlantısına sahip olduğunuzdan emin olup tekrar "
                               "deneyiniz."),
                QStringLiteral("Yeniden Dene"), [this] { serverRegister(); });
}

void StartProject::onRegisterAnswer(const QString& answer) {
    // This answer carries no fields. It goes to bakimStart() and returns, so no gift is computed
    // and neither timer is started here.
    if (answer == QLatin1String("r=x")) {
        registerAnswered_ = true;
        bakimStart();
        return;
    }
    bool noOfferDate = false;
    if (!readRegisterAnswer(answer, &noOfferDate)) {
        // Without the server's time nothing that follows can be computed; treat it like a
        // failed request so that the user can try again.
        showRegisterRetry();
        return;
    }
    registerAnswered_ = true;

    admobSetup();
    // Needs the server's day from the answer just read, and must come before startApplication(),
    // where welcomeStart() looks at DAILY_BONUS_SHOW.
    dailyBonusCount();

    if (versiyonCheck()) {
        // A balance of "0" passes. A negative one such as "-1", or one that reads as NaN, does
        // not, and the application is not started.
        if (FormatUtil::number(User::CREDIT) > -1)
            startApplication();
    } else {
        versiyonUpdate();
    }
    // Started whether or not the version was accepted.
    ztimer->start();
    if (noOfferDate)
        teklifNo();
}

// Splits the answer at '~' and assigns the fields by position. Both checks come before the first
// assignment, so a false result leaves the holders as they were and does not touch noOfferDate,
// which may also be null. Fields beyond the thirtieth are ignored.
bool StartProject::readRegisterAnswer(const QString& answer, bool* noOfferDate) {
    const QStringList f = answer.split(QLatin1Char('~'));
    auto field = [&](int i) { return i < f.size() ? f[i] : QString(); };
    // Only the exact text "1" counts as set; an empty field or any other text is false.
    auto flag = [&](int i) { return field(i) == QLatin1String("1"); };

    // A cut-off answer would half-fill the holders and read the offer date as empty.
    if (f.size() < 30 || !TimeUtil::isServerDateTime(field(6)))
        return false;

    // The positions are the contract with the server: adding or dropping a field there shifts all
    // that follow. Fields 10, 13, 16, 18 and 25 are not read.
    User::CREDIT_BANNER_FREE = field(0);
    User::CREDIT_SHARE_FREE = field(1);
    User::CREDIT_RATE_FREE = field(2);
    User::GUNLUK_TAROT_HAKKI = field(3);
    User::CREDIT = field(4);
    Falci::setCommentRead(field(5));
    // Must precede the use of User::TODAY and User::CLOCK further down.
    User::setServerDateTime(field(6));
    GeneralSettings::APP_TESTING = flag(7);
    GeneralSettings::APPLE_VERSION = field(8);
    GeneralSettings::ANDROID_VERSION = field(9);
    Advertisement_db::ANDROID_BANNER = field(11);
    Advertisement_db::ANDROID_INTERSITIAL = field(12);
    Advertisement_db::IOS_BANNER = field(14);
    Advertisement_db::IOS_INTERSITIAL = field(15);
    Advertisement_db::CLICK_BANNER = flag(17);
    GeneralSettings::RATING_STATUS = flag(19);
    Advertisement_db::ACCOUNT_ID = field(20);
    User::TIME = TimeUtil::moment(User::TODAY, User::CLOCK);
    Advertisement_db::BANNER_COUNT = FormatUtil::number(field(21));
    Advertisement_db::BANNER_PRICE = FormatUtil::number(field(22));
    Advertisement_db::BANNER_TIME = FormatUtil::number(field(23));
    Advertisement_db::BANNER_MSG = field(24);
    const bool emptyOfferDate = field(26).isEmpty();
    if (noOfferDate)
        *noOfferDate = emptyOfferDate;
    // The substitute is the current time, so afterwards the stored value no longer shows that the
    // field was empty. That is why the caller learns it through noOfferDate.
    Advertisement_db::MY_BANNER_DATE = emptyOfferDate ? QString::number(User::timeMs()) : field(26);
    Advertisement_db::INBOX_SHOW_BANNER = FormatUtil::number(field(27));
    Advertisement_db::ANDROID_REWARDED = field(28);
    Advertisement_db::IOS_REWARDED = field(29);

    return true;
}

void StartProject::saveDailyBonus(bool firstDay) {
    // The gift is no longer pending, so the mark set in welcomeStart() is removed.
    bonusUnclaimed_ = false;
    // The same "count;date" form that loadSharedObject() splits, for example "3;2027-01-01".
    const QString record = User::DAILY_BONUS_COUNT + QLatin1Char(';') + User::DAILY_BONUS_DATE;
    // A first day may only mean the store could not be read; a streak it holds is kept then.
    if (firstDay)
        AppSharedObject::saveDefault(AppSharedObject::user_dailyBonus, record);
    else
        AppSharedObject::save(AppSharedObject::user_dailyBonus, record);
}

// Works out today's place in the streak and whether the gift screen is due. Only the first-day
// path writes to the store; the others change the values in memory.
void StartProject::dailyBonusCount() {
    // The days from the stored date to today: 0 is the same day, 1 the next day, more means a
    // missed day, and less than 0 a date ahead of today.
    const double d = TimeUtil::dateControl(User::DAILY_BONUS_DATE, User::TODAY);
    // A record that cannot be read would stop the count for good; it starts over as on the first
    // day. A readable date after today is kept: a server clock briefly behind must not cost the
    // user the streak.
    const bool damaged = !FormatUtil::digitsValue(User::DAILY_BONUS_COUNT) || std::isnan(d);
    if (User::DAILY_BONUS_COUNT == QLatin1String("-1") || damaged) {
        User::DAILY_BONUS_COUNT = QStringLiteral("0");
        User::DAILY_BONUS_DATE = User::TODAY;
        User::DAILY_BONUS_SHOW = true;
        // Nothing to claim on the first day, so it is stored at once.
        saveDailyBonus(true);
        return;
    }
    // Already counted today, or dated ahead: count and date stay as they are and no gift screen is
    // shown.
    if (d <= 0) {
        User::DAILY_BONUS_SHOW = false;
        return;
    }
    if (d == 1) {
        // The streak runs from 1 to 5 and then begins again: "2" becomes 3, while "5" becomes 6
        // and so 1.
        double next = FormatUtil::number(User::DAILY_BONUS_COUNT) + 1;
        // Written as a negation so that NaN, for which every comparison is false, also leads to 1.
        if (!(next <= 5))
            next = 1;
        User::DAILY_BONUS_COUNT = FormatUtil::numberText(next);
    } else {
        // After a missed day the streak restarts at 1, not at the 0 of a first day, which has
        // nothing to claim.
        User::DAILY_BONUS_COUNT = QStringLiteral("1");
    }
    // Stored when claimed (saveDailyBonus): a gift that never reached the user stays due.
    User::DAILY_BONUS_DATE = User::TODAY;
    // If the app closes before the claim, the store still holds the old record, and another start
    // on the same day arrives at the same count.
    User::DAILY_BONUS_SHOW = true;
}

// Compares the versions as whole numbers with the dots removed: "3.0.1" becomes 301 and passes a
// floor of "3.0.0", which is 300. An equal version passes too. NaN on either side makes the result
// false, and the caller then goes to versiyonUpdate().
bool StartProject::versiyonCheck() {
    const double app =
        FormatUtil::number(FormatUtil::replaceString(GeneralSettings::APP_VERSION, ".", ""));
    // Platforms other than iOS, a desktop included, are measured against the Android floor.
    const QString floorText =
        GeneralSettings::IOS ? GeneralSettings::APPLE_VERSION : GeneralSettings::ANDROID_VERSION;
    const double floor = FormatUtil::number(FormatUtil::replaceString(floorText, ".", ""));
    return app >= floor;
}

void StartProject::startApplication() {
    adsServiceControl();
    screenKampanya->getKampanya(false);
    welcomeStart();
    screenLoader->disposeTemporarily();
    // The periodic update begins only now, when the version and the balance have let the user in.
    updateTimer->start();
}

// Opens one of three screens, in this order: the day's gift, the profile form if no profile was
// sent yet, otherwise home.
void StartProject::welcomeStart() {
    screenLoader->disposeTemporarily();
    if (User::DAILY_BONUS_SHOW) {
        // Cleared on use, so another call moves on to the profile form or the home screen instead
        // of showing the gift again.
        User::DAILY_BONUS_SHOW = false;
        // Stays false for a count that is worth nothing, as there is then no gift to lose.
        // saveDailyBonus() clears it.
        bonusUnclaimed_ = DailyBonus::amountFor(User::DAILY_BONUS_COUNT) > 0;
        screenBonus->initialize();
        // The home layer has been showing its splash since start-up, so it is hidden when another
        // screen takes its place.
        screenWelcome->disposeTemporarily();
    } else if (Profile_db::sendProfile == QLatin1String("0")) {
        screenProfile->initialize();
        screenWelcome->disposeTemporarily();
    } else {
        screenWelcome->initialize();
    }
}
