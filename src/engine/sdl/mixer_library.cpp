/*
 * Builds a table of SDL_mixer functions once and gives callers a pointer to it. On Linux openMixer
 * looks the functions up by name in the shared library, and one missing name makes the whole table
 * unavailable; elsewhere the table points at the linked functions.
 */
#include "engine/sdl/mixer_library.h"

#if defined(__linux__) && !defined(__EMSCRIPTEN__)
#include "engine/sdl/late_library.h"

namespace engine::sdl {

namespace {

struct Opened {
    MixerLibrary functions{};
    std::string why;  // empty when every function was found
};

Opened openMixer() {
    // This local object may go out of scope with the pointers still in use, since it leaves the
    // library open.
    LateLibrary library("libSDL2_mixer-2.0.so.0");
    Opened out;
    MixerLibrary& f = out.functions;
    library.find("Mix_OpenAudio", f.OpenAudio);
    library.find("Mix_CloseAudio", f.CloseAudio);
    library.find("Mix_QuerySpec", f.QuerySpec);
    library.find("Mix_AllocateChannels", f.AllocateChannels);
    library.find("Mix_LoadWAV", f.LoadWAV);
    library.find("Mix_FreeChunk", f.FreeChunk);
    library.find("Mix_PlayChannel", f.PlayChannel);
    library.find("Mix_HaltChannel", f.HaltChannel);
    library.find("Mix_Playing", f.Playing);
    library.find("Mix_Paused", f.Paused);
    library.find("Mix_Pause", f.Pause);
    library.find("Mix_Resume", f.Resume);
    library.find("Mix_Volume", f.Volume);
    library.find("Mix_GetChunk", f.GetChunk);
    out.why = library.why();
    return out;
}

}  // namespace

const MixerLibrary* mixerLibrary(std::string& why) {
    // Later calls reuse this result, a failure included, and the returned pointer refers to static
    // storage that callers must not free.
    static const Opened opened = openMixer();
    why = opened.why;
    return opened.why.empty() ? &opened.functions : nullptr;
}

}  // namespace engine::sdl

#else

namespace engine::sdl {

const MixerLibrary* mixerLibrary(std::string& why) {
    // The order has to match the members of MixerLibrary. Mix_Pause and Mix_Resume have the same
    // type, so swapping them would still compile.
    static const MixerLibrary linked{Mix_OpenAudio, Mix_CloseAudio,  Mix_QuerySpec,   Mix_AllocateChannels, Mix_LoadWAV,
                                     Mix_FreeChunk, Mix_PlayChannel, Mix_HaltChannel, Mix_Playing,          Mix_Paused,
                                     Mix_Pause,     Mix_Resume,      Mix_Volume,      Mix_GetChunk};
    why.clear();
    return &linked;
}

}  // namespace engine::sdl

#endif
