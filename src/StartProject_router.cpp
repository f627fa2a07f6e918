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

// The rows are captureless lambdas stored as plain function pointers, so the one static table
// serves every call and each row gets the controller as its first argument. Ids must match a key
// exactly, including case.
void StartProject::onChangeScreen(const NavigationEvent& event) {
    // Built once: each row acts on fixed layers, whatever is visible.
    using Step = void (*)(StartProject&, const NavigationEvent&);
    static const std::unordered_map<QString, Step> table = {
        {"loaderOn",
         [](StartProject& c, const NavigationEvent& event) {
             const auto& p = event.params;
             // The optionals keep a missing key apart from an empty text: without "msg" the loader
             // gets no value at all, while an empty "msg" still arrives as a text.
             std::optional<QString> msg;
             std::optional<QString> load;
             if (p.contains("msg"))
                 msg = p.value("msg").toString();
             if (p.contains("load"))
                 load = p.value("load").toString();
             c.screenLoader->initialize(msg, load);
         }},
        {"loaderOff",
         [](StartProject& c, const NavigationEvent&) { c.screenLoader->disposeTemporarily(); }},
        {"DailyBonusClose",
         [](StartProject& c, const NavigationEvent&) {
             // Closing leaves the bonus unclaimed: nothing is saved or credited before the start
             // goes on through welcomeStart().
             c.screenBonus->disposeTemporarily();
             c.welcomeStart();
         }},
        {"DailyBonusSuccess",
         [](StartProject& c, const NavigationEvent&) {
             // The bonus is saved and credited first; after that this row ends just as
             // DailyBonusClose does, so both answers continue through the same welcomeStart().
             c.saveDailyBonus();
             c.dailyBonusCreditAdd();
             c.screenBonus->disposeTemporarily();
             c.welcomeStart();
         }},
        {"ProfileStart",
         [](StartProject& c, const NavigationEvent&) {
             // HelpStart has already taken the welcome layer down, so coming from help only the
             // help layer is left to hide.
             c.screenHelp->disposeTemporarily();
             c.screenProfile->initialize();
         }},
        {"ProfileClose",
         [](StartProject& c, const NavigationEvent&) {
             c.screenProfile->disposeTemporarily();
             // The true lets reklamStart() consider the own advert on the way home; its own checks
             // still hold it to one showing a day.
             c.showHome(true);
         }},
        {"FalciStart",
         [](StartProject& c, const NavigationEvent&) {
             c.screenWelcome->disposeTemporarily();
             c.screenFalci->initialize();
         }},
        {"FalciClose",
         [](StartProject& c, const NavigationEvent&) {
             c.screenFalci->disposeTemporarily();
             c.showHome(true);
         }},
        {"FalciCreditStart",
         [](StartProject& c, const NavigationEvent&) {
             c.screenFalci->disposeTemporarily();
             c.creditStartScreen();
         }},
        {"CardSelectStart1",
         [](StartProject& c, const NavigationEvent&) {
             // CardSelectStart1 and CardSelectStart3 both open the card layer with false;
             // CardSelectStart2 alone passes true.
             c.screenFalci->disposeTemporarily();
             c.screenCard->initialize(false);
         }},
        {"CardSelectStart3",
         [](StartProject& c, const NavigationEvent&) {
             c.screenFalci->disposeTemporarily();
             c.screenCard->initialize(false);
         }},
        {"CardSelectStart2",
         [](StartProject& c, const NavigationEvent&) {
             c.screenFalci->disposeTemporarily();
             c.screenCard->initialize(true);
         }},
        {"CardSelectClose",
         [](StartProject& c, const NavigationEvent&) {
             // Backing out of the cards returns one step, to the layer that the CardSelectStart
             // rows hid, and not to the welcome layer.
             c.screenCard->disposeTemporarily();
             c.screenFalci->initialize();
         }},
        {"AgreementStart",
         [](StartProject& c, const NavigationEvent&) { c.screenAgreement->initialize(); }},
        {"AgreementClose",
         [](StartProject& c, const NavigationEvent&) { c.screenAgreement->disposeTemporarily(); }},
        {"CardSelectSuccess",
         [](StartProject& c, const NavigationEvent&) { c.screenCardSend->initialize(); }},
        {"CardSendSuccessClose",
         [](StartProject& c, const NavigationEvent&) {
             // CardSelectSuccess puts the send layer up without hiding the cards, so both have to
             // go here and in FalciFreeCreditStart.
             c.screenCard->disposeTemporarily();
             c.screenCardSend->disposeTemporarily();
             c.showHome(true);
         }},
        {"FalciFreeCreditStart",
         [](StartProject& c, const NavigationEvent&) {
             c.screenCard->disposeTemporarily();
             c.screenCardSend->disposeTemporarily();
             c.creditStartScreen();
         }},
        {"FalReadStart",
         [](StartProject& c, const NavigationEvent&) { c.screenFalOku->initialize(); }},
        {"FalReadClose",
         [](StartProject& c, const NavigationEvent&) {
             // The advert below depends on a draw from 0 to 9 being under INBOX_SHOW_BANNER: at 0,
             // its default, the test never passes, and at 10 it always does. FalReadDeleteClose
             // closes the same way without the draw.
             c.screenFalOku->disposeTemporarily();
             c.showHome(true);
             if (FormatUtil::randomNumber(0, 9) < Advertisement_db::INBOX_SHOW_BANNER)
                 c.showAdvertising();
         }},
        {"FalReadDeleteClose",
         [](StartProject& c, const NavigationEvent&) {
             c.screenFalOku->disposeTemporarily();
             c.showHome(true);
         }},
        {"HelpStart",
         [](StartProject& c, const NavigationEvent&) {
             c.screenWelcome->disposeTemporarily();
             c.screenHelp->initialize();
         }},
        {"HelpClose",
         [](StartProject& c, const NavigationEvent&) {
             c.screenHelp->disposeTemporarily();
             c.showHome(true);
         }},
        {"BizeUlasinStart",
         [](StartProject& c, const NavigationEvent&) {
             c.screenHelp->disposeTemporarily();
             c.bizeUlasinEmail();
             c.showHome(true);
         }},
        {"CreditStart",
         [](StartProject& c, const NavigationEvent&) {
             c.screenWelcome->disposeTemporarily();
             c.creditStartScreen();
             // Of the three rows that call creditStartScreen(), only this one follows it with
             // bannerExMessage().
             c.bannerExMessage();
         }},
        {"KampanyaClose",
         [](StartProject& c, const NavigationEvent&) {
             c.screenKampanya->disposeTemporarily();
             // Leaving the campaign layer passes false, so this way home never brings up the own
             // advert.
             c.showHome(false);
         }},
        {"KampanyaReadStart",
         [](StartProject& c, const NavigationEvent&) {
             c.screenKampanya->disposeTemporarily();
             c.screenKampanyaRead->initialize();
         }},
        {"KampanyaReadClose",
         [](StartProject& c, const NavigationEvent&) {
             c.screenKampanyaRead->disposeTemporarily();
             c.screenKampanya->initialize();
         }},
        {"KampanyaAllClose",
         [](StartProject& c, const NavigationEvent& event) {
             // The hide step has to come before showHome(), because it also disposes the welcome
             // layer; in the other order the home screen would vanish as soon as it was set up.
             c.appExit();
             // A missing "link" reads as an empty text, which is not "0", so the credit message
             // below appears only when the sender passes "0" and KAMPANYA_CREDIT is above 0.
             c.showHome(false);
             // A link that did not open never takes the user out of the app, so the credits are
             // announced now rather than over whatever the next return to the app finds.
             if (event.params.value("link").toString() == QLatin1String("0") &&
                 GeneralSettings::KAMPANYA_CREDIT > 0)
                 c.kampanyaCreditMessage();
         }},
        {"BannerStart",
         [](StartProject& c, const NavigationEvent&) {
             // The flag picks one of two layers, and each has its own way back: BannerClickClose
             // for the first, BannerClose or BannerClick for the second. All three lead to the
             // campaign layer.
             if (Advertisement_db::CLICK_BANNER) {
                 c.screenBannerClick->initialize();
             } else {
                 c.hideBanner();
                 c.showAdvertising();
                 c.screenBanner->initialize();
             }
         }},
        {"BannerClose",
         [](StartProject& c, const NavigationEvent&) {
             c.screenBanner->disposeTemporarily();
             c.screenKampanya->initialize();
         }},
        {"BannerClick",
         [](StartProject& c, const NavigationEvent&) {
             // The steps are those of BannerClose, with the credit added once the campaign layer
             // has been set up again.
             c.screenBanner->disposeTemporarily();
             c.screenKampanya->initialize();
             c.bannerCreditAdd();
         }},
        {"BannerClickClose",
         [](StartProject& c, const NavigationEvent&) {
             c.screenBannerClick->disposeTemporarily();
             c.screenKampanya->initialize();
         }},
        {"RewardedStart",
         [](StartProject& c, const NavigationEvent&) {
             c.hideBanner();
             // The loader layer is set up before the rewarded advert is requested, so whatever
             // showRewarded() does at once already finds it there.
             c.screenBannerLoader->initialize();
             c.showRewarded();
         }},
        {"ShareStart",
         [](StartProject& c, const NavigationEvent&) {
             c.screenKampanya->disposeTemporarily();
             c.screenShare->initialize();
             // Nothing shares the app yet and the screen has no control: it leads back to the
             // free-credit screen on its own.
             c.screenShare->disposeTemporarily(false);
         }},
        {"RateStart",
         [](StartProject& c, const NavigationEvent&) {
             c.hideBanner();
             c.openStorePage();
             c.rateCreditAdd();
         }},
        {"VersiyonUptade", [](StartProject& c, const NavigationEvent&) { c.openStorePage(); }},
        {"BakimStart", [](StartProject& c, const NavigationEvent&) { c.bakimStart(); }},
        {"ReklamClose",
         [](StartProject& c, const NavigationEvent&) {
             // An empty image makes reklamStart() return at its first test, so an advert that was
             // closed cannot come back until a new image is stored, even if the date changes.
             Advertisement_db::MY_ADS_IMG.clear();
             Advertisement_db::MY_ADS_URL.clear();
             c.screenReklam->disposeTemporarily();
         }},
    };
    // An event without an "id" gives an empty text, and like any id that has no row it is ignored
    // without effect.
    const auto it = table.find(event.id());
    if (it != table.end())
        it->second(*this, event);
}

