/*
 * Checks the arithmetic that fits a portrait canvas into a window of another shape, then the
 * drawing built on it. Tables of cases pin the viewport rectangle and the mapping of window points
 * into it. The last test feeds such a rectangle to a rasterizer on an in-memory surface, so it
 * needs no display.
 */
#include <gtest/gtest.h>

#include "backend_fixtures.h"
#include "engine/sdl/rasterizer.h"
#include "engine/sdl/software_renderer.h"
#include "engine/sdl/viewport.h"

using namespace engine;
using namespace engine::sdl;
using namespace backend_fixtures;

namespace {

TEST(Letterbox, KeepsNineBySixteenCentred) {
    struct Case {
        int w, h;
        PixelRect expected;
    };
    // 1920x1080 gives a width of 1080 * 9 / 16 = 607.5, taken as 608, and bars of (1920 - 608) / 2
    // = 656. 541x962 is within a pixel of the ratio and gets no bars; an empty window gives an
    // empty rectangle.
    const Case cases[] = {
        {540, 960, {0, 0, 540, 960}},      {1080, 1920, {0, 0, 1080, 1920}}, {800, 960, {130, 0, 540, 960}},
        {540, 1200, {0, 120, 540, 960}},   {541, 962, {0, 0, 541, 962}},     {0, 0, {}},
        {1920, 1080, {656, 0, 608, 1080}},
    };
    for (auto c : cases) {
        PixelRect r = letterbox(c.w, c.h);
        EXPECT_EQ(r, c.expected) << c.w << "x" << c.h << " gave " << r.x << "," << r.y << " " << r.w << "x" << r.h;
    }
}

TEST(PointToViewport, FlipsYAndTakesOutBarsAndPixelDensity) {
    struct Case {
        Vec2 point;
        float density;
        PixelRect vp;
        Vec2 expected;
    };
    // Density is applied before the bar comes off, and y then counts up from the viewport's
    // bottom: {670, 960} becomes 670 - 130 = 540 and 960 - 960 = 0.
    const Case cases[] = {
        {{270, 480}, 1, {0, 0, 540, 960}, {270, 480}},   {{0, 0}, 1, {0, 0, 540, 960}, {0, 960}},
        {{270, 480}, 2, {0, 0, 1080, 1920}, {540, 960}}, {{130, 0}, 1, {130, 0, 540, 960}, {0, 960}},
        {{670, 960}, 1, {130, 0, 540, 960}, {540, 0}},
    };
    for (auto c : cases) {
        Vec2 got = pointToViewport(c.point, c.density, c.density, c.vp);
        EXPECT_FLOAT_EQ(got.x, c.expected.x);
        EXPECT_FLOAT_EQ(got.y, c.expected.y);
    }
}

// The window path: a smaller, letterboxed viewport scales the canvas and
// keeps everything, even items past the canvas edge, out of the bars.
TEST(RasterizerViewport, ScalesIntoTheViewportAndLeavesTheBarsBlack) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 700, 960, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    {
        // The block ends the rasterizer's life before the renderer it draws with is destroyed.
        Rasterizer raster(renderer);
        DrawList list;
        list.clear = {1, 0, 0, 1};
        DrawItem corner;
        corner.kind = DrawItem::Kind::Rect;
        corner.center = {-490, 910};
        corner.size = {100, 100};
        corner.color = {1, 1, 1, 1};
        DrawItem spill = corner;
        // Spans canvas x -700 to -500, which at half scale is window x 0 to 100, across the bar's
        // edge at 80.
        spill.center = {-600, 0};
        spill.size = {200, 200};
        list.items = {corner, spill};
        PixelRect vp = letterbox(700, 960);
        ASSERT_EQ(vp, (PixelRect{80, 0, 540, 960}));
        raster.draw(list, vp);
        // SDL may batch draw calls, so the surface's pixels are only sure after a flush.
        SDL_RenderFlush(renderer);
    }
    EXPECT_TRUE(near(pixelAt(*surface, 40, 480), {0, 0, 0, 255}));
    EXPECT_TRUE(near(pixelAt(*surface, 660, 480), {0, 0, 0, 255}));
    EXPECT_TRUE(near(pixelAt(*surface, 350, 600), kRed));
    EXPECT_TRUE(near(pixelAt(*surface, 80 + 25, 25), kWhite));  // half scale
    EXPECT_TRUE(near(pixelAt(*surface, 80 + 60, 25), kRed));
    EXPECT_TRUE(near(pixelAt(*surface, 70, 480), {0, 0, 0, 255})) << "spilled into the bar";
    EXPECT_TRUE(near(pixelAt(*surface, 85, 480), kWhite));
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}

}  // namespace
