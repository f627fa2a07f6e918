#pragma once

#include "platform/Art.h"

// The pull-to-refresh indicator: the design's numbered frames, from an empty ring at frame 1
// to the full ring at the refresh threshold. The list that places it picks the frame.
class PullToRefresh : public platform::Clip {
    Q_OBJECT
public:
    explicit PullToRefresh(QGraphicsItem* parent = nullptr)
        : Clip(QStringLiteral("PullToRefresh/frame"), parent) {
        setName(QStringLiteral("PullToRefresh"));
        setMouseEnabled(false);
    }
};
