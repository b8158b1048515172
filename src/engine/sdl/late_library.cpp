// Linux only: the page links its libraries in and never opens one late.
#if defined(__linux__) && !defined(__EMSCRIPTEN__)
#include "engine/sdl/late_library.h"

#include <dlfcn.h>

namespace engine::sdl {

LateLibrary::LateLibrary(const char* soname) : soname_(soname) {
    handle_ = dlopen(soname, RTLD_NOW | RTLD_LOCAL);
    if (!handle_) {
        const char* error = dlerror();
        why_ = error ? error : soname_ + ": cannot be opened";
    }
}

void* LateLibrary::symbol(const char* name) {
    if (!handle_) return nullptr;
    void* f = dlsym(handle_, name);
    if (!f && why_.empty()) why_ = soname_ + " has no " + name;
    return f;
}

}  // namespace engine::sdl

#endif
