// Adverts: the play-services check, set-up after registration, the interstitial and the
// rewarded video with their events.
#include "StartProject.h"

#include "data/Advertisement_db.h"
#include "net/service/PhpData.h"
#include "screens/BannerLoader.h"
#include "screens/Kampanya.h"
#include "screens/native/Alert.h"
#include "settings/App.h"
#include "settings/GeneralSettings.h"
#include "user/User.h"

// Prepares the advert service and runs two kinds of advert, each held in one object that is
// created once and loaded again. An interstitial is loaded on demand behind the loading overlay,
// and its reports count only if they carry the number of the load waited for. The rewarded video
// is loaded ahead of time, and REWARDED_LOADED tells the campaign screen whether one is ready.
// Signal handlers are attached right after creation and before the first load, so no report goes
// unheard.
void StartProject::checkPlayServices() {
    platform::PlayServices* ps = platform::Services::playServices();
    if (!ps)
        return;
    const auto result = ps->check();
    if (result != platform::PlayServices::Result::Success && ps->isUserRecoverable(result))
        ps->showRepairDialog(result);
}

// The interstitial's unit is chosen only when the service is supported, and showAdvertising reads
// it later. An exception is swallowed so that start-up continues, and the rewarded video is set up
// in either case.
void StartProject::admobSetup() {
    platform::AdService* ads = platform::Services::ads();
    try {
        if (ads && ads->isSupported()) {
            Advertisement_db::admob_adUnitId_interstitial =
                ads->implementation() == QLatin1String("Android")
                    ? Advertisement_db::ANDROID_INTERSITIAL
                    : Advertisement_db::IOS_INTERSITIAL;
            ads->initialise(Advertisement_db::ACCOUNT_ID);
        }
    } catch (const std::exception&) {
    }
    setupRewarded();
}

QString StartProject::rewardedUnitId() const {
    return App::android ? Advertisement_db::ANDROID_REWARDED : Advertisement_db::IOS_REWARDED;
}

void StartProject::setupRewarded() {
    const bool wanted = (App::android && !Advertisement_db::ANDROID_REWARDED.isEmpty()) ||
                        (App::ios && !Advertisement_db::IOS_REWARDED.isEmpty());
    // Without a unit for this platform there is nothing to load. An advert that already exists is
    // kept, since a second one would need its handlers attached anew.
    if (!wanted || _rewardedVideoAd)
        return;
    platform::AdService* ads = platform::Services::ads();
    if (!ads || !ads->supportsRewarded())
        return;
    _rewardedVideoAd.reset(ads->createRewarded());
    if (!_rewardedVideoAd)
        return;
    attachRewarded();
    // No rewarded load is ever given up on, so every report counts and one number serves all.
    _rewardedVideoAd->load(rewardedUnitId(), 0);
}

// Keeps a cycle going: a load raises the flag, and closing, leaving the app or earning the reward
// lowers it and starts the next load.
void StartProject::attachRewarded() {
    platform::Advert* ad = _rewardedVideoAd.get();
    connect(ad, &platform::Advert::loaded, this, [this] {
        Advertisement_db::REWARDED_LOADED = true;
        redrawKampanyaIfVisible();
    });
    connect(ad, &platform::Advert::closed, this, &StartProject::rewardedLoad);
    connect(ad, &platform::Advert::leftApplication, this, &StartProject::rewardedLoad);
    connect(ad, &platform::Advert::reward, this, [this] {
        rewardedCreditAdd();
        rewardedLoad();
        redrawKampanyaIfVisible();
    });
}

void StartProject::redrawKampanyaIfVisible() {
    if (screenKampanya->isVisible())
        screenKampanya->initialize();
}

void StartProject::rewardedLoad() {
    // Lowered before the redraw and the new load, so the campaign screen does not go on offering a
    // video that has been used.
    Advertisement_db::REWARDED_LOADED = false;
    redrawKampanyaIfVisible();
    if (_rewardedVideoAd)
        _rewardedVideoAd->load(rewardedUnitId(), 0);
}

