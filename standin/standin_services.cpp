/*
 * Works out the text answers of the main, comment and push services from the shared State and a
 * decoded form. mainServiceAnswer() looks up the form's "do" value in the actions() table and runs
 * the matching function with a Context, which gives it the state, the form and the base URL. Most
 * of these functions find the Device by "deviceid", change it in place and return a short text, so
 * the order of requests decides what later ones see. Maintenance is checked before the lookup and
 * leaves the state untouched.
 */
#include "standin_services.h"

#include <functional>

namespace standin {
namespace {

const QString kMaintenance = QStringLiteral("r=x");
// Stands in for an empty campaign list.
const QString kNoCampaign = QStringLiteral("r=e");
const QString kUseConfirmed = QStringLiteral("r=s");
// Refusals of "usecampaign": the app only tells "r=s" from anything else; distinct texts
// keep a failing test readable.
const QString kCampaignUsedBefore = QStringLiteral("r=u");
const QString kCampaignUnknown = QStringLiteral("r=n");
const QString kNoted = QStringLiteral("ok");

// A credit amount from the wire. Anything but a positive whole number counts as nothing,
// so a malformed or negative amount can never move a balance the other way.
qint64 creditAmount(const QString& text) {
    // "12" and " 7 " give 12 and 7; "-5", "1.5", an empty text and a number too large for 64 bits
    // all give 0.
    bool ok = false;
    const qint64 value = text.trimmed().toLongLong(&ok);
    return ok && value > 0 ? value : 0;
}

// The link is taken by value, so the scenario keeps its "{base}" mark and the port in use is
// filled in anew for each answer.
QString expandBase(QString link, const QString& baseUrl) {
    return link.replace(QStringLiteral("{base}"), baseUrl);
}

QString flagText(bool on) {
    return on ? QStringLiteral("1") : QStringLiteral("0");
}

// The ids a reading reports in "fallar" join the device's list; "0" means none.
void mergeCommentIds(Device& device, const QString& fallar) {
    // With 5 already on the list, "3, 5,,3" adds a single 3: blanks are trimmed, empty parts
    // skipped and known ids left out.
    if (fallar.isEmpty() || fallar == QLatin1String("0"))
        return;
    for (const QString& id : fallar.split(QLatin1Char(','))) {
        const QString trimmed = id.trimmed();
        if (!trimmed.isEmpty() && !device.commentsGiven.contains(trimmed))
            device.commentsGiven.append(trimmed);
    }
}

// "campaigns" names the platform "1" for iOS and "2" for everything else.
QString campaignPlatform(const QString& code) {
    // A missing code counts as Android too. The result is the key into settings.campaigns, whereas
    // doAds() looks up its advert by the code as sent.
    return code == QLatin1String("1") ? QStringLiteral("ios") : QStringLiteral("android");
}

// Searches the rows of all platforms, because doUseCampaign() reads no platform from the form. The
// pointer leads into the settings and holds only while the campaigns are unchanged; the first row
// with the id wins.
const Campaign* findCampaign(const Settings& settings, const QString& id) {
    for (const QList<Campaign>& rows : settings.campaigns) {
        for (const Campaign& row : rows) {
            if (row.id == id)
                return &row;
        }
    }
    return nullptr;
}

// Lives for a single call and holds only references. The functions get it as const, yet can still
// change the state behind it.
struct Context {
    State& state;
    const Fields& form;
    const QString& baseUrl;

