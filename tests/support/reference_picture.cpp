/*
 * Shrinks PNG screenshots into small averaged pictures, saves such pictures, and counts the pixels
 * in which two of them differ. Images are first converted to one 32-bit RGBA layout, so the pixel
 * helpers need no knowledge of the PNG's own format. A failed load travels up as a null surface
 * and comes out as an empty optional.
 */
#include "support/reference_picture.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace testing_support {

namespace {

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

SurfacePtr loadRgba(const std::filesystem::path& png) {
    SurfacePtr loaded(IMG_Load(png.c_str()), SDL_FreeSurface);
    if (!loaded) return {nullptr, SDL_FreeSurface};
    return {SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface};
}

std::uint32_t at(const SDL_Surface& s, int x, int y) {
    // The pitch counts bytes and may include padding at the row's end, so it is divided by the 4
    // bytes of a pixel instead of using the width.
    return static_cast<const std::uint32_t*>(s.pixels)[y * (s.pitch / 4) + x];
}

int channel(std::uint32_t px, int i) { return static_cast<int>((px >> (8 * i)) & 0xff); }

}  // namespace

std::optional<SmallPicture> shrinkScreenshot(const std::filesystem::path& png, int factor) {
    SurfacePtr s = loadRgba(png);
    if (!s || factor < 1) return std::nullopt;
    // Integer division drops an incomplete block at the right and bottom edges: 1281 pixels at
    // factor 4 give 320, and the last column is ignored.
    SmallPicture out{s->w / factor, s->h / factor, {}};
    out.rgba.reserve(static_cast<size_t>(out.width) * out.height);
    const int block = factor * factor;
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x) {
            int sum[4] = {0, 0, 0, 0};
            for (int dy = 0; dy < factor; ++dy)
                for (int dx = 0; dx < factor; ++dx) {
                    const std::uint32_t px = at(*s, x * factor + dx, y * factor + dy);
                    for (int i = 0; i < 4; ++i) sum[i] += channel(px, i);
                }
            std::uint32_t px = 0;
            // Adding half a block rounds to the nearest value: at factor 2 a sum of 10 gives (10 +
            // 2) / 4 = 3, where plain division gives 2.
            for (int i = 0; i < 4; ++i) px |= static_cast<std::uint32_t>((sum[i] + block / 2) / block) << (8 * i);
            out.rgba.push_back(px);
        }
    return out;
}

std::optional<SmallPicture> readPicture(const std::filesystem::path& png) { return shrinkScreenshot(png, 1); }

bool writePicture(const SmallPicture& picture, const std::filesystem::path& png) {
    SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, picture.width, picture.height, 32, SDL_PIXELFORMAT_RGBA32),
                 SDL_FreeSurface);
    if (!s) return false;
    for (int y = 0; y < picture.height; ++y)
        std::copy_n(picture.rgba.begin() + static_cast<long>(y) * picture.width, picture.width,
                    static_cast<std::uint32_t*>(s->pixels) + y * (s->pitch / 4));
    // Without the alpha channel, which screenshots keep opaque: a smaller file.
    SurfacePtr rgb(SDL_ConvertSurfaceFormat(s.get(), SDL_PIXELFORMAT_RGB24, 0), SDL_FreeSurface);
    return rgb && IMG_SavePNG(rgb.get(), png.c_str()) == 0;
}

long differingPixels(const SmallPicture& a, const SmallPicture& b, int threshold) {
    // At least 1, so that an empty picture never matches one of another size.
    if (a.width != b.width || a.height != b.height) return std::max<long>(1, static_cast<long>(a.rgba.size()));
    long differing = 0;
    for (size_t i = 0; i < a.rgba.size(); ++i) {
        int most = 0;
        for (int c = 0; c < 3; ++c) most = std::max(most, std::abs(channel(a.rgba[i], c) - channel(b.rgba[i], c)));
        differing += most > threshold;
    }
    return differing;
}

}  // namespace testing_support
