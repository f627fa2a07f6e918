#include "standin_state.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSet>

static void initStandinResources() {
    // A resource in a static library is only linked in when something names it.
    Q_INIT_RESOURCE(standin_scenarios);
}

namespace standin {

bool Settings::flag(Flag which) const {
    switch (which) {
    case Flag::AppTesting:
        return appTesting;
    case Flag::ClickBanner:
        return clickBanner;
    case Flag::RatingStatus:
        return ratingStatus;
    }
    return false;
}

void Settings::setFlag(Flag which, bool on) {
    switch (which) {
    case Flag::AppTesting:
        appTesting = on;
        break;
    case Flag::ClickBanner:
        clickBanner = on;
        break;
    case Flag::RatingStatus:
        ratingStatus = on;
        break;
    }
}

QDateTime Clock::now() const {
    const QDateTime base = fixed_ ? *fixed_ : QDateTime::currentDateTime();
    return base.addSecs(offsetSeconds_);
}

void Clock::setNow(const QDateTime& moment) {
    fixed_ = moment.toLocalTime();
    offsetSeconds_ = 0;
}

void Clock::advance(qint64 seconds) {
    offsetSeconds_ += seconds;
}

void Clock::useDeviceClock() {
    fixed_.reset();
    offsetSeconds_ = 0;
}

QString dateTimeText(const QDateTime& moment) {
    return moment.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

QString dateText(const QDateTime& moment) {
    return moment.toLocalTime().toString(QStringLiteral("yyyy-MM-dd"));
}

Device& State::device(const QString& id) {
    auto it = devices_.find(id);
    if (it == devices_.end()) {
        Device fresh;
        fresh.id = id;
        fresh.balance = settings.startingBalance;
        it = devices_.emplace(id, std::move(fresh)).first;
    }
    return it->second;
}

const Device* State::findDevice(const QString& id) const {
    const auto it = devices_.find(id);
    return it == devices_.end() ? nullptr : &it->second;
}

QStringList State::deviceIds() const {
    QStringList ids;
    for (const auto& entry : devices_)
        ids.append(entry.first);
    return ids;
}

void State::forgetDevices() {
    devices_.clear();
}

QStringList& State::commentsGivenToProfile(const QString& profile) {
    return profileComments_[profile];
}

void State::forgetGivenComments() {
    profileComments_.clear();
}

namespace {

// Reads one JSON object against the keys it may hold, and names the path of the first fault.
class Reader {
public:
    Reader(const QJsonObject& object, QString path, QString* error)
        : object_(object), path_(std::move(path)), error_(error) {}

    bool allowOnly(std::initializer_list<const char*> keys) {
        QSet<QString> known;
        for (const char* key : keys)
            known.insert(QString::fromLatin1(key));
        for (auto it = object_.constBegin(); it != object_.constEnd(); ++it) {
            if (!known.contains(it.key()))
                return fail(it.key(), QStringLiteral("unknown key"));
        }
        return true;
    }

    bool text(const QString& key, QString& out) {
        const QJsonValue value = object_.value(key);
        if (value.isUndefined())
            return true;
        if (!value.isString())
            return fail(key, QStringLiteral("expected a string"));
        out = value.toString();
        return true;
    }

    template <typename Int> bool integer(const QString& key, Int& out) {
        const QJsonValue value = object_.value(key);
        if (value.isUndefined())
            return true;
        if (!value.isDouble() || value.toDouble() != double(value.toInteger()))
            return fail(key, QStringLiteral("expected a whole number"));
        out = Int(value.toInteger());
        return true;
    }

    bool boolean(const QString& key, bool& out) {
        const QJsonValue value = object_.value(key);
        if (value.isUndefined())
            return true;
        if (!value.isBool())
            return fail(key, QStringLiteral("expected true or false"));
        out = value.toBool();
        return true;
    }

    bool texts(const QString& key, QStringList& out) {
        const QJsonValue value = object_.value(key);
        if (value.isUndefined())
            return true;
        if (!value.isArray())
            return fail(key, QStringLiteral("expected a list of strings"));
        QStringList list;
        for (const QJsonValue& item : value.toArray()) {
            if (!item.isString())
                return fail(key, QStringLiteral("expected a list of strings"));
            list.append(item.toString());
        }
        out = list;
        return true;
    }

    // Calls read(Reader&) on the nested object when the key is present.
    template <typename Fn> bool object(const QString& key, Fn read) {
        const QJsonValue value = object_.value(key);
        if (value.isUndefined())
            return true;
        if (!value.isObject())
            return fail(key, QStringLiteral("expected an object"));
        Reader inner(value.toObject(), childPath(key), error_);
        return read(inner);
    }

    // Calls read(Reader&) on every object of a list.
    template <typename Fn> bool list(const QString& key, Fn read) {
        const QJsonValue value = object_.value(key);
        if (value.isUndefined())
            return true;
        if (!value.isArray())
            return fail(key, QStringLiteral("expected a list"));
        const QJsonArray array = value.toArray();
        for (qsizetype i = 0; i < array.size(); ++i) {
            const QString itemPath = childPath(key) + QStringLiteral("[%1]").arg(i);
            if (!array.at(i).isObject()) {
                setError(itemPath, QStringLiteral("expected an object"));
                return false;
            }
            Reader inner(array.at(i).toObject(), itemPath, error_);
            if (!read(inner))
                return false;
        }
        return true;
    }

    const QJsonObject& raw() const { return object_; }
    QString childPath(const QString& key) const {
        return path_.isEmpty() ? key : path_ + QLatin1Char('.') + key;
    }
    bool fail(const QString& key, const QString& why) {
        setError(childPath(key), why);
        return false;
    }

private:
    void setError(const QString& where, const QString& why) {
        if (error_)
            *error_ = where + QStringLiteral(": ") + why;
    }

    QJsonObject object_;
    QString path_;
    QString* error_;
};

bool readPlatformKey(Reader& reader, const QString& key) {
    if (key == QLatin1String("android") || key == QLatin1String("ios"))
        return true;
    return reader.fail(key, QStringLiteral("expected \"android\" or \"ios\""));
}

bool readCampaign(Reader& r, Campaign& c) {
    return r.allowOnly({"id", "img", "url", "callback", "btnText", "title", "dsc"}) &&
           r.text("id", c.id) && r.text("img", c.img) && r.text("url", c.url) &&
           r.text("callback", c.callback) && r.text("btnText", c.btnText) &&
           r.text("title", c.title) && r.text("dsc", c.dsc);
}

bool readDevice(Reader& r, Device& d) {
    return r.allowOnly({"registered", "platform", "version", "balance", "countdownStamp",
                        "shareStamp", "ratedVersion", "freeDailyDate", "commentsGiven", "offerDate",
                        "campaignsUsed", "countdownCredits", "offersTaken"}) &&
           r.boolean("registered", d.registered) && r.text("platform", d.platform) &&
           r.text("version", d.version) && r.integer("balance", d.balance) &&
           r.text("countdownStamp", d.countdownStamp) && r.text("shareStamp", d.shareStamp) &&
           r.text("ratedVersion", d.ratedVersion) && r.text("freeDailyDate", d.freeDailyDate) &&
           r.texts("commentsGiven", d.commentsGiven) && r.text("offerDate", d.offerDate) &&
           r.texts("campaignsUsed", d.campaignsUsed) &&
           r.integer("countdownCredits", d.countdownCredits) &&
           r.integer("offersTaken", d.offersTaken);
}

// A separator inside a text would shift every later field of its answer, which no scenario
// means to do; a test that wants a broken answer injects it as a fault.
QString separatorFault(const State& state) {
    const Settings& s = state.settings;
    const auto holds = [](const QString& text, const QString& separators) {
        for (const QChar c : separators) {
            if (text.contains(c))
                return true;
        }
        return false;
    };
    const QString tilde = QStringLiteral("~");
    const QList<std::pair<QString, QString>> registerTexts = {
        {QStringLiteral("versionFloors.ios"), s.iosFloor},
        {QStringLiteral("versionFloors.android"), s.androidFloor},
        {QStringLiteral("advertUnits.accountId"), s.units.accountId},
        {QStringLiteral("advertUnits.androidBanner"), s.units.androidBanner},
        {QStringLiteral("advertUnits.androidInterstitial"), s.units.androidInterstitial},
        {QStringLiteral("advertUnits.androidRewarded"), s.units.androidRewarded},
        {QStringLiteral("advertUnits.iosBanner"), s.units.iosBanner},
        {QStringLiteral("advertUnits.iosInterstitial"), s.units.iosInterstitial},
        {QStringLiteral("advertUnits.iosRewarded"), s.units.iosRewarded},
        {QStringLiteral("offer.message"), s.offer.message},
    };
    for (const auto& [where, text] : registerTexts) {
        if (holds(text, tilde))
            return where + QStringLiteral(": \"~\" would split the register answer");
    }
    for (auto it = s.ownAdverts.constBegin(); it != s.ownAdverts.constEnd(); ++it) {
        if (holds(it->img, tilde) || holds(it->url, tilde))
            return QStringLiteral("ownAdverts.") + it.key() +
                   QStringLiteral(": \"~\" would split the \"ads\" answer");
    }
    for (auto it = s.campaigns.constBegin(); it != s.campaigns.constEnd(); ++it) {
        for (const Campaign& c : *it) {
            for (const QString& text :
                 {c.id, c.img, c.url, c.callback, c.btnText, c.title, c.dsc}) {
                if (holds(text, QStringLiteral("~|")))
                    return QStringLiteral("campaigns.") + it.key() + QStringLiteral(" ") + c.id +
                           QStringLiteral(": \"~\" or \"|\" would split the campaign rows");
            }
        }
    }
    for (const Comment& comment : s.comments) {
        if (holds(comment.id, tilde))
            return QStringLiteral("comments: the id ") + comment.id +
                   QStringLiteral(" holds \"~\"");
    }
    for (const QString& id : state.deviceIds()) {
        const Device& d = *state.findDevice(id);
        for (const QString& text :
             {d.countdownStamp, d.shareStamp, d.ratedVersion, d.freeDailyDate, d.offerDate}) {
            if (holds(text, tilde))
                return QStringLiteral("devices.") + id +
                       QStringLiteral(": \"~\" would split the register answer");
        }
        for (const QString& comment : d.commentsGiven) {
            if (holds(comment, QStringLiteral("~,")))
                return QStringLiteral("devices.") + id +
                       QStringLiteral(".commentsGiven: an id holds \"~\" or \",\"");
        }
    }
    return QString();
}

bool readClock(Reader& r, Clock& clock) {
    QString fixed;
    qint64 offset = 0;
    if (!r.allowOnly({"fixed", "offsetSeconds"}) || !r.text("fixed", fixed) ||
        !r.integer("offsetSeconds", offset))
        return false;
    if (fixed.isEmpty()) {
        clock.useDeviceClock();
    } else {
        const QDateTime moment =
            QDateTime::fromString(fixed, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        if (!moment.isValid())
            return r.fail(QStringLiteral("fixed"), QStringLiteral("expected YYYY-MM-DD HH:MM:SS"));
        clock.setNow(moment);
    }
    clock.advance(offset);
    return true;
}

bool readFloors(Reader& r, Settings& s) {
    return r.allowOnly({"ios", "android"}) && r.text("ios", s.iosFloor) &&
           r.text("android", s.androidFloor);
}

bool readFlags(Reader& r, Settings& s) {
    return r.allowOnly({"appTesting", "clickBanner", "ratingStatus"}) &&
           r.boolean("appTesting", s.appTesting) && r.boolean("clickBanner", s.clickBanner) &&
           r.boolean("ratingStatus", s.ratingStatus);
}

bool readUnits(Reader& r, AdvertUnits& u) {
    return r.allowOnly({"accountId", "androidBanner", "androidInterstitial", "androidRewarded",
                        "iosBanner", "iosInterstitial", "iosRewarded"}) &&
           r.text("accountId", u.accountId) && r.text("androidBanner", u.androidBanner) &&
           r.text("androidInterstitial", u.androidInterstitial) &&
           r.text("androidRewarded", u.androidRewarded) && r.text("iosBanner", u.iosBanner) &&
           r.text("iosInterstitial", u.iosInterstitial) && r.text("iosRewarded", u.iosRewarded);
}

bool readOffer(Reader& r, Offer& o) {
    return r.allowOnly({"count", "price", "intervalSeconds", "message"}) &&
           r.integer("count", o.count) && r.integer("price", o.price) &&
           r.integer("intervalSeconds", o.intervalSeconds) && r.text("message", o.message);
}

bool readOwnAdverts(Reader& r, QMap<QString, OwnAdvert>& adverts) {
    for (const QString& platform : r.raw().keys()) {
        OwnAdvert& advert = adverts[platform];
        if (!readPlatformKey(r, platform) || !r.object(platform, [&](Reader& a) {
                return a.allowOnly({"img", "url"}) && a.text("img", advert.img) &&
                       a.text("url", advert.url);
            }))
            return false;
    }
    return true;
}

bool readCampaigns(Reader& r, QMap<QString, QList<Campaign>>& campaigns) {
    for (const QString& platform : r.raw().keys()) {
        QList<Campaign> rows;
        if (!readPlatformKey(r, platform) || !r.list(platform, [&](Reader& c) {
                rows.append(Campaign());
                return readCampaign(c, rows.last());
            }))
            return false;
        campaigns[platform] = rows;
    }
    return true;
}

bool readComments(Reader& top, QList<Comment>& comments) {
    if (!top.raw().contains(QLatin1String("comments")))
        return true;
    QList<Comment> pool;
    if (!top.list("comments", [&](Reader& c) {
            pool.append(Comment());
            return c.allowOnly({"id", "text"}) && c.text("id", pool.last().id) &&
                   c.text("text", pool.last().text);
        }))
        return false;
    comments = pool;
    return true;
}

} // namespace

bool State::applyScenario(const QJsonObject& scenario, QString* error) {
    // Work on a copy so that a faulty scenario leaves the state as it was.
    State next = *this;
    Settings& s = next.settings;
    Reader top(scenario, QString(), error);

    const bool ok =
        top.allowOnly({"description", "startingBalance", "maintenance", "clock", "versionFloors",
                       "flags", "advertUnits", "offer", "interstitialChance", "ownAdverts",
                       "hideUsedCampaigns", "campaigns", "comments", "devices"}) &&
        top.integer("startingBalance", s.startingBalance) &&
        top.boolean("maintenance", s.maintenance) &&
        top.object("clock", [&](Reader& r) { return readClock(r, next.clock); }) &&
        top.object("versionFloors", [&](Reader& r) { return readFloors(r, s); }) &&
        top.object("flags", [&](Reader& r) { return readFlags(r, s); }) &&
        top.object("advertUnits", [&](Reader& r) { return readUnits(r, s.units); }) &&
        top.object("offer", [&](Reader& r) { return readOffer(r, s.offer); }) &&
        top.integer("interstitialChance", s.interstitialChance) &&
        top.object("ownAdverts", [&](Reader& r) { return readOwnAdverts(r, s.ownAdverts); }) &&
        top.boolean("hideUsedCampaigns", s.hideUsedCampaigns) &&
        top.object("campaigns", [&](Reader& r) { return readCampaigns(r, s.campaigns); }) &&
        readComments(top, s.comments) &&
        // Devices last: a new one starts with the starting balance this scenario sets.
        top.object("devices", [&](Reader& r) {
            for (const QString& id : r.raw().keys()) {
                Device& device = next.device(id);
                if (!r.object(id, [&](Reader& d) { return readDevice(d, device); }))
                    return false;
            }
            return true;
        });

    if (!ok)
        return false;
    if (const QString fault = separatorFault(next); !fault.isEmpty()) {
        if (error)
            *error = fault;
        return false;
    }
    *this = std::move(next);
    return true;
}

bool State::loadScenarioFile(const QString& path, QString* error) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = path + QStringLiteral(": ") + file.errorString();
        return false;
    }
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &parseError);
    if (parseError.error != QJsonParseError::NoError || !document.isObject()) {
        if (error)
            *error = path + QStringLiteral(": not a JSON object (") + parseError.errorString() +
                     QStringLiteral(" at offset ") + QString::number(parseError.offset) +
                     QLatin1Char(')');
        return false;
    }
    QString why;
    if (!applyScenario(document.object(), &why)) {
        if (error)
            *error = path + QStringLiteral(": ") + why;
        return false;
    }
    return true;
}

State State::builtInDefaults() {
    initStandinResources();
    State state;
    QString error;
    // The file ships inside the library; failing to read it is a build fault, not input.
    if (!state.loadScenarioFile(QStringLiteral(":/standin/scenarios/default.json"), &error))
        qFatal("built-in scenario: %s", qPrintable(error));
    return state;
}

} // namespace standin