void StartProject::rewardedCreditAdd() {
    // The balance rises at once, before the server knows of it; creditReported then tells whether
    // the server took the grant.
    User::grantCredit(1);
    PhpData::post(
        GeneralSettings::DOMAIN,
        {{"do", "rewardedreklam"}, {"deviceid", User::DEVICE_ID}, {"credit", "1"}}, this,
        [](const QString& answer) {
            Alert::show(QStringLiteral("Tebrikler"),
                        QStringLiteral("Reklam izleyerek 1 kredi kazandın."),
                        QStringLiteral("Kapat"));
            User::creditReported(answer != QLatin1String("r=x"));
        },
        [] { User::creditReported(false); });
}

void StartProject::showRewarded() {
    // Asks the advert itself rather than the flag. Either way the loading overlay is taken down at
    // the end.
    if (_rewardedVideoAd && _rewardedVideoAd->isLoaded()) {
        _rewardedVideoAd->show();
    } else {
        Alert::show(QStringLiteral("Uyarı"),
                    QStringLiteral("Şu an izlenecek reklam bulunamadı. Daha sonra tekrar dene."),
                    QStringLiteral("Kapat"));
    }
    screenBannerLoader->disposeTemporarily();
}

// The overlay goes up first, so each way out must take it down again. A unit of "0" or an empty
// one counts as no interstitial, and an exception ends the same way.
void StartProject::showAdvertising() {
    screenBannerLoader->initialize();
    const QString unit = Advertisement_db::admob_adUnitId_interstitial;
    try {
        if (unit != QLatin1String("0") && !unit.isEmpty())
            loadInterstitial();
        else
            showOtherAdvertising();
    } catch (const std::exception&) {
        showOtherAdvertising();
    }
}

void StartProject::loadInterstitial() {
    platform::AdService* ads = platform::Services::ads();
    if (!ads || !ads->isSupported() || !ads->supportsInterstitial()) {
        showOtherAdvertising();
        return;
    }
    // Created on first use and then kept. The handlers are attached only here; attaching them at
    // each load would make one report arrive several times.
    if (!_interstitial) {
        _interstitial.reset(ads->createInterstitial(Advertisement_db::admob_adUnitId_interstitial));
        if (!_interstitial) {
            showOtherAdvertising();
            return;
        }
        attachInterstitial();
    }
    // The counter moves before the load starts, so even a report made during the call matches.
    // With the counter at 3 this load is number 4, and only reports carrying 4 are acted on.
    _interstitial->load(_interstitial->unitId(), ++_interstitialLoad);
}

void StartProject::attachInterstitial() {
    platform::Advert* ad = _interstitial.get();
    connect(ad, &platform::Advert::loaded, this, &StartProject::interstitial_loadedHandler);
    connect(ad, &platform::Advert::error, this, &StartProject::interstitial_errorHandler);
    connect(ad, &platform::Advert::opened, this, &StartProject::showOtherAdvertising);
    connect(ad, &platform::Advert::closed, this, &StartProject::showOtherAdvertising);
    connect(ad, &platform::Advert::leftApplication, this,
            &StartProject::interstitial_leftApplicationHandler);
}

void StartProject::interstitial_stalled() {
    // Makes the pending number stale. If load 4 stalls, the counter becomes 5, a late report of 4
    // is ignored, and the next load is number 6.
    ++_interstitialLoad;
    interstitialFailed();
}

// A report of a load given up on would put an advert over whatever screen the user has moved
// on to, or take the place of the report of the load started since.
void StartProject::interstitial_loadedHandler(int load) {
    if (load == _interstitialLoad)
        showInterstitial();
}

void StartProject::interstitial_errorHandler(int load) {
    if (load == _interstitialLoad)
        interstitialFailed();
}

void StartProject::interstitialFailed() {
    // A value of 1 means the user accepted the offer and is owed an explanation. It is cleared so
    // that a later ordinary advert is not taken for the offer; ordinary adverts fail without a
    // message.
    if (Advertisement_db::BANNER_TKK == 1) {
        Advertisement_db::BANNER_TKK = 0;
        Alert::show(QStringLiteral("Uyarı"), QStringLiteral("Görüntülenecek reklam bulunamadı."),
                    QStringLiteral("Kapat"));
    }
    if (screenBannerLoader->isVisible())
        showOtherAdvertising();
}

void StartProject::showInterstitial() {
    if (_interstitial && _interstitial->isLoaded())
        _interstitial->show();
    // Runs even when the advert was not ready, since the overlay would otherwise stay up.
    showOtherAdvertising();
}
