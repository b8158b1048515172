#pragma once
// A player's tap on a named object through the real input path, for tests
// that drive whole screens on a headless engine.
#include <string>

namespace engine {
class Engine;
}

namespace testing_support {

// Presses and releases at the object's screen centre, a frame each. Empty
// when the tap was made; else why not (missing, inactive, covered, not
// tappable), and nothing was pressed.
std::string tapThroughInput(engine::Engine& engine, const std::string& name);

}  // namespace testing_support
