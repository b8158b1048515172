/*
 * Passes a picture file and a colour to the web page, and does so again only when one of them
 * changes. Off the web, create returns null and show does nothing.
 */
#include "engine/sdl/page_backdrop.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include "engine/resources.h"

namespace engine::sdl {

#ifdef __EMSCRIPTEN__

std::unique_ptr<PageBackdrop> PageBackdrop::create() { return std::unique_ptr<PageBackdrop>(new PageBackdrop()); }

void PageBackdrop::show(const Sprite* picture, SDL_Color colour) {
    const std::string file = picture ? picture->file.generic_string() : std::string();
    // told_ lets the first call through even if its values equal the initial ones. Alpha is not
    // compared, as the page is not given it.
    if (told_ && file == file_ && colour.r == colour_.r && colour.g == colour_.g && colour.b == colour_.b) return;
    told_ = true;
    file_ = file;
    colour_ = colour;
    // A page that does not define this function is left alone.
    EM_ASM({ if (Module.styleduelBackdrop) Module.styleduelBackdrop(UTF8ToString($0), $1, $2, $3); }, file_.c_str(),
           colour.r, colour.g, colour.b);
}

#else

std::unique_ptr<PageBackdrop> PageBackdrop::create() { return nullptr; }

void PageBackdrop::show(const Sprite*, SDL_Color) {}

#endif

}  // namespace engine::sdl
