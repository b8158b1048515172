// The generator draws what the game's data names: a family's count raised in
// a copy of the catalogue draws the new item and its icon, a pack's amounts
// changed in a copy of the economy redraw its store tile, and a file it
// cannot read stops it with one line naming the file.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <sys/wait.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "support/temp_dir.h"
#include "support/test_engine.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using testing_support::readFile;
using testing_support::TempDir;

struct GeneratorRun {
    int exitCode = -1;
    std::string err;
};

// The config of a copy of the assets, changed by `change(name, document)`.
fs::path changedAssets(const fs::path& dir, const std::function<void(const std::string&, json&)>& change) {
    const fs::path assets = dir / "assets";
    fs::create_directories(assets / "config");
    for (const char* name : {"wardrobe.json", "economy.json"}) {
        json doc = json::parse(readFile(testing_support::sourceAssets() / "config" / name));
        change(name, doc);
        testing_support::writeFile(assets / "config" / name, doc.dump(2));
    }
    return assets;
}

GeneratorRun generate(const fs::path& assets, const fs::path& out, const std::string& only) {
    const fs::path err = out.parent_path() / (out.filename().string() + ".err");
    // Fontconfig and cairo keep caches until exit, which a sanitized build's
    // leak checker would count as the generator's leaks.
    const std::string cmd = std::string("ASAN_OPTIONS=detect_leaks=0 '") + ARTGEN_EXE + "' --threads 2 --assets '" +
                            assets.string() + "' --out '" + out.string() + "' --only '" + only + "' > /dev/null 2> '" +
                            err.string() + "'";
    const int status = std::system(cmd.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, readFile(err)};
}

bool isPng(const fs::path& file) { return fs::is_regular_file(file) && readFile(file).rfind("\x89PNG", 0) == 0; }

TEST(CatalogueArt, ARaisedCountDrawsTheNewItemAndItsIcon) {
    TempDir dir;
    const fs::path raised = changedAssets(dir.path(), [](const std::string& name, json& doc) {
        if (name != "wardrobe.json") return;
        for (json& c : doc["categories"])
            if (c["prefix"] == "Mask") c["count"] = 6;
    });
    ASSERT_EQ(generate(testing_support::sourceAssets(), dir / "shipped", "MaskFolder/").exitCode, 0);
    const GeneratorRun run = generate(raised, dir / "raised", "MaskFolder/");
    ASSERT_EQ(run.exitCode, 0) << run.err;

    EXPECT_TRUE(isPng(dir / "shipped/MaskFolder/Mask_5.png"));
    EXPECT_FALSE(fs::exists(dir / "shipped/MaskFolder/Mask_6.png")) << "the shipped catalogue has five masks";
    EXPECT_TRUE(isPng(dir / "raised/MaskFolder/Mask_6.png"));
    EXPECT_TRUE(isPng(dir / "raised/Icons/MaskFolder/Mask_6.png"));
    EXPECT_NE(readFile(dir / "raised/MaskFolder/Mask_6.png"), readFile(dir / "raised/MaskFolder/Mask_5.png"))
        << "a new mask, not a copy";
    EXPECT_FALSE(fs::exists(dir / "raised/ShoesFolder")) << "--only draws that family alone";
}

// A tile draws what its pack pays in (coins, gems or both); its amounts are
// the store panel's labels, so a changed amount leaves the picture alone.
TEST(CatalogueArt, AStoreTileShowsWhatItsPackPaysInAndLeavesItsWordsToTheStore) {
    TempDir dir;
    const fs::path changed = changedAssets(dir.path(), [](const std::string& name, json& doc) {
        if (name != "economy.json") return;
        for (json& p : doc["packs"]) {
            if (p["name"] == "BestValue") p["coins"] = 9999;
            if (p["name"] == "Coins_10000") {
                p["coins"] = 0;
                p["diamonds"] = 50;
            }
        }
    });
    ASSERT_EQ(generate(testing_support::sourceAssets(), dir / "shipped", "Store/").exitCode, 0);
    ASSERT_EQ(generate(changed, dir / "changed", "Store/").exitCode, 0);
    EXPECT_NE(readFile(dir / "changed/Store/Coins_10000.png"), readFile(dir / "shipped/Store/Coins_10000.png"));
    EXPECT_EQ(readFile(dir / "changed/Store/BestValue.png"), readFile(dir / "shipped/Store/BestValue.png"));
    EXPECT_EQ(readFile(dir / "changed/Store/Stealdeal.png"), readFile(dir / "shipped/Store/Stealdeal.png"));
}

