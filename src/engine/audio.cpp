/*
 * Plays the sounds of scene objects, including on a device that is opened later. AudioSource keeps
 * the id of its latest voice and passes its requests to the engine's device. Until open() runs,
 * DeferredAudioDevice notes each sound in waiting_ and lets a silent timekeeper measure how long
 * it would last; open() starts those still waiting and moves them to voices_. Callers hold the
 * deferred device's own ids, which stay the same across that move.
 */
#include "engine/audio.h"

#include "engine/binding.h"
#include "engine/engine.h"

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
        // Looping or paused voices do not count down. A sounding one-second clip updated in steps
        // of 0.4 is dropped at the third.
        if (!v.loop && sounding(v)) v.remaining -= dt;
        it = v.remaining <= 0 ? voices_.erase(it) : std::next(it);
    }
}

int SilentAudioDevice::audibleCount() const {
    int n = 0;
    for (auto& [id, v] : voices_) n += sounding(v) ? 1 : 0;
    return n;
}

void DeferredAudioDevice::open() {
    if (device_) return;
    device_ = opener_();
    // A failed opening still leaves a device, so the rest of the class need only check whether
    // opening has happened.
    if (!device_) device_ = std::make_unique<SilentAudioDevice>();
    // Both pause states are handed over before the waiting sounds start, so those begin under the
    // right pause.
    device_->setListenerPaused(timekeeper_.listenerPaused());
    device_->setAppPaused(appPaused_);
    // Each sound starts from its beginning, with the volume and pause setting last given to it.
    // One the device turns down is forgotten, and its id then reads as not playing.
    for (auto& [id, w] : waiting_)
        if (int voice = device_->play(*w.clip, w.loop, w.volume, w.ignoresPause); voice >= 0) voices_[id] = voice;
    waiting_.clear();
}

int DeferredAudioDevice::play(const AudioClip& clip, bool loop, float volume, bool ignoresPause) {
    const int voice =
        device_ ? device_->play(clip, loop, volume, ignoresPause) : timekeeper_.play(clip, loop, volume, ignoresPause);
    if (voice < 0) return -1;
    // Before opening, only the clip's address is kept, so the clip must outlive the wait.
    if (device_) voices_[next_] = voice;
    else waiting_[next_] = {&clip, loop, volume, ignoresPause, voice};
    return next_++;
}

void DeferredAudioDevice::stop(int voice) {
    if (auto it = waiting_.find(voice); it != waiting_.end()) {
        timekeeper_.stop(it->second.timed);
        waiting_.erase(it);
    }
    if (auto it = voices_.find(voice); it != voices_.end()) {
        device_->stop(it->second);
        voices_.erase(it);
    }
}

bool DeferredAudioDevice::playing(int voice) const {
    if (auto it = waiting_.find(voice); it != waiting_.end()) return timekeeper_.playing(it->second.timed);
    auto it = voices_.find(voice);
    return it != voices_.end() && device_->playing(it->second);
}

void DeferredAudioDevice::setIgnoresPause(int voice, bool ignores) {
    if (auto it = waiting_.find(voice); it != waiting_.end()) {
        it->second.ignoresPause = ignores;
        timekeeper_.setIgnoresPause(it->second.timed, ignores);
    }
    if (auto it = voices_.find(voice); it != voices_.end()) device_->setIgnoresPause(it->second, ignores);
}

void DeferredAudioDevice::setVolume(int voice, float volume) {
    if (auto it = waiting_.find(voice); it != waiting_.end()) it->second.volume = volume;
    if (auto it = voices_.find(voice); it != voices_.end()) device_->setVolume(it->second, volume);
}

void DeferredAudioDevice::setAppPaused(bool paused) {
    appPaused_ = paused;
    timekeeper_.setAppPaused(paused);
    if (device_) device_->setAppPaused(paused);
}

void DeferredAudioDevice::setListenerPaused(bool paused) {
    timekeeper_.setListenerPaused(paused);
    if (device_) device_->setListenerPaused(paused);
}

// Forgets voices whose sound has ended, so the tables stay small.
void DeferredAudioDevice::update(double dt) {
    if (!device_) {
        timekeeper_.update(dt);
        // A sound whose time runs out before the opening is dropped, so a short effect is not
        // heard long after its moment.
        std::erase_if(waiting_, [this](const auto& w) { return !timekeeper_.playing(w.second.timed); });
        return;
    }
    device_->update(dt);
    std::erase_if(voices_, [this](const auto& v) { return !device_->playing(v.second); });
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
    // A source sounds one voice at a time: playing again cuts off the earlier one, and with no
    // clip it simply falls silent.
    if (voice_ >= 0) dev.stop(voice_);
    voice_ = clip ? dev.play(*clip, loop, volume, ignoreListenerPause_) : -1;
}

void AudioSource::stop() {
    if (voice_ >= 0) engine().audio().stop(voice_);
    voice_ = -1;
}

bool AudioSource::isPlaying() const { return voice_ >= 0 && engine().audio().playing(voice_); }

void AudioSource::setIgnoreListenerPause(bool ignore) {
    ignoreListenerPause_ = ignore;
    // The setting is kept for later plays and also reaches the voice already started.
    if (voice_ >= 0) engine().audio().setIgnoresPause(voice_, ignore);
}

void playSound(Engine& engine, std::string_view name) { engine.require(name).component<AudioSource>().play(); }

}  // namespace engine
