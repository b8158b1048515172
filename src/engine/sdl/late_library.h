#pragma once
// A shared library opened when the game first needs it rather than at
// start: a library the start of a run (and all of a headless run) never
// calls costs the mapping and relocation of itself and everything it
// brings. Linux only; elsewhere such a library is linked in.
#include <string>

namespace engine::sdl {

class LateLibrary {
public:
    // Opens the library by its soname; it is never closed (its threads and
    // callbacks may outlive any one user).
    explicit LateLibrary(const char* soname);

    // Finds a function by name into f (nullptr when the library lacks it).
    template <typename F> void find(const char* name, F& f) { f = reinterpret_cast<F>(symbol(name)); }
    // Empty when the library opened and had every function asked for; else
    // why not (the loader's reason, or the first function it lacks).
    const std::string& why() const { return why_; }

private:
    void* symbol(const char* name);

    void* handle_ = nullptr;
    std::string soname_;
    std::string why_;
};

}  // namespace engine::sdl
