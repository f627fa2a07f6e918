// The router: navigation ids to layers and actions, the shared hide step, maintenance, the
// update screen and the once-a-day own advert.
#include "StartProject.h"

#include "data/Advertisement_db.h"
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
#include "screens/native/AlertDialog.h"
#include "settings/GeneralSettings.h"
#include "user/User.h"
#include "utils/AppSharedObject.h"
#include "utils/FormatUtil.h"

#include <unordered_map>

void StartProject::onChangeScreen(const NavigationEvent& event) {
    const QString id = event.id();
    auto home = [this] { screenWelcome->initialize(); };
    auto homeAndAdvert = [this] {
        screenWelcome->initialize();
        reklamStart();
    };
    auto openStore = [] {
        platform::Links::open(GeneralSettings::IOS ? GeneralSettings::APPLE_STORE
                                                   : GeneralSettings::ANDROID_STORE);
    };

    using Step = std::function<void()>;
    const std::unordered_map<QString, Step> table = {
        {"loaderOn",
         [&] {
             const auto& p = event.params;
             std::optional<QString> msg;
             std::optional<QString> load;
             if (p.contains("msg"))
                 msg = p.value("msg").toString();
             if (p.contains("load"))
                 load = p.value("load").toString();
             screenLoader->initialize(msg, load);
         }},
        {"loaderOff", [&] { screenLoader->disposeTemporarily(); }},
        {"DailyBonusClose",
         [&] {
             screenBonus->disposeTemporarily();
             welcomeStart();
         }},
        {"DailyBonusSuccess",
         [&] {
             dailyBonusCreditAdd();
             screenBonus->disposeTemporarily();
             welcomeStart();
         }},
        {"ProfileStart",
         [&] {
             screenHelp->disposeTemporarily();
             screenProfile->initialize();
         }},
        {"ProfileClose",
         [&] {
             screenProfile->disposeTemporarily();
             homeAndAdvert();
         }},
        {"FalciStart",
         [&] {
             screenWelcome->disposeTemporarily();
             screenFalci->initialize();
         }},
        {"FalciClose",
         [&] {
             screenFalci->disposeTemporarily();
             homeAndAdvert();
         }},
        {"FalciCreditStart",
         [&] {
             screenFalci->disposeTemporarily();
             creditStartScreen();
         }},
        {"CardSelectStart1",
         [&] {
             screenFalci->disposeTemporarily();
             screenCard->initialize(false);
         }},
        {"CardSelectStart3",
         [&] {
             screenFalci->disposeTemporarily();
             screenCard->initialize(false);
         }},
        {"CardSelectStart2",
         [&] {
             screenFalci->disposeTemporarily();
             screenCard->initialize(true);
         }},
        {"CardSelectClose",
         [&] {
             screenCard->disposeTemporarily();
             screenFalci->initialize();
         }},
        {"AgreementStart", [&] { screenAgreement->initialize(); }},
        {"AgreementClose", [&] { screenAgreement->disposeTemporarily(); }},
        {"CardSelectSuccess", [&] { screenCardSend->initialize(); }},
        {"CardSendSuccessClose",
         [&] {
             screenCard->disposeTemporarily();
             screenCardSend->disposeTemporarily();
             homeAndAdvert();
         }},
        {"FalciFreeCreditStart",
         [&] {
             screenCard->disposeTemporarily();
             screenCardSend->disposeTemporarily();
             creditStartScreen();
         }},
        {"FalReadStart", [&] { screenFalOku->initialize(); }},
        {"FalReadClose",
         [&] {
             screenFalOku->disposeTemporarily();
             homeAndAdvert();
             if (FormatUtil::randomNumber(0, 9) < Advertisement_db::INBOX_SHOW_BANNER)
                 showAdvertising();
         }},
        {"FalReadDeleteClose",
         [&] {
             screenFalOku->disposeTemporarily();
             homeAndAdvert();
         }},
        {"HelpStart",
         [&] {
             screenWelcome->disposeTemporarily();
             screenHelp->initialize();
         }},
        {"HelpClose",
         [&] {
             screenHelp->disposeTemporarily();
             homeAndAdvert();
         }},
        {"BizeUlasinStart",
         [&] {
             screenHelp->disposeTemporarily();
             bizeUlasinEmail();
             homeAndAdvert();
         }},
        {"CreditStart",
         [&] {
             screenWelcome->disposeTemporarily();
             creditStartScreen();
             bannerExMessage();
         }},
        {"KampanyaClose",
         [&] {
             screenKampanya->disposeTemporarily();
             home();
         }},
        {"KampanyaReadStart",
         [&] {
             screenKampanya->disposeTemporarily();
             screenKampanyaRead->initialize();
         }},
        {"KampanyaReadClose",
         [&] {
             screenKampanyaRead->disposeTemporarily();
             screenKampanya->initialize();
         }},
        {"KampanyaAllClose",
         [&] {
             appExit();
             home();
         }},
        {"BannerStart",
         [&] {
             if (Advertisement_db::CLICK_BANNER) {
                 screenBannerClick->initialize();
             } else {
                 hideBanner();
                 showAdvertising();
                 screenBanner->initialize();
             }
         }},
        {"BannerClose",
         [&] {
             screenBanner->disposeTemporarily();
             screenKampanya->initialize();
         }},
        {"BannerClick",
         [&] {
             screenBanner->disposeTemporarily();
             screenKampanya->initialize();
             bannerCreditAdd();
         }},
        {"BannerClickClose",
         [&] {
             screenBannerClick->disposeTemporarily();
             screenKampanya->initialize();
         }},
        {"RewardedStart",
         [&] {
             hideBanner();
             screenBannerLoader->initialize();
             showRewarded();
         }},
        {"ShareStart",
         [&] {
             screenKampanya->disposeTemporarily();
             screenShare->initialize();
         }},
        {"RateStart",
         [&] {
             hideBanner();
             openStore();
             rateCreditAdd();
         }},
        {"VersiyonUptade", [&] { openStore(); }},
        {"BakimStart", [&] { bakimStart(); }},
        {"ReklamClose",
         [&] {
             Advertisement_db::MY_ADS_IMG.clear();
             Advertisement_db::MY_ADS_URL.clear();
             screenReklam->disposeTemporarily();
         }},
    };
    const auto it = table.find(id);
    if (it != table.end())
        it->second();
}

