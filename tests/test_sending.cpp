// Sending a reading, through the real app against the stand-in services: the three requests
// and their fields, the push sender, the stored record, the comment service's tries, the
// failures and an answer that comes after the user has moved on.
#include "StartProject.h"
#include "data/Profile_db.h"
#include "objects/Loader.h"
#include "platform/Device.h"
#include "platform/Random.h"
#include "screens/CardSendSuccess.h"
#include "screens/FalList.h"
#include "screens/Welcome.h"
#include "screens/list/FalListClip.h"
#include "screens/native/Alert.h"
#include "support/AppHarness.h"
#include "support/ScreenSizes.h"
#include "tarot/Card.h"
#include "tarot/Falci.h"
#include "user/User.h"
#include "utils/FormatUtil.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <memory>

namespace {

using standin::RecordedRequest;
using standin::StandinServer;
using testing_support::AppHarness;

const QString kDevice = QStringLiteral("100"); // the id of a device without the id service

// The mode selects the kind: 1 is a daily card, 2 a spread, 3 a reading by a named reader. Cost 0
// marks the free daily. The sign of a card number belongs to the selection and is stored with it,
// as in "5,-6,7".
struct Reading {
    int mode;
    const char* acilim;
    int cost;
    QList<int> cards;
};

const Reading kFreeDaily{1, "Günlük", 0, {-12}};
// Same mode and name as the free daily: the cost alone decides the request's type field and
// whether the day's free reading is used up.
const Reading kPaidDaily{1, "Günlük", 10, {40}};
const Reading kLove{2, "Aşk", 30, {1, -2, 3, 4, 5, 6}};
const Reading kVuro{3, "Vuro", 100, {5, -6, 7}};
const Reading kDuzovi{3, "Duzovi", 80, {-70, 33, 21}};

// Keeps the order of the fields, so comparisons with this list check the order of a request's
// parameters as well as their names.
QStringList names(const RecordedRequest& r) {
    QStringList out;
    for (const auto& f : r.fields)
        out << f.first;
    return out;
}

// "0", "1", ... "n-1": ids the server says it has given.
QStringList givenIds(int n) {
    QStringList out;
    for (int i = 0; i < n; ++i)
        out << QString::number(i);
    return out;
}

QString repeat(const QString& piece, int n) {
    QString out;
    for (int i = 0; i < n; ++i)
        out += piece;
    return out;
}

// Parses without a time zone, so the text is taken as local time. The stored startTime is compared
// with this value and must be read the same way.
qint64 serverMoment(const QString& dateTime) {
    return QDateTime::fromString(dateTime, QStringLiteral("yyyy-MM-dd HH:mm:ss"))
        .toMSecsSinceEpoch();
}

// A returning user on the home screen, with this balance and these comments given.
struct Rig {
    AppHarness h;

    // Device state and store are both filled before start(), as start-up registers with the server
    // and reads the store. The stamps for the daily bonus and the daily advert carry the server's
    // date, so neither screen gets in the way of the home screen.
    explicit Rig(qint64 balance = 300, const QStringList& given = {},
                 QSizeF screen = QSizeF(640, 1136))
        : h(screen) {
        platform::DeviceIdService::setSupported(false);
        auto& device = h.server().state().device(kDevice);
        device.balance = balance;
        device.commentsGiven = given;
        const QString today = h.server().now().date().toString("yyyy-MM-dd");
        h.writeStore(QJsonObject{{"user_profile", "0;0;0;0"},
                                 {"user_sendProfile", "G111"},
                                 {"user_dailyBonus", "1;" + today},
                                 {"user_reklam", today}});
        h.start();
    }
    // The device id is checked too: the balance and the given comments were set up for kDevice,
    // and a start under another id would leave them unused.
    bool ready() { return h.waitStarted() && h.visible("Welcome") && User::DEVICE_ID == kDevice; }

    // What the reading-kind menu, the spread list and the card grid write.
    static void prepare(const Reading& r) {
        Card::card_Back_Background = r.mode;
        Card::selectionAcilim = QString::fromUtf8(r.acilim);
        Card::selectionCredit = r.cost;
        Card::selectionCard = r.cards;
        Card::selectionCardNumber = int(r.cards.size());
    }
    // Returns as soon as the event is raised, with the requests still unanswered. Callers look at
    // the busy overlay first or go straight to settle().
    void send(const Reading& r) {
        prepare(r);
        raiseNavigation(h.app(), QStringLiteral("CardSelectSuccess"));
    }
    CardSendSuccess* screen() { return h.app()->screenCardSend; }
    int frame() { return screen()->resultMark()->currentFrame(); }
    QString info() { return screen()->infoText()->text(); }
    QJsonArray stored() { return h.storedValue("user_fal").toArray(); }
    standin::Device& device() { return h.server().state().device(kDevice); }
    int commentRequests() { return int(h.server().requestsTo(StandinServer::kCommentPath).size()); }
    QString loaderText() { return h.app()->screenLoader->messageField()->text(); }

