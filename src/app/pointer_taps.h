#pragma once
// A tap as a player makes it: the pointer pressed and released at an
// object's screen centre through the real input path. Scripts and the
// autoplay bot share it.
#include <string>

#include "engine/math.h"

namespace engine {
class Engine;
}

struct TapPlan {
    std::string failure;  // empty when the tap would land on the object
    engine::Vec2 at;      // the screen point to press
};

// Where a tap on NAME goes, or why it would not land on it: missing or
// inactive, nothing on screen, covered by something else, not tappable.
TapPlan planTap(engine::Engine& engine, const std::string& name);
