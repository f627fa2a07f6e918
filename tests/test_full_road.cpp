// A new user walks the whole road with taps only: first start, a free daily reading sent and
// waited for, then read; then a love spread and a reader reading, paid for.
#include "platform/Device.h"
#include "settings/GeneralSettings.h"
#include "support/AppHarness.h"
#include "tarot/Card.h"
#include "tarot/Falci.h"
#include "user/User.h"

#include <QJsonArray>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

using testing_support::AppHarness;

struct Road : ::testing::Test {
    AppHarness h;
    void SetUp() override {
        platform::DeviceIdService::setSupported(false);
        h.server().state().settings.interstitialChance = 0;
        h.server().state().device("100").balance = 150;
    }
    // Waits for the sending to end with its result panel.
    void waitForPanel() {
        const bool shown = testing_support::waitUntil([&] {
            h.settle(200);
            return h.visible("CardSendSuccess");
        });
        ASSERT_TRUE(shown);
    }
    void drawCards(int count) {
        for (int i = 0; i < count; ++i)
            ASSERT_TRUE(h.tap(QString::number(i * 7) + "mc")) << i;
        h.advance(700); // the confirmation slides in
    }
    // Once a reading was sent with the terms ticked, the tick stays on for the run.
    void send(bool tick = true) {
        if (tick) {
            ASSERT_TRUE(h.tap("check_mc"));
        }
        ASSERT_TRUE(h.tap("cardConfirm_onay_btn"));
        waitForPanel();
    }
    QJsonObject lastRecord() {
        const QJsonArray stored = h.storedValue("user_fal").toArray();
        return stored.isEmpty() ? QJsonObject() : stored.last().toObject();
    }
};

TEST_F(Road, FirstStartThenADailyReadingSentWaitedForAndRead) {
    h.start();
    ASSERT_TRUE(h.waitStarted());
    ASSERT_TRUE(h.tap("bonus_btn"));
    ASSERT_TRUE(h.tap("profilSave_btn"));
    ASSERT_TRUE(h.visible("Welcome"));
    if (h.visible("Reklam")) { // the server's own advert, once a day
        ASSERT_TRUE(h.tap("kapat_btn"));
    }

    ASSERT_TRUE(h.tap("fal_btn"));
    ASSERT_TRUE(h.visible("FalciSec"));
    ASSERT_TRUE(h.tap("Gunluk"));
    ASSERT_TRUE(h.visible("CardSelect"));
    const int seenBeforeTheDraw = int(h.server().requests().size());
    drawCards(1);
    send();
    h.shot("road-daily-sent");
    const QJsonObject r = lastRecord();
    EXPECT_EQ(r.value("fal_id").toInt(), 1);
    EXPECT_EQ(r.value("acilim").toString(), "Günlük");
    EXPECT_EQ(r.value("yorum").toString(), "0");
    EXPECT_EQ(User::GUNLUK_TAROT_HAKKI, User::TODAY);
    EXPECT_EQ(User::CREDIT, "150") << "the free daily costs nothing";
    const auto falgonder = h.server().requestsFor("falgonder");
    ASSERT_EQ(falgonder.size(), 1);
    EXPECT_EQ(falgonder[0].value(u"type"), "0");
    // The drawn card never leaves the device. Every field sent from the draw on holds what the
    // app sends for any card, so a field that carried the card would differ. (Looking for the
    // code among the values fails by chance: a code such as "3" may equal the version or a
    // waiting time.)
    const QString code = r.value("cardList").toString();
    ASSERT_FALSE(Card::name(code.toInt()).isEmpty());
    const QMap<QString, QString> sentForAnyCard = {
        {"deviceid", User::DEVICE_ID},
        {"type", "0"},
        {"credit", "0"},
        {"fallar", Falci::fallar()},
        {"title", "Selvira"},
        {"msg", "Günlük seçmiş olduğun kart yorumlandı."},
        {"player_id", User::TOKEN},
        {"ttl", QString::number(r.value("time").toInteger())},
    };
    const auto requests = h.server().requests();
    ASSERT_GT(requests.size(), seenBeforeTheDraw);
    for (qsizetype i = seenBeforeTheDraw; i < requests.size(); ++i) {
        const auto& req = requests[i];
        for (const auto& [field, value] : req.fields) {
            SCOPED_TRACE((req.path + " " + req.action + ": " + field).toStdString());
            if (field == "do")
                continue;
            ASSERT_TRUE(sentForAnyCard.contains(field)) << "a field the sending never had";
            EXPECT_EQ(value, sentForAnyCard[field]);
        }
    }

    ASSERT_TRUE(h.tap("cardSendSuccessClose_btn"));
    ASSERT_TRUE(h.visible("Welcome"));
    ASSERT_TRUE(h.tap("FalListClip"));
    EXPECT_TRUE(h.visible("AlertDialog")) << "still waiting: the notice";
    ASSERT_TRUE(h.tap("yes_btn"));

    // Ten minutes and more pass on the server; a pull refreshes the list.
    h.server().advance(11 * 60);
    testing_support::drag(h.stage(), h.clock(), {320, 140}, {320, 560}, 30, 16);
    h.advance(3100);
    ASSERT_TRUE(h.settle());
    EXPECT_FALSE(h.visible("Loader"));
    ASSERT_TRUE(h.tap("FalListClip"));
    ASSERT_TRUE(h.visible("FalOku"));
    h.shot("road-daily-read");
    EXPECT_EQ(lastRecord().value("okundu").toString(), "1");
    EXPECT_EQ(lastRecord().value("yorum").toString(), "1");
    ASSERT_TRUE(h.tap("share_btn"));
    EXPECT_TRUE(h.visible("Welcome"));
    EXPECT_FALSE(h.visible("FalOku"));
}

