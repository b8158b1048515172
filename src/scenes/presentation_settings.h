#pragma once
// The settings panel's text size and reduced motion rows, and the one place
// that turns their stored values into how the engine shows the game. Every
// screen applies them as it opens; a tap applies them at once.
#include <string_view>

#include "engine/binder_fwd.h"
#include "engine/component.h"

namespace engine {
class Engine;
}

// Reads the stored text size and motion switch into the engine (an unknown
// stored value reads as today's look).
void applyStoredPresentation(engine::Engine& engine);
// The word the text size row shows for a step: "Normal", "Large", "Largest".
std::string_view textSizeWord(int step);

class PresentationSettings : public engine::Component {
public:
    void start() override;
    // Normal, large, largest, then normal again.
    void TextSize_fun();
    void ReducedMotion_fun();
    static void describe(engine::Binder<PresentationSettings>& b);

private:
    // Shows the stored values on the rows: the step's word, the knob's side.
    void showRows(bool slide);
};
