#pragma once
// The game's viewport in pixels (origin bottom left, y up, as pointer
// positions are given) and its mapping to the 1080 x 1920 UI canvas
// (origin at the centre, y up).
#include "engine/math.h"

namespace engine {

struct Screen {
    float width = 1080;
    float height = 1920;
    // The whole drawing surface in pixels (a window's back buffer, which
    // the letterboxed viewport above may not fill).
    float surfaceWidth = 1080;
    float surfaceHeight = 1920;

    Vec2 screenToCanvas(Vec2 s) const { return {s.x / width * 1080.0f - 540.0f, s.y / height * 1920.0f - 960.0f}; }
    Vec2 canvasToScreen(Vec2 c) const { return {(c.x + 540.0f) / 1080.0f * width, (c.y + 960.0f) / 1920.0f * height}; }
};

}  // namespace engine
