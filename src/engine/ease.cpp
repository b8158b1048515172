/*
 * Turns linear progress into eased progress along a chosen curve, and converts between curves and
 * their names. evaluate() answers both ends itself and passes on only what lies between, so the
 * formulas in curve() need not be exact at 0 and 1. One table serves the lookups in both
 * directions and the list of entries, so a new curve needs a case in curve() and a row in the
 * table. Back and elastic curves leave the range 0 to 1 on their way, so a result must not be
 * taken as bounded.
 */
#include "engine/ease.h"

#include <array>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
// Sets how far the back curves overshoot: with this value InBack dips to about -0.1 before it
// rises.
constexpr float kBack = 1.70158f;
// Each half of InOutBack is drawn at half height; the larger constant makes up for that, so its
// dip is again about 0.1.
constexpr float kBackInOut = kBack * 1.525f;

// Four parabolas of the same steepness. Each later piece shifts t to its own lowest point and is
// lifted so that it meets its neighbours at 1: the second spans 0.5 / d either side of its middle,
// where n * t * t is 0.25, plus 0.75. For t = 0.5 the shifted t is about -0.045 and the result
// about 0.766.
float outBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// Expects t between 0 and 1. The InOut cases run the In shape up to 0.5 and its mirror image after
// it, both halves meeting at 0.5: InOutQuad gives 0.125 at 0.25 and 0.875 at 0.75.
float curve(Ease e, float t) {
    switch (e) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1 - std::cos(t * kPi / 2);
        case Ease::OutSine:
            return std::sin(t * kPi / 2);
        case Ease::InOutSine:
            return -(std::cos(kPi * t) - 1) / 2;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return 1 - (1 - t) * (1 - t);
        case Ease::InOutQuad:
            return t < 0.5f ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2.0f) / 2;
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic:
            return 1 - std::pow(1 - t, 3.0f);
        case Ease::InOutCubic:
            return t < 0.5f ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3.0f) / 2;
        case Ease::InQuart:
            return t * t * t * t;
        case Ease::OutQuart:
            return 1 - std::pow(1 - t, 4.0f);
        case Ease::InOutQuart:
            return t < 0.5f ? 8 * std::pow(t, 4.0f) : 1 - std::pow(-2 * t + 2, 4.0f) / 2;
        case Ease::InQuint:
            return std::pow(t, 5.0f);
        case Ease::OutQuint:
            return 1 - std::pow(1 - t, 5.0f);
        case Ease::InOutQuint:
            return t < 0.5f ? 16 * std::pow(t, 5.0f) : 1 - std::pow(-2 * t + 2, 5.0f) / 2;
        case Ease::InExpo:
            // At t = 0 this would give 2^-10, about 0.001, rather than 0; evaluate() supplies the
            // exact end.
            return std::pow(2.0f, 10 * t - 10);
        case Ease::OutExpo:
            return 1 - std::pow(2.0f, -10 * t);
        case Ease::InOutExpo:
            return t < 0.5f ? std::pow(2.0f, 20 * t - 10) / 2 : (2 - std::pow(2.0f, -20 * t + 10)) / 2;
        case Ease::InCirc:
            // The root is real only while t stays within -1 and 1, which the clamping in
            // evaluate() ensures.
            return 1 - std::sqrt(1 - t * t);
        case Ease::OutCirc:
            return std::sqrt(1 - (t - 1) * (t - 1));
        case Ease::InOutCirc:
            return t < 0.5f ? (1 - std::sqrt(1 - 4 * t * t)) / 2 : (std::sqrt(1 - std::pow(-2 * t + 2, 2.0f)) + 1) / 2;
        case Ease::InBack:
            return (kBack + 1) * t * t * t - kBack * t * t;
        case Ease::OutBack:
            return 1 + (kBack + 1) * std::pow(t - 1, 3.0f) + kBack * std::pow(t - 1, 2.0f);
        case Ease::InOutBack:
            return t < 0.5f ? (std::pow(2 * t, 2.0f) * ((kBackInOut + 1) * 2 * t - kBackInOut)) / 2
                            : (std::pow(2 * t - 2, 2.0f) * ((kBackInOut + 1) * (t * 2 - 2) + kBackInOut) + 2) / 2;
        case Ease::InElastic:
            // The power is the growing height of the swing and the sine its oscillation. The 10.75
            // sets the phase so that at t = 1 the sine is -1 and the curve arrives at 1.
            return -std::pow(2.0f, 10 * t - 10) * std::sin((t * 10 - 10.75f) * (2 * kPi / 3));
        case Ease::OutElastic:
            return std::pow(2.0f, -10 * t) * std::sin((t * 10 - 0.75f) * (2 * kPi / 3)) + 1;
        case Ease::InOutElastic: {
            constexpr float c = 2 * kPi / 4.5f;
            // At t = 0.5 the sine's argument is -1.125 * c, a quarter turn back, so both halves
            // come to 0.5 there.
            return t < 0.5f ? -(std::pow(2.0f, 20 * t - 10) * std::sin((20 * t - 11.125f) * c)) / 2
                            : (std::pow(2.0f, -20 * t + 10) * std::sin((20 * t - 11.125f) * c)) / 2 + 1;
        }
        case Ease::InBounce:
            return 1 - outBounce(1 - t);
        case Ease::OutBounce:
            return outBounce(t);
        case Ease::InOutBounce:
            // Each half plays a whole bounce at double speed and half height: t = 0.25 gives (1 -
            // 0.766) / 2, about 0.117.
            return t < 0.5f ? (1 - outBounce(1 - 2 * t)) / 2 : (1 + outBounce(2 * t - 1)) / 2;
    }
    // Reached only by a value that is none of the cases above; it then moves linearly.
    return t;
}