    // Sends each reading from the home screen and closes its success screen.
    bool sendEach(std::initializer_list<Reading> readings) {
        for (const Reading& r : readings) {
            send(r);
            // Closing the success panel leads back to the home screen, from which the next reading
            // is sent. The first failure ends the run with false.
            if (!h.settle() || !h.tap("cardSendSuccessClose_btn"))
                return false;
        }
        return true;
    }
    // A user who has sent a love spread and a paid daily reading: the stored list.
    QJsonArray storedAfterTwo() { return sendEach({kLove, kPaidDaily}) ? stored() : QJsonArray(); }
    QString storePath() const { return h.storeDir() + "/com.zelmora.selvira.json"; }
    // A start that reads no store: the first-run road down to the home screen, where this
    // reading is sent.
    bool startAsNewAndSend(const Reading& r) {
        h.start();
        if (!h.waitStarted() || !h.visible("DailyBonus") || !h.tap("bonus_btn"))
            return false;
        h.advance(1000);
        if (!h.visible("Profile") || !h.tap("profilSave_btn") || !h.visible("Welcome"))
            return false;
        return sendEach({r});
    }
};

const QString kConnectionText = QStringLiteral(
    "Seçtiğin kartlar gönderilemedi!\n\n Aktif bir internet bağlantısına sahip olduğunuzdan "
    "emin olunuz. Lütfen daha sonra tekrar deneyiniz.");
const QString kShortText = QStringLiteral(
    "Seçtiğin kartlar gönderilemedi!\n\n Maalesef fal baktırmak için kredin yetersiz "
    "görünüyor.");

TEST(Sending, EachKindRegistersPushesAndStoresItsRecord) {
    struct Case {
        Reading reading;
        const char* busy;
        const char* success;
        const char* ready;
        int minMinutes;
        int maxMinutes;
    };
    const char* kOne = "Seçmiş olduğunuz kart sisteme gönderiliyor.\nLütfen bekleyiniz.";
    const char* kMany = "Seçmiş olduğunuz kartlar sisteme gönderiliyor.\nLütfen bekleyiniz.";
    // Each row ends with the shortest and longest waiting time in minutes. These are wider than
    // the times promised in the success text: a daily card may take 4 minutes although the text
    // says 10, and a spread up to 18 although it says 15.
    const Case cases[] = {
        {kFreeDaily, kOne,
         "Tebrikler!!\n\n Günlük fal için seçmiş olduğun kart sisteme gönderilmiştir. \n10 "
         "dakika içinde seçmiş olduğun kart yorumlanıp, size bildirilecektir.",
         "Günlük seçmiş olduğun kart yorumlandı.", 4, 10},
        {kPaidDaily, kOne,
         "Tebrikler!!\n\n Günlük fal için seçmiş olduğun kart sisteme gönderilmiştir. \n10 "
         "dakika içinde seçmiş olduğun kart yorumlanıp, size bildirilecektir.",
         "Günlük seçmiş olduğun kart yorumlandı.", 4, 10},
        {kLove, kMany,
         "Tebrikler!!\n\nAşk açılımı için seçmiş olduğun kartlar sistem gönderilmiştir. \n10 "
         "- 15 dakika içinde seçmiş olduğun kartlar yorumlanıp, size bildirilecektir.",
         "Aşk açılımı için seçmiş olduğun kartlar yorumlandı.", 8, 18},
        {kVuro, kMany,
         "Tebrikler!\n\nSeçmiş olduğun kartlar Falcı Vuro'ya gönderilmiştir. \nYoğunluğa göre "
         "15 - 30 dakika için seçmiş olduğunuz kartlar yorumlanıp, size bildirilecektir.",
         "Falcı Vuro seçmiş olduğun kartları yorumladı.", 13, 35},
        {kDuzovi, kMany,
         "Tebrikler!\n\nSeçmiş olduğun kartlar Falcı Duzovi'e gönderilmiştir. \nYoğunluğa göre "
         "15 - 30 dakika için seçmiş olduğunuz kartlar yorumlanıp, size bildirilecektir.",
         "Falcı Duzovi seçmiş olduğun kartları yorumladı.", 14, 35},
    };
    for (const Case& c : cases) {
        const Reading& r = c.reading;
        SCOPED_TRACE(std::string(r.acilim) + " for " + std::to_string(r.cost));
        // The server has given two comments; a reader reading adds a built-in one.
        Rig rig(300, {"17", "42"});
        ASSERT_TRUE(rig.ready());
        auto& h = rig.h;
        const QString today = h.server().now().date().toString("yyyy-MM-dd");
        // Drops the requests made during start-up, so the counts below belong to this reading
        // alone.
        h.server().clearRequests();
        rig.send(r);
        // Read before settle(), while the requests are still open; afterwards the overlay is gone.
        EXPECT_TRUE(h.visible("Loader"));
        EXPECT_EQ(rig.loaderText(), QString::fromUtf8(c.busy));
        EXPECT_FALSE(h.visible("CardSendSuccess")) << "only the overlay shows while sending";
        ASSERT_TRUE(h.settle());

        const auto credit = h.server().requestsFor("getcredit");
        ASSERT_EQ(credit.size(), 1);
        EXPECT_EQ(names(credit[0]), (QStringList{"do", "deviceid"}));
        EXPECT_EQ(credit[0].value(u"deviceid"), kDevice);

        const bool reader = r.mode == 3;
        const auto sent = h.server().requestsFor("falgonder");
        ASSERT_EQ(sent.size(), 1);
        EXPECT_EQ(names(sent[0]), (QStringList{"do", "type", "deviceid", "credit", "fallar"}));
        EXPECT_EQ(sent[0].value(u"type"), r.cost > 0 ? "1" : "0");
        EXPECT_EQ(sent[0].value(u"deviceid"), kDevice);
        EXPECT_EQ(sent[0].value(u"credit"), QString::number(r.cost));
        // The list starts with the ids the server gave at registration. A reader's reading appends
        // its own comment as a third entry; the other kinds send the two back as they were.
        const QStringList fallar = sent[0].value(u"fallar").split(',');
        ASSERT_EQ(fallar.size(), reader ? 3 : 2);
        EXPECT_EQ(fallar.mid(0, 2), (QStringList{"17", "42"}));
        EXPECT_EQ(rig.commentRequests(), 0) << "two comments given: a built-in one";

        // The record, as stored on disk.
        const QJsonArray stored = rig.stored();
        ASSERT_EQ(stored.size(), 1);
        const QJsonObject rec = stored[0].toObject();
        EXPECT_EQ(rec.keys().size(), 11);
        for (const char* key : {"startTime", "time", "fal_id", "commentId"})
            EXPECT_TRUE(rec.value(key).isDouble()) << key;
        for (const char* key :
             {"id", "date", "cardList", "acilim", "yorum", "okundu", "webComment"})
            EXPECT_TRUE(rec.value(key).isString()) << key;
        // Two clocks meet in one record: startTime comes from the server's answer to falgonder,
        // while the id is the device's own time in milliseconds.
        EXPECT_EQ(rec["startTime"].toInteger(), serverMoment(sent[0].answer));
        // 1 << 32 is 4,294,967,296 ms, about 50 days after the start of 1970. A time cut down to
        // 32 bits could never exceed it.
        EXPECT_GT(rec["startTime"].toInteger(), qint64(1) << 32) << "kept in 64 bits";
        EXPECT_EQ(rec["id"].toString(), QString::number(h.clock().deviceNow().toMSecsSinceEpoch()));
        EXPECT_EQ(rec["date"].toString(), today);
        EXPECT_EQ(rec["fal_id"].toInt(), r.mode);
        EXPECT_EQ(rec["cardList"].toString(), Card::joinCardList(r.cards));
        EXPECT_EQ(rec["acilim"].toString(), QString::fromUtf8(r.acilim));
        EXPECT_EQ(rec["yorum"].toString(), "0");
        EXPECT_EQ(rec["okundu"].toString(), "0");
        EXPECT_EQ(rec["webComment"].toString(), "0");
        if (reader) {
            EXPECT_EQ(QString::number(rec["commentId"].toInteger()), fallar[2])
                << "fallar carries the reading's own comment";
            EXPECT_EQ(Falci::comment_read.size(), 3);
        } else {
            EXPECT_EQ(rec["commentId"].toInteger(), 0);
        }
        // The wait is kept in seconds but drawn in whole minutes. The push request gets the same
        // number as its ttl, which ties the notice to the moment the reading becomes ready.
        const int wait = rec["time"].toInt();
        EXPECT_EQ(wait % 60, 0);
        EXPECT_GE(wait, c.minMinutes * 60);
        EXPECT_LE(wait, c.maxMinutes * 60);

        const auto push = h.server().requestsTo(StandinServer::kPushPath);
        ASSERT_EQ(push.size(), 1);
        EXPECT_EQ(names(push[0]), (QStringList{"title", "msg", "player_id", "ttl"}));
        EXPECT_EQ(push[0].value(u"title"), "Selvira");
        EXPECT_EQ(push[0].value(u"msg"), QString::fromUtf8(c.ready));
        EXPECT_EQ(push[0].value(u"player_id"), "push-token-1");
        EXPECT_EQ(push[0].value(u"ttl"), QString::number(wait));

        // The cards stay on the device: no request names a card field.
        for (const auto& req : h.server().requests())
            EXPECT_FALSE(names(req).contains("cardList")) << req.path.toStdString();

        EXPECT_EQ(User::CREDIT, QString::number(300 - r.cost));
        EXPECT_EQ(rig.device().balance, 300 - r.cost);
        EXPECT_EQ(User::GUNLUK_TAROT_HAKKI, r.cost == 0 ? today : "0")
            << "only the free daily uses up the day's free reading";
        // The falgonder answer is also the app's new idea of the present: its date part becomes
        // TODAY and its time part CLOCK.
        EXPECT_EQ(User::TODAY + " " + User::CLOCK, sent[0].answer);

        EXPECT_TRUE(h.visible("CardSendSuccess"));
        EXPECT_FALSE(h.visible("Loader"));
        EXPECT_EQ(rig.frame(), 1);
        EXPECT_TRUE(rig.screen()->resultMark()->isVisible());
        EXPECT_EQ(rig.info(), QString::fromUtf8(c.success));

        ASSERT_TRUE(h.tap("cardSendSuccessClose_btn"));
        EXPECT_FALSE(h.visible("CardSendSuccess"));
        EXPECT_TRUE(h.visible("Welcome"));
    }
}

TEST(Sending, WaitingTimeIsWholeMinutesAtBothEndsOfTheKindsRange) {
    struct Case {
        Reading reading;
        double draw;
        int seconds;
    };
    // Draw 0.0 gives the shortest wait and 0.9999 the longest, both ends included. For the spread
    // that is 8 to 18 minutes, eleven possible values: floor(0.9999 * 11) = 10, and 8 + 10 = 18
    // minutes or 1080 seconds.
    const Case cases[] = {
        {kFreeDaily, 0.0, 240}, {kFreeDaily, 0.9999, 600}, {kLove, 0.0, 480},
        {kLove, 0.9999, 1080},  {kVuro, 0.0, 780},         {kVuro, 0.9999, 2100},
        {kDuzovi, 0.0, 840},    {kDuzovi, 0.9999, 2100},
    };
    // The eight readings cost 420 together, more than the default balance of 300. No comments were
    // given, so the four reader readings stay below the number at which the comment service would
    // be asked.
    Rig rig(100000);
    ASSERT_TRUE(rig.ready());
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.reading.acilim) + " " + std::to_string(c.draw));
        platform::Random::script({c.draw});
        rig.send(c.reading);
        ASSERT_TRUE(rig.h.settle());
        const QJsonArray stored = rig.stored();
        ASSERT_FALSE(stored.isEmpty());
        // One app serves the whole loop and its list keeps growing, so the newest record is the
        // last one.
        EXPECT_EQ(stored.last()["time"].toInt(), c.seconds);
        EXPECT_EQ(rig.h.server().requestsTo(StandinServer::kPushPath).last().value(u"ttl"),
                  QString::number(c.seconds));
        ASSERT_TRUE(rig.h.tap("cardSendSuccessClose_btn"));
    }
    platform::Random::setSource({});
}

