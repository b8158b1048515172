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

struct Presentation {
    int textStep = 0;  // index into kTextScales
    bool reducedMotion = false;

    float textScale() const { return kTextScales[static_cast<size_t>(std::clamp(textStep, 0, 2))]; }
    // A decorative duration as this player sees it.
    double decorative(double seconds) const { return reducedMotion ? seconds * kReducedMotionShare : seconds; }
};

}  // namespace engine
