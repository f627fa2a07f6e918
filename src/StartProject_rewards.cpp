// Credit rewards reported to the server, the support mail link and the free-credit screen.
#include "StartProject.h"

#include "analytics/AnalyticsHelper.h"
#include "data/Advertisement_db.h"
#include "net/service/PhpData.h"
#include "platform/Device.h"
#include "screens/DailyBonus.h"
#include "screens/Kampanya.h"
#include "screens/Welcome.h"
#include "settings/GeneralSettings.h"
#include "user/User.h"
#include "utils/AppSharedObject.h"
#include "utils/FormatUtil.h"
#include "utils/TimeUtil.h"

// Reports earned credits to the server and keeps repeat claims out. The banner and rating rewards
// raise the local balance and set their stamp before posting, so a second call is judged against
// the new stamp; the daily bonus only posts its amount here. An answer of "r=x" means maintenance
// and counts as not reported, as a failed request does. Any other answer is read as the server's
// date-time.
void StartProject::dailyBonusCreditAdd() {
    const QString amount = QString::number(DailyBonus::amountFor(User::DAILY_BONUS_COUNT));
    AnalyticsHelper::trackEvent(QStringLiteral("Bedava Kredi"),
                                QStringLiteral("Daily Bonus ") + amount);
    PhpData::post(
        GeneralSettings::DOMAIN,
        {{"do", "updatecredit"}, {"deviceid", User::DEVICE_ID}, {"credit", amount}}, this,
        [this](const QString& answer) {
            const bool maintenance = answer == QLatin1String("r=x");
            if (maintenance)
                bakimStart();
            else
                User::setServerDateTime(answer);
            User::creditReported(!maintenance);
        },
        [] { User::creditReported(false); });
}

void StartProject::bannerCreditAdd() {
    const QString stamp = User::CREDIT_BANNER_FREE;
    // The stamp is the day, a space and the clock time: "D 10:15" splits into "D" and "10:15". A
    // stamp of "0" or of another day allows the credit at once; only a stamp from today is put to
    // freeTimeControl.
    const bool allowed =
        stamp == QLatin1String("0") || stamp.section(QLatin1Char(' '), 0, 0) != User::TODAY ||
        TimeUtil::freeTimeControl(stamp.section(QLatin1Char(' '), 1), User::CLOCK, 900);
    if (!allowed)
        return;
    AnalyticsHelper::trackEvent(QStringLiteral("Bedava Kredi"), QStringLiteral("Reklam"));
    User::grantCredit(1);
    User::CREDIT_BANNER_FREE = User::TODAY + QLatin1Char(' ') + User::CLOCK;
    // Redrawn after the balance and the stamp have both changed, so the screen is drawn from the
    // new values.
    screenKampanya->initialize();
    AppSharedObject::save(AppSharedObject::user_otherBanner, QStringLiteral("0"));
    PhpData::post(
        GeneralSettings::DOMAIN,
        {{"do", "updatereklam"}, {"deviceid", User::DEVICE_ID}, {"credit", "1"}}, this,
        [this](const QString& answer) {
            if (answer == QLatin1String("r=x")) {
                User::creditReported(false);
                bakimStart();
                return;
            }
            User::setServerDateTime(answer);
            // Stamped again once the server's date-time has been taken over, so the next wait is
            // measured from that rather than from the time of the request.
            User::CREDIT_BANNER_FREE = User::TODAY + QLatin1Char(' ') + User::CLOCK;
            // Counted only when the server accepted the credit; a failed or refused request does
            // not bring the offer closer. bannerExMessage needs this count to pass 10.
            bannerClickCountSave();
            User::creditReported(true);
        },
        [] { User::creditReported(false); });
}

void StartProject::bannerClickCountSave() {
    Advertisement_db::bannerClickCount += 1;
    AppSharedObject::save(AppSharedObject::user_dailyBanner,
                          FormatUtil::numberText(Advertisement_db::bannerClickCount));
}

// Pays once per app version: after a claim under "2.1" the stored version matches and nothing
// happens, until an update to "2.2" makes the two differ again.
void StartProject::rateCreditAdd() {
    const QString version = getAppVersion();
    if (User::CREDIT_RATE_FREE == version)
        return;
    AnalyticsHelper::trackEvent(QStringLiteral("Bedava Kredi"), QStringLiteral("Puan Ver"));
    User::grantCredit(30);
    // Set before the answer arrives, so a second tap in the meantime is not paid.
    User::CREDIT_RATE_FREE = version;
    PhpData::post(
        GeneralSettings::DOMAIN,
        {{"do", "updatepuanlama"},
         {"deviceid", User::DEVICE_ID},
         {"credit", "30"},
         {"puan", version}},
        this,
        [this](const QString& answer) {
            if (answer == QLatin1String("r=x")) {
                User::creditReported(false);
                bakimStart();
                return;
            }
            // The credits are added at once, but home comes up only with the server's answer. When
            // the request fails, the current screen stays as it is.
            appExit();
            screenWelcome->initialize();
            User::setServerDateTime(answer);
            User::creditReported(true);
        },
        [] { User::creditReported(false); });
}

// The body carries the same device id that the server requests send, so a mail can be matched to
// its user's record.
QString StartProject::supportMailLink() {
    return QStringLiteral("mailto:") + GeneralSettings::SUPPORT_MAIL + QStringLiteral("?subject=") +
           QStringLiteral("Selvira Destek") + QStringLiteral("&body=") +
           QStringLiteral("İşlem No : ") + User::DEVICE_ID + QLatin1Char('\n') +
           QStringLiteral("Uygulama içerisinde yaşadığınız sıkıntıları, bize daha detaylı "
                          "anlatırsanız size daha çok yardımcı olabiliriz.") +
           QLatin1Char('\n');
}

void StartProject::bizeUlasinEmail() {
    platform::Links::open(supportMailLink());
}

// Free credits are offered on the campaign screen, the same one that bannerCreditAdd and the
// rewarded video redraw.
void StartProject::creditStartScreen() {
    screenKampanya->initialize();
}
