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
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/renderer.h"
#include "engine/resources.h"
#include "engine/sdl/software_renderer.h"
#include "support/temp_dir.h"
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

// The grey picture of an RGBA surface (its alpha over the tile's white).
GreyPicture greyOf(const SDL_Surface* s) {
    GreyPicture out;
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
    for (int i = 0; i < kGrid * kGrid; ++i)
        if (count[i]) out.grey[i] /= count[i], out.alpha[i] /= count[i];
    out.standingOut = opaque ? double(dark) / opaque : 0;
    out.loaded = true;
    return out;
}

GreyPicture greyPicture(const std::string& sprite) {
    const auto file = testing_support::buildArt() / (sprite + ".png");
    SDL_Surface* raw = IMG_Load(file.c_str());
    if (!raw) return {};
    SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    GreyPicture out = greyOf(s);
    SDL_FreeSurface(s);
    return out;
}

// A currency tag as the studio shows it: its plate with the word the
// studio's item template lays on it (read from the scene file as plain
// data), drawn by the game's renderer on the tile's colour, five times the
// studio's size so the letters have pixels to measure.
GreyPicture tagAsShown(const std::string& sprite) {
    using nlohmann::json;
    const json scene =
        json::parse(testing_support::readFile(testing_support::sourceAssets() / "scenes" / "DressUpScene.json"));
    json word, size, wordSize;
    std::function<void(const json&)> find = [&](const json& o) {
        if (o.value("name", "") == "CurrencyWord")
            for (const json& c : o["components"])
                if (c.value("sprite", "") == sprite) {
                    size = o["size"];
                    word = o["children"][0]["components"][0];
                    wordSize = o["children"][0]["size"];
                }
        if (o.contains("children"))
            for (const json& child : o["children"]) find(child);
    };
    for (auto& [name, body] : scene["templates"].items()) find(body);
    if (!word.is_object()) return {};
    constexpr float kZoom = 5;
    const engine::Vec2 box{size[0].get<float>() * kZoom, size[1].get<float>() * kZoom};
    SDL_Surface* raw = IMG_Load((testing_support::buildArt() / (sprite + ".png")).c_str());
    if (!raw) return {};
    engine::Sprite plate{.name = sprite,
                         .path = sprite,
                         .file = testing_support::buildArt() / (sprite + ".png"),
                         .width = raw->w,
                         .height = raw->h};
    SDL_FreeSurface(raw);
    engine::DrawList list;
    list.clear = {0xf4 / 255.0f, 0xe8 / 255.0f, 0xfa / 255.0f, 1};
    engine::DrawItem tag;
    tag.sprite = &plate;
    tag.size = box;
    engine::DrawItem text;
    text.kind = engine::DrawItem::Kind::Text;
    text.text = word["text"].get<std::string>();
    text.size = {wordSize[0].get<float>() * kZoom, wordSize[1].get<float>() * kZoom};
    text.ownFontSize = text.fontSize = word["fontSize"].get<float>() * kZoom;
    text.bold = word.value("bold", true);
    text.wrap = word.value("wrap", true);
    text.minScale = word.value("minScale", 1.0f);
    const std::string colour = word["color"].get<std::string>();
    unsigned r = 0, g = 0, b = 0;
    std::sscanf(colour.c_str(), "#%2x%2x%2x", &r, &g, &b);
    text.color = {r / 255.0f, g / 255.0f, b / 255.0f, 1};
    list.items = {tag, text};
    auto renderer = engine::sdl::SoftwareRenderer::create();
    if (!renderer) return {};
    renderer->draw(list);
    // The tag's rect on the 1080 x 1920 surface, centred, as an RGBA picture.
    const SDL_Rect rect{int(540 - box.x / 2), int(960 - box.y / 2), int(box.x), int(box.y)};
    SDL_Surface* whole =
        SDL_ConvertSurfaceFormat(const_cast<SDL_Surface*>(&renderer->surface()), SDL_PIXELFORMAT_RGBA32, 0);
    SDL_Surface* part = SDL_CreateRGBSurfaceWithFormat(0, rect.w, rect.h, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_BlitSurface(whole, &rect, part, nullptr);
    GreyPicture out = greyOf(part);
    SDL_FreeSurface(part);
    SDL_FreeSurface(whole);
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
    const GreyPicture coinsShown = tagAsShown("UI/Tag_Coins"), gemsShown = tagAsShown("UI/Tag_Gems");
    ASSERT_TRUE(coin.loaded && gem.loaded && coins.loaded && gems.loaded && coinsShown.loaded && gemsShown.loaded);
    // Round against cut: their outlines cover different parts (measured 0.20).
    EXPECT_GT(meanDifference(coin.alpha, gem.alpha), 0.1);
    // Light word tag against dark word tag, each on its own shape (outline
    // 0.065) and, with its word, in grey (measured 102).
    EXPECT_GT(meanDifference(coins.alpha, gems.alpha), 0.03);
    EXPECT_GT(meanDifference(coinsShown.grey, gemsShown.grey), 50);
    // The words stand out from their tags: the dark word on the light tag,
    // the dark tag round its light word (measured 0.32 and 0.47; the coin
    // tag without its word 0.14).
    for (const GreyPicture* word : {&coinsShown, &gemsShown}) EXPECT_GT(word->standingOut, 0.25);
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
