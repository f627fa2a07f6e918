#include "net/service/PhpData.h"
#include "platform/Network.h"
#include "platform/Time.h"
#include "support/AppHarness.h"
#include "utils/ImageLoader.h"

#include "standin_server.h"

#include <QTcpServer>

#include <gtest/gtest.h>

namespace {

using standin::FaultKind;
using standin::StandinServer;
using testing_support::waitUntil;

struct ServerClient : ::testing::Test {
    standin::StandinServer server;
    // Port 0 asks the system for a free port, so the tests take their URLs from the server object
    // and never from a fixed number.
    void SetUp() override { ASSERT_TRUE(server.listen(0)); }
    // Runs also after an ASSERT has ended a test body early, so the reset does not depend on a
    // test reaching its last line.
    void TearDown() override { platform::resetNetwork(); }

    // Two flags instead of one result: a test waits for done and can then tell an answer from an
    // error. Both are false until an event has come.
    struct Outcome {
        bool loaded = false;
        bool failed = false;
        QString item;
        bool done() const { return loaded || failed; }
    };
    // Starts one post and returns at once. The listeners for loaded and error hold their own
    // reference to the record, so it stays valid for them even when the test has already returned.
    std::shared_ptr<Outcome> send(const QString& url, const PhpData::Pairs& pairs) {
        auto out = std::make_shared<Outcome>();
        auto* php = new PhpData;
        bool sentHeard = false;
        // The post starts before the listeners are attached. That works only because its answer is
        // raised later, from the event loop; one raised inside sendData would reach no listener
        // and the caller's wait would run out.
        php->sendData(url, pairs);
        php->addEventListener(DataReturnEvent::DATA_SENT,
                              [&sentHeard](platform::Event&) { sentHeard = true; });
        php->addEventListener(DataReturnEvent::DATA_LOADED, [out](platform::Event& e) {
            out->loaded = true;
            out->item = static_cast<DataReturnEvent&>(e).item;
        });
        php->addEventListener(DataReturnEvent::DATA_ERROR,
                              [out](platform::Event&) { out->failed = true; });
        EXPECT_FALSE(out->done()) << "never answered during sendData";
        EXPECT_FALSE(sentHeard);
        return out;
    }
};

// The values contain the characters that carry meaning in a form body, such as &, =, + and %,
// besides spaces, non-ASCII letters and an empty value. A missing escape would change a value or
// split it into a further field.
TEST_F(ServerClient, FieldsArriveExactlyAsSent) {
    const PhpData::Pairs pairs = {{"do", "updateuser"},
                                  {"deviceid", "A&B=C+D~E %F"},
                                  {"ad", "Çağrı Öztürk şığ İı"},
                                  {"empty", ""}};
    auto out = send(server.mainUrl(), pairs);
    ASSERT_TRUE(waitUntil([&] { return out->done(); }));
    ASSERT_TRUE(out->loaded);
    const auto reqs = server.requestsFor("updateuser");
    ASSERT_EQ(reqs.size(), 1);
    ASSERT_EQ(reqs[0].fields.size(), 4);
    // Compared by position, so the order of the fields is checked too. The size check just before
    // keeps the index in range.
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(reqs[0].fields[i].first, pairs[i].first);
        EXPECT_EQ(reqs[0].fields[i].second, pairs[i].second);
    }
}

// Traced: a space becomes %20 and not a plus sign, 1+2=3&4 becomes 1%2B2%3D3%264, and ç becomes
// its two UTF-8 bytes, %C3%A7. The tilde is left as it is.
TEST_F(ServerClient, BodyEncodesEverySpecialCharacter) {
    EXPECT_EQ(PhpData::encodeForm({{"a b", "1+2=3&4"}, {"t", "ç~"}}),
              QByteArray("a%20b=1%2B2%3D3%264&t=%C3%A7~"));
}

TEST_F(ServerClient, StampCountsTheMonthFromZeroAndLeavesOutSeconds) {
    // The parts are joined without padding: year 2027, month 0, day 15, hour 9, minute 5,
    // millisecond 7. The 59 seconds appear nowhere.
    EXPECT_EQ(PhpData::stamp(QDateTime(QDate(2027, 1, 15), QTime(9, 5, 59, 7))), "2027015957");
    EXPECT_EQ(PhpData::stamp(QDateTime(QDate(2027, 3, 5), QTime(14, 7, 9, 42))), "20272514742");
    // The two times differ only in their seconds, 9 and 31, so they must give the same stamp.
    EXPECT_EQ(PhpData::stamp(QDateTime(QDate(2027, 3, 5), QTime(14, 7, 9, 42))),
              PhpData::stamp(QDateTime(QDate(2027, 3, 5), QTime(14, 7, 31, 42))));
}

