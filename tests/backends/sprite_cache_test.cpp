// The sprite texture cache holds to its byte budget by freeing the textures
// drawn least recently, draws every sprite however many there are, and
// makes each texture at the size its sprite is drawn without decoding an
// animated sprite every frame.
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "backend_fixtures.h"
#include "engine/sdl/shrink_surface.h"
#include "engine/sdl/sprite_textures.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

using namespace engine;
using namespace backend_fixtures;

namespace {

// Runs the sprite texture cache on a software renderer, so real textures are made without a
// window. Each fixture test builds its own cache over the shared sprites, asks it for textures,
// and judges it from outside, mostly by the bytes it holds, its running count of decodes and what
// it logs. Budget tests also depend on where endFrame() falls, since what one frame draws is kept
// together. The last test checks surface shrinking alone, with no cache.
constexpr std::size_t kSpriteBytes = 64 * 64 * 4;

// Member order matters: the renderer is created on the surface, so the surface has to be
// initialised first. Caches are locals of the test bodies and so are gone before the fixture
// destroys the renderer.
struct SpriteCache : ::testing::Test {
    testing_support::TempDir dir;
    std::vector<Sprite> sprites;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);

    SpriteCache() {
        for (int i = 0; i < 10; ++i)
            sprites.push_back(makeSprite(dir.path(), "S" + std::to_string(i), 64, 64, {{{0, 0, 8, 8}, kRed}}));
    }
    ~SpriteCache() override {
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
    // One frame that draws just this sprite.
    static SDL_Texture* drawAlone(sdl::SpriteTextures& cache, const Sprite& s) {
        // Callers only compare the returned pointer with null, as the texture need not outlive
        // later frames.
        SDL_Texture* t = cache.get(s);
        cache.endFrame();
        return t;
    }
};

TEST_F(SpriteCache, StaysWithinItsBudgetFreeingTheLeastRecentlyDrawnFirst) {
    // Room for exactly three textures, 49152 bytes, so after ten one-sprite frames only 7, 8 and 9
    // remain.
    sdl::SpriteTextures cache(renderer, 3 * kSpriteBytes);
    for (const Sprite& s : sprites) ASSERT_NE(drawAlone(cache, s), nullptr);
    EXPECT_EQ(cache.bytes(), 3 * kSpriteBytes);
    EXPECT_EQ(cache.decodes(), 10u);

    drawAlone(cache, sprites[8]);  // drawn again: now the most recent of 7, 8, 9
    EXPECT_EQ(cache.decodes(), 10u) << "still cached";
    // Oldest first the cache holds 7, 9, 8 here, so 7 makes room and 9, 8, 0 stay.
    drawAlone(cache, sprites[0]);  // decoded again, in place of 7
    EXPECT_EQ(cache.decodes(), 11u);
    drawAlone(cache, sprites[8]);
    drawAlone(cache, sprites[9]);
    EXPECT_EQ(cache.decodes(), 11u) << "8 and 9 outlived 7";
    drawAlone(cache, sprites[7]);
    EXPECT_EQ(cache.decodes(), 12u);
    EXPECT_LE(cache.bytes(), 3 * kSpriteBytes);
}

TEST_F(SpriteCache, AFrameBusierThanTheBudgetKeepsAllItDrawsAndDecodesNothingTwice) {
    // The budget is 8192 bytes, half of one texture, so even a single sprite exceeds it and
    // whatever stays is held only because the frame drew it.
    sdl::SpriteTextures cache(renderer, kSpriteBytes / 2);
    for (int frame = 0; frame < 3; ++frame) {
        for (const Sprite& s : sprites) EXPECT_NE(cache.get(s), nullptr);
        cache.endFrame();
    }
    EXPECT_EQ(cache.decodes(), 10u);
    EXPECT_EQ(cache.bytes(), 10 * kSpriteBytes);
    // This sprite was drawn in the frame before, so it costs no decode; the other nine are freed
    // when this frame ends.
    drawAlone(cache, sprites.back());
    EXPECT_EQ(cache.bytes(), kSpriteBytes) << "the next frame drew one: only that one is kept";
    EXPECT_EQ(cache.decodes(), 10u);
}

TEST_F(SpriteCache, AFileThatWillNotDecodeIsLoggedOnceWhateverIsFreedAroundIt) {
    Sprite broken = sprites[0];
    broken.file = dir.path() / "broken.png";
    // The file exists but holds no image, so the failure comes from decoding and not from opening
    // a missing file.
    testing_support::writeFile(broken.file, "not a picture");
    sdl::SpriteTextures cache(renderer, kSpriteBytes);
    testing_support::LogCapture log;
    for (int round = 0; round < 3; ++round) {
        EXPECT_EQ(drawAlone(cache, broken), nullptr);
        // Nine good sprites pass through a budget of one texture, so the failure has to be
        // remembered apart from what gets evicted, or each round would log it again.
        for (std::size_t i = 1; i < sprites.size(); ++i) drawAlone(cache, sprites[i]);
    }
    EXPECT_EQ(log.count("cannot decode sprite"), 1u);
    EXPECT_LE(cache.bytes(), kSpriteBytes);
}

TEST_F(SpriteCache, ASpriteDrawnSmallIsMadeAtTheSizeItIsDrawn) {
    sdl::SpriteTextures cache(renderer);
    // Each side is rounded to the nearest pixel, 31.6 to 32 and 16.2 to 16, which gives 2048
    // bytes.
    SDL_Texture* t = cache.get(sprites[0], 31.6f, 16.2f).texture;
    int w = 0, h = 0;
    SDL_QueryTexture(t, nullptr, nullptr, &w, &h);
    EXPECT_EQ(w, 32);
    EXPECT_EQ(h, 16);
    EXPECT_EQ(cache.bytes(), 32u * 16 * 4);
    for (int i = 0; i < 100; ++i) cache.get(sprites[0], 31.6f, 16.2f);
    EXPECT_EQ(cache.decodes(), 1u);
    // The larger texture replaces the 32 x 16 one: the total below is 16384 bytes, not 18432.
    cache.get(sprites[0], 640, 640);  // drawn larger than its art: the art's own size
    SDL_QueryTexture(cache.get(sprites[0], 640, 640).texture, nullptr, nullptr, &w, &h);
    EXPECT_EQ(w, 64);
    EXPECT_EQ(cache.bytes(), kSpriteBytes);
}

TEST_F(SpriteCache, AnAnimatedSpriteIsNotDecodedEachFrameAndShrinksOnceItSettles) {
    sdl::SpriteTextures cache(renderer);
    // The size grows by 1.6 px a frame. With doubling, the textures run 2, 4, 8, 16, 32, 64, which
    // is the six decodes allowed below.
    for (int frame = 1; frame <= 40; ++frame) {  // a pop-in from nothing to full size
        float size = 64.0f * frame / 40;
        SDL_Texture* t = cache.get(sprites[0], size, size).texture;
        int w = 0, h = 0;
        SDL_QueryTexture(t, nullptr, nullptr, &w, &h);
        EXPECT_GE(w, std::min(64, int(std::lround(size)))) << "never drawn from a texture too small, frame " << frame;
    }
    EXPECT_LE(cache.decodes(), 6u) << "each remake doubles the size: a handful, not one a frame";
    // A texture shrinks only after a run of smaller draws; one more than kSettleDraws is enough to
    // bring it down to 20 x 20.
    for (int frame = 0; frame < sdl::SpriteTextures::kSettleDraws + 1; ++frame) cache.get(sprites[0], 20, 20);
    EXPECT_EQ(cache.bytes(), 20u * 20 * 4) << "settled at a smaller size";
    const std::size_t settled = cache.decodes();
    // Even frames ask for 40 and odd ones for 20, so the run of smaller draws never gets long
    // enough to shrink. The one decode allowed is the growth from 20.
    for (int frame = 0; frame < 200; ++frame)
        cache.get(sprites[0], frame % 2 ? 20.0f : 40.0f, frame % 2 ? 20.0f : 40.0f);
    EXPECT_LE(cache.decodes(), settled + 1) << "drawn at two sizes at once: held at full size, not remade each time";
}

TEST_F(SpriteCache, APictureDrawnWholeMayHoldOnlyItsShownPart) {
    sdl::SpriteTextures cache(renderer);
    // The margin adds 2 px to the right and below only, as the corner already touches the other
    // two edges. The part is a fraction of the whole picture, and 10/64 is exact in binary, so
    // comparing for equality holds.
    auto trimmed = cache.get(sprites[0], 64, 64, true);  // shown: the 8 x 8 top left corner and a margin of 2
    EXPECT_EQ(trimmed.part.x1, 10.0f / 64);
    EXPECT_EQ(trimmed.part.y1, 10.0f / 64);
    EXPECT_EQ(cache.bytes(), 10u * 10 * 4);
    // A request for the whole picture replaces the trimmed texture instead of adding a second one.
    auto whole = cache.get(sprites[0], 64, 64, false);  // drawn partly filled: the whole picture
    EXPECT_TRUE(whole.part.whole());
    EXPECT_EQ(cache.bytes(), kSpriteBytes);
    EXPECT_TRUE(cache.get(sprites[0], 64, 64, true).part.whole()) << "once needed whole, kept whole";
}

// Only a picture that covers every pixel may be drawn without blending.
TEST_F(SpriteCache, OnlyAPictureCoveringEveryPixelIsOpaque) {
    struct Case {
        const char* name;
        std::vector<Fill> fills;
        bool opaque;
    };
    // A later fill has to replace the pixels under it: blended over the red, the clear pixel would
    // change nothing and its row would come out opaque.
    const Case cases[] = {
        {"covered", {{{0, 0, 32, 32}, kRed}}, true},
        {"one pixel all but covering", {{{0, 0, 32, 32}, kRed}, {{31, 31, 1, 1}, {255, 0, 0, 254}}}, false},
        {"one pixel clear", {{{0, 0, 32, 32}, kRed}, {{0, 31, 1, 1}, {0, 0, 0, 0}}}, false},
        {"mostly clear", {{{0, 0, 8, 8}, kRed}}, false},
    };
    sdl::SpriteTextures cache(renderer);
    for (const Case& c : cases) {
        const Sprite s = makeSprite(dir.path(), c.name, 32, 32, c.fills);
        EXPECT_EQ(cache.get(s, 32, 32, false).opaque, c.opaque) << c.name;
        // Opacity has to be judged from the art. Shrunk by half, the 254 pixel averages with three
        // of 255 to 254.75, which could round to 255 and pass for opaque.
        EXPECT_EQ(cache.get(s, 16, 16, true).opaque, c.opaque) << c.name << ", drawn smaller";
    }
}

TEST_F(SpriteCache, ArtLargerThanAnyScreenIsRefusedWithOneLineWithoutDecoding) {
    Sprite huge = sprites[0];
    // Only the declared width changes; the picture on disk is still 64 x 64, so the refusal must
    // come from the declared size.
    huge.width = sdl::SpriteTextures::kLargestSide + 1;
    sdl::SpriteTextures cache(renderer);
    testing_support::LogCapture log;
    for (int i = 0; i < 3; ++i) EXPECT_EQ(cache.get(huge, 100, 100).texture, nullptr);
    EXPECT_EQ(log.count("more than 8192 a side"), 1u);
    EXPECT_EQ(cache.bytes(), 0u);
}

TEST(ShrinkSurface, AveragesTheCoveredPixelsAndSeeThroughPixelsDoNotDarkenTheEdge) {
    // The source is ABGR so that the ARGB result shows a conversion took place, even when the size
    // stays the same.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 4, 2, 32, SDL_PIXELFORMAT_ABGR8888);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 0, 0, 0, 0));
    SDL_Rect left{0, 0, 3, 2};
    SDL_FillRect(s, &left, SDL_MapRGBA(s->format, 200, 40, 0, 255));
    SDL_Surface* out = sdl::shrinkSurface(s, 2, 1);
    ASSERT_NE(out, nullptr);
    EXPECT_EQ(out->format->format, SDL_PIXELFORMAT_ARGB8888);
    auto pixel = [&](int x) {
        Uint8 r, g, b, a;
        SDL_GetRGBA(static_cast<Uint32*>(out->pixels)[x], out->format, &r, &g, &b, &a);
        return std::array<int, 4>{r, g, b, a};
    };
    EXPECT_EQ(pixel(0), (std::array<int, 4>{200, 40, 0, 255}));
    // This pixel covers two opaque and two clear ones: alpha is 510 / 4 = 127.5, rounded to 128.
    // Colour is weighted by alpha, so red stays 200 where a plain average would give 100.
    EXPECT_EQ(pixel(1), (std::array<int, 4>{200, 40, 0, 128})) << "half covered: half as opaque, the same colour";
    SDL_FreeSurface(out);
    // An unchanged size still yields a surface of its own, and the source stays with the caller,
    // so both are freed here.
    SDL_Surface* same = sdl::shrinkSurface(s, 4, 2);
    EXPECT_EQ(same->w, 4);
    EXPECT_EQ(same->format->format, SDL_PIXELFORMAT_ARGB8888);
    SDL_FreeSurface(same);
    SDL_FreeSurface(s);
}

}  // namespace
