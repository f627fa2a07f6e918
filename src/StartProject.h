#pragma once

#include "events/NavigationEvent.h"
#include "platform/DisplayObject.h"
#include "platform/Services.h"
#include "platform/Time.h"

#include <QPointer>

class Background;
class Welcome;
class FalciSec;
class Help;
class CardSelect;
class CardSendSuccess;
class FalOku;
class Agreement;
class Profile;
class DailyBonus;
class Kampanya;
class KampanyaRead;
class Banner;
class BannerClick;
class Share;
class BannerLoader;
class Loader;
class Versiyon;
class Reklam;
class Bakim;
class AlertDialog;

// The controller: start-up and registration, the router, activation and timers, push, the
// offer, and the advert and reward operations. One class; its duties live in separate files
// (StartProject.cpp for start-up, StartProject_*.cpp for the rest).
class StartProject : public platform::Sprite {
    Q_OBJECT
public:
    StartProject();
    ~StartProject() override;

    // The 21 layers, bottom to top.
    Background* screenBackground = nullptr;
    Welcome* screenWelcome = nullptr;
    FalciSec* screenFalci = nullptr;
    Help* screenHelp = nullptr;
    CardSelect* screenCard = nullptr;
    CardSendSuccess* screenCardSend = nullptr;
    FalOku* screenFalOku = nullptr;
    Agreement* screenAgreement = nullptr;
    Profile* screenProfile = nullptr;
    DailyBonus* screenBonus = nullptr;
    Kampanya* screenKampanya = nullptr;
    KampanyaRead* screenKampanyaRead = nullptr;
    Banner* screenBanner = nullptr;
    BannerClick* screenBannerClick = nullptr;
    Share* screenShare = nullptr;
    BannerLoader* screenBannerLoader = nullptr;
    Loader* screenLoader = nullptr;
    Versiyon* screenVersiyon = nullptr;
    Reklam* screenReklam = nullptr;
    Bakim* screenBakim = nullptr;
    AlertDialog* screenAlertDialog = nullptr;

    platform::Timer* updateTimer = nullptr;
    platform::Timer* ztimer = nullptr;
    // Run-time counter at the last deactivation and activation. 64-bit: a 32-bit millisecond
    // counter wraps after 24.8 days.
    qint64 appExitStartTime = -1;
    qint64 appExitCurrentTime = 0;
    bool updateServiceControl = false;

    // Start-up.
    void onAddedToStage() override;
    void loadSharedObject();
    void deviceIdStart();
    void serverRegister();
    bool versiyonCheck();
    void startApplication();
    void welcomeStart();

    // Router.
    void onChangeScreen(const NavigationEvent& event);
    void appExit();
    void bakimStart();
    void versiyonUpdate();
    void reklamStart();
    // The home screen, with the server's own advert at most once a day when asked.
    void showHome(bool withOwnAdvert);
    void openStorePage();

    // Activation, timers and push.
    void onExit();
    void onActivate();
    // Congratulates on a campaign's credits just granted, once: hides the screens, shows home
    // and refetches the campaigns silently.
    void kampanyaCreditMessage();
    void updateTimerHandler();
    void updateTimeService();
    void ztimerFunc();
    void checkAuthorisation();
    void registerNotifications();
    void registerSuccessHandler(const QString& token);
    void authorisationChangedHandler();
    void notificationHandler();
    void adsServiceControl();
    QString getAppVersion();
    void showOtherAdvertising();

    // Offer.
    void bannerExMessage();
    void teklifYes();
    void teklifNo();
    void teklifClick();
    void interstitial_leftApplicationHandler();

    // Adverts.
    void checkPlayServices();
    void admobSetup();
    void setupRewarded();
    void showRewarded();
    void showAdvertising();
    void loadInterstitial();
    void showInterstitial();
    // Reports of an interstitial load; only those of the load waited for count.
    void interstitial_loadedHandler(int load);
    void interstitial_errorHandler(int load);
    // The advert-loading overlay gave up: the load under way ends as an error would, and is no
    // longer the one waited for, whatever it reports later.
    void interstitial_stalled();
    void rewardedLoad();
    void rewardedCreditAdd();
    void hideBanner() {}

    // Rewards and support.
    void dailyBonusCreditAdd();
    void bannerCreditAdd();
    void bannerClickCountSave();
    void rateCreditAdd();
    void bizeUlasinEmail();
    void creditStartScreen();

    // Reads a register answer (not "r=x") into the holders; false, with nothing changed, when it
    // is short of its 30 fields or carries no server date-time. noOfferDate tells whether field
    // 26 was empty.
    static bool readRegisterAnswer(const QString& answer, bool* noOfferDate = nullptr);

    // The support mail link, as handed to the system.
    static QString supportMailLink();

private:
    void onRegisterAnswer(const QString& answer);
    void showRegisterRetry();
    void dailyBonusCount();
    void saveDailyBonus(bool firstDay = false);
    void initPush();
    void attachInterstitial();
    void attachRewarded();
    void rewardedEvent();
    void redrawKampanyaIfVisible();
    QString rewardedUnitId() const;

    platform::ListenerId navListener_ = 0;
    std::unique_ptr<platform::Advert> _interstitial;
    // The number of the interstitial load waited for; each load, and each give-up, moves it on.
    int _interstitialLoad = 0;
    void interstitialFailed();
    std::unique_ptr<platform::Advert> _rewardedVideoAd;
    bool started_ = false;
    // A register answer has been read. Until then the splash, with the retry dialog after a
    // failure, is the only way forward: a long absence must not bring up home over it.
    bool registerAnswered_ = false;
    // Today's gift was put on screen and not claimed yet; its new day count is stored only at
    // the claim, so a screen taken away leaves it due.
    bool bonusUnclaimed_ = false;
    QMetaObject::Connection authConnection_;
};
