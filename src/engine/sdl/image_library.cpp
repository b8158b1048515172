/*
 * Hands out a table of SDL_image function pointers, filled by name at run time on Linux and from
 * the linked library elsewhere.
 */
#include "engine/sdl/image_library.h"

#if defined(__linux__) && !defined(__EMSCRIPTEN__)
#include "engine/sdl/late_library.h"

namespace engine::sdl {

namespace {

struct Opened {
    ImageLibrary functions{};
    std::string why;  // empty when every function was found
};

Opened openImage() {
    // The pointers stay valid after this local object is gone, because LateLibrary does not close
    // what it opened.
    LateLibrary library("libSDL2_image-2.0.so.0");
    Opened out;
    library.find("IMG_Load", out.functions.Load);
    library.find("IMG_SavePNG_RW", out.functions.SavePNG_RW);
    out.why = library.why();
    return out;
}

}  // namespace

const ImageLibrary* imageLibrary(std::string& why) {
    // Runs once even with several threads calling; a failed opening is kept too and is not tried
    // again.
    static const Opened opened = openImage();
    why = opened.why;
    return opened.why.empty() ? &opened.functions : nullptr;
}

}  // namespace engine::sdl

#else

namespace engine::sdl {

const ImageLibrary* imageLibrary(std::string& why) {
    static const ImageLibrary linked{IMG_Load, IMG_SavePNG_RW};
    why.clear();
    return &linked;
}

}  // namespace engine::sdl

#endif