TEST(Sending, TenCommentsGivenTakesABuiltInOneElevenAskTheCommentService) {
    {
        Rig rig(300, givenIds(10));
        ASSERT_TRUE(rig.ready());
        // Holding the balance answer freezes the sending at that point, which makes it visible
        // whether the comment was picked before or after the balance test.
        rig.h.server().hold("getcredit");
        rig.send(kVuro);
        // Chosen before the balance is even asked.
        ASSERT_EQ(Falci::comment_read.size(), 11);
        const int id = Falci::comment_read.last().toInt();
        // Ids 0 to 9 were already given, so the smallest built-in comment left is 10.
        EXPECT_GE(id, 10);
        EXPECT_LE(id, 100);
        // The request travels through a real connection, so it may reach the server some time
        // after send() has returned.
        ASSERT_TRUE(
            testing_support::waitUntil([&] { return rig.h.server().heldCount("getcredit") == 1; }));
        rig.h.server().releaseHeld();
        ASSERT_TRUE(rig.h.settle());
        EXPECT_EQ(rig.commentRequests(), 0);
        const QJsonObject rec = rig.stored().last().toObject();
        EXPECT_EQ(rec["commentId"].toInt(), id);
        EXPECT_EQ(rec["webComment"].toString(), "0");
    }
    {
        Rig rig(300, givenIds(11));
        ASSERT_TRUE(rig.ready());
        rig.h.server().hold("getcredit");
        rig.send(kDuzovi);
        EXPECT_EQ(Falci::comment_read.size(), 11) << "nothing chosen before the balance test";
        ASSERT_TRUE(
            testing_support::waitUntil([&] { return rig.h.server().heldCount("getcredit") == 1; }));
        rig.h.server().releaseHeld();
        ASSERT_TRUE(rig.h.settle());
        const auto asked = rig.h.server().requestsTo(StandinServer::kCommentPath);
        ASSERT_EQ(asked.size(), 1);
        EXPECT_EQ(names(asked[0]), (QStringList{"karakter"})) << "no do, no device id";
        EXPECT_EQ(asked[0].value(u"karakter"), "G111");
        // The sequence numbers prove the order: balance first, then the comment, then the
        // registration. A reading that fails the balance test therefore never uses up a comment
        // from the service.
        EXPECT_LT(asked[0].seq, rig.h.server().requestsFor("falgonder")[0].seq);
        EXPECT_GT(asked[0].seq, rig.h.server().requestsFor("getcredit")[0].seq);
        // The service answers "id~text". The id goes into commentId and the fallar list, the text
        // into webComment.
        const QStringList parts = asked[0].answer.split('~');
        const QJsonObject rec = rig.stored().last().toObject();
        EXPECT_EQ(QString::number(rec["commentId"].toInteger()), parts[0]);
        EXPECT_EQ(rec["webComment"].toString(), parts[1]);
        EXPECT_EQ(rig.h.server().requestsFor("falgonder")[0].value(u"fallar").split(',').last(),
                  parts[0]);
    }
}

