// The sprite texture cache holds to its byte budget by freeing the textures
// drawn least recently, and draws every sprite however many there are.
#include <gtest/gtest.h>

#include "backend_fixtures.h"
#include "platform/sdl/sprite_textures.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

using namespace engine;
using namespace backend_fixtures;

namespace {

constexpr std::size_t kSpriteBytes = 64 * 64 * 4;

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
};

TEST_F(SpriteCache, StaysWithinItsBudgetFreeingTheLeastRecentlyDrawnFirst) {
    sdl::SpriteTextures cache(renderer, 3 * kSpriteBytes);
    for (const Sprite& s : sprites) ASSERT_NE(cache.get(s), nullptr);
    EXPECT_EQ(cache.bytes(), 3 * kSpriteBytes);
    EXPECT_EQ(cache.decodes(), 10u);

    cache.get(sprites[8]);  // drawn again: now the most recent of 7, 8, 9
    EXPECT_EQ(cache.decodes(), 10u) << "still cached";
    cache.get(sprites[0]);  // decoded again, in place of 7
    EXPECT_EQ(cache.decodes(), 11u);
    cache.get(sprites[8]);
    cache.get(sprites[9]);
    EXPECT_EQ(cache.decodes(), 11u) << "8 and 9 outlived 7";
    cache.get(sprites[7]);
    EXPECT_EQ(cache.decodes(), 12u);
    EXPECT_LE(cache.bytes(), 3 * kSpriteBytes);
}

TEST_F(SpriteCache, ASpriteLargerThanTheBudgetIsStillDrawn) {
    sdl::SpriteTextures cache(renderer, kSpriteBytes / 2);
    for (const Sprite& s : sprites) EXPECT_NE(cache.get(s), nullptr);
    EXPECT_EQ(cache.bytes(), kSpriteBytes) << "only the one drawn last is kept";
    EXPECT_NE(cache.get(sprites.back()), nullptr);
    EXPECT_EQ(cache.decodes(), 10u);
}

TEST_F(SpriteCache, AFileThatWillNotDecodeIsLoggedOnceWhateverIsFreedAroundIt) {
    Sprite broken = sprites[0];
    broken.file = dir.path() / "broken.png";
    testing_support::writeFile(broken.file, "not a picture");
    sdl::SpriteTextures cache(renderer, kSpriteBytes);
    testing_support::LogCapture log;
    for (int round = 0; round < 3; ++round) {
        EXPECT_EQ(cache.get(broken), nullptr);
        for (std::size_t i = 1; i < sprites.size(); ++i) cache.get(sprites[i]);
    }
    EXPECT_EQ(log.count("cannot decode sprite"), 1u);
    EXPECT_LE(cache.bytes(), kSpriteBytes);
}

}  // namespace