void StartProject::appExit() {
    hideBanner();
    screenWelcome->disposeTemporarily();
    screenFalci->disposeTemporarily();
    screenHelp->disposeTemporarily();
    screenCard->disposeTemporarily();
    screenCardSend->disposeTemporarily();
    screenFalOku->disposeTemporarily();
    screenAgreement->disposeTemporarily();
    screenBanner->disposeTemporarily();
    screenShare->disposeTemporarily(true);
    screenBonus->disposeTemporarily();
    screenKampanya->disposeTemporarily();
    screenKampanyaRead->disposeTemporarily();
    screenLoader->disposeTemporarily();
    screenBakim->disposeTemporarily();
    screenReklam->disposeTemporarily();
    screenAlertDialog->disposeTemporarily();
}

void StartProject::bakimStart() {
    appExit();
    screenBakim->initialize();
}

void StartProject::versiyonUpdate() {
    appExit();
    screenVersiyon->initialize();
}

void StartProject::reklamStart() {
    if (Advertisement_db::MY_ADS_IMG.isEmpty() || Advertisement_db::MY_ADS_DATE == User::TODAY)
        return;
    Advertisement_db::MY_ADS_DATE = User::TODAY;
    AppSharedObject::save(AppSharedObject::user_reklam, Advertisement_db::MY_ADS_DATE);
    screenReklam->initialize();
}
