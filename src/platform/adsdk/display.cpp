/*
 * True only while SDL video is running on a driver other than the dummy or offscreen one.
 */
#include "platform/adsdk/display.h"

#include <SDL.h>

#include <cstring>

namespace adsdk {

bool hasInteractiveDisplay() {
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return false;
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver && std::strcmp(driver, "dummy") != 0 && std::strcmp(driver, "offscreen") != 0;
}

} // namespace adsdk
