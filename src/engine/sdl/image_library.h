#pragma once
// The SDL_image functions the game calls. On Linux the library is opened
// at the first picture decoded or written, not when the game starts: it
// brings a codec library for every format it reads, and a headless run
// never decodes a picture. Elsewhere (the page) it is linked in.
#include <SDL_image.h>

#include <string>

namespace engine::sdl {

struct ImageLibrary {
    decltype(&::IMG_Load) Load;
    decltype(&::IMG_SavePNG_RW) SavePNG_RW;
};

// The library, opened at the first call and kept; nullptr when it cannot
// be opened, with the reason in `why` (each call says it again).
const ImageLibrary* imageLibrary(std::string& why);

}  // namespace engine::sdl
