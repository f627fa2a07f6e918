// Servers that behave as real ones do, through the whole app: a service that has moved
// answers a post with 307 or 308, and a server closes its idle connections just as a post
// starts. Each post still arrives once at each place and ends in the app's own success.
#include "StartProject.h"
#include "events/NavigationEvent.h"
#include "net/service/PhpData.h"
#include "platform/Device.h"
#include "screens/CardSendSuccess.h"
#include "screens/list/KampanyaListClip.h"
#include "screens/native/AlertDialog.h"
#include "support/AppHarness.h"
#include "tarot/Card.h"
#include "user/User.h"

#include <QJsonArray>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

using standin::RecordedRequest;
using standin::StandinServer;
using testing_support::AppHarness;
using testing_support::findVisible;

const QString kDevice = QStringLiteral("100"); // the id of a device without the id service

// A returning user: start-up lands on the home screen.
struct MovedOrClosingServer : ::testing::Test {
    AppHarness h;
    // Each StandinServer keeps its own device balances and recorded requests, so a test can tell
    // which one handled a post.
    StandinServer otherHost;
    StandinServer secure;
    testing_support::TrustStandinCertificate trust;

    // Runs before the app starts. The clocks are copied from the main server so that a time
    // answered by another one fits the app's day.
    void SetUp() override {
        platform::DeviceIdService::setSupported(false);
        ASSERT_TRUE(otherHost.listen());
        ASSERT_TRUE(secure.listenSecure());
        for (StandinServer* s : {&otherHost, &secure})
            s->setNow(h.server().now());
    }
    // Not part of SetUp, because the register post goes out during start-up: a test that redirects
    // it or sets the balance must do so before calling this.
    void start() {
        h.writeReturningUser();
        h.start();
        ASSERT_TRUE(h.waitStarted());
    }
    bool shown(const QString& name) { return findVisible(h.stage(), name) != nullptr; }
    // Empty when no dialog is visible, so comparing with "" checks that none is open.
    QString dialogTitle() {
        return h.visible("AlertDialog") ? h.app()->screenAlertDialog->titleField()->text()
                                        : QString();
    }
    // The campaign page of the first row, its picture loaded.
    void openCampaignPage() {
        raiseNavigation(h.app(), QStringLiteral("CreditStart"));
        ASSERT_TRUE(h.settle());
        ASSERT_TRUE(h.tap(KampanyaListClip::hitName(0)));
        // The picture arrives over a real connection while the app's clock is stepped by hand, so
        // each poll also advances one frame.
        ASSERT_TRUE(testing_support::waitUntil([&] {
            h.clock().advance(platform::Stage::FRAME_MS);
            return shown("indir_mc");
        }));
    }
    // The post of the action arrived once where it was sent, was moved with this status, and
    // arrived once at the new place with the same form, where it was answered.
    void expectMovedOnce(const QString& action, int status, StandinServer& at,
                         const QString& path) {
        // When the new place is on the main server, its list already holds both posts. Adding it
        // again would count 4 instead of 2, hence the comparison by address.
        QList<RecordedRequest> all = h.server().requestsFor(action);
        if (&at != &h.server())
            all += at.requestsFor(action);
        ASSERT_EQ(all.size(), 2);
        EXPECT_EQ(all[0].path, StandinServer::kMainPath);
        EXPECT_EQ(all[0].status, status);
        EXPECT_EQ(all[1].path, path);
        // Statuses 307 and 308 oblige the client to repeat the same method and body, so the form
        // must arrive unchanged.
        EXPECT_EQ(all[1].body, all[0].body);
        EXPECT_EQ(all[1].outcome, standin::Outcome::Answered);
    }
};

TEST_F(MovedOrClosingServer, RegisterMovedToANewPath) {
    h.server().redirect("register", "/moved/index.php", 307);
    h.server().state().device(kDevice).balance = 45;
    start();
    // An ASSERT inside a helper returns from the helper alone; this wrapper ends the test as well.
    ASSERT_NO_FATAL_FAILURE(expectMovedOnce("register", 307, h.server(), "/moved/index.php"));
    EXPECT_EQ(dialogTitle(), "");
    EXPECT_TRUE(h.visible("Welcome"));
    EXPECT_EQ(User::CREDIT, "45");
    EXPECT_TRUE(User::TIME.isValid());
}

