#pragma once
// Where the 9:16 canvas sits inside a window's drawable area, and how window
// points become the engine's viewport pixels (origin bottom left, y up).
#include "engine/math.h"

namespace engine::sdl {

struct PixelRect {
    int x = 0, y = 0, w = 0, h = 0;  // y down, as SDL counts
    friend bool operator==(PixelRect, PixelRect) = default;
};

// The largest centred 9:16 rectangle that fits outW x outH pixels; the rest
// is letterbox.
PixelRect letterbox(int outW, int outH);

// A pointer position in window points (y down) to viewport pixels (y up).
// pixelsPerPoint differs from 1 on high-DPI displays.
Vec2 pointToViewport(Vec2 point, float pixelsPerPointX, float pixelsPerPointY, PixelRect viewport);
// The way back: viewport pixels (y up) to window points (y down).
Vec2 viewportToPoint(Vec2 pixel, float pixelsPerPointX, float pixelsPerPointY, PixelRect viewport);

// Canvas units (1080 x 1920, centre origin, y up) to viewport pixels (y down).
struct CanvasMapping {
    float scale = 1;                 // viewport pixels per canvas unit
    float originX = 0, originY = 0;  // the canvas centre in viewport pixels
    explicit CanvasMapping(PixelRect viewport);
    Vec2 toPixels(Vec2 canvas) const { return {originX + canvas.x * scale, originY - canvas.y * scale}; }
    // A canvas rect to whole pixels, rounding both edges to the nearest pixel.
    PixelRect toPixels(const Rect& canvas) const;
};

}  // namespace engine::sdl
