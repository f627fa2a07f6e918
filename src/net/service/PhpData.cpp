#include "net/service/PhpData.h"

#include "platform/Network.h"
#include "platform/Time.h"
#include "utils/FormatUtil.h"

#include <QStringDecoder>
#include <QTimer>

#include <cstring>

namespace {
// The form body as a device that cannot be rewound. Qt's HTTP stack sends a request again on
// a new connection when the old one closes before any answer, which for a post the server may
// already have acted on means a second charge or grant. It needs to rewind the body for that,
// so with this device it gives up and reports the closed connection instead.
class OneShotBody : public QIODevice {
public:
    OneShotBody(QByteArray data, QObject* parent) : QIODevice(parent), data_(std::move(data)) {
        open(QIODevice::ReadOnly);
    }
    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override {
        return data_.size() - read_ + QIODevice::bytesAvailable();
    }
    bool atEnd() const override { return read_ >= data_.size() && QIODevice::atEnd(); }
    bool reset() override { return false; }

protected:
    qint64 readData(char* out, qint64 max) override {
        const qint64 n = std::min(max, qint64(data_.size()) - read_);
        std::memcpy(out, data_.constData() + read_, size_t(n));
        read_ += n;
        return n;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray data_;
    qint64 read_ = 0;
};

bool postable(const QUrl& url) {
    return url.isValid() && (url.scheme() == "http" || url.scheme() == "https");
}

// Where a 307 or 308 sends the form next, resolved against the link it came from; empty when
// it gives no place, no web link, or one that would leave https for http.
QUrl movedTo(const QUrl& from, const QByteArray& location) {
    if (location.isEmpty())
        return {};
    const QUrl to = from.resolved(QUrl::fromEncoded(location));
    if (!postable(to) || (from.scheme() == "https" && to.scheme() != "https"))
        return {};
    return to;
}
} // namespace

PhpData::PhpData() : QObject(&platform::postNetwork()) {}

QString PhpData::stamp(const QDateTime& t) {
    const QDate d = t.date();
    const QTime c = t.time();
    return QString::number(d.year()) + QString::number(d.month() - 1) + QString::number(d.day()) +
           QString::number(c.hour()) + QString::number(c.minute()) + QString::number(c.msec());
}

QByteArray PhpData::encodeForm(const Pairs& pairs) {
    QByteArray body;
    for (const auto& [name, value] : pairs) {
        if (!body.isEmpty())
            body += '&';
        // Only unreserved characters stay as they are; "~" is one of them and safe on the wire.
        body += QUrl::toPercentEncoding(name) + '=' + QUrl::toPercentEncoding(value);
    }
    return body;
}

void PhpData::sendData(const QString& url, const Pairs& pairs) {
    sentAtMs_ = platform::Clock::instance().runtimeMs();
    const QUrl target(url + QStringLiteral("?v=") + stamp(platform::Clock::instance().deviceNow()));
    if (postable(target)) {
        body_ = encodeForm(pairs);
        start(target);
    } else {
        // A link that cannot be posted to fails like a refused connection, but never during
        // sendData.
        QTimer::singleShot(0, this, [this] {
            DataReturnEvent e(DataReturnEvent::DATA_ERROR);
            dispatchEvent(e);
            deleteLater();
        });
    }
    DataReturnEvent sent(DataReturnEvent::DATA_SENT);
    dispatchEvent(sent);
}

void PhpData::start(const QUrl& target) {
    QNetworkRequest req(target);
    req.setHeader(QNetworkRequest::ContentTypeHeader,
                  QStringLiteral("application/x-www-form-urlencoded"));
    req.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    // Each hop only gets what the ones before it left: the user waits behind the overlay for
    // the whole post, however often it is moved.
    req.setTransferTimeout(int(timeLeftMs()));
    // The same Content-Length as for a buffered body; unbuffered, so it is never rewound.
    req.setHeader(QNetworkRequest::ContentLengthHeader, body_.size());
    req.setAttribute(QNetworkRequest::DoNotBufferUploadDataAttribute, true);
    // A connection that ends with the answer, so that no later post is handed it. HTTP/2 would
    // keep one connection for every post and leave the header out.
    req.setRawHeader("Connection", "close");
    req.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    auto* device = new OneShotBody(body_, this);
    urlLoader = platform::postNetwork().post(req, device);
    device->setParent(urlLoader);
    connect(urlLoader, &QNetworkReply::finished, this, &PhpData::finish);
}

qint64 PhpData::timeLeftMs() const {
    return platform::transferTimeoutMs - (platform::Clock::instance().runtimeMs() - sentAtMs_);
}

void PhpData::finish() {
    QNetworkReply* reply = urlLoader;
    if (!reply)
        return;
    reply->deleteLater();
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const bool moved = status == 307 || status == 308;
    if (moved) {
        // The server did not act on the form, and Qt cannot send a body that is never rewound
        // again: the same form goes once more to the new place, which keeps its own query.
        const QUrl next = movedTo(reply->url(), reply->rawHeader("Location"));
        if (next.isValid() && redirects_ < kMaxRedirects && timeLeftMs() > 0) {
            ++redirects_;
            start(next);
            return;
        }
    }
    // An error page is not an answer, nor is a move that cannot be followed.
    if (moved || reply->error() != QNetworkReply::NoError || status >= 400) {
        DataReturnEvent e(DataReturnEvent::DATA_ERROR);
        dispatchEvent(e);
    } else {
        const QByteArray raw = reply->readAll();
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        QString text = utf8.decode(raw);
        if (utf8.hasError())
            text.clear();
        // Server scripts often end their output with a line break, or start it with one; no
        // answer means anything by blanks around it, and a code such as "r=s" must still match.
        DataReturnEvent e(DataReturnEvent::DATA_LOADED, FormatUtil::trimBlanks(text));
        dispatchEvent(e);
    }
    deleteLater();
}

void PhpData::post(const QString& url, const Pairs& pairs, const QObject* context,
                   std::function<void(const QString&)> onLoaded, std::function<void()> onError) {
    auto* php = new PhpData;
    php->sendData(url, pairs);
    if (onLoaded) {
        php->addEventListener(
            DataReturnEvent::DATA_LOADED,
            [cb = std::move(onLoaded)](platform::Event& e) {
                cb(static_cast<DataReturnEvent&>(e).item);
            },
            context);
    }
    if (onError) {
        php->addEventListener(
            DataReturnEvent::DATA_ERROR, [cb = std::move(onError)](platform::Event&) { cb(); },
            context);
    }
}
