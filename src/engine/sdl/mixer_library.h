#pragma once
// The SDL_mixer functions the game's sound device calls. On Linux the
// library is opened when the first sound device opens, not when the game
// starts: it brings two dozen libraries of its own (a MIDI synthesiser and
// every codec, with their sound servers), and mapping them at start costs
// every run, headless ones included, a few milliseconds for a device a
// headless run never opens. Elsewhere (the page) it is linked in.
#include <SDL_mixer.h>

#include <string>

namespace engine::sdl {

struct MixerLibrary {
    decltype(&::Mix_OpenAudio) OpenAudio;
    decltype(&::Mix_CloseAudio) CloseAudio;
    decltype(&::Mix_QuerySpec) QuerySpec;
    decltype(&::Mix_AllocateChannels) AllocateChannels;
    decltype(&::Mix_LoadWAV) LoadWAV;
    decltype(&::Mix_FreeChunk) FreeChunk;
    decltype(&::Mix_PlayChannel) PlayChannel;
    decltype(&::Mix_HaltChannel) HaltChannel;
    decltype(&::Mix_Playing) Playing;
    decltype(&::Mix_Paused) Paused;
    decltype(&::Mix_Pause) Pause;
    decltype(&::Mix_Resume) Resume;
    decltype(&::Mix_Volume) Volume;
    decltype(&::Mix_GetChunk) GetChunk;
};

// The library, opened at the first call and kept; nullptr when it cannot
// be opened, with the reason in `why` (each call says it again).
const MixerLibrary* mixerLibrary(std::string& why);

}  // namespace engine::sdl