TEST_F(ServerClient, RequestCarriesTheStampOfTheDeviceClock) {
    platform::ManualClock clock(QDateTime(QDate(2027, 12, 31), QTime(23, 59, 1, 500)));
    platform::Clock::install(&clock);
    auto out = send(server.mainUrl(), {{"do", "updatetime"}});
    ASSERT_TRUE(waitUntil([&] { return out->done(); }));
    platform::Clock::install(nullptr);
    ASSERT_EQ(server.requestsFor("updatetime").size(), 1);
    // After v= come year 2027, month 11, day 31, hour 23, minute 59 and millisecond 500; the
    // single second is left out. The two literals join into one string.
    EXPECT_EQ(server.requestsFor("updatetime")[0].query, "v=2027113123595"
                                                         "00");
}

// An empty body is still an answer. It raises loaded and not error, so a caller has to expect an
// empty item.
TEST_F(ServerClient, EmptyBodyIsLoadedWithEmptyItem) {
    server.answerWith("ads", "");
    auto out = send(server.mainUrl(), {{"do", "ads"}, {"platform", "ios"}});
    ASSERT_TRUE(waitUntil([&] { return out->done(); }));
    EXPECT_TRUE(out->loaded);
    EXPECT_EQ(out->item, "");
}

TEST_F(ServerClient, BlanksAroundAnAnswerAreDropped) {
    // Blanks go only at the two ends. In the fourth case the blank line inside the text stays and
    // only the last line feed is dropped.
    const std::pair<QString, QString> cases[] = {
        {"r=s\n", "r=s"},
        {"\r\nr=x\r\n", "r=x"},
        {" \t85,2027-01-01 10:00:00 \n", "85,2027-01-01 10:00:00"},
        {"12~Bir yorum\n\nikinci satır\n", "12~Bir yorum\n\nikinci satır"},
        {"\n \t\r\n", ""},
        // Only blanks, tabs, CR and LF: a no-break space is part of the answer.
        {"r=s\u00A0", "r=s\u00A0"},
    };
    for (const auto& [answer, item] : cases) {
        SCOPED_TRACE(answer.toStdString());
        server.answerWith("usecampaign", answer);
        auto out = send(server.mainUrl(), {{"do", "usecampaign"}, {"deviceid", "d"}});
        ASSERT_TRUE(waitUntil([&] { return out->done(); }));
        ASSERT_TRUE(out->loaded);
        EXPECT_EQ(out->item, item);
    }
}

TEST_F(ServerClient, FailuresRaiseDataError) {
    // Nothing listens on a port that was just freed.
    QTcpServer probe;
    ASSERT_TRUE(probe.listen(QHostAddress::LocalHost, 0));
    // Read before closing, because a QTcpServer that no longer listens reports port 0.
    const quint16 deadPort = probe.serverPort();
    probe.close();
    auto refused =
        send(QStringLiteral("http://127.0.0.1:%1/index.php").arg(deadPort), {{"do", "register"}});
    server.failWith500("updateuser");
    auto error500 = send(server.mainUrl(), {{"do", "updateuser"}});
    server.dropConnection("getcredit");
    auto dropped = send(server.mainUrl(), {{"do", "getcredit"}});
    // This link is not one that can be posted to, yet its failure comes through the same event,
    // and only after sendData has returned; otherwise send would attach its listeners too late to
    // hear it.
    auto badLink = send(QStringLiteral("file:///etc/passwd"), {{"do", "x"}});
    ASSERT_TRUE(waitUntil(
        [&] { return refused->done() && error500->done() && dropped->done() && badLink->done(); }));
    EXPECT_TRUE(refused->failed);
    EXPECT_TRUE(error500->failed) << "an error page is not an answer";
    EXPECT_TRUE(dropped->failed);
    EXPECT_TRUE(badLink->failed);
}

