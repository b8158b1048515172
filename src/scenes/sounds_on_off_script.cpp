/*
 * Brings an opening screen in line with the stored switches, and writes none of them. Call_fun
 * applies the text size and motion settings first, then vibration, sound and music. Each of the
 * three reads only its "on" or "off" string, and any other value leaves things as they are.
 */
#include "scenes/sounds_on_off_script.h"

#include "engine/binding.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "scenes/presentation_settings.h"
#include "state/stored_keys.h"

using engine::AudioSource;
using engine::Log;

void SoundsOnOff_Script::describe(engine::Binder<SoundsOnOff_Script>& b) {
    b.handler("Call_fun", &SoundsOnOff_Script::Call_fun);
}
REGISTER_COMPONENT(SoundsOnOff_Script)

AudioSource* SoundsOnOff_Script::musicSource() const {
    // An object that has the name but no AudioSource does not end the search; the second name is
    // still tried.
    for (const char* name : {"BG_Sound", "BG_Sound1"})
        if (auto* o = engine().find(name))
            if (auto* source = o->getComponent<AudioSource>()) return source;
    return nullptr;
}

void SoundsOnOff_Script::Call_fun() {
    applyStoredPresentation(engine());
    Vibration_fun();
    Sounds_fun();
    Music_fun();
}

void SoundsOnOff_Script::Sounds_fun() {
    const std::string state = engine().prefs().getString(StoredKeys::SoundState);
    if (state == "off") {
        engine().audio().setListenerPaused(true);
        Log::write("sound off");
    } else if (state == "on") {
        engine().audio().setListenerPaused(false);
        Log::write("sound on");
    } else {
        // Without a stored state, neither the listener nor the music's pause flag is touched.
        return;
    }
    // Music follows its own switch, not the sound switch.
    if (auto* music = musicSource()) music->setIgnoreListenerPause(true);
}

void SoundsOnOff_Script::Music_fun() {
    AudioSource* music = musicSource();
    if (!music) return;
    const std::string state = engine().prefs().getString(StoredKeys::MusicState);
    // Acts only when the music differs from its switch, so music already playing goes on
    // undisturbed, and the log gets a line only on a change.
    if (state == "off" && music->isPlaying()) {
        music->stop();
        Log::write("Music off");
    } else if (state == "on" && !music->isPlaying()) {
        music->play();
        Log::write("Music on");
    }
}

void SoundsOnOff_Script::Vibration_fun() {
    const std::string state = engine().prefs().getString(StoredKeys::VibrationState);
    // Nothing to set up for vibration: vibrateForVerdict reads the stored state when it is needed.
    if (state == "off") Log::write("vibartion off");
    else if (state == "on") Log::write("vibartion on");
}
