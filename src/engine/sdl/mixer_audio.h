#pragma once
// Sound through SDL_mixer: each voice is one mixer channel playing a clip's
// chunk (loops forever for music); the listener pause pauses every channel
// whose voice does not ignore it. SDL_mixer is one per process, so only one
// device is open at a time.
#include <SDL_mixer.h>

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio.h"

namespace engine::sdl {

class MixerAudioDevice final : public AudioDevice {
public:
    // Opens the sound device, or SDL's dummy driver when there is none;
    // nullptr with one log line if neither opens.
    static std::unique_ptr<MixerAudioDevice> open();
    ~MixerAudioDevice() override;

    int play(const AudioClip& clip, bool loop, float volume, bool ignoresPause) override;
    void stop(int voice) override;
    bool playing(int voice) const override;
    void setIgnoresPause(int voice, bool ignores) override;
    void setVolume(int voice, float volume) override;
    void setListenerPaused(bool paused) override;
    bool listenerPaused() const override { return paused_; }
    void setAppPaused(bool paused) override;
    void update(double dt) override;

    // Whether the voice's channel is held by a pause (it still counts as playing).
    bool paused(int voice) const;
    // Seconds of sound SDL_mixer decoded from the clip; 0 if it cannot.
    double decodedSeconds(const AudioClip& clip);
    const std::string& driver() const { return driver_; }

private:
    struct Voice {
        int channel;
        Mix_Chunk* chunk;
        bool ignoresPause;
    };
    struct Chunk {
        std::string file;  // guards against a new clip at a freed clip's address
        Mix_Chunk* chunk = nullptr;
    };
    explicit MixerAudioDevice(std::string driver);
    Mix_Chunk* chunk(const AudioClip& clip);
    int freeChannel();
    const Voice* live(int voice) const;
    bool heldByPause(const Voice& v) const { return appPaused_ || (paused_ && !v.ignoresPause); }
    void applyPause();

    std::string driver_;
    std::unordered_map<const AudioClip*, Chunk> chunks_;
    std::unordered_map<int, Voice> voices_;
    std::vector<int> channelVoice_;  // the voice on each channel, 0 for none
    int next_ = 1;
    bool paused_ = false;
    bool appPaused_ = false;
    int frequency_ = 0;
    int bytesPerFrame_ = 0;
};

}  // namespace engine::sdl
