#pragma once

#include <QImage>
#include <QPixmap>
#include <QPixmapCache>
#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QSizeF>
#include <QTransform>

#include <functional>

class QPainter;

namespace platform {

// What drawing finished pictures has cost so far in this run: kept pictures, design art, text
// strips and the picture under a dim. A frame that adds nothing here only blits.
struct PicturesDrawn {
    int count = 0;
    qint64 pixels = 0;
};
const PicturesDrawn& picturesDrawn();
// Called by whatever draws a finished picture of this size.
void notePictureDrawn(QSize px);

// Draws a finished picture made in device pixels (at pixel ratio 1) one to one, its top left at
// this point of the painter's device, mirrored when a scale is -1. Through a painter whose
// device has a pixel ratio other than 1 or 2 (a phone's 3), Qt's raster engine scales a picture
// pixel by pixel, several times slower than a copy: the ratio is taken out of the transform.
void blitDevicePixels(QPainter* painter, QPointF devicePos, const QPixmap& picture, qreal sx = 1,
                      qreal sy = 1);
void blitDevicePixels(QPainter* painter, QPointF devicePos, const QImage& picture);

// An object's own drawing kept as a finished picture in device pixels, in the pixmap cache, and
// blitted one to one. Drawn anew when forgotten or let go by the cache, or when the box, the
// painter's scale or its pixel ratio changes. A move places it on whole device pixels and keeps
// the fraction of a pixel where it was drawn, as Qt's item cache does.
class KeptPicture {
public:
    KeptPicture() = default;
    ~KeptPicture() { forget(); }
    KeptPicture(const KeptPicture&) = delete;
    KeptPicture& operator=(const KeptPicture&) = delete;

    // False when the painter turns or skews, or the picture would be much larger than the
    // screen (in its own pixels): the caller draws directly.
    bool paint(QPainter* painter, const QRectF& box, QSizeF screen,
               const std::function<void(QPainter*)>& draw);
    void forget();

private:
    QPixmapCache::Key key_;
    // The device transform it was drawn under, and where its top left fell then.
    QTransform drawnUnder_;
    QRectF box_;
    QPoint topLeft_;
};

// Room taken from the pixmap cache's limit for finished pictures kept outside it, so that they
// and the cache together stay within the room: the cache makes way for them first. At most half
// of what the cache has; given back when let go.
class CacheRoom {
public:
    CacheRoom() = default;
    ~CacheRoom() { giveBack(); }
    CacheRoom(const CacheRoom&) = delete;
    CacheRoom& operator=(const CacheRoom&) = delete;

    // Takes room for pictures of this many bytes in all, instead of what it held.
    void take(qint64 bytes);
    void giveBack();
    int takenKb() const { return kb_; }

private:
    int kb_ = 0;
};

} // namespace platform