// The welcome layer is set up in either case; the flag only decides whether reklamStart() then
// gets to run its checks.
void StartProject::showHome(bool withOwnAdvert) {
    screenWelcome->initialize();
    if (withOwnAdvert)
        reklamStart();
}

// Both RateStart and VersiyonUptade come through here, so the choice of store is made in one
// place.
void StartProject::openStorePage() {
    platform::Links::open(GeneralSettings::IOS ? GeneralSettings::APPLE_STORE
                                               : GeneralSettings::ANDROID_STORE);
}

// The application keeps running: this clears the stage for a caller that then sets up the layer it
// wants. Layers are disposed whether or not they are showing, so disposeTemporarily() has to
// accept one that is not up. A new layer that must disappear with the others needs its own line
// here.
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
    // ShareStart passes false and is led back to the free-credit screen; the hide step passes
    // true, since its caller picks what comes next.
    screenShare->disposeTemporarily(true);
    screenBonus->disposeTemporarily();
    screenKampanya->disposeTemporarily();
    screenKampanyaRead->disposeTemporarily();
    screenLoader->disposeTemporarily();
    screenBakim->disposeTemporarily();
    screenReklam->disposeTemporarily();
    screenAlertDialog->disposeTemporarily();
}

// The maintenance layer is itself among those appExit() disposes, so it must be set up afterwards.
// A repeated call takes it down and sets it up afresh.
void StartProject::bakimStart() {
    appExit();
    screenBakim->initialize();
}

// No row of the table disposes this layer: its one id, VersiyonUptade, just opens the store page.
void StartProject::versiyonUpdate() {
    appExit();
    screenVersiyon->initialize();
}

// Two conditions must hold: an image is stored, and the date of the last showing differs from
// today's. The dates are compared for equality only, so both need the same format.
void StartProject::reklamStart() {
    if (Advertisement_db::MY_ADS_IMG.isEmpty() || Advertisement_db::MY_ADS_DATE == User::TODAY)
        return;
    // The day is marked before the layer goes up, so a second showHome(true) on the same day stops
    // at the test above. Saving it keeps the mark beyond this run.
    Advertisement_db::MY_ADS_DATE = User::TODAY;
    AppSharedObject::save(AppSharedObject::user_reklam, Advertisement_db::MY_ADS_DATE);
    screenReklam->initialize();
}
