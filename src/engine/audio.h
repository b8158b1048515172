#pragma once
// Sound: audio sources play clips through an audio device. The device is
// SDL_mixer in real runs and a silent timekeeper in tests; both honour the
// global listener pause and a source's wish to ignore it.
#include <functional>
#include <map>
#include <memory>
#include <string_view>

#include "engine/component.h"
#include "engine/resources.h"

namespace engine {

template <class C> class Binder;

class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    // Returns a voice id, or -1 when nothing could be played.
    virtual int play(const AudioClip& clip, bool loop, float volume, bool ignoresPause) = 0;
    virtual void stop(int voice) = 0;
    virtual bool playing(int voice) const = 0;
    virtual void setIgnoresPause(int voice, bool ignores) = 0;
    virtual void setVolume(int voice, float volume) = 0;
    virtual void setListenerPaused(bool paused) = 0;
    virtual bool listenerPaused() const = 0;
    // While the game is paused (under a full-screen ad) every voice holds its
    // place, those that ignore the listener pause too.
    virtual void setAppPaused(bool paused) = 0;
    // Advances by one frame of game time.
    virtual void update(double dt) = 0;
};

// Keeps voices "playing" for exactly their clip's length of unpaused game time.
class SilentAudioDevice final : public AudioDevice {
public:
    int play(const AudioClip& clip, bool loop, float volume, bool ignoresPause) override;
    void stop(int voice) override { voices_.erase(voice); }
    bool playing(int voice) const override { return voices_.count(voice) != 0; }
    void setIgnoresPause(int voice, bool ignores) override;
    void setVolume(int, float) override {}
    void setListenerPaused(bool paused) override { paused_ = paused; }
    bool listenerPaused() const override { return paused_; }
    void setAppPaused(bool paused) override { appPaused_ = paused; }
    void update(double dt) override;
    // Tests: how many voices are sounding right now (not paused).
    int audibleCount() const;

private:
    struct Voice {
        double remaining;
        bool loop;
        bool ignoresPause;
    };
    bool sounding(const Voice& v) const { return !appPaused_ && (!paused_ || v.ignoresPause); }
    std::map<int, Voice> voices_;
    int next_ = 1;
    bool paused_ = false;
    bool appPaused_ = false;
};

// Stands in for a sound device that opens later: finding a sound card is
// slow, so the window shows its first frame before the device is opened.
// Until open() it keeps what it is asked to play, as the silent device does
// (an effect counts as playing for its clip's length, then is dropped; a
// loop waits); open() starts what is still waiting on the real device, music
// included, and from then on every call goes through to it.
class DeferredAudioDevice final : public AudioDevice {
public:
    using Opener = std::function<std::unique_ptr<AudioDevice>()>;
    explicit DeferredAudioDevice(Opener opener) : opener_(std::move(opener)) {}
    // Opens the device once; later calls do nothing.
    void open();
    bool isOpen() const { return device_ != nullptr; }

    int play(const AudioClip& clip, bool loop, float volume, bool ignoresPause) override;
    void stop(int voice) override;
    bool playing(int voice) const override;
    void setIgnoresPause(int voice, bool ignores) override;
    void setVolume(int voice, float volume) override;
    void setListenerPaused(bool paused) override;
    bool listenerPaused() const override { return timekeeper_.listenerPaused(); }
    void setAppPaused(bool paused) override;
    void update(double dt) override;

private:
    struct Waiting {
        const AudioClip* clip;
        bool loop;
        float volume;
        bool ignoresPause;
        int timed;  // its voice on the silent timekeeper
    };
    Opener opener_;
    std::unique_ptr<AudioDevice> device_;
    SilentAudioDevice timekeeper_;    // how long the waiting voices would sound
    std::map<int, Waiting> waiting_;  // before the device opens
    std::map<int, int> voices_;       // ours to the device's, once it is open
    int next_ = 1;
    bool appPaused_ = false;
};

class AudioSource final : public Component {
public:
    const AudioClip* clip = nullptr;
    bool loop = false;
    bool playOnAwake = false;
    float volume = 1;

    void play();  // restarts when already playing
    void stop();
    bool isPlaying() const;
    bool ignoreListenerPause() const { return ignoreListenerPause_; }
    void setIgnoreListenerPause(bool ignore);

    void start() override;
    void onDestroy() override { stop(); }
    static void describe(Binder<AudioSource>& b);

private:
    int voice_ = -1;
    bool ignoreListenerPause_ = false;
};

class Engine;
// Plays the audio source on the object named `name` (a required object).
void playSound(Engine& engine, std::string_view name);

}  // namespace engine