// Empty parts of the register field count as given ids and go back to the server unchanged.
TEST(Sending, EmptyPartsOfTheGivenIdsCount) {
    QStringList given = givenIds(10);
    // Ten ids and one empty part make eleven entries, just enough for the comment service. In the
    // text sent back the empty part stands between two commas, hence "9,," before the new id.
    given << QString();
    Rig rig(300, given);
    ASSERT_TRUE(rig.ready());
    ASSERT_EQ(Falci::comment_read.size(), 11);
    rig.send(kVuro);
    ASSERT_TRUE(rig.h.settle());
    const auto asked = rig.h.server().requestsTo(StandinServer::kCommentPath);
    ASSERT_EQ(asked.size(), 1) << "eleven given: the comment service is asked";
    const QString id = asked[0].answer.section('~', 0, 0);
    EXPECT_EQ(rig.h.server().requestsFor("falgonder")[0].value(u"fallar"),
              "0,1,2,3,4,5,6,7,8,9,," + id);
    EXPECT_EQ(QString::number(rig.stored().last().toObject()["commentId"].toInteger()), id);
}

// An answer is taken if its id is a positive whole number not given before and its text is longer
// than 500 characters. Anything else, a failed request included, costs one try. After five tries
// the reading falls back on a built-in comment, so the sending still succeeds.
TEST(Sending, CommentServiceUsesOneTryPerRefusalAndStopsAfterFive) {
    enum class Fault { None, ServerError };
    struct Case {
        const char* what;
        Fault fault; // before the scripted answers
        QStringList answers;
        int requests;
        // Three outcomes share this field. A number means that the scripted answer itself was
        // accepted; an empty one that it was refused and the second request succeeded.
        QString acceptedId; // empty: the stand-in's own pool; "builtin": a built-in comment
    };
    // The letter takes two bytes in UTF-8, so a limit counted in bytes would also let the
    // 500-character text through, at 1000 bytes.
    const QString long501 = repeat("ş", 501); // 1002 bytes: characters count, not bytes
    const QString long500 = repeat("ş", 500);
    const QString long600 = repeat("a", 600);
    const Case cases[] = {
        {"501 characters accepted", Fault::None, {"2005~" + long501}, 1, "2005"},
        {"500 characters refused", Fault::None, {"2005~" + long500}, 2, ""},
        {"none", Fault::None, {"0"}, 2, ""},
        {"id already given", Fault::None, {"3~" + long600}, 2, ""},
        {"id not a whole number", Fault::None, {"x7~" + long600}, 2, ""},
        // Ids are numbers: "007" is comment 7, which was given; "02005" is comment 2005.
        {"given id with leading zeros", Fault::None, {"007~" + long600}, 2, ""},
        {"new id with leading zeros", Fault::None, {"02005~" + long600}, 1, "2005"},
        {"id zero padded", Fault::None, {"000~" + long600}, 2, ""},
        {"signed id", Fault::None, {"+2005~" + long600}, 2, ""},
        {"id with a blank", Fault::None, {"20 05~" + long600}, 2, ""},
        {"id with a blank after it", Fault::None, {"2005 ~" + long600}, 2, ""},
        {"fraction", Fault::None, {"2005.0~" + long600}, 2, ""},
        {"exponent", Fault::None, {"2e3~" + long600}, 2, ""},
        {"id too large to hold", Fault::None, {"99999999999999999999~" + long600}, 2, ""},
        {"line breaks around the answer", Fault::None, {"\r\n2005~" + long501 + "\n"}, 1, "2005"},
        {"id zero", Fault::None, {"0~" + long501}, 2, ""},
        {"empty id", Fault::None, {"~" + long600}, 2, ""},
        {"text cut at the second ~",
         Fault::None,
         {"2006~" + repeat("b", 400) + "~" + long600},
         2,
         ""},
        {"failed request", Fault::ServerError, {}, 2, ""},
        {"five refusals of every kind",
         Fault::ServerError,
         {"0", "3~" + long600, "2007~" + long500, "x~" + long600},
         5,
         "builtin"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Rig rig(300, givenIds(11));
        ASSERT_TRUE(rig.ready());
        if (c.fault == Fault::ServerError)
            rig.h.server().failWith500(StandinServer::kCommentPath);
        // Scripted answers are used up in order, after which the server answers from its own pool
        // with ids from 1001 on. A row with one refused answer therefore ends at two requests. The
        // five-refusals row is one server error plus four answers, which leaves no try for the
        // pool.
        rig.h.server().queueCommentAnswers(c.answers);
        rig.send(kVuro);
        ASSERT_TRUE(rig.h.settle());
        EXPECT_EQ(rig.commentRequests(), c.requests);
        ASSERT_EQ(rig.h.server().requestsFor("falgonder").size(), 1);
        const QJsonObject rec = rig.stored().last().toObject();
        const qint64 id = rec["commentId"].toInteger();
        if (c.acceptedId == "builtin") {
            // Ids 0 to 10 were given by the server, so a built-in comment can start at 11 at the
            // earliest.
            EXPECT_GE(id, 11);
            EXPECT_LE(id, 100);
            EXPECT_EQ(rec["webComment"].toString(), "0");
        } else if (!c.acceptedId.isEmpty()) {
            EXPECT_EQ(QString::number(id), c.acceptedId);
            // Blanks around the whole answer are trimmed before it is split, so the line break
            // after the text is not stored with it.
            EXPECT_EQ(rec["webComment"].toString(),
                      FormatUtil::trimBlanks(c.answers.last()).section('~', 1, 1));
            EXPECT_EQ(rig.h.server().requestsFor("falgonder")[0].value(u"fallar").section(',', -1),
                      c.acceptedId)
                << "sent in its plain form";
        } else {
            EXPECT_GE(id, 1001) << "the next answer, from the stand-in's pool";
            EXPECT_GT(rec["webComment"].toString().size(), 500);
        }
        // Eleven given plus one. Refused ids must not be remembered, or they would be sent to the
        // server as if the user had read them.
        EXPECT_EQ(Falci::comment_read.size(), 12) << "exactly the reading's own comment added";
        EXPECT_EQ(Falci::entryText(Falci::comment_read.last()), QString::number(id));
        EXPECT_EQ(rig.frame(), 1);
    }
}

// Given ids count by number either way round: a padded id given before names the same
// comment as the service's plain one, and a padded fetched id the same as a plain given one.
TEST(Sending, FetchedCommentIdsAreCheckedAsNumbers) {
    const QString text = repeat("a", 600);
    QStringList given = givenIds(10);
    given << "0042";
    Rig rig(300, given);
    ASSERT_TRUE(rig.ready());
    // The first two answers both mean comment 42, given as "0042", and "0009" means 9. Only "0043"
    // is new, which makes four requests. It is sent as plain 43, while the old "0042" goes back in
    // the form the server gave it.
    rig.h.server().queueCommentAnswers(
        {"42~" + text, "0042~" + text, "0009~" + text, "0043~" + text});
    rig.send(kDuzovi);
    ASSERT_TRUE(rig.h.settle());
    EXPECT_EQ(rig.commentRequests(), 4);
    const auto sent = rig.h.server().requestsFor("falgonder");
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent[0].value(u"fallar"), "0,1,2,3,4,5,6,7,8,9,0042,43");
    const QJsonObject rec = rig.stored().last().toObject();
    EXPECT_EQ(rec["commentId"].toInteger(), 43);
    EXPECT_EQ(rec["webComment"].toString(), text);
    EXPECT_EQ(rig.frame(), 1);

    // The next reading refuses 43 in any form as well.
    ASSERT_TRUE(rig.h.tap("cardSendSuccessClose_btn"));
    // "043" is refused because the previous reading took 43, and "44" is accepted: two more
    // requests, six in total.
    rig.h.server().queueCommentAnswers({"043~" + text, "44~" + text});
    rig.send(kVuro);
    ASSERT_TRUE(rig.h.settle());
    EXPECT_EQ(rig.commentRequests(), 6);
    EXPECT_EQ(rig.h.server().requestsFor("falgonder").last().value(u"fallar"),
              "0,1,2,3,4,5,6,7,8,9,0042,43,44");
    EXPECT_EQ(rig.stored().last().toObject()["commentId"].toInteger(), 44);
}

