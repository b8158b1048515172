// Colours as floating-point RGB, with the few blends the drawings need.
#pragma once

#include <cstdint>

namespace artpack {

struct Rgb {
    double r = 0, g = 0, b = 0;
};

constexpr Rgb hex(std::uint32_t v) {
    return {((v >> 16) & 0xff) / 255.0, ((v >> 8) & 0xff) / 255.0, (v & 0xff) / 255.0};
}

constexpr Rgb mix(Rgb a, Rgb b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

constexpr Rgb kWhite{1, 1, 1};
constexpr Rgb kBlack{0, 0, 0};

constexpr Rgb lighten(Rgb c, double t) { return mix(c, kWhite, t); }
constexpr Rgb darken(Rgb c, double t) { return mix(c, kBlack, t); }

// A darker, slightly saturated tone for outlines and shading, so that a
// shape's edge stays in its own colour family instead of going grey.
inline Rgb shade(Rgb c, double t) {
    Rgb d = darken(c, t);
    double m = (d.r + d.g + d.b) / 3;
    return {d.r + (d.r - m) * 0.35 * t, d.g + (d.g - m) * 0.35 * t, d.b + (d.b - m) * 0.35 * t};
}

}  // namespace artpack