    QString field(const char* name) const { return fieldValue(form, QString::fromLatin1(name)); }
    Device& device() const { return state.device(field("deviceid")); }
    QString now() const { return dateTimeText(state.now()); }
};

using Action = std::function<QString(const Context&)>;

// Registering again overwrites platform and version but keeps balance, stamps and given comments,
// which go back to the app in the answer.
QString doRegister(const Context& c) {
    Device& device = c.device();
    device.registered = true;
    device.platform = c.field("platform");
    device.version = c.field("version");
    return registerAnswer(c.state, device);
}

QString doUpdateUser(const Context& c) {
    return QString::number(c.device().balance) + QLatin1Char(',') + c.now();
}

QString doUpdateTime(const Context& c) {
    return c.now();
}

// A platform with no advert yields a default one with an empty picture, hence an empty page;
// otherwise the answer is picture, "~", link.
QString doAds(const Context& c) {
    const OwnAdvert advert = c.state.settings.ownAdverts.value(c.field("platform"));
    if (advert.img.isEmpty())
        return QString();
    return expandBase(advert.img, c.baseUrl) + QLatin1Char('~') + expandBase(advert.url, c.baseUrl);
}

// Stores the time text as sent, without parsing it; it returns as field 26 of the register answer.
QString doBannerCountUpdate(const Context& c) {
    c.device().offerDate = c.field("time");
    return kNoted;
}

QString doBannerPriceUpdate(const Context& c) {
    Device& device = c.device();
    device.offerDate = c.field("time");
    // The server pays its own price, not the one the app reports, and only while the
    // device has offers left.
    const Offer& offer = c.state.settings.offer;
    // With 3 offers at a price of 2, four calls add 6 in all; the fourth only updates the offer
    // date. A negative price adds nothing but still uses up an offer.
    if (device.offersTaken < offer.count) {
        ++device.offersTaken;
        device.balance += qMax<qint64>(0, offer.price);
    }
    return kNoted;
}

QString doGetCredit(const Context& c) {
    return QString::number(c.device().balance);
}

QString doFalGonder(const Context& c) {
    Device& device = c.device();
    // Type "0" is the free daily reading: it marks the day and costs nothing. Other types are
    // paid, and the balance stops at zero, so 5 less a credit of 8 leaves 0. A malformed credit
    // takes nothing off.
    if (c.field("type") == QLatin1String("0"))
        device.freeDailyDate = dateText(c.state.now());
    else
        device.balance = qMax<qint64>(0, device.balance - creditAmount(c.field("credit")));
    mergeCommentIds(device, c.field("fallar"));
    return c.now();
}

QString doCampaigns(const Context& c) {
    const Device& device = c.device();
    const Settings& settings = c.state.settings;
    QStringList rows;
    for (const Campaign& row : settings.campaigns.value(campaignPlatform(c.field("platform")))) {
        if (settings.hideUsedCampaigns && device.campaignsUsed.contains(row.id))
            continue;
        // The app gets these seven values by position, "|" between them and "~" between rows, so
        // their order is part of the format.
        rows.append(QStringList{row.id, expandBase(row.img, c.baseUrl),
                                expandBase(row.url, c.baseUrl), row.callback, row.btnText,
                                row.title, row.dsc}
                        .join(QLatin1Char('|')));
    }
    return rows.isEmpty() ? kNoCampaign : rows.join(QLatin1Char('~'));
}

// Both refusals come before any change. The credit is read from the campaign's callback, not from
// the form; a callback that is no positive number still marks the campaign as used and confirms
// it, but adds nothing.
QString doUseCampaign(const Context& c) {
    Device& device = c.device();
    const QString id = c.field("cid");
    const Campaign* campaign = findCampaign(c.state.settings, id);
    if (!campaign)
        return kCampaignUnknown;
    if (device.campaignsUsed.contains(id))
        return kCampaignUsedBefore;
    device.campaignsUsed.append(id);
    device.balance += creditAmount(campaign->callback);
    return kUseConfirmed;
}

QString doRewardedReklam(const Context& c) {
    c.device().balance += creditAmount(c.field("credit"));
    return kNoted;
}

// Credits like doRewardedReklam() but answers with the server time instead of "ok".
QString doUpdateCredit(const Context& c) {
    c.device().balance += creditAmount(c.field("credit"));
    return c.now();
}

// The stamp and the count move on even when the credit is malformed and adds nothing. The stamp is
// field 0 of the register answer.
QString doUpdateReklam(const Context& c) {
    Device& device = c.device();
    device.balance += creditAmount(c.field("credit"));
    device.countdownStamp = c.now();
    ++device.countdownCredits;
    return c.now();
}

QString doUpdatePuanlama(const Context& c) {
    Device& device = c.device();
    // One rating credit per app version, whatever the app asks.
    const QString version = c.field("puan");
    // A repeat with the stored version changes nothing, yet gets the same kind of answer, so the
    // reply does not show whether a credit was paid.
    if (device.ratedVersion != version) {
        device.ratedVersion = version;
        device.balance += creditAmount(c.field("credit"));
    }
    return c.now();
}

// Built on first use and then shared. Names must match exactly, upper and lower case included, and
// mainServiceActions() lists them in this order.
const QList<std::pair<QString, Action>>& actions() {
    static const QList<std::pair<QString, Action>> table = {
        {QStringLiteral("register"), doRegister},
        {QStringLiteral("updateuser"), doUpdateUser},
        {QStringLiteral("updatetime"), doUpdateTime},
        {QStringLiteral("ads"), doAds},
        {QStringLiteral("bannerCountUpdate"), doBannerCountUpdate},
        {QStringLiteral("bannerPriceUpdate"), doBannerPriceUpdate},
        {QStringLiteral("getcredit"), doGetCredit},
        {QStringLiteral("falgonder"), doFalGonder},
        {QStringLiteral("campaigns"), doCampaigns},
        {QStringLiteral("usecampaign"), doUseCampaign},
        {QStringLiteral("rewardedreklam"), doRewardedReklam},
        {QStringLiteral("updatecredit"), doUpdateCredit},
        {QStringLiteral("updatereklam"), doUpdateReklam},
        {QStringLiteral("updatepuanlama"), doUpdatePuanlama},
    };
    return table;
}

} // namespace

QStringList mainServiceActions() {
    QStringList names;
    for (const auto& entry : actions())
        names.append(entry.first);
    return names;
}

QString mainServiceAnswer(State& state, const Fields& form, const QString& baseUrl) {
    if (state.settings.maintenance)
        return kMaintenance;
    const QString action = fieldValue(form, u"do");
    for (const auto& entry : actions()) {
        if (entry.first == action)
            return entry.second(Context{state, form, baseUrl});
    }
    // An action the service does not know gets an empty page, as a bare script would give.
    return QString();
}

// Hands out the first comment in scenario order that the profile has not had and notes its id in
// the state. With comments 1 and 2, three calls give "1~...", "2~..." and "0".
QString commentServiceAnswer(State& state, const Fields& form) {
    if (state.settings.maintenance)
        return kMaintenance;
    QStringList& given = state.commentsGivenToProfile(fieldValue(form, u"karakter"));
    for (const Comment& comment : state.settings.comments) {
        if (!given.contains(comment.id)) {
            given.append(comment.id);
            return comment.id + QLatin1Char('~') + comment.text;
        }
    }
    return QStringLiteral("0");
}

// Reads neither state nor form, so it answers the same during maintenance.
QString pushSenderAnswer() {
    return kNoted;
}

QString registerAnswer(const State& state, const Device& device) {
    const Settings& s = state.settings;
    const AdvertUnits& u = s.units;
    const QString unused = QStringLiteral("0");
    // An empty list is written as "0", which mergeCommentIds() reads as none when it comes back.
    const QString given = device.commentsGiven.isEmpty()
                              ? QStringLiteral("0")
                              : device.commentsGiven.join(QLatin1Char(','));
    // Fields are known by position alone, so one added or removed in the middle shifts all that
    // follow; the unused ones hold their places with "0". Field 21 is the number of offers left,
    // kept at 0 when the scenario's count falls below what the device has taken, as with 3 against
    // 5.
    const QStringList fields = {
        device.countdownStamp,                                        // 0
        device.shareStamp,                                            // 1
        device.ratedVersion,                                          // 2
        device.freeDailyDate,                                         // 3
        QString::number(device.balance),                              // 4
        given,                                                        // 5
        dateTimeText(state.now()),                                    // 6
        flagText(s.appTesting),                                       // 7
        s.iosFloor,                                                   // 8
        s.androidFloor,                                               // 9
        unused,                                                       // 10
        u.androidBanner,                                              // 11
        u.androidInterstitial,                                        // 12
        unused,                                                       // 13
        u.iosBanner,                                                  // 14
        u.iosInterstitial,                                            // 15
        unused,                                                       // 16
        flagText(s.clickBanner),                                      // 17
        unused,                                                       // 18
        flagText(s.ratingStatus),                                     // 19
        u.accountId,                                                  // 20
        QString::number(qMax(0, s.offer.count - device.offersTaken)), // 21
        QString::number(s.offer.price),                               // 22
        QString::number(s.offer.intervalSeconds),                     // 23
        s.offer.message,                                              // 24
        unused,                                                       // 25
        device.offerDate,                                             // 26
        QString::number(s.interstitialChance),                        // 27
        u.androidRewarded,                                            // 28
        u.iosRewarded,                                                // 29
    };
    return fields.join(QLatin1Char('~'));
}

} // namespace standin
