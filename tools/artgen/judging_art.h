// The judging show's sprites, drawn for its close stage view: the banners
// and stars at the size the show uses them, and the score bar's fill with
// its left end on the sprite's centre, so scaling it fills from the left.
#pragma once

#include <optional>
#include <string_view>

#include "canvas.h"

namespace artpack {

// The judging sprite at `path`, or nothing when the path is not one.
std::optional<Canvas> drawJudgingSprite(std::string_view path);

}  // namespace artpack
