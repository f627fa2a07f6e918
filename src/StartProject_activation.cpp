// Activation and deactivation, the two timers, push registration and the own advert's request.
#include "StartProject.h"

#include "data/Advertisement_db.h"
#include "net/service/PhpData.h"
#include "platform/Device.h"
#include "screens/BannerLoader.h"
#include "screens/DailyBonus.h"
#include "screens/Kampanya.h"
#include "screens/Versiyon.h"
#include "screens/Welcome.h"
#include "screens/native/Alert.h"
#include "settings/GeneralSettings.h"
#include "user/User.h"
#include "utils/FormatUtil.h"

// Measures how long the app was away and brings it up to date on return. Leaving stamps the
// run-time counter; activation compares it and, after a long absence, hides the screens and shows
// home or an unclaimed gift. Activation and the update timer share one balance request, and
// updateServiceControl keeps a second from starting while one is under way. Push set-up checks the
// permission, asks for it if it is undecided, and registers the device only once it is granted.
void StartProject::onExit() {
    appExitStartTime = platform::Clock::instance().runtimeMs();
}

// The amount is copied and zeroed first, so the next activation takes the normal path instead of
// congratulating again.
void StartProject::kampanyaCreditMessage() {
    const double n = GeneralSettings::KAMPANYA_CREDIT;
    GeneralSettings::KAMPANYA_CREDIT = 0;
    appExit();
    screenKampanya->getKampanya(false);
    screenWelcome->initialize();
    Alert::show(QStringLiteral("Tebrikler"),
                QStringLiteral("Kampanyaya katılarak ") + FormatUtil::numberText(n) +
                    QStringLiteral(" Kredi kazandınız."),
                QStringLiteral("Kapat"));
}

// Waiting campaign credits take precedence: that branch already brings up home, so the absence is
// not looked at. Both paths end with a balance request.
void StartProject::onActivate() {
    if (GeneralSettings::KAMPANYA_CREDIT > 0) {
        kampanyaCreditMessage();
        updateTimeService();
        return;
    }
    appExitCurrentTime = platform::Clock::instance().runtimeMs();
    // Whole seconds, with the fraction dropped: 90,999 ms gives 90, which is not over the limit,
    // while 91,000 ms gives 91 and is.
    const qint64 away = (appExitCurrentTime - appExitStartTime) / 1000;
    if (away > 90 && !screenVersiyon->isVisible() && registerAnswered_) {
        appExit();
        User::falUpdateControl();
        if (bonusUnclaimed_ && !screenBonus->claimPending()) {
            // appExit took the gift away unclaimed; it comes back rather than being lost.
            User::DAILY_BONUS_SHOW = true;
            welcomeStart();
        } else {
            screenWelcome->initialize();
        }
    }
    updateTimeService();
}

void StartProject::updateTimerHandler() {
    updateTimeService();
}

void StartProject::updateTimeService() {
    if (updateServiceControl)
        return;
    updateServiceControl = true;
    // Taken before the request goes out and handed over with its answer, which ties that answer to
    // the moment of asking.
    const quint64 ticket = User::balanceTicket();
    PhpData::post(
        GeneralSettings::DOMAIN, {{"do", "updateuser"}, {"deviceid", User::DEVICE_ID}}, this,
        [this, ticket](const QString& answer) {
            if (answer == QLatin1String("r=x")) {
                // Stays set: no more balance requests in this run.
                bakimStart();
                return;
            }
            // Both this and the failure handler release the flag; without that, one lost request
            // would block every later one.
            updateServiceControl = false;
            const QString old = User::CREDIT;
            User::readBalanceAnswer(answer, ticket);
            // Only home itself is redrawn: behind the splash, drawing it would reveal home
            // before registration or past a start that stopped there.
            if (User::CREDIT != old && screenWelcome->isVisible() && !screenWelcome->splashShown())
                screenWelcome->initialize();
        },
        [this] { updateServiceControl = false; });
}

// Moves the held time on by one second a call, so it keeps pace only if its timer fires once a
// second.
void StartProject::ztimerFunc() {
    if (User::TIME.isValid())
        User::TIME = User::TIME.addSecs(1);
}

// The test for a missing service has to come first, because checkAuthorisation uses the pointer
// directly. An exception is logged and ends here, so start-up goes on without push.
void StartProject::initPush() {
    platform::PushService* push = platform::Services::push();
    if (!push || !push->isSupported())
        return;
    try {
        push->setup(GeneralSettings::PUSH_APP_ID, true);
        checkAuthorisation();
    } catch (const std::exception& e) {
        qDebug("push set-up failed: %s", e.what());
    }
}

void StartProject::checkAuthorisation() {
    platform::PushService* push = platform::Services::push();
    using A = platform::PushService::Authorisation;
    switch (push->authorisationStatus()) {
    case A::Authorised:
        registerNotifications();
        break;
    case A::NotDetermined:
        // Connected before the request, so an answer given during the call is not missed.
        authConnection_ = connect(push, &platform::PushService::authorisationChanged, this,
                                  &StartProject::authorisationChangedHandler);
        push->requestAuthorisation();
        break;
    default:
        break;
    }
}

void StartProject::authorisationChangedHandler() {
    // Dropped before the status is read again; a status still undetermined would otherwise add a
    // second connection and lose the handle to the first.
    disconnect(authConnection_);
    checkAuthorisation();
}

void StartProject::registerNotifications() {
    platform::PushService* push = platform::Services::push();
    // Unique connections let this run again without delivering a report twice. They are made
    // before registerDevice so that its result finds a listener.
    connect(push, &platform::PushService::registerSuccess, this,
            &StartProject::registerSuccessHandler, Qt::UniqueConnection);
    connect(push, &platform::PushService::notificationReceived, this,
            &StartProject::notificationHandler, Qt::UniqueConnection);
    connect(push, &platform::PushService::notificationSelected, this,
            &StartProject::notificationHandler, Qt::UniqueConnection);
    push->registerDevice();
}

void StartProject::registerSuccessHandler(const QString& token) {
    User::TOKEN = token;
}

void StartProject::notificationHandler() {}

void StartProject::adsServiceControl() {
    PhpData::post(
        GeneralSettings::DOMAIN,
        {{"do", "ads"}, {"platform", GeneralSettings::ANDROID ? "android" : "ios"}}, this,
        [](const QString& answer) {
            if (answer.isEmpty())
                return;
            // Maintenance or a malformed answer means no own advert this run.
            if (answer == QLatin1String("r=x") || !answer.contains(QLatin1Char('~'))) {
                Advertisement_db::MY_ADS_IMG.clear();
                return;
            }
            // The answer is image, tilde, link: "a.png~b" gives "a.png" and "b", and anything
            // after a second tilde is ignored. An empty answer leaves the earlier values as they
            // were.
            Advertisement_db::MY_ADS_IMG = answer.section(QLatin1Char('~'), 0, 0);
            Advertisement_db::MY_ADS_URL = answer.section(QLatin1Char('~'), 1, 1);
        },
        [] { Advertisement_db::MY_ADS_IMG.clear(); });
}

QString StartProject::getAppVersion() {
    return platform::Device::appVersion();
}

// Shows no advert itself: it takes down the loading overlay, and is the common end of the
// interstitial's failure, opening and closing.
void StartProject::showOtherAdvertising() {
    screenBannerLoader->disposeTemporarily();
}