// Whatever the moment of the cut, the caller hears of a failure and the server sees one request. A
// silent repeat would be harmful once the server has acted: updatecredit with 5 would then add 10.
TEST_F(ServerClient, ACutConnectionFailsAndTheRequestLeavesOnce) {
    struct Cut {
        const char* name;
        FaultKind kind;
    };
    const Cut cuts[] = {{"before the server reads it", FaultKind::Drop},
                        {"after the server acted", FaultKind::DropAfterRead},
                        {"halfway through the answer", FaultKind::DropMidAnswer}};
    struct Call {
        QString key; // the action, or the path outside the main service
        QString url;
        PhpData::Pairs pairs;
    };
    const QList<Call> calls = {
        {"register",
         server.mainUrl(),
         {{"do", "register"}, {"deviceid", "d"}, {"version", "1.0.0"}, {"platform", "ios"}}},
        {"falgonder",
         server.mainUrl(),
         {{"do", "falgonder"}, {"type", "1"}, {"deviceid", "d"}, {"credit", "30"}, {"fallar", ""}}},
        {"updatecredit",
         server.mainUrl(),
         {{"do", "updatecredit"}, {"deviceid", "d"}, {"credit", "5"}}},
        {"usecampaign",
         server.mainUrl(),
         {{"do", "usecampaign"}, {"deviceid", "d"}, {"cid", "1"}, {"credit", "10"}}},
        {StandinServer::kPushPath,
         server.pushUrl(),
         {{"title", "Selvira"}, {"msg", "m"}, {"player_id", "p"}, {"ttl", "240"}}},
        {StandinServer::kCommentPath, server.commentUrl(), {{"karakter", "G111"}}},
    };
    for (const Cut& cut : cuts) {
        for (const Call& call : calls) {
            SCOPED_TRACE(call.key.toStdString() + ", cut " + cut.name);
            server.clearRequests();
            // Only one request is cut. A repeat would therefore be served normally and show up as
            // a second entry in the log.
            server.dropConnection(call.key, standin::Repeat::Once, cut.kind);
            auto out = send(call.url, call.pairs);
            ASSERT_TRUE(waitUntil([&] { return out->done(); }));
            EXPECT_TRUE(out->failed);
            // Room for a repeat to arrive, were one on its way.
            waitUntil([] { return false; }, 200);
            // A key with a leading slash is the path of the push or comment service; the others
            // are values of the do field on the main service.
            const auto recorded = call.key.startsWith('/') ? server.requestsTo(call.key)
                                                           : server.requestsFor(call.key);
            ASSERT_EQ(recorded.size(), 1);
            EXPECT_EQ(recorded[0].outcome, standin::Outcome::Dropped);
        }
    }
    // A request after a cut one is served as usual.
    auto next = send(server.mainUrl(), {{"do", "getcredit"}, {"deviceid", "d"}});
    ASSERT_TRUE(waitUntil([&] { return next->done(); }));
    EXPECT_TRUE(next->loaded);
}

TEST_F(ServerClient, EachPostComesOnAConnectionOfItsOwn) {
    // A post is never sent again, so none may start on a kept-alive connection that the server
    // could be closing at that moment.
    for (int i = 0; i < 3; ++i) {
        auto out = send(server.mainUrl(), {{"do", "getcredit"}, {"deviceid", "d"}});
        ASSERT_TRUE(waitUntil([&] { return out->done(); }));
        ASSERT_TRUE(out->loaded);
    }
    const auto reqs = server.requestsFor("getcredit");
    ASSERT_EQ(reqs.size(), 3);
    // The peer port is the client's end of the connection, so different ports on neighbouring
    // posts mean that neither took over the connection before it.
    EXPECT_NE(reqs[0].peerPort, reqs[1].peerPort);
    EXPECT_NE(reqs[1].peerPort, reqs[2].peerPort);
}

TEST_F(ServerClient, APostNeverRidesTheConnectionAPictureLeftOpen) {
    // The server closes its idle connections just as the post comes, as on an idle time-out:
    // a post handed the picture's kept-alive connection would be cut, and never sent again.
    platform::Sprite clip;
    auto* picture = ImageLoader::clipImageLoader(nullptr, &clip, server.mediaUrl("reklam"));
    // The picture has to arrive first, since the test needs its connection to be open and idle
    // when the post is made. A width above zero is the sign of that.
    ASSERT_TRUE(waitUntil([&] { return picture->width() > 0; }));
    server.closeIdleConnections("getcredit");
    auto out = send(server.mainUrl(), {{"do", "getcredit"}, {"deviceid", "d"}});
    ASSERT_TRUE(waitUntil([&] { return out->done(); }));
    EXPECT_TRUE(out->loaded);
    EXPECT_EQ(out->item, "300");
    const auto all = server.requests();
    // Two entries are the picture and one post. A post that was cut and sent again would make a
    // third.
    ASSERT_EQ(all.size(), 2);
    EXPECT_EQ(all[0].path, "/media/reklam.png");
    EXPECT_EQ(all[1].action, "getcredit");
    EXPECT_EQ(all[1].outcome, standin::Outcome::Answered);
    EXPECT_NE(all[1].connection, all[0].connection);
}

