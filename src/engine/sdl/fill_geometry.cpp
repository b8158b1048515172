/*
 * Turns a fill amount into a shape in the unit square: a rectangle for straight fills, a fan of
 * points for radial ones, with spanFan giving a rectangle the same fan form.
 */
#include "engine/sdl/fill_geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine::sdl {

std::optional<FillSpan> linearFill(FillMethod method, float amount, bool fromEnd) {
    FillSpan s;
    // Returned before the amount is looked at, so these methods show the whole image even at
    // amount 0.
    if (method != FillMethod::Horizontal && method != FillMethod::Vertical) return s;
    float f = clamp01(amount);
    if (f <= 0) return std::nullopt;
    float& lo = method == FillMethod::Horizontal ? s.x0 : s.y0;
    float& hi = method == FillMethod::Horizontal ? s.x1 : s.y1;
    if (fromEnd) lo = 1 - f;
    else hi = f;
    return s;
}

std::vector<Vec2> radialFillFan(float amount, bool fromEnd) {
    float f = clamp01(amount);
    if (f <= 0) return {};
    auto boundary = [](float t) {
        double angle = std::numbers::pi / 2 - 2 * std::numbers::pi * t;
        double c = std::cos(angle), s = std::sin(angle);
        // Stretches the direction until its longer component is 0.5, which lands on the square's
        // edge: t = 0.125 points at 45 degrees and gives the corner (1, 1).
        double reach = 0.5 / std::max(std::fabs(c), std::fabs(s));
        return Vec2{float(0.5 + c * reach), float(0.5 + s * reach)};
    };
    // Between corners the square's edge is straight, so the corners the
    // sweep passes are the only points needed.
    static constexpr struct {
        float t;
        Vec2 p;
    } corners[] = {{0.125f, {1, 1}}, {0.375f, {1, 0}}, {0.625f, {0, 0}}, {0.875f, {0, 1}}};
    std::vector<Vec2> fan{{0.5f, 0.5f}, boundary(0)};
    for (auto& c : corners)
        if (c.t < f) fan.push_back(c.p);
    // A full turn ends on the exact starting point, free of the rounding in the sine and cosine.
    fan.push_back(f >= 1 ? Vec2{0.5f, 1} : boundary(f));
    if (fromEnd)
        for (auto& p : fan) p.x = 1 - p.x;
    return fan;
}

std::vector<Vec2> spanFan(const FillSpan& s) { return {{s.x0, s.y0}, {s.x1, s.y0}, {s.x1, s.y1}, {s.x0, s.y1}}; }

}  // namespace engine::sdl
