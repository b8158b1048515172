// The studio's badges are told apart without colour: in greyscale the four
// kinds (coin price, gem price, video, lock) still differ, coin and gem
// prices differ by shape and by their word, and the lock, the video badge
// and the chosen item's frame stand out from the pale tile they sit on.
// The thresholds are about half or three quarters of what the drawn pack
// measures (noted beside each), well above what hue alone would give.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cmath>
#include <string>
#include <vector>

#include "support/test_engine.h"

namespace {

constexpr int kGrid = 32;

// A sprite in grey on the tile's white, and how opaque it is, both averaged
// over a 32 x 32 grid (stretched, so shapes are compared at one size).
struct GreyPicture {
    std::vector<double> grey, alpha;
    double standingOut = 0;  // share of its opaque pixels at 3:1 contrast or more against the tile
    bool loaded = false;
};

double linear(Uint8 c) {
    const double v = c / 255.0;
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}
double luminance(Uint8 r, Uint8 g, Uint8 b) { return 0.2126 * linear(r) + 0.7152 * linear(g) + 0.0722 * linear(b); }

GreyPicture greyPicture(const std::string& sprite) {
    GreyPicture out;
    const auto file = testing_support::buildArt() / (sprite + ".png");
    SDL_Surface* raw = IMG_Load(file.c_str());
    if (!raw) return out;
    SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    out.grey.assign(kGrid * kGrid, 0);
    out.alpha.assign(kGrid * kGrid, 0);
    std::vector<int> count(kGrid * kGrid, 0);
    const double tile = luminance(0xf4, 0xe8, 0xfa);  // the plain tile's lower edge, its darkest
    int opaque = 0, dark = 0;
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x) {
            const Uint8* p = static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4;
            const double a = p[3] / 255.0;
            const int cell = (y * kGrid / s->h) * kGrid + x * kGrid / s->w;
            out.grey[cell] += (0.299 * p[0] + 0.587 * p[1] + 0.114 * p[2]) * a + 255 * (1 - a);
            out.alpha[cell] += a;
            ++count[cell];
            if (p[3] >= 200) {
                ++opaque;
                dark += (tile + 0.05) / (luminance(p[0], p[1], p[2]) + 0.05) >= 3;
            }
        }
    SDL_FreeSurface(s);
    for (int i = 0; i < kGrid * kGrid; ++i)
        if (count[i]) out.grey[i] /= count[i], out.alpha[i] /= count[i];
    out.standingOut = opaque ? double(dark) / opaque : 0;
    out.loaded = true;
    return out;
}

double meanDifference(const std::vector<double>& a, const std::vector<double>& b) {
    double sum = 0;
    for (size_t i = 0; i < a.size(); ++i) sum += std::fabs(a[i] - b[i]);
    return sum / double(a.size());
}

TEST(BadgesInGrey, TheFourKindsDifferFromEachOther) {
    const char* kinds[] = {"UI/Coin", "UI/Diamond", "UI/VideoBadge", "UI/Lock"};
    std::vector<GreyPicture> pictures;
    for (const char* k : kinds) {
        pictures.push_back(greyPicture(k));
        ASSERT_TRUE(pictures.back().loaded) << k;
    }
    // Grey levels 0 to 255; the closest pair measures 40 (coin and gem).
    for (size_t i = 0; i < pictures.size(); ++i)
        for (size_t j = i + 1; j < pictures.size(); ++j)
            EXPECT_GT(meanDifference(pictures[i].grey, pictures[j].grey), 25) << kinds[i] << " and " << kinds[j];
}

TEST(BadgesInGrey, CoinAndGemPricesDifferByShapeAndWord) {
    const GreyPicture coin = greyPicture("UI/Coin"), gem = greyPicture("UI/Diamond");
    const GreyPicture coins = greyPicture("UI/Tag_Coins"), gems = greyPicture("UI/Tag_Gems");
    ASSERT_TRUE(coin.loaded && gem.loaded && coins.loaded && gems.loaded);
    // Round against cut: their outlines cover different parts (measured 0.20).
    EXPECT_GT(meanDifference(coin.alpha, gem.alpha), 0.1);
    // Light word tag against dark word tag, each on its own shape (grey 98,
    // outline 0.065).
    EXPECT_GT(meanDifference(coins.grey, gems.grey), 50);
    EXPECT_GT(meanDifference(coins.alpha, gems.alpha), 0.03);
    for (const GreyPicture* word : {&coins, &gems}) EXPECT_GT(word->standingOut, 0.25);
}

// Three to one is the contrast a shape needs to be seen; a quarter of each
// badge reaches it (measured: lock 0.49, video 0.47, chosen frame 0.29, the
// plain frame none, so the two frames differ by more than colour).
TEST(BadgesInGrey, TheLockTheVideoBadgeAndTheChosenFrameStandOutFromTheTile) {
    for (const char* sprite : {"UI/Lock", "UI/VideoBadge", "UI/BoxIconColored"}) {
        const GreyPicture p = greyPicture(sprite);
        ASSERT_TRUE(p.loaded) << sprite;
        EXPECT_GT(p.standingOut, 0.25) << sprite;
    }
    const GreyPicture plain = greyPicture("UI/BoxIcon"), chosen = greyPicture("UI/BoxIconColored");
    ASSERT_TRUE(plain.loaded && chosen.loaded);
    EXPECT_GT(meanDifference(plain.grey, chosen.grey), 35) << "measured 52";
}

}  // namespace
