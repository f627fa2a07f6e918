#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <map>
#include <optional>

namespace standin {

// One row of the "campaigns" answer, fields in wire order.
struct Campaign {
    QString id;
    QString img;
    QString url; // a link, or one of the keywords "RATE", "SHARE", "BANNER", "REWARDED", "RATING"
    QString callback; // the credits, decimal text
    QString btnText;
    QString title;
    QString dsc;
};

// The server's own full-screen advert of one platform; an empty img means none.
struct OwnAdvert {
    QString img;
    QString url;
};

struct Comment {
    QString id;
    QString text;
};

// What the main service knows of one device. The comments on the right name the register
// answer field each member is sent in.
struct Device {
    QString id;
    bool registered = false;
    QString platform; // as last sent with "register"
    QString version;
    qint64 balance = 0;           // 4
    QString countdownStamp = "0"; // 0: server date-time of the last countdown credit
    QString shareStamp = "0";     // 1
    QString ratedVersion = "0";   // 2: app version already rewarded for rating
    QString freeDailyDate = "0";  // 3: server date of the last free daily reading
    QStringList commentsGiven;    // 5
    QString offerDate;            // 26: empty until the app stamps it
    QStringList campaignsUsed;    // ids, each paid out once
    int countdownCredits = 0;     // confirmed "updatereklam" credits
    int offersTaken = 0;          // granted offers; the register answer counts them off
};

struct AdvertUnits {
    QString accountId;           // 20
    QString androidBanner;       // 11
    QString androidInterstitial; // 12
    QString androidRewarded;     // 28
    QString iosBanner;           // 14
    QString iosInterstitial;     // 15
    QString iosRewarded;         // 29
};

// The offer terms of register fields 21 to 24. An empty message means no offer.
struct Offer {
    int count = 0;
    qint64 price = 0;
    qint64 intervalSeconds = 0;
    QString message;
};

enum class Flag {
    AppTesting,   // register field 7
    ClickBanner,  // register field 17
    RatingStatus, // register field 19
};

struct Settings {
    qint64 startingBalance = 300;
    bool maintenance = false; // every main-service and comment answer becomes "r=x"
    QString iosFloor = "1.0.0";
    QString androidFloor = "1.0.0";
    bool appTesting = false;
    bool clickBanner = false;
    bool ratingStatus = true;
    AdvertUnits units;
    Offer offer;
    int interstitialChance = 3;               // 27: chance in ten
    QMap<QString, OwnAdvert> ownAdverts;      // keyed "android" / "ios"
    QMap<QString, QList<Campaign>> campaigns; // keyed "android" / "ios"
    bool hideUsedCampaigns = true;
    QList<Comment> comments; // the comment service's pool, handed out in this order

    bool flag(Flag which) const;
    void setFlag(Flag which, bool on);
};

// The server's clock: the device's own clock unless a test fixes it; advance() moves either.
class Clock {
public:
    QDateTime now() const;
    void setNow(const QDateTime& moment);
    void advance(qint64 seconds);
    void useDeviceClock();
    bool isFixed() const { return fixed_.has_value(); }

private:
    std::optional<QDateTime> fixed_;
    qint64 offsetSeconds_ = 0;
};

// The wire forms of the server's moments, in local time.
QString dateTimeText(const QDateTime& moment); // YYYY-MM-DD HH:MM:SS
QString dateText(const QDateTime& moment);     // YYYY-MM-DD

class State {
public:
    Settings settings;
    Clock clock;

    // Created on first use with the starting balance, so a test may set up a device
    // before the app registers it.
    Device& device(const QString& id);
    const Device* findDevice(const QString& id) const;
    QStringList deviceIds() const;
    void forgetDevices();

    // Comment ids the comment service gave out per profile code ("karakter").
    QStringList& commentsGivenToProfile(const QString& profile);
    void forgetGivenComments();

    QDateTime now() const { return clock.now(); }

    // A scenario overlays what it names and leaves the rest; unknown keys are errors so
    // that a typo does not pass silently.
    bool applyScenario(const QJsonObject& scenario, QString* error = nullptr);
    bool loadScenarioFile(const QString& path, QString* error = nullptr);

    // The state described by scenarios/default.json, compiled into the library.
    static State builtInDefaults();

private:
    std::map<QString, Device> devices_; // std::map: references stay valid across inserts
    QMap<QString, QStringList> profileComments_;
};

} // namespace standin