TEST(Sending, MaintenanceAtEachReadStopsTheSending) {
    struct Case {
        QString key;
        Reading reading;
        int given;
        int falgonderSent;
        int commentsAfter; // what comment_read holds afterwards
    };
    // The last column shows when the comment is picked. With three given, a built-in one is chosen
    // before the balance is asked and stays in the list, 3 + 1 = 4. With eleven given, maintenance
    // arrives in place of the service's answer, so nothing is added. The daily reading never adds
    // one.
    const Case cases[] = {
        {"getcredit", kVuro, 3, 0, 4},
        {StandinServer::kCommentPath, kVuro, 11, 0, 11},
        {"falgonder", kDuzovi, 3, 1, 4},
        {"falgonder", kFreeDaily, 0, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key.toStdString() + " " + c.reading.acilim);
        Rig rig(300, givenIds(c.given));
        ASSERT_TRUE(rig.ready());
        // "r=x" is the answer that opens the maintenance screen, whichever of the three requests
        // receives it.
        rig.h.server().answerWith(c.key, "r=x");
        rig.send(c.reading);
        ASSERT_TRUE(rig.h.settle());
        EXPECT_TRUE(rig.h.visible("Bakim"));
        EXPECT_FALSE(rig.h.visible("CardSendSuccess"));
        EXPECT_FALSE(rig.h.visible("Loader"));
        EXPECT_EQ(rig.h.server().requestsFor("falgonder").size(), c.falgonderSent);
        // Even where falgonder had already gone out, its maintenance answer counts as no
        // registration: no record, no push, no charge and no use of the free daily.
        EXPECT_TRUE(User::FAL.isEmpty());
        EXPECT_TRUE(rig.h.storedValue("user_fal").isUndefined());
        EXPECT_TRUE(rig.h.server().requestsTo(StandinServer::kPushPath).isEmpty());
        EXPECT_EQ(User::CREDIT, "300");
        EXPECT_EQ(Falci::comment_read.size(), c.commentsAfter);
        EXPECT_EQ(User::GUNLUK_TAROT_HAKKI, "0");
    }
}

TEST(Sending, FailedRegistrationTakesNothingAndTakesTheCommentBack) {
    enum class Fault { Drop, ServerError, NotADate, Empty };
    struct Case {
        Fault fault;
        Reading reading;
    };
    const Case cases[] = {
        {Fault::Drop, kFreeDaily},  {Fault::Drop, kVuro},          {Fault::ServerError, kLove},
        {Fault::NotADate, kDuzovi}, {Fault::NotADate, kFreeDaily}, {Fault::Empty, kPaidDaily},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.reading.acilim) + " fault " + std::to_string(int(c.fault)));
        Rig rig(300, {"17"});
        ASSERT_TRUE(rig.ready());
        auto& server = rig.h.server();
        switch (c.fault) {
        case Fault::Drop:
            server.dropConnection("falgonder");
            break;
        case Fault::ServerError:
            server.failWith500("falgonder");
            break;
        case Fault::NotADate:
            // Shaped like a date and time but with hour 25 and minute 61. An answer that gives no
            // valid moment is handled like a lost connection, since the record would have no start
            // time.
            server.answerWith("falgonder", "2027-01-01 25:61:00");
            break;
        case Fault::Empty:
            server.answerWith("falgonder", "");
            break;
        }
        const QString todayBefore = User::TODAY;
        const QString clockBefore = User::CLOCK;
        // Changed after start-up, so the app still holds 300 while the server says 250. Ending at
        // 250 shows that the balance request took effect and that the reading's cost was not taken
        // off.
        server.state().device(kDevice).balance = 250; // what getcredit brings
        rig.send(c.reading);
        ASSERT_TRUE(rig.h.settle());
        ASSERT_EQ(server.requestsFor("falgonder").size(), 1);
        if (c.reading.mode == 3) {
            // The comment did travel with the failed request, as the second entry after "17".
            // Taking it back afterwards makes it available for another reading.
            EXPECT_EQ(server.requestsFor("falgonder")[0].value(u"fallar").split(',').size(), 2);
        }
        EXPECT_EQ(User::CREDIT, "250") << "the balance stays as getcredit left it";
        EXPECT_EQ(rig.device().balance, 250);
        EXPECT_EQ(Falci::fallar(), "17") << "the reading's comment is taken back";
        EXPECT_EQ(User::GUNLUK_TAROT_HAKKI, "0") << "the free daily stays available";
        EXPECT_EQ(User::TODAY, todayBefore);
        EXPECT_EQ(User::CLOCK, clockBefore);
        EXPECT_TRUE(User::FAL.isEmpty());
        EXPECT_TRUE(rig.h.storedValue("user_fal").isUndefined());
        EXPECT_TRUE(server.requestsTo(StandinServer::kPushPath).isEmpty());
        EXPECT_TRUE(rig.h.visible("CardSendSuccess"));
        EXPECT_FALSE(rig.h.visible("Loader"));
        EXPECT_EQ(rig.frame(), 2);
        EXPECT_EQ(rig.info(), kConnectionText);
    }
}

