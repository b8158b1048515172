/*
 * Loads an image, converts it to one known pixel layout and counts its pixels in 4096 coarse
 * colour bins. A file that cannot be loaded or converted leaves loaded false.
 */
#include "support/screenshot_check.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace testing_support {

ScreenshotSummary summarize(const std::filesystem::path& png) {
    ScreenshotSummary out;
    SDL_Surface* loaded = IMG_Load(png.c_str());
    if (!loaded) return out;
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    if (!argb) return out;
    out.loaded = true;
    out.width = argb->w;
    out.height = argb->h;
    std::vector<long> counts(4096, 0);
    for (int row = 0; row < argb->h; ++row)
        for (int col = 0; col < argb->w; ++col) {
            // The pitch is a row's length in bytes and may include padding, so the width cannot
            // replace it.
            const uint32_t px = static_cast<const uint32_t*>(argb->pixels)[row * (argb->pitch / 4) + col];
            // Keeps the top four bits of red, green and blue and drops alpha: 0xFF336699 falls
            // into bin 0x369, which is 873.
            ++counts[((px >> 12) & 0xf00) | ((px >> 8) & 0xf0) | ((px >> 4) & 0xf)];
        }
    SDL_FreeSurface(argb);
    out.distinctColours = static_cast<int>(std::count_if(counts.begin(), counts.end(), [](long c) { return c > 0; }));
    const long total = static_cast<long>(out.width) * out.height;
    out.mostCommonShare = total ? double(*std::max_element(counts.begin(), counts.end())) / total : 1;
    return out;
}

}  // namespace testing_support
