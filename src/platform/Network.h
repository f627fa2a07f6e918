#pragma once

#include "platform/DisplayObject.h"

#include <QImage>
#include <QNetworkAccessManager>
#include <QPointer>

namespace platform {

// How long a request or a picture may go without any traffic before it fails, in ms, so that
// no wait is endless. Tests shorten it.
inline int transferTimeoutMs = 30000;

// The app's network access manager, for pictures.
QNetworkAccessManager& network();
// The form posts' own manager, and the parent of every post object. A post is never sent
// twice, so it must never be handed a connection that a picture left open: the server may be
// closing it just as the post starts.
QNetworkAccessManager& postNetwork();
// Drops both managers and every request still open on them (tests, between cases).
void resetNetwork();

// A picture holder that loads a remote picture (http or https only). It has no size until the
// picture has arrived, which is how callers notice the arrival; a picture that stops arriving
// for the transfer time limit is an ioError.
class RemoteImage : public DisplayObject {
    Q_OBJECT
public:
    explicit RemoteImage(QGraphicsItem* parent = nullptr);
    ~RemoteImage() override;

    void load(const QString& url);
    bool loaded() const { return !image_.isNull(); }
    const QImage& image() const { return image_; }
    void setSmoothing(bool on) { smooth_ = on; }

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

signals:
    void complete();
    void ioError(const QString& reason);

private:
    QImage image_;
    bool smooth_ = true;
    QPointer<QNetworkReply> reply_;
};

} // namespace platform
