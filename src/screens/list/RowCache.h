#pragma once

#include "platform/DisplayObject.h"

#include <QGraphicsItem>

// A drawn row is kept as a picture so that scrolling and tweens only move pixels. Qt caches
// each item's own painting, so every piece of the row gets the cache, not just its container.
inline void cacheAsPicture(platform::DisplayObject* row) {
    if (!row)
        return;
    row->setCacheMode(QGraphicsItem::DeviceCoordinateCache);
    if (auto* s = qobject_cast<platform::Sprite*>(row)) {
        for (auto* child : s->children())
            cacheAsPicture(child);
    }
}