// A store without read right at start (the app sees a first run) is not written over while it
// stays so; once it reads again, the next save keeps the readings it held beside the ones paid
// for in this run.
TEST(Sending, ReadingsSurviveAStoreThatCouldNotBeReadAtStart) {
    Rig rig;
    ASSERT_TRUE(rig.ready());
    auto& h = rig.h;
    const QJsonArray held = rig.storedAfterTwo();
    ASSERT_EQ(held.size(), 2);
    const QString path = rig.storePath();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();

    // The app is stopped before the read right goes, so the next start is the first to meet the
    // unreadable file.
    h.stop();
    testing_support::NoReadRight noRead(path);
    // A privileged user can read a file whatever its mode. The situation can't be produced then,
    // and the test is skipped, not failed.
    if (!noRead.inForce())
        GTEST_SKIP() << "the store file stays readable here even with mode 000";
    // Nothing was read: the first-run road, every save of it refused.
    ASSERT_TRUE(rig.startAsNewAndSend(kVuro));
    // This reading lives in memory at this point; the file still holds the two older ones and not
    // this one.
    ASSERT_EQ(User::FAL.size(), 1);

    noRead.lift();
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), before) << "no save went over the file it could not read";
    file.close();

    rig.send(kDuzovi);
    ASSERT_TRUE(h.settle());
    const QJsonArray stored = rig.stored();
    // The two records from the file come first, then the one kept from the unreadable time, then
    // the new one. Writing just this run's list would have left two and lost readings already paid
    // for.
    ASSERT_EQ(stored.size(), 4);
    EXPECT_EQ(stored[0], held[0]);
    EXPECT_EQ(stored[1], held[1]);
    EXPECT_EQ(stored[2]["acilim"].toString(), "Vuro");
    EXPECT_EQ(stored[3]["acilim"].toString(), "Duzovi");
    EXPECT_EQ(h.storedValue("user_reklam").toString(), h.server().now().toString("yyyy-MM-dd"))
        << "a key this run never saved keeps what the file held";
    // The opposite of the key above: the profile form was saved in this run, so its value wins
    // over the one in the file.
    EXPECT_EQ(h.storedValue("user_sendProfile").toString(), Profile_db::sendProfile);

    h.restart();
    ASSERT_TRUE(h.waitStarted());
    EXPECT_EQ(User::FAL.size(), 4);
    EXPECT_TRUE(h.visible("Welcome"));
}

