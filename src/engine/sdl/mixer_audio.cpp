/*
 * Plays clips on SDL_mixer channels and gives callers integer voice ids to control them by. open
 * loads the library, starts the mixer and constructs the device; play decodes a clip through
 * chunk, takes a channel from freeChannel and records the voice in both voices_ (by id) and
 * channelVoice_ (by channel). Channels are reused, so the voice methods ask live whether an id
 * still owns its channel before they touch it. update drops the voices that have ended.
 */
#include "engine/sdl/mixer_audio.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/backends.h"
#include "engine/log.h"
#include "engine/sdl/mixer_library.h"
#include "engine/sdl/quiet_sound_library.h"

namespace engine::sdl {

namespace {

constexpr int kFirstChannels = 32;
constexpr int kMostChannels = 256;
// True from construction to destruction of a device; open refuses a second one meanwhile.
bool gOpen = false;
// Set by the first open; every device's calls go through it.
const MixerLibrary* gMixer = nullptr;
// Must not be called before open has stored a library in gMixer.
const MixerLibrary& mix() { return *gMixer; }

// Empty on success, else what went wrong.
std::string startMixer() {
    quietSoundLibrary();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return SDL_GetError();
    if (mix().OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        // The text is copied before the shutdown call, which could replace SDL's error message.
        // The subsystem is released so that a second attempt starts from the same state.
        std::string why = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return why;
    }
    return {};
}

}  // namespace

std::unique_ptr<MixerAudioDevice> MixerAudioDevice::open() {
    if (gOpen) {
        Log::write("audio: SDL_mixer is already in use by another engine; this one is silent");
        return nullptr;
    }
    std::string why;
    gMixer = mixerLibrary(why);
    if (!gMixer) {
        Log::write("audio: cannot open SDL_mixer (" + printable(why, 200) + "); sound is silent");
        return nullptr;
    }
    why = startMixer();
    if (!why.empty()) {
        const char* driver = SDL_GetHint(SDL_HINT_AUDIODRIVER);
        if (driver && std::string(driver) == "dummy") {
            Log::write("audio: SDL_mixer cannot open the dummy driver (" + why + "); sound is silent");
            return nullptr;
        }
        // Override priority lets the hint win over a driver named in the environment.
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        std::string again = startMixer();
        if (!again.empty()) {
            Log::write("audio: no sound device (" + why + ") and no dummy driver (" + again + "); sound is silent");
            return nullptr;
        }
        Log::write("audio: no sound device (" + why + "); playing on SDL's dummy driver");
    }
    const char* name = SDL_GetCurrentAudioDriver();
    return std::unique_ptr<MixerAudioDevice>(new MixerAudioDevice(name ? name : "?"));
}

MixerAudioDevice::MixerAudioDevice(std::string driver) : driver_(std::move(driver)) {
    gOpen = true;
    Uint16 format = 0;
    int channels = 0;
    mix().QuerySpec(&frequency_, &format, &channels);
    // The mixer may have opened with another format than requested, so the reported one is used:
    // 16-bit stereo gives 2 * 2 = 4 bytes per frame.
    bytesPerFrame_ = int(SDL_AUDIO_BITSIZE(format) / 8) * channels;
    channelVoice_.assign(size_t(mix().AllocateChannels(kFirstChannels)), 0);
}

MixerAudioDevice::~MixerAudioDevice() {
    mix().HaltChannel(-1);
    for (auto& [clip, c] : chunks_)
        if (c.chunk) mix().FreeChunk(c.chunk);
    mix().CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    gOpen = false;
}

Mix_Chunk* MixerAudioDevice::chunk(const AudioClip& clip) {
    auto it = chunks_.find(&clip);
    if (it != chunks_.end()) {
        if (it->second.file == clip.file.native()) return it->second.chunk;
        if (it->second.chunk) mix().FreeChunk(it->second.chunk);
        chunks_.erase(it);
    }
    Mix_Chunk* c = mix().LoadWAV(clip.file.c_str());
    if (!c)
        Log::write("audio: cannot decode " + clip.path + " (" + clip.file.generic_string() + "): " + SDL_GetError());
    // A failed decode is stored as a null chunk, so the same broken file is neither read nor
    // logged again.
    chunks_.emplace(&clip, Chunk{clip.file.native(), c});
    return c;
}

double MixerAudioDevice::decodedSeconds(const AudioClip& clip) {
    Mix_Chunk* c = chunk(clip);
    if (!c || frequency_ <= 0 || bytesPerFrame_ <= 0) return 0;
    // At 4 bytes per frame and 44100 frames per second, 176400 bytes are one second.
    return double(c->alen) / bytesPerFrame_ / frequency_;
}

int MixerAudioDevice::freeChannel() {
    // A paused channel counts as playing for SDL_mixer, so a held sound does not lose its channel.
    for (size_t i = 0; i < channelVoice_.size(); ++i)
        if (!mix().Playing(int(i))) return int(i);
    if (channelVoice_.size() >= size_t(kMostChannels)) return -1;
    int first = int(channelVoice_.size());
    // Doubles the channels up to the limit (32, 64, 128, 256). The table takes the size the mixer
    // reports, and no growth gives -1.
    channelVoice_.resize(size_t(mix().AllocateChannels(std::min(kMostChannels, first * 2))), 0);
    return first < int(channelVoice_.size()) ? first : -1;
}

int MixerAudioDevice::play(const AudioClip& clip, bool loop, float volume, bool ignoresPause) {
    Mix_Chunk* c = chunk(clip);
    if (!c) return -1;
    int ch = freeChannel();
    if (ch < 0) {
        Log::write("audio: every channel is busy; " + clip.path + " not played");
        return -1;
    }
    // The channel's last sound has ended, but update may not have removed its voice yet.
    if (int old = channelVoice_[size_t(ch)]) voices_.erase(old);
    // Silent until the pause is applied, so a paused start makes no blip.
    mix().Volume(ch, 0);
    if (mix().PlayChannel(ch, c, loop ? -1 : 0) < 0) {
        Log::write("audio: cannot play " + clip.path + ": " + SDL_GetError());
        channelVoice_[size_t(ch)] = 0;
        return -1;
    }
    Voice v{ch, c, ignoresPause};
    if (heldByPause(v)) mix().Pause(ch);
    mix().Volume(ch, int(std::lround(clamp01(volume) * MIX_MAX_VOLUME)));
    int id = next_++;
    voices_[id] = v;
    channelVoice_[size_t(ch)] = id;
    return id;
}

const MixerAudioDevice::Voice* MixerAudioDevice::live(int voice) const {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return nullptr;
    const Voice& v = it->second;
    // An id is stale once its channel belongs to a newer voice, has fallen silent or carries
    // another chunk.
    if (channelVoice_[size_t(v.channel)] != voice || !mix().Playing(v.channel) || mix().GetChunk(v.channel) != v.chunk)
        return nullptr;
    return &v;
}

void MixerAudioDevice::stop(int voice) {
    // An ended voice is just forgotten; halting its channel could cut off a newer sound there.
    if (live(voice)) {
        int ch = voices_[voice].channel;
        mix().HaltChannel(ch);
        channelVoice_[size_t(ch)] = 0;
    }
    voices_.erase(voice);
}

bool MixerAudioDevice::playing(int voice) const { return live(voice) != nullptr; }

bool MixerAudioDevice::paused(int voice) const {
    const Voice* v = live(voice);
    return v && mix().Paused(v->channel);
}

void MixerAudioDevice::setIgnoresPause(int voice, bool ignores) {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return;
    it->second.ignoresPause = ignores;
    if (!live(voice)) return;
    if (heldByPause(it->second)) mix().Pause(it->second.channel);
    else mix().Resume(it->second.channel);
}

void MixerAudioDevice::setVolume(int voice, float volume) {
    if (const Voice* v = live(voice)) mix().Volume(v->channel, int(std::lround(clamp01(volume) * MIX_MAX_VOLUME)));
}

void MixerAudioDevice::setListenerPaused(bool paused) {
    paused_ = paused;
    applyPause();
}

void MixerAudioDevice::setAppPaused(bool paused) {
    if (paused == appPaused_) return;  // asked every frame
    appPaused_ = paused;
    applyPause();
}

void MixerAudioDevice::applyPause() {
    for (auto& [id, v] : voices_) {
        if (!live(id)) continue;
        // Worked out from both flags, so lifting one pause does not release a voice the other
        // still holds. While the app is paused, even voices that ignore the listener pause stay
        // held.
        if (heldByPause(v)) mix().Pause(v.channel);
        else mix().Resume(v.channel);
    }
}

// Forgets voices whose sound has ended, so the table stays small.
void MixerAudioDevice::update(double) {
    for (auto it = voices_.begin(); it != voices_.end();) {
        if (live(it->first)) {
            ++it;
            continue;
        }
        int& owner = channelVoice_[size_t(it->second.channel)];
        // Left as it is when the channel has already gone to a newer voice.
        if (owner == it->first) owner = 0;
        it = voices_.erase(it);
    }
}

}  // namespace engine::sdl

namespace engine {

std::unique_ptr<AudioDevice> makeAudioDevice() {
    // A null device is replaced by a silent one, so callers get an object either way.
    if (auto d = sdl::MixerAudioDevice::open()) return d;
    return std::make_unique<SilentAudioDevice>();
}

}  // namespace engine
