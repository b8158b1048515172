/*
 * Converts between window points, viewport pixels and canvas units. letterbox() finds the centred
 * 9:16 rectangle, and the other functions take such a rectangle as their viewport. Window points
 * and PixelRect count y downwards while viewport pixels for pointers count y upwards, so each
 * crossing flips y once.
 */
#include "engine/sdl/viewport.h"

#include <algorithm>
#include <cmath>

#include "engine/graphics.h"

namespace engine::sdl {

PixelRect letterbox(int outW, int outH) {
    if (outW <= 0 || outH <= 0) return {};
    // Integer comparison so an exact 9:16 window gets no one-pixel bars.
    if (int64_t(outW) * 16 > int64_t(outH) * 9) {
        // A 1920 x 1080 window is too wide: w rounds 607.5 up to 608, and the bar on the left is
        // (1920 - 608) / 2 = 656 pixels.
        int w = std::max(1, int(std::lround(outH * 9.0 / 16.0)));
        return {(outW - w) / 2, 0, w, outH};
    }
    int h = std::max(1, int(std::lround(outW * 16.0 / 9.0)));
    return {0, (outH - h) / 2, outW, h};
}

Vec2 pointToViewport(Vec2 point, float pixelsPerPointX, float pixelsPerPointY, PixelRect viewport) {
    float px = point.x * pixelsPerPointX - viewport.x;
    float py = point.y * pixelsPerPointY - viewport.y;
    return {px, viewport.h - py};
}

Vec2 viewportToPoint(Vec2 pixel, float pixelsPerPointX, float pixelsPerPointY, PixelRect viewport) {
    return {(viewport.x + pixel.x) / pixelsPerPointX, (viewport.y + viewport.h - pixel.y) / pixelsPerPointY};
}

CanvasMapping::CanvasMapping(PixelRect viewport)
    : scale(viewport.w / kCanvasWidth), originX(viewport.w * 0.5f), originY(viewport.h * 0.5f) {}

PixelRect CanvasMapping::toPixels(const Rect& canvas) const {
    Vec2 tl = toPixels(Vec2{canvas.center.x - canvas.size.x * 0.5f, canvas.center.y + canvas.size.y * 0.5f});
    Vec2 br = toPixels(Vec2{canvas.center.x + canvas.size.x * 0.5f, canvas.center.y - canvas.size.y * 0.5f});
    // Edges are rounded, not the size, so two rects that share a canvas edge share a pixel edge
    // too.
    int x0 = int(std::lround(tl.x)), y0 = int(std::lround(tl.y));
    int x1 = int(std::lround(br.x)), y1 = int(std::lround(br.y));
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

}  // namespace engine::sdl
