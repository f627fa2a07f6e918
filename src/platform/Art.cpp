/*
 * Turns SVG resources into pictures on the painter. The library holds the parsed renderers of each
 * requested symbol for the rest of the run, while finished pixmaps go to the shared QPixmapCache,
 * which may drop them; they are then rendered again. A Clip copies the renderer list for its size
 * and frame count, but paints through the library by symbol and frame number.
 */
#include "platform/Art.h"

#include "platform/DevicePicture.h"

#include <QFile>
#include <QPainter>
#include <QPixmapCache>

#include <cmath>

namespace platform {

ArtLibrary& ArtLibrary::instance() {
    static ArtLibrary lib;
    return lib;
}

bool ArtLibrary::has(const QString& symbol) {
    return QFile::exists(QStringLiteral(":/art/%1.svg").arg(symbol)) ||
           QFile::exists(QStringLiteral(":/art/%1/1.svg").arg(symbol));
}

const std::vector<std::shared_ptr<QSvgRenderer>>& ArtLibrary::frames(const QString& symbol) {
    auto it = cache_.find(symbol);
    if (it != cache_.end())
        return it->second;
    std::vector<std::shared_ptr<QSvgRenderer>> list;
    const QString single = QStringLiteral(":/art/%1.svg").arg(symbol);
    if (QFile::exists(single)) {
        list.push_back(std::make_shared<QSvgRenderer>(single));
    } else {
        // Frames are probed until the first gap: files 1, 2 and 4 give two frames.
        for (int n = 1;; ++n) {
            const QString f = QStringLiteral(":/art/%1/%2.svg").arg(symbol).arg(n);
            if (!QFile::exists(f))
                break;
            list.push_back(std::make_shared<QSvgRenderer>(f));
        }
    }
    if (list.empty())
        qWarning("missing art: %s", qPrintable(symbol));
    // An unknown symbol is stored too, as an empty list, so its warning appears once. The returned
    // reference survives later insertions because std::map does not move its elements.
    return cache_.emplace(symbol, std::move(list)).first->second;
}

QPixmap ArtLibrary::picture(const QString& symbol, int frame, QSizeF devicePixels) {
    const auto& list = frames(symbol);
    if (frame < 1 || frame > int(list.size()))
        return {};
    // Rounds up so that no edge is cut off, but forgives arithmetic noise: 100.005 becomes 100
    // pixels, 100.3 becomes 101.
    const QSize px(int(std::ceil(devicePixels.width() - 0.01)),
                   int(std::ceil(devicePixels.height() - 0.01)));
    if (px.isEmpty())
        return {};
    const QString key =
        QStringLiteral("art:%1#%2@%3x%4").arg(symbol).arg(frame).arg(px.width()).arg(px.height());
    QPixmap pm;
    if (QPixmapCache::find(key, &pm))
        return pm;
    QImage img(px, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing, true);
        list[size_t(frame - 1)]->render(&p, QRectF(QPointF(0, 0), devicePixels));
    }
    pm = QPixmap::fromImage(std::move(img));
    notePictureDrawn(px);
    QPixmapCache::insert(key, pm);
    return pm;
}

void ArtLibrary::draw(QPainter* painter, const QString& symbol, int frame, const QRectF& target) {
    const QTransform t = painter->worldTransform();
    if (t.type() > QTransform::TxScale) {
        // A turned picture (the spinner) is drawn from its vector form each time.
        const auto& list = frames(symbol);
        if (frame < 1 || frame > int(list.size()))
            return;
        painter->setRenderHint(QPainter::Antialiasing, true);
        list[size_t(frame - 1)]->render(painter, target);
        return;
    }
    const qreal dpr = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    const QPixmap pm = picture(
        symbol, frame,
        QSizeF(target.width() * std::abs(t.m11()), target.height() * std::abs(t.m22())) * dpr);
    if (pm.isNull())
        return;
    // Whole device pixels: a picture placed between pixels would be blurred.
    const QPointF origin = t.map(target.topLeft()) * dpr;
    // Under a mirroring transform the mapped top left is the right or bottom edge on the device;
    // the scale of -1 then draws back from there, so the picture still fills its target.
    blitDevicePixels(painter, QPointF(std::round(origin.x()), std::round(origin.y())), pm,
                     t.m11() < 0 ? -1 : 1, t.m22() < 0 ? -1 : 1);
}

Clip::Clip(const QString& symbol, QGraphicsItem* parent)
    : DisplayObject(parent), symbol_(symbol), frames_(ArtLibrary::instance().frames(symbol)) {
    setName(symbol.section(QLatin1Char('/'), -1));
    if (!frames_.empty())
        size_ = frames_.front()->defaultSize();
}

void Clip::gotoAndStop(int frame) {
    // std::clamp needs its upper bound no lower than its lower one; the inner max keeps that true
    // for a symbol without frames, which stays at frame 1.
    const int clamped = std::clamp(frame, 1, std::max(1, totalFrames()));
    if (clamped == frame_)
        return;
    frame_ = clamped;
    update();
}

QRectF Clip::boundingRect() const {
    return QRectF(QPointF(0, 0), size_);
}

void Clip::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    if (!frames_.empty())
        ArtLibrary::instance().draw(painter, symbol_, frame_, boundingRect());
}

} // namespace platform
