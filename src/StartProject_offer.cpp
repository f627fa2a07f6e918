// The offer: special credits for watching an interstitial through to its advertiser.
#include "StartProject.h"

#include "data/Advertisement_db.h"
#include "net/service/PhpData.h"
#include "screens/BannerLoader.h"
#include "screens/Welcome.h"
#include "screens/native/Alert.h"
#include "settings/GeneralSettings.h"
#include "tarot/Falci.h"
#include "user/User.h"
#include "utils/FormatUtil.h"

// Puts the offer forward when every condition holds, and pays for it when the user leaves through
// the advert. Both the readings and the banner clicks must number at least 11, and enough time
// must have passed since MY_BANNER_DATE. Accepting sets BANNER_TKK and starts the usual
// interstitial path; refusing or being paid renews the date, so the wait begins again.
void StartProject::bannerExMessage() {
    using A = Advertisement_db;
    if (A::BANNER_MSG.isEmpty())
        return;
    if (!(Falci::comment_read.size() > 10))
        return;
    if (!(A::bannerClickCount > 10))
        return;
    if (A::MY_BANNER_DATE.isEmpty())
        return;
    if (!(A::BANNER_COUNT > 0))
        return;
    // Both times are in milliseconds: 1,000,000 stored and 1,060,000 now give 60 seconds, which
    // must exceed BANNER_TIME, not just equal it.
    const double since = (double(User::timeMs()) - FormatUtil::number(A::MY_BANNER_DATE)) / 1000.0;
    if (!(since > A::BANNER_TIME))
        return;
    Alert::showYesNo(
        QStringLiteral("Bir Teklifimiz Var"), FormatUtil::replaceString(A::BANNER_MSG, "[n]", "\n"),
        QStringLiteral("Evet, İstiyorum"), QStringLiteral("İstemiyorum"), [this] { teklifYes(); },
        [this] { teklifNo(); });
}

void StartProject::teklifYes() {
    // Set before the advert starts, because a failure reported during the call reads this flag to
    // decide on its message.
    Advertisement_db::BANNER_TKK = 1;
    showAdvertising();
}

void StartProject::teklifNo() {
    Advertisement_db::MY_BANNER_DATE = QString::number(User::timeMs());
    PhpData::post(GeneralSettings::DOMAIN,
                  {{"do", "bannerCountUpdate"},
                   {"deviceid", User::DEVICE_ID},
                   {"time", Advertisement_db::MY_BANNER_DATE}},
                  nullptr, {});
}

void StartProject::interstitial_leftApplicationHandler() {
    if (Advertisement_db::BANNER_TKK == 1) {
        // Cleared before paying, so leaving the app again from the same advert does not pay twice.
        Advertisement_db::BANNER_TKK = 0;
        teklifClick();
    }
    screenBannerLoader->disposeTemporarily();
}

void StartProject::teklifClick() {
    using A = Advertisement_db;
    A::MY_BANNER_DATE = QString::number(User::timeMs());
    PhpData::post(
        GeneralSettings::DOMAIN,
        {{"do", "bannerPriceUpdate"},
         {"deviceid", User::DEVICE_ID},
         {"price", FormatUtil::numberText(A::BANNER_PRICE)},
         {"time", A::MY_BANNER_DATE}},
        nullptr,
        // Nothing waits for the answer; it only tells when the server holds the grant.
        [](const QString& answer) { User::creditReported(answer != QLatin1String("r=x")); },
        [] { User::creditReported(false); });
    // Granted without waiting for the answer to the request above.
    User::grantCredit(A::BANNER_PRICE);
    appExit();
    screenWelcome->initialize();
    Alert::show(QStringLiteral("Tebrikler"),
                QStringLiteral("Teklifimizi kabul ederek sana özel ") +
                    FormatUtil::numberText(A::BANNER_PRICE) + QStringLiteral(" kredi kazandın."),
                QStringLiteral("Kapat"));
}
