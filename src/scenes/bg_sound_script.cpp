#include "scenes/bg_sound_script.h"

#include "engine/binding.h"
#include "engine/engine.h"
#include "state/stored_keys.h"

using namespace engine;

REGISTER_COMPONENT(BgSoundScript)

void BgSoundScript::wake() {
    // Several screens carry a music object so that each can start the music
    // on its own. Keep one: a copy brought in while another survives and
    // is active goes away (the music plays on without a break); a surviving
    // one the studio switched off makes way for the new one.
    for (auto* other : engine().findAll<BgSoundScript>()) {
        if (other == this || !other->object().survivesLoads()) continue;
        if (other->object().activeInHierarchy()) {
            engine().destroy(object());
            return;
        }
        engine().destroy(other->object());
    }
}

void BgSoundScript::start() {
    engine().markSurvivesLoads(object());
    auto& music = engine().require("BG_Sound").component<AudioSource>();
    const std::string state = engine().prefs().getString(StoredKeys::MusicState);
    if (state == "off" && music.isPlaying()) music.stop();
    else if (state == "on" && !music.isPlaying()) music.play();
}