TEST_F(MovedOrClosingServer, RegisterInARedirectLoopOffersTheRetry) {
    // With Repeat::Always the new path redirects too, so the post is followed kMaxRedirects times
    // and then given up: one original request plus kMaxRedirects.
    h.server().redirect("register", "/moved/index.php", 308, standin::Repeat::Always);
    start();
    EXPECT_EQ(h.server().requestsFor("register").size(), 1 + PhpData::kMaxRedirects);
    EXPECT_EQ(dialogTitle(), "Bağlantı Sağlanamadı");

    // The loop has to be lifted before the retry is tapped. The retry then adds a single request,
    // which makes the total 2 + kMaxRedirects.
    h.server().clearFaults("register");
    ASSERT_TRUE(h.tap("yes_btn"));
    ASSERT_TRUE(h.waitForRequests("register", 2 + PhpData::kMaxRedirects));
    ASSERT_TRUE(h.settle());
    EXPECT_TRUE(h.visible("Welcome"));
}

TEST_F(MovedOrClosingServer, ReadingSentToAServiceMovedToHttps) {
    start();
    // The balance is set on the HTTPS server alone, so the drop from 300 to 290 by the selected 10
    // shows that the reading was charged there.
    secure.state().device(kDevice).balance = 300;
    h.server().redirect("falgonder", secure.mainUrl(), 308);
    // Fills in the static selection that the card screens would have left behind, then raises the
    // event that sends it.
    Card::card_Back_Background = 1;
    Card::selectionAcilim = QStringLiteral("Günlük");
    Card::selectionCredit = 10;
    Card::selectionCard = {40};
    Card::selectionCardNumber = 1;
    raiseNavigation(h.app(), QStringLiteral("CardSelectSuccess"));
    ASSERT_TRUE(h.settle());

    ASSERT_NO_FATAL_FAILURE(expectMovedOnce("falgonder", 308, secure, StandinServer::kMainPath));
    // This one answer is checked in two forms: split into User::TODAY and User::CLOCK, and as
    // milliseconds in the stored record's startTime.
    const QString answer = secure.requestsFor("falgonder")[0].answer;
    EXPECT_EQ(secure.state().device(kDevice).balance, 290);
    EXPECT_TRUE(h.visible("CardSendSuccess"));
    EXPECT_EQ(h.app()->screenCardSend->resultMark()->currentFrame(), 1);
    EXPECT_EQ(User::TODAY + " " + User::CLOCK, answer);
    const QJsonArray stored = h.storedValue("user_fal").toArray();
    ASSERT_EQ(stored.size(), 1);
    EXPECT_EQ(stored[0].toObject()["startTime"].toInteger(),
              QDateTime::fromString(answer, "yyyy-MM-dd HH:mm:ss").toMSecsSinceEpoch());
}

TEST_F(MovedOrClosingServer, CampaignUsedAtAServiceMovedToANewHost) {
    start();
    ASSERT_NO_FATAL_FAILURE(openCampaignPage());
    // Set up after the page is open, so the campaign list and picture come from the main server
    // and just the use is moved.
    h.server().redirect("usecampaign", otherHost.mainUrl(), 307);
    ASSERT_TRUE(h.tap("indir_mc"));
    ASSERT_TRUE(h.settle());

    ASSERT_NO_FATAL_FAILURE(
        expectMovedOnce("usecampaign", 307, otherHost, StandinServer::kMainPath));
    EXPECT_EQ(otherHost.requestsFor("usecampaign")[0].answer, "r=s");
    EXPECT_EQ(User::CREDIT, "310");
    ASSERT_EQ(h.openedLinks().size(), 1);
    EXPECT_EQ(h.openedLinks()[0].toString(), "https://example.com/selvira/davet");
}

TEST_F(MovedOrClosingServer, CampaignUsedAsTheServerClosesThePicturesIdleConnection) {
    start();
    ASSERT_NO_FATAL_FAILURE(openCampaignPage());
    // Must follow openCampaignPage: the connection that fetched the picture has to be open and
    // idle for the server to close it as the post starts.
    h.server().closeIdleConnections("usecampaign");
    ASSERT_TRUE(h.tap("indir_mc"));
    ASSERT_TRUE(h.settle());

    const auto uses = h.server().requestsFor("usecampaign");
    // A post sent again after it had already arrived would show up here as a second request.
    ASSERT_EQ(uses.size(), 1);
    EXPECT_EQ(uses[0].outcome, standin::Outcome::Answered);
    const auto pictures = h.server().requestsTo("/media/kampanya-davet.png");
    ASSERT_EQ(pictures.size(), 1);
    // Differing connection ids show that the post did not travel over the picture's closed
    // connection.
    EXPECT_NE(uses[0].connection, pictures[0].connection);
    EXPECT_EQ(User::CREDIT, "310");
    EXPECT_EQ(h.openedLinks().size(), 1);
    EXPECT_FALSE(h.visible("AlertDialog"));
}

} // namespace
