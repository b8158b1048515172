#pragma once
// What the device's back button (Escape on a desktop) does: it taps, through
// the real input path, the first button of a fixed list that a player could
// tap now: a pop-up's or panel's close first, then the screen's own back or
// home. Where there is none it does nothing: it never quits the game.
#include <span>
#include <string_view>

namespace engine {
class Engine;
}

// The names, closest first.
std::span<const std::string_view> backTargets();

// Makes engine.app().back() act as above.
void installBackKey(engine::Engine& engine);

// The one step of a back press; returns the name of the button it tapped, or
// an empty view when there was nothing to close.
std::string_view pressBack(engine::Engine& engine);
