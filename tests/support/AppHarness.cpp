/*
 * Runs the app inside the test process, with a local server, a manual clock and fake services
 * around it. The constructor installs the clock and opens the server; start then clears the app's
 * static state, redirects its addresses and store, puts the fakes in place and only then builds
 * the stage and Main. Tests wait on what the server has recorded or on the app's open requests.
 * The store functions work on the file itself, apart from what the running app holds in memory.
 */
#include "support/AppHarness.h"

#include "data/Advertisement_db.h"
#include "data/Kampanya_db.h"
#include "data/Profile_db.h"
#include "net/service/PhpData.h"
#include "platform/Device.h"
#include "platform/Network.h"
#include "platform/Random.h"
#include "screens/native/Alert.h"
#include "settings/App.h"
#include "settings/FontSettings.h"
#include "settings/GeneralSettings.h"
#include "tarot/Card.h"
#include "tarot/Falci.h"
#include "user/User.h"
#include "utils/AppSharedObject.h"

#include <QFile>
#include <QJsonDocument>

namespace testing_support {

// These values are static and outlive a Main, so without the reset a restarted app or the next
// test would begin with what the last run left.
void resetAppState() {
    User::reset();
    GeneralSettings::reset();
    App::reset();
    Advertisement_db::reset();
    Kampanya_db::reset();
    Profile_db::reset();
    Card::reset();
    Falci::reset();
    Alert::reset();
    FontSettings::LARGE_SIZE = 0;
    AppSharedObject::reset();
    platform::Random::setSource({});
}

TrustStandinCertificate::TrustStandinCertificate()
    : before_(QSslConfiguration::defaultConfiguration()) {
    // A copy gets the extra certificate, so before_ stays as found for the destructor. Nested
    // instances must end in reverse order, or an earlier default comes back too soon.
    QSslConfiguration trusting = before_;
    trusting.addCaCertificate(standin::StandinServer::loopbackCertificate());
    QSslConfiguration::setDefaultConfiguration(trusting);
}

TrustStandinCertificate::~TrustStandinCertificate() {
    QSslConfiguration::setDefaultConfiguration(before_);
}

AppHarness::AppHarness(QSizeF screen) : screen_(screen) {
    platform::Clock::install(&clock_);
    server_.listen(0);
    // The server's clock follows the device's test clock, so server days and device days agree.
    server_.setNow(clock_.deviceNow());
}

// The app stops first, while its services are still in place. The link opener holds this object's
// address and the installed clock is a member, so both must be withdrawn before the members are
// destroyed.
AppHarness::~AppHarness() {
    stop();
    platform::Links::setOpener({});
    platform::Services::setPush(nullptr);
    platform::Services::setAds(nullptr);
    platform::DeviceIdService::setStoreDir(QString());
    platform::DeviceIdService::setSupported(true);
    qunsetenv("SELVIRA_STORE_DIR");
    resetAppState();
    platform::Clock::install(nullptr);
}

// The order matters: the addresses are set after the reset and loadSettings, so that neither can
// overwrite them, and before Main is built, because the app registers at once.
void AppHarness::start() {
    stop();
    resetAppState();
    qputenv("SELVIRA_STORE_DIR", dir_.path().toUtf8());
    GeneralSettings::loadSettings();
    GeneralSettings::DOMAIN = server_.mainUrl();
    GeneralSettings::PUSH_NOTIFICATION = server_.pushUrl();
    GeneralSettings::COMMENT_SERVICE = server_.commentUrl();
    platform::DeviceIdService::setStoreDir(dir_.path());
    platform::Device::setScreenSize(screen_);
    // The list is not cleared on start, so links opened before a restart stay in it.
    platform::Links::setOpener([this](const QUrl& u) { links_.append(u); });
    auto push = std::make_unique<FakePush>();
    // The service takes ownership and this pointer only observes. Each start makes new fakes with
    // fresh counters, so fetch push() and ads() again after a restart.
    push_ = push.get();
    platform::Services::setPush(std::move(push));
    auto ads = std::make_unique<FakeAds>();
    ads_ = ads.get();
    platform::Services::setAds(std::move(ads));

    stage_ = std::make_unique<platform::Stage>(screen_);
    main_ = new Main(stage_.get());
}

void AppHarness::stop() {
    if (!stage_)
        return;
    stage_.reset();
    // The accessor app() tests this pointer, so on a stopped app visible answers false and
    // visibleLayers an empty list.
    main_ = nullptr;
    // Answers still on their way would reach a controller that no longer exists.
    platform::resetNetwork();
}

// A key with a leading slash is counted as a path, any other as an action. The count covers the
// requests the server has on record, not just new ones: to await a second register after a
// restart, ask for 2.
bool AppHarness::waitForRequests(const QString& key, int count, int timeoutMs) {
    return waitUntil(
        [&] {
            const int n = key.startsWith(QLatin1Char('/')) ? server_.requestsTo(key).size()
                                                           : server_.requestsFor(key).size();
            return n >= count;
        },
        timeoutMs);
}

// A request counts as open for as long as its PhpData object exists, so settle depends on
// waitUntil carrying out deferred deletions.
int AppHarness::openRequests() {
    return int(platform::postNetwork().findChildren<PhpData*>().size());
}

bool AppHarness::settle(int timeoutMs) {
    return waitUntil([] { return openRequests() == 0; }, timeoutMs);
}

bool AppHarness::waitStarted(int timeoutMs) {
    // Settling alone could succeed before the register request was even sent, so its arrival is
    // awaited first.
    return waitForRequests(QStringLiteral("register"), 1, timeoutMs) && settle(timeoutMs);
}

// Small steps let events run between them: 600 ms goes as 250, 250 and 100. The closing settle
// takes up to half a second of real time, and its result is ignored so that a held request does
// not matter.
void AppHarness::advance(qint64 ms) {
    const qint64 step = 250;
    for (qint64 done = 0; done < ms; done += step) {
        clock_.advance(std::min(step, ms - done));
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    settle(500);
}

bool AppHarness::visible(const QString& layerName) const {
    if (!app())
        return false;
    for (auto* child : app()->children()) {
        if (child->name() == layerName)
            return child->isVisible();
    }
    return false;
}

QStringList AppHarness::visibleLayers() const {
    QStringList out;
    if (!app())
        return out;
    for (auto* child : app()->children()) {
        if (child->isVisible())
            out << child->name();
    }
    return out;
}

// A file that can't be opened gives a null value, while a missing key gives an undefined one.
QJsonValue AppHarness::storedValue(const QString& key) const {
    QFile f(dir_.path() + QStringLiteral("/com.zelmora.selvira.json"));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(f.readAll()).object().value(key);
}

void AppHarness::writeStore(const QJsonObject& data) const {
    QFile f(dir_.path() + QStringLiteral("/com.zelmora.selvira.json"));
    if (f.open(QIODevice::WriteOnly))
        f.write(QJsonDocument(data).toJson());
}

void AppHarness::writeReturningUser() const {
    // The day comes from the server's clock, so set that clock before calling this. On 5 March
    // 2024 the bonus entry reads "1;2024-03-05".
    const QString today = server_.now().date().toString(QStringLiteral("yyyy-MM-dd"));
    writeStore(QJsonObject{{"user_profile", "0;0;0;0"},
                           {"user_sendProfile", "G111"},
                           {"user_dailyBonus", "1;" + today},
                           {"user_reklam", today}});
}

} // namespace testing_support
