#pragma once

#include "platform/DisplayObject.h"

// A filled rectangle with its own radius at each corner, drawn into a sprite.
class DrawRoundRect {
public:
    static void Action(platform::Sprite* target, double width, double height, double topLeft,
                       double topRight, double bottomLeft, double bottomRight,
                       double outlineWidth = 0, unsigned outlineColor = 0, unsigned fillColor = 0,
                       double fillAlpha = 1.0);
    static QPainterPath path(double width, double height, double topLeft, double topRight,
                             double bottomLeft, double bottomRight);
};
