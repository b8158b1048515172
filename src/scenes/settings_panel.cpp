/*
 * Runs the three settings switches from one table, so each tap and each redraw takes the same path
 * with different keys. A switch keeps a state string, "on" or "off", which tells how things are,
 * and a toggle number, which tells what the next tap will do. tapSwitch writes both and then moves
 * the knob and changes the sound; showSwitches reads only the state string and changes nothing but
 * the knobs.
 */
#include "scenes/settings_panel.h"

#include <string>

#include "engine/audio.h"
#include "engine/engine.h"
#include "engine/graphics.h"
#include "engine/log.h"
#include "state/stored_keys.h"

using namespace engine;

const std::array<SettingSwitch, 3>& settingSwitches() {
    static const std::array<SettingSwitch, 3> table{{
        {Setting::Vibration, 1, StoredKeys::VibrationState, StoredKeys::Vibartion, StoredKeys::CheckOnce1, "vibartion"},
        {Setting::Sound, 2, StoredKeys::SoundState, StoredKeys::Sound, StoredKeys::CheckOnce, "sound"},
        {Setting::Music, 3, StoredKeys::MusicState, StoredKeys::Music, StoredKeys::CheckOnce3, "Music"},
    }};
    return table;
}

// A setting that is not in the table gets the first entry, vibration, so the reference is always
// valid.
const SettingSwitch& settingSwitch(Setting setting) {
    for (auto& s : settingSwitches())
        if (s.setting == setting) return s;
    return settingSwitches().front();
}

namespace {

constexpr std::size_t kKnobChild = 2;

SceneObject& knobOf(SceneObject& panel, const SettingSwitch& s) { return panel.child(s.row).child(kKnobChild); }

// Null when the object is absent or has no AudioSource; tapSwitch then still stores the switch and
// moves the knob.
AudioSource* musicSource(Engine& engine, std::string_view name) {
    SceneObject* o = engine.find(name);
    return o ? o->getComponent<AudioSource>() : nullptr;
}

}  // namespace

void showKnobFace(SceneObject& knob, bool on) {
    for (std::size_t face = 0; face < 2; ++face) {
        // Face 1 shows when on, face 0 when off: with on false, face 0 gives false == false, so it
        // shows, and face 1 gives true == false, so it hides.
        const bool shown = (face == 1) == on;
        knob.child(face).component<Image>().setEnabled(shown);
        if (auto* word = knob.child(face).getComponent<Text>()) word->setEnabled(shown);
    }
}

void tapSwitch(Engine& engine, SceneObject& panel, Setting setting, std::string_view musicName) {
    const SettingSwitch& s = settingSwitch(setting);
    Prefs& prefs = engine.prefs();
    // The first-run defaults leave the toggle at 1 with the switch on; the
    // first tap puts the toggle right, so that it turns the switch off.
    if (prefs.getInt(s.firstTapKey) == 0) {
        prefs.setInt(s.firstTapKey, 1);
        prefs.setInt(s.toggleKey, 0);
    }
    playSound(engine, "OnOffSound");
    // 1 means this tap turns the switch on, 0 that it turns it off. On a first run the toggle is 1
    // with the state "on"; the reset above makes it 0, so the tap stores "off" and puts the toggle
    // back to 1 for the next tap.
    const int toggle = prefs.getInt(s.toggleKey);
    // Any other stored number ends the tap here: the click has been asked for, but state, knob and
    // sound stay as they were.
    if (toggle != 0 && toggle != 1) return;
    const bool turnOn = toggle == 1;

    if (setting == Setting::Sound) engine.audio().setListenerPaused(!turnOn);
    prefs.setInt(s.toggleKey, turnOn ? 0 : 1);
    prefs.setString(s.stateKey, turnOn ? "on" : "off");
    SceneObject& knob = knobOf(panel, s);
    engine.tweens().moveLocalX(knob, turnOn ? kKnobOnX : kKnobOffX, engine.presentation().slide(kKnobSlideSeconds),
                               eased(Ease::Linear));
    showKnobFace(knob, turnOn);

    if (AudioSource* music = musicSource(engine, musicName)) {
        // The sound switch pauses the whole listener; without this flag it would silence the music
        // too, which has a switch of its own.
        if (setting == Setting::Sound) music->setIgnoreListenerPause(true);
        if (setting == Setting::Music) {
            if (turnOn && !music->isPlaying()) music->play();
            if (!turnOn && music->isPlaying()) music->stop();
        }
    }
    Log::write(std::string(s.logName) + (turnOn ? " on" : " off"));
}

void showSwitches(Engine& engine, SceneObject& panel) {
    for (auto& s : settingSwitches()) {
        const std::string state = engine.prefs().getString(s.stateKey);
        // With no usable state stored, the knob stays where the scene put it.
        if (state != "on" && state != "off") continue;
        const bool on = state == "on";
        SceneObject& knob = knobOf(panel, s);
        engine.tweens().moveLocalX(knob, on ? kKnobOnX : kKnobOffX, 0);
        showKnobFace(knob, on);
    }
}

void openSettingsPanel(Engine& engine, SceneObject& panel, SceneObject& dim) {
    dim.setActive(true);
    playSound(engine, "CrossSoundSetting");
    constexpr float kOpenScale = 0.88172f;
    engine.tweens().scale(panel, {kOpenScale, kOpenScale, kOpenScale}, engine.presentation().slide(0.7),
                          eased(Ease::OutBack));
}

void closeSettingsPanel(Engine& engine, SceneObject& panel) {
    playSound(engine, "effect_button");
    engine.tweens().scale(panel, {0, 0, 0}, engine.presentation().slide(kPanelCloseSeconds), eased(Ease::InBack));
}

void vibrateForVerdict(Engine& engine) {
    // A state that was never stored counts as off here.
    if (engine.prefs().getString(StoredKeys::VibrationState) != "on") return;
    Log::write("vibartion on");
    engine.app().vibrate();
}
