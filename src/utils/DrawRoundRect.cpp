/*
 * Builds the outline of a rectangle with four separate corner radii and fills it into a sprite,
 * replacing what was drawn there.
 */
#include "utils/DrawRoundRect.h"

#include "settings/ColorSettings.h"

// Runs clockwise from the left edge. Each corner is a quadratic curve with the box's own corner as
// control point: with w 100 and tr 10, the top edge stops at (90, 0) and the curve ends at (100,
// 10).
QPainterPath DrawRoundRect::path(double w, double h, double tl, double tr, double bl, double br) {
    QPainterPath p;
    p.moveTo(0, tl);
    p.quadTo(0, 0, tl, 0);
    p.lineTo(w - tr, 0);
    p.quadTo(w, 0, w, tr);
    p.lineTo(w, h - br);
    p.quadTo(w, h, w - br, h);
    p.lineTo(bl, h);
    p.quadTo(0, h, 0, h - bl);
    p.closeSubpath();
    return p;
}

void DrawRoundRect::Action(platform::Sprite* target, double width, double height, double topLeft,
                           double topRight, double bottomLeft, double bottomRight,
                           double outlineWidth, unsigned outlineColor, unsigned fillColor,
                           double fillAlpha) {
    if (!target)
        return;
    target->clearGraphics();
    target->fillPath(path(width, height, topLeft, topRight, bottomLeft, bottomRight),
                     ColorSettings::rgb(fillColor, fillAlpha), outlineWidth,
                     ColorSettings::rgb(outlineColor));
}