// The size must match the rows: too many do not compile, but too few leave entries with an empty
// name at the end.
constexpr std::array<std::pair<std::string_view, Ease>, 31> kNames{{
    {"linear", Ease::Linear},           {"inSine", Ease::InSine},
    {"outSine", Ease::OutSine},         {"inOutSine", Ease::InOutSine},
    {"inQuad", Ease::InQuad},           {"outQuad", Ease::OutQuad},
    {"inOutQuad", Ease::InOutQuad},     {"inCubic", Ease::InCubic},
    {"outCubic", Ease::OutCubic},       {"inOutCubic", Ease::InOutCubic},
    {"inQuart", Ease::InQuart},         {"outQuart", Ease::OutQuart},
    {"inOutQuart", Ease::InOutQuart},   {"inQuint", Ease::InQuint},
    {"outQuint", Ease::OutQuint},       {"inOutQuint", Ease::InOutQuint},
    {"inExpo", Ease::InExpo},           {"outExpo", Ease::OutExpo},
    {"inOutExpo", Ease::InOutExpo},     {"inCirc", Ease::InCirc},
    {"outCirc", Ease::OutCirc},         {"inOutCirc", Ease::InOutCirc},
    {"inBack", Ease::InBack},           {"outBack", Ease::OutBack},
    {"inOutBack", Ease::InOutBack},     {"inElastic", Ease::InElastic},
    {"outElastic", Ease::OutElastic},   {"inOutElastic", Ease::InOutElastic},
    {"inBounce", Ease::InBounce},       {"outBounce", Ease::OutBounce},
    {"inOutBounce", Ease::InOutBounce},
}};

}  // namespace

// A t past either end is clamped, so 1.2 gives 1 and a caller that runs over its duration lands on
// the end point.
float evaluate(Ease ease, float t) {
    // The end points are exact by construction, whatever the curve's rounding.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    return curve(ease, t);
}

// The match is exact and case-sensitive: "InSine" finds nothing.
std::optional<Ease> easeFromName(std::string_view name) {
    for (auto& [n, e] : kNames)
        if (n == name) return e;
    return std::nullopt;
}

// The pointer is never read; its type alone picks this overload. The list is built on the first
// call and lives on, so the reference stays valid.
const std::vector<std::pair<std::string_view, Ease>>& enumEntries(Ease*) {
    static const std::vector<std::pair<std::string_view, Ease>> entries(kNames.begin(), kNames.end());
    return entries;
}

// A value without a row is named "linear", in line with how curve() treats it.
std::string_view easeName(Ease ease) {
    for (auto& [n, e] : kNames)
        if (e == ease) return n;
    return "linear";
}

}  // namespace engine
