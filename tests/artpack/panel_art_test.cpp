// Panels whose message is a label of the scene carry no text of their own in
// their art, or the two are drawn over each other.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include "support/test_engine.h"

namespace {

// Dark ink pixels inside a canvas-sized box of a picture (x0, y0 inclusive).
int inkPixels(const std::filesystem::path& png, int x0, int y0, int x1, int y1) {
    SDL_Surface* raw = IMG_Load(png.c_str());
    if (!raw) return -1;
    SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    int ink = 0;
    for (int y = y0; y < y1 && y < s->h; ++y)
        for (int x = x0; x < x1 && x < s->w; ++x) {
            const auto* p = static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4;
            ink += p[3] > 200 && p[0] + p[1] + p[2] < 3 * 140;
        }
    SDL_FreeSurface(s);
    return ink;
}

TEST(PanelArt, TheNotDressedPanelLeavesItsMessageToTheScenesLabel) {
    const auto panel = testing_support::buildArt() / "UI" / "Panel_NotDressed.png";
    // The body below the title ribbon and inside the frame, where the label sits.
    EXPECT_EQ(inkPixels(panel, 120, 180, 700, 460), 0) << panel;
}

}  // namespace