// A run that never gets to read its store again keeps what it saved beside it: the next start
// that reads the store joins it there, and the first-day bonus record of that run, written only
// because nothing could be read, leaves the stored streak alone.
TEST(Sending, ReadingOfARunThatNeverReadItsStoreSurvivesTheQuit) {
    Rig rig;
    ASSERT_TRUE(rig.ready());
    auto& h = rig.h;
    const QJsonArray held = rig.storedAfterTwo();
    ASSERT_EQ(held.size(), 2);
    h.stop();
    const QString path = rig.storePath();
    auto raw = [&] {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    // A streak of 3 can be told apart from the bonus record that a first run creates. Finding it
    // unchanged at the end shows that the joining kept the stored value.
    const QString streak = "3;" + h.server().now().toString("yyyy-MM-dd");
    // Written while the app is stopped, so no running app can save over it. The two readings go
    // back in unchanged, and the advert stamp is read from the old file before the new one
    // replaces it.
    h.writeStore(QJsonObject{{"user_profile", "0;0;0;0"},
                             {"user_sendProfile", "G111"},
                             {"user_dailyBonus", streak},
                             {"user_reklam", h.storedValue("user_reklam")},
                             {"user_fal", held}});
    const QByteArray before = raw();
    auto storeFiles = [&] {
        return QDir(h.storeDir()).entryList({"com.zelmora.selvira*"}, QDir::Files);
    };

    {
        testing_support::NoReadRight noRead(path);
        if (!noRead.inForce())
            GTEST_SKIP() << "the store file stays readable here even with mode 000";
        ASSERT_TRUE(rig.startAsNewAndSend(kVuro)) << "nothing was read: the first-run road";
        // The test server lives on through stop and start: two registrations from the first run
        // and one from this one.
        ASSERT_EQ(h.server().requestsFor("falgonder").size(), 3);
        // 300 - 30 - 10 - 100 = 160. The charge is real on the server's side, so losing the local
        // record would cost the user a paid reading.
        ASSERT_EQ(rig.device().balance, 300 - kLove.cost - kPaidDaily.cost - kVuro.cost)
            << "the server has charged for it";
        h.stop();
    }
    EXPECT_EQ(raw(), before) << "no save went over the file it could not read";

    h.start();
    ASSERT_TRUE(h.waitStarted());
    ASSERT_TRUE(h.visible("Welcome")) << h.visibleLayers().join(",").toStdString();
    ASSERT_EQ(User::FAL.size(), 3);
    EXPECT_EQ(User::FAL[0], held[0]);
    EXPECT_EQ(User::FAL[1], held[1]);
    EXPECT_EQ(User::FAL[2].toObject()["acilim"].toString(), "Vuro");
    const auto rows = h.app()->screenWelcome->falList()->rows();
    ASSERT_EQ(rows.size(), 3u);
    for (int k = 0; k < 3; ++k) {
        // Rows run from newest to oldest while their clip ids are positions in the stored list, so
        // with three readings row 0 has id 2 and row 2 has id 0.
        EXPECT_EQ(rows[k]->clipId(), 2 - k) << "newest first";
        EXPECT_EQ(rows[k]->title(),
                  FalListClip::titleFor(User::FAL[2 - k].toObject()["acilim"].toString()));
    }
    EXPECT_EQ(rig.stored(), User::FAL) << "written at once";
    EXPECT_EQ(h.storedValue("user_dailyBonus").toString(), streak);
    // The pattern also matches files whose names merely begin like the store's, so a leftover side
    // file would show up here as a second entry.
    EXPECT_EQ(storeFiles(), QStringList{"com.zelmora.selvira.json"}) << "no side file is left";

    // A second start must not add the saved reading again, which would make four.
    h.restart();
    ASSERT_TRUE(h.waitStarted());
    EXPECT_EQ(User::FAL.size(), 3) << "joined once";
}

TEST(Sending, DateTimeAnswerWithSurroundingBlanksRegistersTheReading) {
    for (const char* answer :
         {"2027-01-01 10:00:00\n", "2027-01-01 10:00:00\r\n", " \t2027-01-01 10:00:00 "}) {
        SCOPED_TRACE(answer);
        Rig rig(300);
        ASSERT_TRUE(rig.ready());
        rig.h.server().answerWith("falgonder", answer);
        rig.send(kPaidDaily);
        ASSERT_TRUE(rig.h.settle());
        ASSERT_EQ(rig.h.server().requestsFor("falgonder").size(), 1);
        EXPECT_EQ(rig.frame(), 1);
        // The blanks are gone from both parts, so the date and the time can be compared later as
        // plain text.
        EXPECT_EQ(User::TODAY, "2027-01-01");
        EXPECT_EQ(User::CLOCK, "10:00:00");
        EXPECT_EQ(User::CREDIT, QString::number(300 - kPaidDaily.cost));
        const QJsonArray stored = rig.stored();
        ASSERT_EQ(stored.size(), 1);
        EXPECT_EQ(stored[0].toObject()["startTime"].toInteger(),
                  serverMoment("2027-01-01 10:00:00"));
        EXPECT_EQ(rig.h.server().requestsTo(StandinServer::kPushPath).size(), 1);
    }
}

TEST(Sending, BalanceTestAndTheShortBalanceQuestion) {
    struct Case {
        const char* answer; // of getcredit
        Reading reading;
        bool sent;
    };
    // The balance has to be at least the cost: 30 pays for a spread at 30, 29 does not. A negative
    // balance fails even at cost 0, because -5 is below 0. Fractions are kept, so 12.5 - 10 leaves
    // 2.5, and blanks around the number are ignored: " 45\r\n" leaves 15.
    const Case cases[] = {
        {"30", kLove, true},       {"29", kLove, false},       {"99", kVuro, false},
        {"100", kVuro, true},      {"0", kFreeDaily, true},    {"0", kPaidDaily, false},
        {"-5", kFreeDaily, false}, {"12.5", kPaidDaily, true}, {" 45\r\n", kLove, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("'") + c.answer + "' for " + c.reading.acilim);
        Rig rig;
        ASSERT_TRUE(rig.ready());
        rig.h.server().answerWith("getcredit", c.answer);
        rig.send(c.reading);
        ASSERT_TRUE(rig.h.settle());
        EXPECT_EQ(rig.h.server().requestsFor("falgonder").size(), c.sent ? 1 : 0);
        if (c.sent) {
            // No comment was ever given but a reader's own.
            EXPECT_EQ(rig.h.server().requestsFor("falgonder")[0].value(u"fallar"),
                      c.reading.mode == 3 ? Falci::entryText(Falci::comment_read.value(0))
                                          : QString("0"));
            EXPECT_EQ(User::CREDIT,
                      FormatUtil::numberText(FormatUtil::number(c.answer) - c.reading.cost));
            EXPECT_EQ(rig.frame(), 1);
            continue;
        }
        EXPECT_EQ(User::CREDIT, c.answer) << "the server's balance replaces the local one";
        EXPECT_TRUE(rig.h.visible("AlertDialog"));
        EXPECT_EQ(Alert::title, "Kredin Yetersiz");
        EXPECT_EQ(Alert::message, "Maalesef fal baktırmak için kredin yetersiz görünüyor. "
                                  "Şimdi kredi kazanmak ister misin?");
        EXPECT_EQ(Alert::yesCaption, "Kredi Kazan");
        EXPECT_EQ(Alert::noCaption, "Kapat");
        EXPECT_FALSE(rig.h.visible("CardSendSuccess"));
    }
}

// An answer that is no balance is a failed balance request: the reading is tested on the local
// balance, which stays as it was, shows in the head band and counts on from there.
TEST(Sending, BalanceAnswerThatIsNotANumberTestsTheLocalBalance) {
    struct Case {
        const char* answer; // of getcredit
        Reading reading;
        qint64 local;
        bool sent;
    };
    const char* kErrorPage = "<html><head><title>502 Bad Gateway</title></head>\r\n<body><h1>502 "
                             "Bad Gateway</h1></body></html>\r\n";
    // "12abc" comes with two local balances. On 40 the spread for 30 is sent, although reading
    // just the leading digits would give 12 and refuse it; on 12 it is refused. "1e3" is not taken
    // as 1000 either: the reading for 80 uses up the local 80 and leaves 0.
    const Case cases[] = {
        {kErrorPage, kLove, 50, true}, {kErrorPage, kVuro, 50, false}, {"abc", kFreeDaily, 0, true},
        {"abc", kPaidDaily, 10, true}, {"", kFreeDaily, 0, true},      {"", kPaidDaily, 0, false},
        {"12abc", kLove, 40, true},    {"12abc", kLove, 12, false},    {"NaN", kFreeDaily, 0, true},
        {"1e3", kDuzovi, 80, true},    {"1.2.3", kDuzovi, 79, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("'") + c.answer + "' for " + c.reading.acilim + " on " +
                     std::to_string(c.local));
        Rig rig(c.local);
        ASSERT_TRUE(rig.ready());
        ASSERT_EQ(User::CREDIT, QString::number(c.local));
        rig.h.server().answerWith("getcredit", c.answer);
        rig.send(c.reading);
        ASSERT_TRUE(rig.h.settle());
        ASSERT_EQ(rig.h.server().requestsFor("getcredit").size(), 1);
        // The cost comes off the local balance. On a refused reading the balance is untouched, and
        // the unusable answer must not appear in it.
        const qint64 left = c.sent ? c.local - c.reading.cost : c.local;
        EXPECT_EQ(User::CREDIT, QString::number(left));
        if (c.sent) {
            const auto sent = rig.h.server().requestsFor("falgonder");
            ASSERT_EQ(sent.size(), 1);
            EXPECT_EQ(sent[0].value(u"credit"), QString::number(c.reading.cost));
            EXPECT_EQ(rig.stored().size(), 1);
            EXPECT_EQ(rig.frame(), 1);
        } else {
            ASSERT_TRUE(rig.h.visible("AlertDialog"));
            EXPECT_EQ(Alert::title, "Kredin Yetersiz");
            ASSERT_TRUE(rig.h.tap("no_btn"));
            EXPECT_TRUE(rig.h.server().requestsFor("falgonder").isEmpty());
            EXPECT_TRUE(rig.h.storedValue("user_fal").isUndefined());
            EXPECT_EQ(rig.frame(), 2);
            EXPECT_EQ(rig.info(), kShortText);
        }
        ASSERT_TRUE(rig.h.tap("cardSendSuccessClose_btn"));
        ASSERT_TRUE(rig.h.visible("Welcome"));
        auto* band = qobject_cast<platform::TextField*>(
            rig.h.app()->screenWelcome->findByName("credit_txt"));
        ASSERT_NE(band, nullptr);
        EXPECT_EQ(band->text(), QString::number(left) + " $");

        // A local grant counts on from the kept balance.
        raiseNavigation(rig.h.app(), "CreditStart");
        raiseNavigation(rig.h.app(), "RateStart");
        EXPECT_EQ(User::CREDIT, QString::number(left + 30));
        ASSERT_TRUE(rig.h.settle());
    }
}

TEST(Sending, ShortBalanceAnswers) {
    // "Kapat": the failure panel. "Kredi Kazan": the free-credit screen and no panel. Either
    // way the reader's built-in comment stays given.
    for (const bool earn : {false, true}) {
        SCOPED_TRACE(earn ? "Kredi Kazan" : "Kapat");
        Rig rig(20, {"17"});
        ASSERT_TRUE(rig.ready());
        rig.send(kDuzovi);
        ASSERT_TRUE(rig.h.settle());
        ASSERT_TRUE(rig.h.visible("AlertDialog"));
        ASSERT_TRUE(rig.h.tap(earn ? "yes_btn" : "no_btn"));
        rig.h.settle();
        EXPECT_FALSE(rig.h.visible("Loader"));
        EXPECT_EQ(rig.h.visible("Kampanya"), earn);
        EXPECT_EQ(rig.h.visible("CardSendSuccess"), !earn);
        if (!earn) {
            EXPECT_EQ(rig.frame(), 2);
            EXPECT_EQ(rig.info(), kShortText);
        }
        // "17" and the built-in comment picked before the balance test. A short balance does not
        // take the comment back, unlike a failed registration.
        EXPECT_EQ(Falci::comment_read.size(), 2);
        EXPECT_TRUE(rig.h.server().requestsFor("falgonder").isEmpty());
        EXPECT_EQ(User::CREDIT, "20");
        EXPECT_TRUE(User::FAL.isEmpty());
    }
}

TEST(Sending, FailedBalanceRequestTestsTheLocalBalance) {
    Rig rig;
    ASSERT_TRUE(rig.ready());
    // The server still has 300 for this device. Ending at 50 - 30 = 20, not 270, shows that the
    // local figure was tested and charged.
    User::CREDIT = "50";
    rig.h.server().failWith500("getcredit");
    rig.send(kLove);
    ASSERT_TRUE(rig.h.settle());
    ASSERT_EQ(rig.h.server().requestsFor("falgonder").size(), 1);
    EXPECT_EQ(User::CREDIT, "20");
    EXPECT_EQ(rig.frame(), 1);
}

TEST(Sending, LateAnswerCompletesTheReadingItBelongsTo) {
    Rig rig(1000, {"17"});
    ASSERT_TRUE(rig.ready());
    auto& server = rig.h.server();
    // Keeps the registration waiting after the balance test, so the selection can change while the
    // answer is on its way.
    server.hold("falgonder");
    rig.send(kVuro);
    ASSERT_TRUE(testing_support::waitUntil([&] { return server.heldCount("falgonder") == 1; }));
    const QVariant vuroComment = Falci::comment_read.last();

    // Meanwhile the user has started preparing a free daily reading.
    Rig::prepare(kFreeDaily);
    EXPECT_EQ(server.releaseHeld("falgonder"), 1);
    ASSERT_TRUE(rig.h.settle());

    const QJsonObject rec = rig.stored().last().toObject();
    EXPECT_EQ(rec["fal_id"].toInt(), 3);
    EXPECT_EQ(rec["acilim"].toString(), "Vuro");
    EXPECT_EQ(rec["cardList"].toString(), "5,-6,7");
    EXPECT_EQ(QString::number(rec["commentId"].toInteger()), Falci::entryText(vuroComment));
    const int wait = rec["time"].toInt();
    EXPECT_GE(wait, 13 * 60);
    EXPECT_LE(wait, 35 * 60);
    EXPECT_EQ(server.requestsTo(StandinServer::kPushPath).last().value(u"msg"),
              "Falcı Vuro seçmiş olduğun kartları yorumladı.");
    // 1000 - 100. Charged by the new selection it would have stayed at 1000, because the daily is
    // free.
    EXPECT_EQ(User::CREDIT, "900");
    EXPECT_EQ(User::GUNLUK_TAROT_HAKKI, "0") << "a paid reading never uses the free daily";
    EXPECT_TRUE(rig.info().contains("Falcı Vuro'ya"));
}

TEST(Sending, LateFailureTakesBackItsOwnCommentOnly) {
    Rig rig(1000, {"17"});
    ASSERT_TRUE(rig.ready());
    auto& server = rig.h.server();
    // The first reading waits for its balance while a second one goes all the way through.
    server.hold("getcredit");
    rig.send(kVuro);
    ASSERT_TRUE(testing_support::waitUntil([&] { return server.heldCount("getcredit") == 1; }));
    // Noted now, because the second reading will append its own entry behind this one.
    const QString first = Falci::entryText(Falci::comment_read.last());
    rig.send(kDuzovi);
    // The push is the sign that the second reading was registered. Waiting with settle() would not
    // do here, since the first reading is still held back.
    ASSERT_TRUE(testing_support::waitUntil(
        [&] { return server.requestsTo(StandinServer::kPushPath).size() == 1; }));
    const QString second = Falci::entryText(Falci::comment_read.last());
    ASSERT_NE(first, second);
    ASSERT_EQ(rig.stored().size(), 1);

    // The second reading's registration is already through, so the dropped connection hits the
    // first reading's.
    server.dropConnection("falgonder");
    server.releaseHeld("getcredit");
    ASSERT_TRUE(rig.h.settle());
    ASSERT_EQ(server.requestsFor("falgonder").size(), 2);
    // The failed reading's comment sits between "17" and the second one's. It has to be removed by
    // its identity; dropping the last entry would take the comment of the reading that succeeded.
    EXPECT_EQ(Falci::fallar(), "17," + second);
    EXPECT_EQ(rig.stored().size(), 1);
    // 1000 - 80: the second reading is charged and the failed one is not.
    EXPECT_EQ(User::CREDIT, "920");
    EXPECT_EQ(rig.frame(), 2);
}

using Size = testing_support::ScreenSize;

class SendingShots : public ::testing::TestWithParam<Size> {};

TEST_P(SendingShots, SuccessAndFailurePanels) {
    const Size sz = GetParam();
    // A balance of 40 serves both panels in one run: too little for the reader at 100, enough for
    // the spread at 30.
    Rig rig(40, {"17"}, sz.size);
    ASSERT_TRUE(rig.ready());
    rig.send(kVuro);
    ASSERT_TRUE(rig.h.settle());
    // The failure panel appears once the offer to earn credit is declined.
    ASSERT_TRUE(rig.h.tap("no_btn"));
    EXPECT_EQ(rig.frame(), 2);
    rig.h.shot("send-failure-" + sz.tag);
    ASSERT_TRUE(rig.h.tap("cardSendSuccessClose_btn"));

    rig.send(kLove);
    ASSERT_TRUE(rig.h.settle());
    EXPECT_EQ(rig.frame(), 1);
    // The text stays inside the panel, above the close button.
    auto* info = rig.screen()->infoText();
    const QRectF box = info->mapRectToScene(info->boundingRect());
    // The design is 640 wide, so its bottom strip of 100 px grows with the screen's width. At 640
    // x 1136 the text has to end above 1136 - 100 = 1036. The next check keeps its top below the
    // result mark, which guards against long texts growing upwards.
    EXPECT_LT(box.bottom(), sz.size.height() - 100 * sz.size.width() / 640);
    EXPECT_GT(box.top(), rig.screen()
                             ->resultMark()
                             ->mapRectToScene(rig.screen()->resultMark()->boundingRect())
                             .bottom());
    rig.h.shot("send-success-" + sz.tag);
}

INSTANTIATE_TEST_SUITE_P(Sizes, SendingShots, testing_support::screenSizes(),
                         testing_support::screenSizeName);

} // namespace
