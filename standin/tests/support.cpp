/*
 * Implements the fixture that talks to the server over HTTP. A request is started, then waitFor
 * spins the event loop until the reply finishes or time runs out, and its outcome is copied into a
 * plain Reply. The network reply itself is given up at that point, so tests work on the copy.
 */
#include "support.h"

#include <QNetworkRequest>
#include <QSignalSpy>
#include <QUrl>

namespace standin::testing {

void StandinTest::SetUp() {
    ASSERT_TRUE(server.listen()) << qPrintable(server.errorString());
}

QNetworkReply* StandinTest::startPost(const QString& url, const Fields& fields,
                                      const QString& stamp) {
    // The counter makes the default stamps differ: 20242114351, then 20242114352. Passing a stamp
    // lets a test repeat one on purpose.
    const QString v = stamp.isEmpty() ? QStringLiteral("2024211435%1").arg(++stamps_) : stamp;
    QNetworkRequest request(QUrl(url + QStringLiteral("?v=") + v));
    request.setHeader(QNetworkRequest::ContentTypeHeader,
                      QByteArrayLiteral("application/x-www-form-urlencoded"));
    return network.post(request, encodeForm(fields));
}

Reply StandinTest::waitFor(QNetworkReply* reply, int timeoutMs) {
    Reply result;
    // A finished reply does not emit the signal again, so waiting for it would use up the whole
    // timeout.
    if (!reply->isFinished()) {
        QSignalSpy finished(reply, &QNetworkReply::finished);
        finished.wait(timeoutMs);
    }
    result.finished = reply->isFinished();
    if (result.finished) {
        result.error = reply->error();
        result.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        result.body = reply->readAll();
    } else {
        // The finished flag was taken before this abort, so a timed-out reply keeps false, status
        // 0 and an empty body.
        reply->abort();
    }
    reply->deleteLater();
    return result;
}

Reply StandinTest::get(const QString& url) {
    return waitFor(network.get(QNetworkRequest(QUrl(url))));
}

QStringList StandinTest::registerFields(const QString& device, const QString& platform) {
    const Reply reply =
        main({{"do", "register"}, {"deviceid", device}, {"version", "3"}, {"platform", platform}});
    EXPECT_TRUE(reply.finished);
    // An empty body still gives a list of one empty string, so check the size before reading later
    // fields.
    return reply.text().split(QLatin1Char('~'));
}

} // namespace standin::testing
