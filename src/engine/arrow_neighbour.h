#pragma once
// Where an arrow key goes from one box among others: the nearest box the way
// the arrow points. Only boxes whose centre lies past the box's own centre
// that way count (a half-plane), ranked by the gap along the arrow (edge to
// edge, none where they overlap) plus kAcrossWeight times the offset of the
// centres across it, so the next in a row or column wins over one a little
// nearer but off to the side, and nothing closer is ever skipped for a
// distant group. Canvas units, y up.
#include <cstddef>
#include <optional>
#include <span>

#include "engine/math.h"

namespace engine {

enum class Arrow { Up, Down, Left, Right };

inline constexpr float kAcrossWeight = 2;

// The index of the box an arrow from boxes[from] reaches, or nothing when no
// box lies that way.
std::optional<size_t> arrowNeighbour(std::span<const Rect> boxes, size_t from, Arrow arrow);

// How far `to` lies from `from` the way the arrow points: along (the gap
// between facing edges, 0 when they overlap) and across (the centres'
// offset); nothing when `to` is not past from's centre that way.
struct ArrowDistance {
    float along = 0, across = 0;
};
std::optional<ArrowDistance> arrowDistance(const Rect& from, const Rect& to, Arrow arrow);

}  // namespace engine
