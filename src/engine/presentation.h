#pragma once
// How the game is shown to this player, apart from what it shows: the size
// of its labels and whether decorative motion is kept short. The game sets
// these from its stored settings; the draw list and the decorative systems
// (particles, flights, idle pulses) read them every frame, so a change shows
// at once on every screen.
#include <algorithm>
#include <array>

namespace engine {

// The text sizes a player can pick, smallest first. A label grows by its
// step's factor where its box has room and shrinks back toward its own size
// where it has not.
inline constexpr std::array<float, 3> kTextScales{1.0f, 1.25f, 1.5f};

// Decorative waits and flights last this share of their time with reduced
// motion on.
inline constexpr float kReducedMotionShare = 0.25f;
// Nothing on screen changes faster than three times a second: a picture
// that changes step by step (a countdown's digits) keeps at least this long.
inline constexpr double kCalmestChange = 0.34;

struct Presentation {
    int textStep = 0;  // index into kTextScales
    bool reducedMotion = false;

    float textScale() const { return kTextScales[static_cast<size_t>(std::clamp(textStep, 0, 2))]; }
    // A decorative duration as this player sees it: a wait that is there only
    // for show, a fade, a flourish.
    double decorative(double seconds) const { return reducedMotion ? seconds * kReducedMotionShare : seconds; }
    // A slide, zoom or panel's growth: with reduced motion it is a cut.
    double slide(double seconds) const { return reducedMotion ? 0 : seconds; }
    // How long one step of a picture changing step by step stays: shortened
    // like any decoration, never below kCalmestChange.
    double step(double seconds) const { return std::max(decorative(seconds), std::min(seconds, kCalmestChange)); }
};

}  // namespace engine
