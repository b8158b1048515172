/*
 * Gives sources their voices, with a silent device that keeps time without making sound.
 * AudioSource holds one voice id at most, -1 meaning none, and reaches the device through the
 * engine; the silent device keeps each voice's remaining seconds and drops spent voices in
 * update().
 */
#include "platform/audio.h"

#include "platform/binding.h"
#include "platform/engine.h"

namespace engine {

int SilentAudioDevice::play(const AudioClip& clip, bool loop, float, bool ignoresPause) {
    if (clip.seconds <= 0) return -1;
    int id = next_++;
    voices_[id] = {clip.seconds, loop, ignoresPause};
    return id;
}

void SilentAudioDevice::setIgnoresPause(int voice, bool ignores) {
    if (auto it = voices_.find(voice); it != voices_.end()) it->second.ignoresPause = ignores;
}

void SilentAudioDevice::update(double dt) {
    for (auto it = voices_.begin(); it != voices_.end();) {
        Voice& v = it->second;
        // A loop does not run down, and a paused voice keeps its time unless it ignores the pause.
        // A 0.5 second clip stepped by 0.2 has 0.3 left, then 0.1, and is erased on the third
        // step.
        if (!v.loop && (!paused_ || v.ignoresPause)) v.remaining -= dt;
        it = v.remaining <= 0 ? voices_.erase(it) : std::next(it);
    }
}

int SilentAudioDevice::audibleCount() const {
    int n = 0;
    for (auto& [id, v] : voices_) n += (!paused_ || v.ignoresPause) ? 1 : 0;
    return n;
}

void AudioSource::describe(Binder<AudioSource>& b) {
    b.field("clip", &AudioSource::clip)
        .field("loop", &AudioSource::loop)
        .field("playOnAwake", &AudioSource::playOnAwake)
        .field("volume", &AudioSource::volume)
        .setter("ignoreListenerPause", &AudioSource::setIgnoreListenerPause);
}
REGISTER_COMPONENT(AudioSource)

void AudioSource::start() {
    if (playOnAwake) play();
}

void AudioSource::play() {
    auto& dev = engine().audio();
    // A source restarts rather than overlapping itself.
    if (voice_ >= 0) dev.stop(voice_);
    voice_ = clip ? dev.play(*clip, loop, volume, ignoreListenerPause_) : -1;
}

void AudioSource::stop() {
    if (voice_ >= 0) engine().audio().stop(voice_);
    voice_ = -1;
}

// The id can outlive its voice, so the device is asked too.
bool AudioSource::isPlaying() const { return voice_ >= 0 && engine().audio().playing(voice_); }

// Kept for later plays and passed to the live voice as well.
void AudioSource::setIgnoreListenerPause(bool ignore) {
    ignoreListenerPause_ = ignore;
    if (voice_ >= 0) engine().audio().setIgnoresPause(voice_, ignore);
}

void playSound(Engine& engine, std::string_view name) { engine.require(name).component<AudioSource>().play(); }

}  // namespace engine