TEST_F(Road, PaidSpreadAndReaderReadings) {
    const QString today = h.server().now().date().toString("yyyy-MM-dd");
    h.writeStore(QJsonObject{{"user_profile", "2;1;0;0"},
                             {"user_sendProfile", "O211"},
                             {"user_dailyBonus", "1;" + today},
                             {"user_reklam", today}});
    h.start();
    ASSERT_TRUE(h.waitStarted());
    ASSERT_TRUE(h.visible("Welcome"));

    ASSERT_TRUE(h.tap("fal_btn"));
    ASSERT_TRUE(h.tap("Acilim"));
    ASSERT_TRUE(h.tap("ask"));
    ASSERT_TRUE(h.tap("yes_btn")); // "Aşk açılımı için 6 Tane Kart Seçmelisin"
    drawCards(6);
    send();
    EXPECT_EQ(User::CREDIT, "120");
    EXPECT_EQ(lastRecord().value("acilim").toString(), "Aşk");
    EXPECT_EQ(lastRecord().value("cardList").toString().split(',').size(), 6);
    ASSERT_TRUE(h.tap("cardSendSuccessClose_btn"));

    ASSERT_TRUE(h.tap("fal_btn"));
    ASSERT_TRUE(h.tap("Falci")); // Vuro, 100 credits
    ASSERT_TRUE(h.tap("yes_btn"));
    drawCards(3);
    send(false);
    EXPECT_EQ(User::CREDIT, "20");
    const QJsonObject r = lastRecord();
    EXPECT_EQ(r.value("acilim").toString(), "Vuro");
    EXPECT_EQ(r.value("fal_id").toInt(), 3);
    const auto push = h.server().requestsTo(standin::StandinServer::kPushPath);
    ASSERT_EQ(push.size(), 2);
    EXPECT_EQ(push.last().value(u"msg"), "Falcı Vuro seçmiş olduğun kartları yorumladı.");
    EXPECT_EQ(push.last().value(u"player_id"), "push-token-1");
    EXPECT_EQ(push.last().value(u"ttl"), QString::number(r.value("time").toInt()));
    ASSERT_TRUE(h.tap("cardSendSuccessClose_btn"));

    // Not enough left for Duzovi: the app offers to earn credits.
    ASSERT_TRUE(h.tap("fal_btn"));
    ASSERT_TRUE(h.tap("Sermin"));
    EXPECT_TRUE(h.visible("AlertDialog"));
    ASSERT_TRUE(h.tap("yes_btn"));
    EXPECT_TRUE(h.visible("Kampanya"));
    h.shot("road-short-of-credit");
}

} // namespace
