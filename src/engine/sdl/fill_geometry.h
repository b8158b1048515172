#pragma once
// Which part of an image a fill amount shows, in the image's own unit
// square (x right, y up, 0..1).
#include <optional>
#include <vector>

#include "engine/graphics.h"

namespace engine::sdl {

struct FillSpan {
    float x0 = 0, x1 = 1, y0 = 0, y1 = 1;
};

// Horizontal fills from the left (the right with fromEnd), vertical from the
// bottom (the top with fromEnd); None and Radial show the whole image.
// Empty when nothing shows.
std::optional<FillSpan> linearFill(FillMethod method, float amount, bool fromEnd);

// The radial fill as a triangle fan around the centre (the first point):
// it sweeps clockwise from twelve o'clock (anticlockwise with fromEnd).
// Empty when nothing shows.
std::vector<Vec2> radialFillFan(float amount, bool fromEnd);

// A span as a fan of its four corners.
std::vector<Vec2> spanFan(const FillSpan& span);

}  // namespace engine::sdl