// Which pixels of a drawn tile differ between two variants of its pack.
std::vector<bool> drawnBetween(const fs::path& a, const fs::path& b) {
    SDL_Surface* pa = IMG_Load(a.c_str());
    SDL_Surface* pb = IMG_Load(b.c_str());
    std::vector<bool> out;
    if (pa && pb) {
        SDL_Surface* ca = SDL_ConvertSurfaceFormat(pa, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_Surface* cb = SDL_ConvertSurfaceFormat(pb, SDL_PIXELFORMAT_RGBA32, 0);
        out.resize(size_t(ca->w) * size_t(ca->h));
        for (int y = 0; y < ca->h; ++y)
            for (int x = 0; x < ca->w; ++x) {
                const auto* p = static_cast<const Uint8*>(ca->pixels) + y * ca->pitch + x * 4;
                const auto* q = static_cast<const Uint8*>(cb->pixels) + y * cb->pitch + x * 4;
                out[size_t(y) * size_t(ca->w) + size_t(x)] = std::memcmp(p, q, 4) != 0;
            }
        SDL_FreeSurface(ca);
        SDL_FreeSurface(cb);
    }
    if (pa) SDL_FreeSurface(pa);
    if (pb) SDL_FreeSurface(pb);
    return out;
}

// The tiles with a corner ribbon: the title's box on a badged card (the
// store panel's label, read from its part file) holds no pixel of the
// ribbon, so neither covers letters of the other ("STEAL DEALOT").
TEST(CatalogueArt, APacksTitleBoxRunsClearOfItsCornerRibbon) {
    TempDir dir;
    for (const bool badge : {false, true}) {
        const std::string name = badge ? "badge" : "neither";
        const fs::path assets = changedAssets(dir / name, [&](const std::string& file, json& doc) {
            if (file != "economy.json" || badge) return;
            for (json& p : doc["packs"]) p.erase("badge");
        });
        const GeneratorRun run = generate(assets, dir / name / "art", "Store/");
        ASSERT_EQ(run.exitCode, 0) << name << ": " << run.err;
    }
    // The badged title's box in card units (centre origin, y up) of the 420 x 460 card.
    const json part = json::parse(readFile(testing_support::sourceAssets() / "parts" / "StorePanel.json"));
    json title;
    for (const json& word : part["templates"]["StorePack"]["children"][0]["children"])
        if (word["name"] == "${pack}_Title" && word["if"] == "badged") title = word;
    ASSERT_TRUE(title.is_object()) << "no title for a badged card";
    const double x0 = 210 + title["pos"][0].get<double>() - title["size"][0].get<double>() / 2;
    const double x1 = x0 + title["size"][0].get<double>();
    const double y0 = 230 - title["pos"][1].get<double>() - title["size"][1].get<double>() / 2;
    const double y1 = y0 + title["size"][1].get<double>();
    int tagged = 0;
    const json economy = json::parse(readFile(testing_support::sourceAssets() / "config" / "economy.json"));
    for (const auto& pack : economy["packs"]) {
        if (!pack.contains("badge")) continue;
        ++tagged;
        const std::string file = "art/Store/" + pack["name"].get<std::string>() + ".png";
        const auto ribbon = drawnBetween(dir / "badge" / file, dir / "neither" / file);
        ASSERT_EQ(ribbon.size(), 420u * 460u) << file;
        int inBox = 0, ribbonPixels = 0;
        for (int y = 0; y < 460; ++y)
            for (int x = 0; x < 420; ++x) {
                if (!ribbon[size_t(y) * 420 + size_t(x)]) continue;
                ++ribbonPixels;
                inBox += x >= x0 && x < x1 && y >= y0 && y < y1;
            }
        EXPECT_GT(ribbonPixels, 0) << file << ": no ribbon drawn";
        EXPECT_EQ(inBox, 0) << file << ": the ribbon reaches into the title's box";
    }
    EXPECT_GE(tagged, 1);
}

TEST(CatalogueArt, AFileItCannotReadStopsItWithOneLineNamingTheFile) {
    TempDir dir;
    const fs::path broken = changedAssets(dir.path(), [](const std::string& name, json& doc) {
        if (name == "wardrobe.json") doc["categories"][0].erase("count");
    });
    const GeneratorRun run = generate(broken, dir / "out", "MaskFolder/");
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.err.rfind("artgen: " + (broken / "config/wardrobe.json").string() + ": ", 0), 0u) << run.err;
    EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << "one line";
}

}  // namespace
