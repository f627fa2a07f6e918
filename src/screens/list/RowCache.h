#pragma once

#include "platform/Art.h"

#include <QGraphicsItem>

// A drawn row is kept as a picture so that scrolling and tweens only move pixels. Qt caches
// each item's own painting, so every piece of the row gets the cache, not just its container.
// Design art already blits one finished picture shared by every clip of that size.
inline void cacheAsPicture(platform::DisplayObject* row) {
    if (!row)
        return;
    if (!qobject_cast<platform::Clip*>(row))
        row->setPictureCache(QGraphicsItem::DeviceCoordinateCache);
    if (auto* s = qobject_cast<platform::Sprite*>(row)) {
        for (auto* child : s->children())
            cacheAsPicture(child);
    }
}
