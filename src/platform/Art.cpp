#include "platform/Art.h"

#include <QFile>
#include <QPainter>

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
        for (int n = 1;; ++n) {
            const QString f = QStringLiteral(":/art/%1/%2.svg").arg(symbol).arg(n);
            if (!QFile::exists(f))
                break;
            list.push_back(std::make_shared<QSvgRenderer>(f));
        }
    }
    if (list.empty())
        qWarning("missing art: %s", qPrintable(symbol));
    return cache_.emplace(symbol, std::move(list)).first->second;
}

Clip::Clip(const QString& symbol, QGraphicsItem* parent)
    : DisplayObject(parent), frames_(ArtLibrary::instance().frames(symbol)) {
    setName(symbol.section(QLatin1Char('/'), -1));
    if (!frames_.empty())
        size_ = frames_.front()->defaultSize();
}

void Clip::gotoAndStop(int frame) {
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
    if (frames_.empty())
        return;
    painter->setRenderHint(QPainter::Antialiasing, true);
    frames_[size_t(frame_ - 1)]->render(painter, boundingRect());
}

} // namespace platform
