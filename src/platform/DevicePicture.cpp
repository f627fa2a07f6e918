/*
 * Draws pictures pixel for pixel on the device and keeps costly drawings for reuse.
 * KeptPicture::paint either blits its cached pixmap or first renders a new one, remembering the
 * transform and box it was made for; both ways end in blit. CacheRoom lowers the global pixmap
 * cache limit by what it holds and must return the same amount, so its figure and that limit
 * change together.
 */
#include "platform/DevicePicture.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <type_traits>

namespace platform {

namespace {

template <typename Picture>
void blit(QPainter* painter, QPointF devicePos, const Picture& picture, qreal sx, qreal sy) {
    const qreal dpr = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    painter->save();
    painter->setRenderHint(QPainter::SmoothPixmapTransform, false);
    // Qt multiplies by the pixel ratio afterwards, so it is divided out here: at ratio 3, device
    // position 30 is set as 10 and lands on 30 again, and one picture pixel covers one device
    // pixel.
    painter->setWorldTransform(
        QTransform(sx / dpr, 0, 0, sy / dpr, devicePos.x() / dpr, devicePos.y() / dpr));
    if constexpr (std::is_same_v<Picture, QImage>)
        painter->drawImage(QPointF(0, 0), picture);
    else
        painter->drawPixmap(QPointF(0, 0), picture);
    painter->restore();
}

PicturesDrawn drawn;

} // namespace

const PicturesDrawn& picturesDrawn() {
    return drawn;
}

void notePictureDrawn(QSize px) {
    ++drawn.count;
    drawn.pixels += qint64(px.width()) * px.height();
}

void blitDevicePixels(QPainter* painter, QPointF devicePos, const QPixmap& picture, qreal sx,
                      qreal sy) {
    blit(painter, devicePos, picture, sx, sy);
}

void blitDevicePixels(QPainter* painter, QPointF devicePos, const QImage& picture) {
    blit(painter, devicePos, picture, 1, 1);
}

bool KeptPicture::paint(QPainter* painter, const QRectF& box, QSizeF screen,
                        const std::function<void(QPainter*)>& draw) {
    const QTransform world = painter->worldTransform();
    if (world.type() > QTransform::TxScale || box.isEmpty())
        return false;
    const qreal dpr = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    const QTransform device = world * QTransform::fromScale(dpr, dpr);
    QPixmap picture;
    const bool found = QPixmapCache::find(key_, &picture);
    // Only the scale and box are compared, not the position: a moved object reuses its picture.
    const bool fits =
        box == box_ && device.m11() == drawnUnder_.m11() && device.m22() == drawnUnder_.m22();
    if (!fits || !found) {
        // A pixel of room around the box for the edges that antialiasing softens.
        const QRect px = device.mapRect(box).toAlignedRect().adjusted(-1, -1, 1, 1);
        // Much larger than the screen, most of it would not show: drawn directly.
        if (!screen.isEmpty() &&
            (px.width() > 1.2 * screen.width() * dpr || px.height() > 1.2 * screen.height() * dpr))
            return false;
        // Out of the cache, the old picture is ours alone: drawn over in place when its size
        // still fits, rather than let go for a new one.
        QPixmapCache::remove(key_);
        if (picture.size() != px.size())
            picture = QPixmap(px.size());
        picture.fill(Qt::transparent);
        // Drawn as onto the painter's device, pixel ratio and all.
        picture.setDevicePixelRatio(dpr);
        {
            QPainter p(&picture);
            p.setRenderHints(painter->renderHints());
            // Shifts the drawing so that the device pixel at the top left of px falls on pixel (0,
            // 0) of the picture; the offset is divided by the ratio because the picture carries it
            // too.
            p.setWorldTransform(world * QTransform::fromTranslate(-px.x() / dpr, -px.y() / dpr));
            draw(&p);
        }
        picture.setDevicePixelRatio(1);
        notePictureDrawn(picture.size());
        key_ = QPixmapCache::insert(picture);
        drawnUnder_ = device;
        box_ = box;
        topLeft_ = px.topLeft();
    }
    // The distance moved is rounded, not the position: drawn at 10.3 and now at 15.9, the picture
    // shifts by round(5.6) = 6 whole pixels from its old top left.
    const QPointF moved(std::round(device.dx() - drawnUnder_.dx()),
                        std::round(device.dy() - drawnUnder_.dy()));
    blitDevicePixels(painter, topLeft_ + moved, picture);
    return true;
}

void KeptPicture::forget() {
    QPixmapCache::remove(key_);
    key_ = {};
}

void CacheRoom::take(qint64 bytes) {
    // Earlier room goes back first, so the half is reckoned from the limit without this object's
    // share. With a limit of 10240 KB, a request for 8000 KB gets 5120.
    giveBack();
    kb_ = int(std::min<qint64>(bytes / 1024, QPixmapCache::cacheLimit() / 2));
    QPixmapCache::setCacheLimit(QPixmapCache::cacheLimit() - kb_);
}

void CacheRoom::giveBack() {
    if (kb_ > 0)
        QPixmapCache::setCacheLimit(QPixmapCache::cacheLimit() + kb_);
    kb_ = 0;
}

} // namespace platform
