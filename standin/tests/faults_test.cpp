#include "support.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QSslConfiguration>
#include <QTcpSocket>
#include <QTimer>

namespace standin::testing {
namespace {

// The answer is the balance, a comma and the server time, so tests compare only a prefix such as
// "300," and need not fix the clock.
const Fields kUpdateUser = {{"do", "updateuser"}, {"deviceid", "abc"}};

// Lets the event loop run, so a request that should stay unanswered has every chance to
// be answered by mistake.
void spin(int ms) {
    // A nested event loop rather than a sleep: a sleep would stop the socket events as well, and a
    // wrong answer could never show itself.
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

struct FaultCase {
    // Also becomes the end of the generated test name, so it has to be unique within the table and
    // hold only letters, digits and underscores.
    const char* name;
    FaultKind kind;
    Repeat repeat;
    const char* text;
    // What the first two requests see: an answer body, a 500, or a transport failure.
    QNetworkReply::NetworkError firstError;
    int firstStatus;
    const char* firstBody;
    // True for a one-shot fault, which is used up by the first request. False means the fault is
    // still armed, and the second request is held to the first one's error and text.
    bool secondIsNormal;
};

// gtest finds this by argument-dependent lookup when it prints a parameter; without it the struct
// would appear as raw bytes.
void PrintTo(const FaultCase& c, std::ostream* os) {
    *os << c.name;
}

// The parameter interface is mixed in on its own because StandinTest is already a gtest fixture;
// TestWithParam would add a second Test base.
class FaultKindTest : public StandinTest, public ::testing::WithParamInterface<FaultCase> {};

TEST_P(FaultKindTest, AppliesOnceOrAlways) {
    const FaultCase& c = GetParam();
    // Differs from the starting balance of 300, so a second answer beginning with "42," shows that
    // the service really read this device.
    server.state().device("abc").balance = 42;
    server.addFault("updateuser", c.kind, c.repeat, c.text);

    const Reply first = main(kUpdateUser);
    ASSERT_TRUE(first.finished);
    EXPECT_EQ(first.error, c.firstError);
    EXPECT_EQ(first.status, c.firstStatus);
    EXPECT_EQ(first.text(), c.firstBody);

    const Reply second = main(kUpdateUser);
    ASSERT_TRUE(second.finished);
    if (c.secondIsNormal) {
        EXPECT_EQ(second.error, QNetworkReply::NoError);
        EXPECT_TRUE(second.text().startsWith("42,")) << qPrintable(second.text());
    } else {
        EXPECT_EQ(second.error, c.firstError);
        EXPECT_EQ(second.text(), c.firstBody);
    }
    // A faulted request is recorded like a served one, so the count is two whether the fault hit
    // once or both times.
    EXPECT_EQ(server.requestsFor("updateuser").size(), 2);
    // Another action is untouched.
    EXPECT_EQ(main({{"do", "getcredit"}, {"deviceid", "abc"}}).text(), "42");
}

// Qt reports a 500 as InternalServerError but still hands over the body, which is why
// ServerErrorOnce expects both the error and the text "oops".
INSTANTIATE_TEST_SUITE_P(
    Faults, FaultKindTest,
    ::testing::Values(FaultCase{"AnswerOnce", FaultKind::Answer, Repeat::Once, "r=x",
                                QNetworkReply::NoError, 200, "r=x", true},
                      FaultCase{"AnswerAlways", FaultKind::Answer, Repeat::Always, "",
                                QNetworkReply::NoError, 200, "", false},
                      FaultCase{"ServerErrorOnce", FaultKind::ServerError, Repeat::Once, "oops",
                                QNetworkReply::InternalServerError, 500, "oops", true}),
    [](const auto& info) { return std::string(info.param.name); });

// One post written by hand over a socket of its own, so that no HTTP stack sends it again:
// what came back before the server closed the connection.
struct RawExchange {
    // Stays false when the server has not closed the connection within the wait.
    bool closed = false;
    QByteArray received;
};

// Sends the form and blocks until the server closes the connection or five seconds pass. It never
// hangs up by itself, so it suits requests with a cut armed: after a normal answer on a connection
// that is kept alive it would sit out the whole wait and return closed as false.
RawExchange rawPost(quint16 port, const Fields& fields) {
    RawExchange out;
    QTcpSocket socket;
    // The lambda writes to out by reference. The socket is declared after out and so destroyed
    // before it, which keeps a late signal from reaching a dead object.
    QObject::connect(&socket, &QTcpSocket::readyRead, [&] { out.received += socket.readAll(); });
    // Set up before connecting, so that even an immediate close is counted.
    QSignalSpy gone(&socket, &QTcpSocket::disconnected);
    socket.connectToHost(QHostAddress::LocalHost, port);
    const QByteArray body = encodeForm(fields);
    // Written before the connection is up: the socket buffers the bytes and sends them once
    // connected. Content-Length is the byte count of the encoded body, which tells the server
    // where the form ends.
    socket.write("POST /index.php?v=1 HTTP/1.1\r\nHost: 127.0.0.1\r\n"
                 "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: " +
                 QByteArray::number(body.size()) + "\r\n\r\n" + body);
    // The wait runs an event loop, and that is what connects the socket, sends the buffered bytes
    // and fires readyRead.
    out.closed = gone.wait(5000);
    // Takes whatever was still in the socket's buffer when the wait ended.
    out.received += socket.readAll();
    return out;
}

// Two signs tell the cuts apart, the balance and the bytes received. Drop leaves 300 and no bytes,
// DropAfterRead gives 305 and no bytes, and DropMidAnswer gives 305 and the start of an answer.
TEST_F(StandinTest, CutsTheConnectionAtEachPointAndRecordsTheRequestOnce) {
    struct Case {
        const char* name;
        FaultKind kind;
        bool acted;      // the service took the request in
        bool partAnswer; // the head and part of the body went out
    };
    const Case cases[] = {
        {"before the service reads it", FaultKind::Drop, false, false},
        {"after the service acted", FaultKind::DropAfterRead, true, false},
        {"halfway through the answer", FaultKind::DropMidAnswer, true, true},
    };
    const Fields grant = {{"do", "updatecredit"}, {"deviceid", "abc"}, {"credit", "5"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each round ends with a served grant, so without the reset the next one would start from
        // 305 or more and the sums below would be off. The log is cleared for the same reason,
        // since the record is looked up by index.
        server.resetState();
        server.clearRequests();
        server.dropConnection("updatecredit", Repeat::Once, c.kind);

        const RawExchange cut = rawPost(server.port(), grant);
        EXPECT_TRUE(cut.closed);
        if (c.partAnswer) {
            EXPECT_TRUE(cut.received.startsWith("HTTP/1.1 200 OK\r\n")) << cut.received.data();
            // Position of the blank line that ends the header; the body starts four bytes after
            // it.
            const qsizetype head = cut.received.indexOf("\r\n\r\n");
            ASSERT_GT(head, 0);
            const QByteArray length = "Content-Length: ";
            const qsizetype at = cut.received.indexOf(length);
            ASSERT_GT(at, 0);
            // Reads the digits between the header name and the carriage return that ends its line.
            const int promised = cut.received.mid(at + length.size()).split('\r').first().toInt();
            // With the blank line at byte 100, 113 bytes received and 19 promised, 113 - 100 - 4 =
            // 9 body bytes came, which is fewer than 19.
            EXPECT_LT(cut.received.size() - head - 4, promised) << "the answer stops short";
        } else {
            EXPECT_TRUE(cut.received.isEmpty()) << cut.received.data();
        }
        EXPECT_EQ(server.state().device("abc").balance, c.acted ? 305 : 300);
        const auto recorded = server.requestsFor("updatecredit");
        ASSERT_EQ(recorded.size(), 1);
        EXPECT_EQ(recorded[0].outcome, Outcome::Dropped);
        // Holds for Drop as well: the action that selects the fault is itself a form field, so the
        // server has decoded the form by the time it cuts, even though the service never acts on
        // it.
        EXPECT_EQ(recorded[0].value(u"credit"), "5");

        // A one-shot cut: the next request is served.
        EXPECT_EQ(main(grant).error, QNetworkReply::NoError);
        EXPECT_EQ(server.requestsFor("updatecredit").size(), 2);
    }
}

TEST_F(StandinTest, AClientThatSendsACutRequestAgainIsSeenSendingItTwice) {
    // A plain Qt client repeats a post whose connection closed before any answer; the
    // stand-in serves the repeat and records both, so a test sees the double grant.
    server.dropConnection("updatecredit", Repeat::Once, FaultKind::DropAfterRead);
    // The cut is armed for one request only, so it takes Qt's first try and lets the repeat
    // through.
    const Reply reply = main({{"do", "updatecredit"}, {"deviceid", "abc"}, {"credit", "5"}});
    const auto recorded = server.requestsFor("updatecredit");
    ASSERT_EQ(recorded.size(), 2);
    EXPECT_EQ(recorded[0].body, recorded[1].body);
    EXPECT_EQ(recorded[0].outcome, Outcome::Dropped);
    EXPECT_EQ(recorded[1].outcome, Outcome::Answered);
    // The caller sees one plain success; only the server's log shows that there were two requests.
    EXPECT_EQ(reply.error, QNetworkReply::NoError);
    // 300 + 5 for the request that was cut after the service acted + 5 for the repeat = 310.
    EXPECT_EQ(server.state().device("abc").balance, 310);
}

TEST_F(StandinTest, AStickyCutCutsEveryRequestOfItsKey) {
    // The kind is left at its default, since only the closing and the number of records matter
    // here.
    server.dropConnection("getcredit", Repeat::Always);
    const Fields form = {{"do", "getcredit"}, {"deviceid", "abc"}};
    for (int i = 0; i < 2; ++i) {
        // Sent by rawPost because a Qt client would repeat each cut post, and the count below
        // would no longer be two.
        EXPECT_TRUE(rawPost(server.port(), form).closed);
    }
    EXPECT_EQ(server.requestsFor("getcredit").size(), 2);
    EXPECT_EQ(main({{"do", "updatetime"}}).error, QNetworkReply::NoError);
}

// Armed as first, always, second, but answered as first, second, always, always. One-shot faults
// are used up in the order they were added, and the sticky one answers only when none of them is
// left, however early it was armed.
TEST_F(StandinTest, OnceFaultsQueueBeforeTheStickyOne) {
    server.answerWith("getcredit", "first");
    server.answerWith("getcredit", "always", Repeat::Always);
    server.answerWith("getcredit", "second");
    const Fields form = {{"do", "getcredit"}, {"deviceid", "abc"}};
    EXPECT_EQ(main(form).text(), "first");
    EXPECT_EQ(main(form).text(), "second");
    EXPECT_EQ(main(form).text(), "always");
    EXPECT_EQ(main(form).text(), "always");
    server.clearFaults("getcredit");
    // With the sticky fault gone the service answers again, from a balance the injected answers
    // never touched.
    EXPECT_EQ(main(form).text(), "300");
}

TEST_F(StandinTest, InjectedAnswerLeavesTheStateAlone) {
    // The injected text takes the place of the service call. Served normally, this reading would
    // take 30 credits, leaving 270, and note comment 5 as given.
    server.answerWith("falgonder", "r=x");
    const Reply reply = main({{"do", "falgonder"},
                              {"type", "1"},
                              {"deviceid", "abc"},
                              {"credit", "30"},
                              {"fallar", "5"}});
    EXPECT_EQ(reply.text(), "r=x");
    EXPECT_EQ(server.state().device("abc").balance, 300);
    EXPECT_TRUE(server.state().device("abc").commentsGiven.isEmpty());
}

// hold parks the request before the service sees it, so a balance changed in the meantime shows up
// in the answer. holdAnswer, in the next test, parks an answer that is already written.
TEST_F(StandinTest, HoldKeepsTheAnswerUntilReleasedAndAnswersFromTheStateThen) {
    server.hold("updateuser");
    // startPost returns while the reply is still running. main waits for the answer, which here
    // comes only after the release further down.
    QNetworkReply* held = startPost(server.mainUrl(), kUpdateUser);
    spin(300);
    EXPECT_FALSE(held->isFinished());
    EXPECT_EQ(server.heldCount(), 1);
    EXPECT_EQ(server.heldCount("updateuser"), 1);
    EXPECT_EQ(server.heldCount("getcredit"), 0);

    // A one-shot hold catches one request; the next goes straight through.
    const Reply meanwhile = main(kUpdateUser);
    EXPECT_TRUE(meanwhile.text().startsWith("300,"));
    ASSERT_EQ(server.requestsFor("updateuser").size(), 2);
    // The held request was recorded first and keeps its place at index 0. Its outcome is updated
    // there, from Pending to Answered, rather than in a new record.
    EXPECT_EQ(server.requestsFor("updateuser")[0].outcome, Outcome::Pending);

    server.state().device("abc").balance = 7;
    // releaseHeld returns how many requests it let go. A key with nothing held gives 0 and leaves
    // the requests under other keys waiting.
    EXPECT_EQ(server.releaseHeld("getcredit"), 0);
    EXPECT_EQ(server.releaseHeld("updateuser"), 1);
    const Reply released = waitFor(held);
    ASSERT_TRUE(released.finished);
    EXPECT_EQ(released.error, QNetworkReply::NoError);
    EXPECT_TRUE(released.text().startsWith("7,")) << qPrintable(released.text());
    EXPECT_EQ(server.heldCount(), 0);
    EXPECT_EQ(server.requestsFor("updateuser")[0].outcome, Outcome::Answered);
    EXPECT_EQ(server.requestsFor("updateuser")[0].answer, released.text());
}

// A late answer: the server acted and wrote it as the request came, so what it says is as old.
TEST_F(StandinTest, HeldAnswerIsMadeOnArrivalAndDeliveredOnRelease) {
    server.holdAnswer("updateuser");
    server.holdAnswer("rewardedreklam");
    // Waits up to five seconds for the nth request to be recorded. The second post may start only
    // after the first has arrived: if the grant came first, the balance would already be 301 when
    // the held answer was written.
    auto arrived = [&](int n) {
        QElapsedTimer t;
        t.start();
        while (server.requests().size() < n && t.elapsed() < 5000)
            spin(10);
        // Equal rather than at least, so an unexpected extra request fails the test too.
        return server.requests().size() == n;
    };
    QNetworkReply* balance = startPost(server.mainUrl(), kUpdateUser);
    ASSERT_TRUE(arrived(1));
    QNetworkReply* grant = startPost(
        server.mainUrl(), {{"do", "rewardedreklam"}, {"deviceid", "abc"}, {"credit", "1"}});
    ASSERT_TRUE(arrived(2));
    spin(100);
    EXPECT_FALSE(balance->isFinished());
    EXPECT_FALSE(grant->isFinished());
    EXPECT_EQ(server.heldCount(), 2);
    EXPECT_EQ(server.state().device("abc").balance, 301) << "acted on as it came";
    EXPECT_EQ(server.requestsFor("updateuser")[0].outcome, Outcome::Pending);

    // Changed after both answers were written. The late answer has to say 300, the balance on
    // arrival, and neither 301 nor 7.
    server.state().device("abc").balance = 7;
    // Without a key it lets go everything that is held, whatever the action.
    EXPECT_EQ(server.releaseHeld(), 2);
    const Reply late = waitFor(balance);
    ASSERT_TRUE(late.finished);
    EXPECT_TRUE(late.text().startsWith("300,")) << qPrintable(late.text());
    EXPECT_EQ(waitFor(grant).text(), "ok");
    EXPECT_EQ(server.requestsFor("updateuser")[0].outcome, Outcome::Answered);
    EXPECT_EQ(server.requestsFor("updateuser")[0].answer, late.text());
    // The release only delivers. Had the grant been carried out again, the balance would be 8.
    EXPECT_EQ(server.state().device("abc").balance, 7);
}

TEST_F(StandinTest, AHeldPictureComesWhenReleased) {
    const QString path = "/media/reklam.png";
    // A picture request carries no action, so the hold is keyed by its path.
    server.hold(path);
    QNetworkReply* held = network.get(QNetworkRequest(QUrl(server.baseUrl() + path)));
    spin(200);
    EXPECT_FALSE(held->isFinished());
    ASSERT_EQ(server.heldCount(path), 1);
    EXPECT_EQ(server.releaseHeld(path), 1);
    const Reply picture = waitFor(held);
    ASSERT_TRUE(picture.finished);
    EXPECT_EQ(picture.status, 200);
    // The hex escape ends before P, which is not a hex digit, so the literal is the byte 0x89
    // followed by "PNG", the start of the PNG signature.
    EXPECT_TRUE(picture.body.startsWith("\x89PNG"));
    EXPECT_EQ(server.requestsTo(path)[0].outcome, Outcome::Answered);
}

TEST_F(StandinTest, StickyHoldOnAPathHoldsEveryCommentRequestInOrder) {
    server.hold(StandinServer::kCommentPath, Repeat::Always);
    // Both requests send the same form, so nothing but their order can decide which one gets
    // comment 1001 and which 1002.
    QNetworkReply* first = startPost(server.commentUrl(), {{"karakter", "G111"}});
    QNetworkReply* second = startPost(server.commentUrl(), {{"karakter", "G111"}});
    const Reply other = main({{"do", "updatetime"}});
    EXPECT_EQ(other.error, QNetworkReply::NoError);
    spin(200);
    ASSERT_EQ(server.heldCount(StandinServer::kCommentPath), 2);

    EXPECT_EQ(server.releaseHeld(), 2);
    const QString a = waitFor(first).text();
    const QString b = waitFor(second).text();
    // Released in arrival order, so the pool's first comment goes to the first request.
    EXPECT_TRUE(a.startsWith("1001~")) << qPrintable(a.left(20));
    EXPECT_TRUE(b.startsWith("1002~")) << qPrintable(b.left(20));
}

TEST_F(StandinTest, ReleasingARequestWhoseClientLeftAnswersNothing) {
    server.hold("updateuser");
    QNetworkReply* reply = startPost(server.mainUrl(), kUpdateUser);
    spin(200);
    ASSERT_EQ(server.heldCount(), 1);
    reply->abort();
    reply->deleteLater();
    // Gives the server time to notice that the client's side has closed before the release is
    // tried.
    spin(200);

    // Created just before the release, so the one signal counted below belongs to it.
    QSignalSpy completed(&server, &StandinServer::requestCompleted);
    // A request whose client has gone still counts as held, and as released.
    EXPECT_EQ(server.releaseHeld(), 1);
    // No event loop runs between the release and this check, so releaseHeld has to emit the signal
    // before it returns.
    ASSERT_EQ(completed.size(), 1);
    EXPECT_EQ(completed[0][0].value<RecordedRequest>().outcome, Outcome::Abandoned);
    // The server goes on serving.
    EXPECT_TRUE(main(kUpdateUser).text().startsWith("300,"));
}

TEST_F(StandinTest, RecordsEveryRequestWithASignalEach) {
    QSignalSpy received(&server, &StandinServer::requestReceived);
    main({{"do", "register"}, {"deviceid", "abc"}, {"version", "3"}, {"platform", "ios"}});
    post(server.pushUrl(), {{"title", "Selvira"},
                            {"msg", "Falcı Vuro seçmiş olduğun kartları yorumladı."},
                            {"player_id", "tok"},
                            {"ttl", "900"}});
    post(server.commentUrl(), {{"karakter", "O211"}});
    main({{"do", "getcredit"}, {"deviceid", "abc"}});

    EXPECT_EQ(received.size(), 4);
    // One log covers all the addresses. Each call waits for its answer before the next is sent, so
    // the indexes below follow the order of the calls.
    const QList<RecordedRequest> all = server.requests();
    ASSERT_EQ(all.size(), 4);
    for (int i = 0; i < all.size(); ++i)
        EXPECT_EQ(all[i].seq, i + 1);
    EXPECT_EQ(all[1].path, "/push-notification.php");
    EXPECT_EQ(all[1].value(u"ttl"), "900");
    EXPECT_EQ(all[2].path, "/service/tarot.php");
    EXPECT_EQ(all[2].value(u"karakter"), "O211");
    EXPECT_EQ(server.requestsFor("register").size(), 1);
    EXPECT_EQ(server.requestsFor("register")[0].value(u"platform"), "ios");
    EXPECT_EQ(server.requestsFor("getcredit")[0].answer, "300");
    EXPECT_EQ(server.requestsTo(StandinServer::kCommentPath).size(), 1);

    server.clearRequests();
    EXPECT_TRUE(server.requests().isEmpty());
    main({{"do", "updatetime"}});
    EXPECT_EQ(server.requests().size(), 1);
}

TEST_F(StandinTest, RecordsTheConnectionEachRequestCameOn) {
    // Qt keeps the connection alive between the first two; the third has one of its own.
    get(server.mediaUrl("reklam"));
    main({{"do", "updatetime"}});
    // Qt pools connections per manager, so a second manager cannot reuse the one that the
    // fixture's manager keeps open.
    QNetworkAccessManager other;
    waitFor(other.get(QNetworkRequest(QUrl(server.mediaUrl("reklam")))));
    const QList<RecordedRequest> all = server.requests();
    ASSERT_EQ(all.size(), 3);
    // Connections are numbered from 1 in the order they are opened. The client's port confirms it
    // independently: one connection keeps one port.
    EXPECT_EQ(all[0].connection, 1);
    EXPECT_EQ(all[1].connection, 1);
    EXPECT_EQ(all[1].peerPort, all[0].peerPort);
    EXPECT_EQ(all[2].connection, 2);
    EXPECT_NE(all[2].peerPort, all[0].peerPort);
}

TEST_F(StandinTest, AnIdleCloseCutsARequestOnAKeptAliveConnectionAndClosesTheIdleOnes) {
    const Fields grant = {{"do", "updatecredit"}, {"deviceid", "abc"}, {"credit", "5"}};
    // A client that reuses the picture's connection for the post: the post is cut, and the
    // plain Qt client's own second try on a new connection shows up as a second request.
    get(server.mediaUrl("reklam"));
    // Only arms the close; it takes effect when the next updatecredit request arrives.
    server.closeIdleConnections("updatecredit");
    EXPECT_EQ(main(grant).error, QNetworkReply::NoError);
    auto recorded = server.requestsFor("updatecredit");
    ASSERT_EQ(recorded.size(), 2);
    // The picture was request 0, so equal numbers show that the post really went out on the
    // connection that had been kept alive, which is the condition for the cut.
    EXPECT_EQ(recorded[0].connection, server.requests()[0].connection);
    EXPECT_EQ(recorded[0].outcome, Outcome::Dropped);
    EXPECT_NE(recorded[1].connection, recorded[0].connection);
    EXPECT_EQ(recorded[1].outcome, Outcome::Answered);
    EXPECT_EQ(server.state().device("abc").balance, 305) << "the cut one was never acted on";

    // A post on a connection of its own is served, and the idle picture connection closes.
    server.clearRequests();
    get(server.mediaUrl("reklam"));
    server.closeIdleConnections("updatecredit");
    // A manager of its own gives the post a fresh connection while the picture's one stays idle in
    // the fixture's manager.
    QNetworkAccessManager posts;
    QNetworkRequest request(QUrl(server.mainUrl() + "?v=1"));
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
    EXPECT_EQ(waitFor(posts.post(request, encodeForm(grant))).error, QNetworkReply::NoError);
    get(server.mediaUrl("reklam"));
    const QList<RecordedRequest> all = server.requests();
    ASSERT_EQ(all.size(), 3);
    EXPECT_EQ(all[1].outcome, Outcome::Answered);
    EXPECT_NE(all[1].connection, all[0].connection);
    // The log now holds picture, post, picture. The fixture's manager would have reused its first
    // connection for the second picture had it still been open.
    EXPECT_NE(all[2].connection, all[0].connection) << "the idle connection was closed";
    // 305 + 5: clearing the requests empties the log but leaves the balance alone.
    EXPECT_EQ(server.state().device("abc").balance, 310);
}

TEST_F(StandinTest, RedirectGivesTheStatusAndTheLocationAsWrittenAndActsOnNothing) {
    // With automatic following, Qt would go on to the target, and the reply would no longer show
    // the redirect's own status and Location.
    network.setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
    const Fields grant = {{"do", "updatecredit"}, {"deviceid", "abc"}, {"credit", "5"}};
    for (int status : {301, 302, 303, 307, 308}) {
        SCOPED_TRACE(status);
        server.redirect("updatecredit", "/moved/index.php?v=9", status);
        QNetworkReply* reply = startPost(server.mainUrl(), grant);
        // The reply itself is kept rather than a summary, as its Location header is read below. A
        // timeout is caught by the assertion on the next line.
        QSignalSpy(reply, &QNetworkReply::finished).wait(5000);
        ASSERT_TRUE(reply->isFinished());
        EXPECT_EQ(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), status);
        EXPECT_EQ(reply->rawHeader("Location"), "/moved/index.php?v=9");
        reply->deleteLater();
        // The log grows from round to round, so the newest record is the one that belongs to this
        // status.
        const auto recorded = server.requestsFor("updatecredit").last();
        EXPECT_EQ(recorded.status, status);
        EXPECT_EQ(recorded.answer, "/moved/index.php?v=9");
    }
    // Had the five grants been carried out, the balance would be 325.
    EXPECT_EQ(server.state().device("abc").balance, 300);
}

TEST_F(StandinTest, TheServicesAlsoAnswerUnderTheMovedPath) {
    // A client that follows a 307 with the same form reaches the service at the new place.
    // Followed by hand: Qt's own following of a buffered post now and then sends the form to
    // the old place once more as well, which the stand-in would rightly record.
    network.setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
    const Fields grant = {{"do", "updatecredit"}, {"deviceid", "abc"}, {"credit", "5"}};
    // Called without a status, it gives 307. It covers a single request, so the same action is
    // served when it is sent to the new path.
    server.redirect("updatecredit", "/moved/index.php?v=9");
    ASSERT_EQ(main(grant).status, 307);
    const Reply reply = waitFor(startPost(server.baseUrl() + "/moved/index.php", grant, "9"));
    EXPECT_EQ(reply.error, QNetworkReply::NoError);
    const auto recorded = server.requestsFor("updatecredit");
    ASSERT_EQ(recorded.size(), 2);
    EXPECT_EQ(recorded[0].path, "/index.php");
    EXPECT_EQ(recorded[1].path, "/moved/index.php");
    EXPECT_EQ(recorded[1].query, "v=9");
    EXPECT_EQ(recorded[1].body, recorded[0].body);
    EXPECT_EQ(server.state().device("abc").balance, 305);
    EXPECT_EQ(server.requestsTo("/index.php").size(), 1);

    EXPECT_EQ(
        post(server.baseUrl() + "/moved/service/tarot.php", {{"karakter", "G111"}}).text().left(5),
        "1001~");
    EXPECT_EQ(get(server.baseUrl() + "/moved/index.php").status, 405);
    // The prefix has to be a whole path segment: "/movedindex.php" is not read as "/moved" plus
    // "index.php".
    EXPECT_EQ(get(server.baseUrl() + "/movedindex.php").status, 404);
}

// Uses a server of its own instead of the fixture, because this one has to listen with TLS.
TEST(StandinSecure, ServesOverTlsAClientThatTrustsItsCertificate) {
    StandinServer server;
    ASSERT_TRUE(server.listenSecure()) << qPrintable(server.errorString());
    EXPECT_TRUE(server.mainUrl().startsWith("https://127.0.0.1:"));
    auto send = [&](bool trusting) {
        // A manager each: Qt would hand the second request the first one's connection.
        QNetworkAccessManager network;
        QNetworkRequest request(QUrl(server.mainUrl() + "?v=1"));
        request.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
        if (trusting) {
            QSslConfiguration config = request.sslConfiguration();
            // The certificate is added to this request's configuration only. Verification stays
            // switched on, so success depends on the added certificate.
            config.addCaCertificate(StandinServer::loopbackCertificate());
            request.setSslConfiguration(config);
        }
        QNetworkReply* reply = network.post(request, QByteArray("do=getcredit&deviceid=abc"));
        QSignalSpy(reply, &QNetworkReply::finished).wait(5000);
        // Error and body are taken out before the local manager is destroyed, since the manager
        // owns the reply.
        return std::make_pair(reply->error(), reply->readAll());
    };
    EXPECT_EQ(send(false).first, QNetworkReply::SslHandshakeFailedError);
    // The handshake fails before any HTTP is sent, so there is no request to record.
    EXPECT_TRUE(server.requests().isEmpty());
    EXPECT_EQ(send(true), std::make_pair(QNetworkReply::NoError, QByteArray("300")));
    EXPECT_EQ(server.requestsFor("getcredit").size(), 1);
}

TEST_F(StandinTest, ScriptedCommentAnswersComeBeforeThePool) {
    // Scripted answers are sent word for word, in the order given, one per request. They take
    // nothing from the pool, which still starts at 1001 afterwards.
    server.queueCommentAnswers({"0", "r=x", "7~kısa"});
    const Fields form = {{"karakter", "G111"}};
    EXPECT_EQ(post(server.commentUrl(), form).text(), "0");
    EXPECT_EQ(post(server.commentUrl(), form).text(), "r=x");
    EXPECT_EQ(post(server.commentUrl(), form).text(), "7~kısa");
    EXPECT_EQ(server.queuedCommentAnswers(), 0);
    EXPECT_TRUE(post(server.commentUrl(), form).text().startsWith("1001~"));
}

} // namespace
} // namespace standin::testing
