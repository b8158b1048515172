/*
 * Computes rectangle overlaps and builds, composes and inverts 2D affine transforms.
 */
#include "engine/math.h"

#include <algorithm>
#include <numbers>

namespace engine {

Rect Rect::intersect(const Rect& o) const {
    float l = std::max(center.x - size.x / 2, o.center.x - o.size.x / 2);
    float r = std::min(center.x + size.x / 2, o.center.x + o.size.x / 2);
    float b = std::max(center.y - size.y / 2, o.center.y - o.size.y / 2);
    float t = std::min(center.y + size.y / 2, o.center.y + o.size.y / 2);
    // Disjoint spans collapse to zero: l = 5, r = 3 gives r = 5, width 0, which empty() reports.
    if (r < l) r = l;
    if (t < b) t = b;
    return {{(l + r) / 2, (b + t) / 2}, {r - l, t - b}};
}

// The product applies o first, then this transform.
Affine Affine::operator*(const Affine& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
            b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
}

Affine Affine::inverse() const {
    float det = a * d - b * c;
    // Too flat to divide by: every point then maps to (-tx, -ty).
    if (std::fabs(det) < 1e-12f) return {0, 0, 0, 0, -tx, -ty};
    float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    // Undoes the translation too: scale 2 with tx 6 inverts to 0.5 and -3, taking 10 back to 2.
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
}

float Affine::rotationDegrees() const { return std::atan2(b, a) * 180.0f / std::numbers::pi_v<float>; }

// Scales first, then rotates, then translates.
Affine Affine::trs(Vec2 t, float degrees, Vec2 s) {
    float rad = degrees * std::numbers::pi_v<float> / 180.0f;
    float cs = std::cos(rad), sn = std::sin(rad);
    return {cs * s.x, sn * s.x, -sn * s.y, cs * s.y, t.x, t.y};
}

}  // namespace engine