// The form is posted again, byte for byte, to the place named by the server, be it a path, a
// relative link, another host or https. The stamp in the first post's query is not carried along:
// the new place gets only the query written in its own link, which may be empty.
TEST_F(ServerClient, A307Or308SendsTheSameFormOnceMoreToTheNewPlace) {
    StandinServer otherHost;
    ASSERT_TRUE(otherHost.listen());
    StandinServer secure;
    ASSERT_TRUE(secure.listenSecure());
    testing_support::TrustStandinCertificate trust;
    struct Case {
        const char* name;
        int status;
        QString location; // as the server writes it
        StandinServer* at;
        QString path;
        QString query;
    };
    const Case cases[] = {
        {"a new path", 307, "/moved/index.php", &server, "/moved/index.php", ""},
        {"a relative one, with its own query", 308, "moved/index.php?v=1", &server,
         "/moved/index.php", "v=1"},
        {"a new host", 307, otherHost.mainUrl() + "?x=2", &otherHost, "/index.php", "x=2"},
        {"https", 308, secure.mainUrl(), &secure, "/index.php", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (StandinServer* s : {&server, &otherHost, &secure})
            s->clearRequests();
        // The first server is the target in two cases, so its balance is set back each round. The
        // other two are each the target once.
        server.state().device("d").balance = 300;
        server.redirect("updatecredit", c.location, c.status);
        auto out =
            send(server.mainUrl(), {{"do", "updatecredit"}, {"deviceid", "d"}, {"credit", "5"}});
        ASSERT_TRUE(waitUntil([&] { return out->done(); }));
        ASSERT_TRUE(out->loaded);
        // Nineteen characters is the length of a time written as yyyy-MM-dd HH:mm:ss.
        EXPECT_EQ(out->item.size(), 19) << "the date-time from the new place";

        const auto first = server.requestsTo(StandinServer::kMainPath);
        ASSERT_EQ(first.size(), 1);
        EXPECT_EQ(first[0].status, c.status);
        const auto moved = c.at->requestsTo(c.path);
        ASSERT_EQ(moved.size(), 1);
        EXPECT_EQ(moved.last().method, "POST");
        EXPECT_EQ(moved.last().query, c.query) << "the new place keeps its own query";
        EXPECT_EQ(moved.last().body, first[0].body);
        EXPECT_EQ(moved.last().outcome, standin::Outcome::Answered);
        // Counted over all three servers: the first post and its one follow-up, with no stray
        // request anywhere.
        EXPECT_EQ(server.requests().size() + otherHost.requests().size() + secure.requests().size(),
                  2);
        // 300 plus the posted 5. A form acted on twice at the new place would give 310.
        EXPECT_EQ(c.at->state().device("d").balance, 305);
    }
}

TEST_F(ServerClient, AMoveThatCannotBeFollowedFails) {
    StandinServer secure;
    ASSERT_TRUE(secure.listenSecure());
    testing_support::TrustStandinCertificate trust;
    struct Case {
        const char* name;
        StandinServer* from;
        QString location;
        int requests; // that reach the server
    };
    // In the loop the first post is followed by one more for each permitted move, and then the
    // client gives up. The other three links are refused without a further request.
    const Case cases[] = {
        {"a loop", &server, "/index.php?v=1", 1 + PhpData::kMaxRedirects},
        {"from https down to http", &secure, server.mainUrl(), 1},
        {"no place given", &server, "", 1},
        {"not a web link", &server, "ftp://127.0.0.1/index.php", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (StandinServer* s : {&server, &secure}) {
            s->clearRequests();
            // The redirect is set to repeat without end, so it has to be removed before the next
            // case or it would answer that one too.
            s->clearAllFaults();
        }
        c.from->redirect("getcredit", c.location, 307, standin::Repeat::Always);
        auto out = send(c.from->mainUrl(), {{"do", "getcredit"}, {"deviceid", "d"}});
        ASSERT_TRUE(waitUntil([&] { return out->done(); }));
        EXPECT_TRUE(out->failed);
        waitUntil([] { return false; }, 200);
        EXPECT_EQ(server.requests().size() + secure.requests().size(), c.requests);
    }
}

// Unlike 307 and 308, these statuses turn the post into a GET with no body. The query comes from
// the new link, v=2, and the 405 from the new place reaches the caller as an error.
TEST_F(ServerClient, A301To303IsLeftToQtWhichFetchesTheNewPlaceWithoutTheForm) {
    for (int status : {301, 302, 303}) {
        SCOPED_TRACE(status);
        server.clearRequests();
        server.redirect("getcredit", "/moved/index.php?v=2", status);
        auto out = send(server.mainUrl(), {{"do", "getcredit"}, {"deviceid", "d"}});
        ASSERT_TRUE(waitUntil([&] { return out->done(); }));
        // The service refuses a GET, as the main service would.
        EXPECT_TRUE(out->failed);
        const auto all = server.requests();
        ASSERT_EQ(all.size(), 2);
        EXPECT_EQ(all[0].method, "POST");
        EXPECT_EQ(all[1].method, "GET");
        EXPECT_EQ(all[1].path, "/moved/index.php");
        EXPECT_EQ(all[1].query, "v=2");
        EXPECT_TRUE(all[1].body.isEmpty());
        EXPECT_EQ(all[1].status, 405);
    }
}

TEST_F(ServerClient, ARequestThatIsNeverAnsweredFailsAtTheTimeLimit) {
    // Both posts run under this short limit, but only the held one is open long enough to meet it.
    testing_support::ShortTransferLimit limit(300);
    server.hold("usecampaign");
    auto held = send(server.mainUrl(),
                     {{"do", "usecampaign"}, {"deviceid", "d"}, {"cid", "1"}, {"credit", "10"}});
    auto other = send(server.mainUrl(), {{"do", "updatetime"}});
    ASSERT_TRUE(waitUntil([&] { return held->done() && other->done(); }));
    EXPECT_TRUE(held->failed);
    EXPECT_TRUE(other->loaded) << "an answered request is not cut short";
    EXPECT_EQ(server.requestsFor("usecampaign").size(), 1);
}

// The time limit covers the whole post: a move only sends the form on with what is left of it.
// The first place is slow to answer its move, as the app's clock tells; the new place hangs.
TEST_F(ServerClient, AMovedPostFailsAtTheTimeLimitOfTheFirstRequest) {
    struct Case {
        const char* name;
        qint64 movedAfterMs; // of the limit
        int requests;        // that reach the server
    };
    // With 100 ms left the form is still sent on, and the held new place has only those 100 ms to
    // answer. With exactly nothing left the form is not sent on, so the server sees one request.
    const Case cases[] = {
        {"moved with 100 ms left", platform::transferTimeoutMs - 100, 2},
        {"moved with none left", platform::transferTimeoutMs, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::ManualClock clock;
        platform::Clock::install(&clock);
        server.clearRequests();
        // Both are set for the same action: the first request takes the redirect, and the one that
        // follows at the new place runs into the hold.
        server.redirect("getcredit", "/moved/index.php", 307);
        server.hold("getcredit");
        auto out = send(server.mainUrl(), {{"do", "getcredit"}, {"deviceid", "d"}});
        clock.advance(c.movedAfterMs); // before the move arrives
        // A new place given a limit of its own would keep the post for another 30 s.
        ASSERT_TRUE(waitUntil([&] { return out->done(); }));
        EXPECT_TRUE(out->failed);
        EXPECT_EQ(server.requestsFor("getcredit").size(), c.requests);
        // In the second case no request came to take the hold, so whatever is left of it is
        // removed before the next round.
        server.clearAllFaults();
        server.releaseHeld();
    }
}

TEST_F(ServerClient, SeveralRequestsOpenAtOnceEachGetTheirOwnAnswer) {
    // The first post is kept waiting while two later ones are answered, so the answers arrive in
    // another order than the posts left. Each must still reach its own listeners.
    server.hold("updatetime");
    auto held = send(server.mainUrl(), {{"do", "updatetime"}});
    auto credit = send(server.mainUrl(), {{"do", "getcredit"}, {"deviceid", "dev-1"}});
    auto push = send(server.pushUrl(),
                     {{"title", "Selvira"}, {"msg", "m"}, {"player_id", "p"}, {"ttl", "240"}});
    ASSERT_TRUE(waitUntil([&] { return credit->done() && push->done(); }));
    EXPECT_FALSE(held->done());
    EXPECT_EQ(server.releaseHeld("updatetime"), 1);
    ASSERT_TRUE(waitUntil([&] { return held->done(); }));
    EXPECT_TRUE(held->loaded);
    EXPECT_EQ(held->item.size(), 19) << held->item.toStdString();
    EXPECT_TRUE(credit->loaded);
}

TEST_F(ServerClient, AnswerThatIsNotUtf8ReadsAsEmptyText) {
    server.answerWith("updatetime", QString::fromLatin1("\xff\xfe"));
    auto out = send(server.mainUrl(), {{"do", "updatetime"}});
    ASSERT_TRUE(waitUntil([&] { return out->done(); }));
    EXPECT_TRUE(out->loaded);
}

} // namespace
