#include "engine/sdl/quiet_sound_library.h"

#if defined(__linux__) && !defined(__EMSCRIPTEN__)
#include <dlfcn.h>

namespace {
// The library's handler type: file, line, function, error number, printf format.
extern "C" {
using SoundErrorHandler = void (*)(const char*, int, const char*, int, const char*, ...);
using SetSoundErrorHandler = int (*)(SoundErrorHandler);
static void sayNothing(const char*, int, const char*, int, const char*, ...) {}
}
}  // namespace

namespace engine::sdl {

void quietSoundLibrary() {
    static bool done = false;
    if (done) return;
    done = true;
    // Left open on purpose: SDL opens the same library later and gets this
    // very copy, handler included.
    void* library = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
    if (!library) return;
    if (auto set = reinterpret_cast<SetSoundErrorHandler>(dlsym(library, "snd_lib_error_set_handler"))) set(sayNothing);
}

}  // namespace engine::sdl

#else

namespace engine::sdl {
void quietSoundLibrary() {}
}  // namespace engine::sdl

#endif
