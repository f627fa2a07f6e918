/*
 * Creates two network managers on first use, one for pictures and one for posts, and loads remote
 * pictures through the first. A load ends later in either complete or ioError, provided the holder
 * and its request live that long.
 */
#include "platform/Network.h"

#include <QNetworkReply>
#include <QPainter>
#include <QTimer>

#include <memory>

namespace platform {

namespace {
std::unique_ptr<QNetworkAccessManager>& managerSlot() {
    static std::unique_ptr<QNetworkAccessManager> m;
    return m;
}
std::unique_ptr<QNetworkAccessManager>& postManagerSlot() {
    static std::unique_ptr<QNetworkAccessManager> m;
    return m;
}
QNetworkAccessManager& managerIn(std::unique_ptr<QNetworkAccessManager>& slot) {
    if (!slot) {
        slot = std::make_unique<QNetworkAccessManager>();
        // Redirects from https down to http are refused.
        slot->setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
    }
    return *slot;
}
} // namespace

QNetworkAccessManager& network() {
    return managerIn(managerSlot());
}

QNetworkAccessManager& postNetwork() {
    return managerIn(postManagerSlot());
}

// Destroys the managers with their replies, so references obtained earlier become invalid; the
// next call makes new ones.
void resetNetwork() {
    postManagerSlot().reset();
    managerSlot().reset();
}

RemoteImage::RemoteImage(QGraphicsItem* parent) : DisplayObject(parent) {}

RemoteImage::~RemoteImage() {
    if (reply_) {
        // Aborting finishes the reply at once; nobody may hear of it from a holder being torn down.
        reply_->disconnect(this);
        reply_->abort();
        // The finished handler that would have released the reply is disconnected, so it is
        // released here.
        reply_->deleteLater();
    }
}

void RemoteImage::load(const QString& text) {
    const QUrl url(text);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != "http" && scheme != "https")) {
        // Reported from the event loop, so a caller that connects right after load() still hears
        // it; the timer is dropped if the holder dies first.
        QTimer::singleShot(0, this, [this] { emit ioError(QStringLiteral("unsupported link")); });
        return;
    }
    QNetworkRequest req(url);
    req.setTransferTimeout(transferTimeoutMs);
    reply_ = network().get(req);
    connect(reply_, &QNetworkReply::finished, this, [this, reply = reply_.data()] {
        // Scheduled first, so every return below releases the reply.
        reply->deleteLater();
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (reply->error() != QNetworkReply::NoError || status >= 400) {
            emit ioError(reply->errorString());
            return;
        }
        QImage img;
        if (!img.loadFromData(reply->readAll())) {
            emit ioError(QStringLiteral("not a picture"));
            return;
        }
        // The box grows from empty to the picture's size, one unit per pixel. The image is stored
        // before complete is emitted, so loaded() is already true in its slots.
        prepareGeometryChange();
        image_ = img.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        update();
        emit complete();
    });
}

QRectF RemoteImage::boundingRect() const {
    return QRectF(QPointF(0, 0), image_.size());
}

void RemoteImage::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    if (image_.isNull())
        return;
    painter->setRenderHint(QPainter::SmoothPixmapTransform, smooth_);
    painter->drawImage(QPointF(0, 0), image_);
}

} // namespace platform
