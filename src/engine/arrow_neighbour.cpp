#include "engine/arrow_neighbour.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace engine {

namespace {
// Centres closer than this along the arrow are side by side, not ahead.
constexpr float kAhead = 1;
}  // namespace

std::optional<ArrowDistance> arrowDistance(const Rect& from, const Rect& to, Arrow arrow) {
    const bool horizontal = arrow == Arrow::Left || arrow == Arrow::Right;
    const float sign = (arrow == Arrow::Right || arrow == Arrow::Up) ? 1.0f : -1.0f;
    const auto axis = [horizontal](Vec2 v) { return horizontal ? v.x : v.y; };
    const auto cross = [horizontal](Vec2 v) { return horizontal ? v.y : v.x; };
    const float ahead = sign * (axis(to.center) - axis(from.center));
    if (ahead <= kAhead) return std::nullopt;
    const float halves = (std::fabs(axis(from.size)) + std::fabs(axis(to.size))) / 2;
    return ArrowDistance{std::max(0.0f, ahead - halves), std::fabs(cross(to.center) - cross(from.center))};
}

std::optional<size_t> arrowNeighbour(std::span<const Rect> boxes, size_t from, Arrow arrow) {
    std::optional<size_t> best;
    // Ties go to the one nearer along the arrow, then to the earlier box.
    std::pair<float, float> bestRank{std::numeric_limits<float>::max(), 0};
    for (size_t i = 0; i < boxes.size(); ++i) {
        if (i == from) continue;
        const auto d = arrowDistance(boxes[from], boxes[i], arrow);
        if (!d) continue;
        const std::pair<float, float> rank{d->along + kAcrossWeight * d->across, d->along};
        if (rank < bestRank) {
            bestRank = rank;
            best = i;
        }
    }
    return best;
}

}  // namespace engine
