/*
 * Turns two stored numbers, the text step and the reduced motion switch, into the engine's
 * Presentation and draws the panel's two rows from it. Both tap handlers keep one order: read the
 * stored value, write the next one, apply it to the engine, then redraw. showRows reads
 * Presentation and not the store, so a redraw before applyStoredPresentation would still show the
 * old value.
 */
#include "scenes/presentation_settings.h"

#include <array>
#include <string>

#include "engine/audio.h"
#include "engine/binding.h"
#include "engine/engine.h"
#include "engine/graphics.h"
#include "engine/log.h"
#include "scenes/settings_panel.h"
#include "state/stored_keys.h"

using namespace engine;

namespace {

constexpr std::array<std::string_view, kTextScales.size()> kTextSizeWords{"Normal", "Large", "Largest"};

// A negative step, or one past the end of kTextScales, reads as 0, so the result can be used as an
// index.
int storedTextStep(Prefs& prefs) {
    const int step = prefs.getInt(StoredKeys::TextSize);
    return step >= 0 && step < int(kTextScales.size()) ? step : 0;
}

bool storedReducedMotion(Prefs& prefs) { return prefs.getInt(StoredKeys::ReducedMotion) == 1; }

}  // namespace

void applyStoredPresentation(Engine& engine) {
    Presentation& shown = engine.presentation();
    shown.textStep = storedTextStep(engine.prefs());
    shown.reducedMotion = storedReducedMotion(engine.prefs());
}

std::string_view textSizeWord(int step) {
    return kTextSizeWords[static_cast<size_t>(step >= 0 && step < int(kTextSizeWords.size()) ? step : 0)];
}

void PresentationSettings::describe(Binder<PresentationSettings>& b) {
    b.handler("TextSize_fun", &PresentationSettings::TextSize_fun)
        .handler("ReducedMotion_fun", &PresentationSettings::ReducedMotion_fun);
}
REGISTER_COMPONENT(PresentationSettings)

void PresentationSettings::start() {
    applyStoredPresentation(engine());
    showRows(false);
}

void PresentationSettings::TextSize_fun() {
    Prefs& prefs = engine().prefs();
    // The remainder wraps the last step to the first: with three sizes, step 1 gives 2, and step 2
    // gives (2 + 1) % 3 = 0.
    const int step = (storedTextStep(prefs) + 1) % int(kTextScales.size());
    playSound(engine(), "OnOffSound");
    prefs.setInt(StoredKeys::TextSize, step);
    applyStoredPresentation(engine());
    // A text size tap leaves the motion switch alone, so its knob is placed without a slide.
    showRows(false);
    Log::write("text size " + std::string(textSizeWord(step)));
}

void PresentationSettings::ReducedMotion_fun() {
    Prefs& prefs = engine().prefs();
    const bool on = !storedReducedMotion(prefs);
    playSound(engine(), "OnOffSound");
    prefs.setInt(StoredKeys::ReducedMotion, on ? 1 : 0);
    applyStoredPresentation(engine());
    showRows(true);
    Log::write(std::string("reduced motion ") + (on ? "on" : "off"));
}

void PresentationSettings::showRows(bool slide) {
    if (SceneObject* value = engine().find("TextSizeRow_Value"))
        value->component<Text>().text = std::string(textSizeWord(engine().presentation().textStep));
    // Both row objects are looked up by name and may be absent; a missing one is passed over.
    SceneObject* knob = engine().find("MotionRow_Knob");
    if (!knob) return;
    const bool on = engine().presentation().reducedMotion;
    // With reduced motion on, the knob itself does not slide.
    const double seconds = slide && !on ? kKnobSlideSeconds : 0;
    engine().tweens().moveLocalX(*knob, on ? kKnobOnX : kKnobOffX, seconds, eased(Ease::Linear));
    showKnobFace(*knob, on);
}
