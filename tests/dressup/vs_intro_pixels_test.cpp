// The versus intro as a player sees it: just before and just after the intro
// gathers its layout for the studio, the title, "VS", both name plates and
// the question under them are on top of the two halves.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "support/run_game.h"
#include "support/temp_dir.h"

using namespace testing_support;

namespace {

struct Surface {
    SDL_Surface* s = nullptr;
    explicit Surface(const std::string& file) {
        if (SDL_Surface* raw = IMG_Load(file.c_str())) {
            s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
            SDL_FreeSurface(raw);
        }
    }
    ~Surface() {
        if (s) SDL_FreeSurface(s);
    }
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;
    const Uint8* at(int x, int y) const { return static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4; }
};

// Where an element of the intro lies, in canvas units (centre origin, y up),
// and the sprite it shows.
struct Element {
    const char* what;
    float x, y, w, h;
    bool preserveAspect;
    const char* sprite;
};

// Share of the sprite's opaque pixels that the screenshot shows unchanged:
// near 1 when the element is drawn on top, low when something covers it.
double shownShare(const Surface& shot, const Element& el) {
    Surface sprite(std::string(STYLEDUEL_DATA_DIR) + "/art/" + el.sprite + ".png");
    if (!sprite.s) return -1;
    double w = el.w * 100, h = el.h * 100;
    if (el.preserveAspect) {
        const double k = std::min(w / sprite.s->w, h / sprite.s->h);
        w = sprite.s->w * k;
        h = sprite.s->h * k;
    }
    const double left = shot.s->w / 2.0 + el.x * 100 - w / 2, top = shot.s->h / 2.0 - el.y * 100 - h / 2;
    long opaque = 0, shown = 0;
    for (int y = int(top) + 2; y < int(top + h) - 2; ++y)
        for (int x = int(left) + 2; x < int(left + w) - 2; ++x) {
            const Uint8* sp = sprite.at(std::clamp(int((x - left) / w * sprite.s->w), 0, sprite.s->w - 1),
                                        std::clamp(int((y - top) / h * sprite.s->h), 0, sprite.s->h - 1));
            if (sp[3] < 250) continue;
            ++opaque;
            const Uint8* p = shot.at(x, y);
            if (std::abs(p[0] - sp[0]) < 40 && std::abs(p[1] - sp[1]) < 40 && std::abs(p[2] - sp[2]) < 40) ++shown;
        }
    return opaque ? double(shown) / opaque : -1;
}

// Share of pixels in a canvas rect that pass `is` (a label's letters).
template <class Is> double shareOf(const Surface& shot, float cx, float cy, float w, float h, Is is) {
    const int x0 = int(shot.s->w / 2.0 + (cx - w / 2) * 100), y0 = int(shot.s->h / 2.0 - (cy + h / 2) * 100);
    long hits = 0, all = 0;
    for (int y = y0; y < y0 + int(h * 100); ++y)
        for (int x = x0; x < x0 + int(w * 100); ++x, ++all) hits += is(shot.at(x, y)) ? 1 : 0;
    return double(hits) / all;
}

// The question's nearly white letters.
double whiteShare(const Surface& shot, float cx, float cy, float w, float h) {
    return shareOf(shot, cx, cy, w, h, [](const Uint8* p) { return p[0] > 235 && p[1] > 225 && p[2] > 235; });
}

// The theme title's gold letters (#ffd84a), which neither half has.
double goldShare(const Surface& shot, float cx, float cy, float w, float h) {
    return shareOf(shot, cx, cy, w, h, [](const Uint8* p) {
        return std::abs(p[0] - 0xff) < 20 && std::abs(p[1] - 0xd8) < 30 && std::abs(p[2] - 0x4a) < 40;
    });
}

TEST(VsIntroPixels, TitleVsNamesAndQuestionStayOnTopUntilTheStudioOpens) {
    TempDir dir;
    // Name8 puts the opponent's name label at (0, -3.17) in its holder at (-1.6, -1.95).
    const std::string script =
        "set record Theme_Selection = Prom\n"
        "set record RandomChar = Opponent_5\n"
        "set record RandomName = Name8\n"
        "load scene VS_Scene\n"
        "wait 3.4\n"
        "screenshot " +
        (dir / "before.png").string() +
        "\n"
        "wait 0.1\n"
        "expect scene VS_Scene\n"
        "screenshot " +
        (dir / "after.png").string() + "\n";
    GameRun run = runGameScript(dir.path(), script, dir / "prefs.db");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const Element elements[] = {
        {"\"VS\"", 0, -0.2f, 3.0f, 3.0f, true, "UI/VS_Text"},
        {"the player's name plate", 1.49f, 4.75f, 3.6f, 0.9f, false, "UI/Panel_NamePlate"},
        {"the opponent's name", -1.6f, -5.12f, 3.0f, 0.62f, true, "Names_Char/Name8"},
    };
    for (const char* moment : {"before", "after"}) {
        Surface shot((dir / (std::string(moment) + ".png")).string());
        ASSERT_NE(shot.s, nullptr) << moment;
        for (const Element& el : elements)
            EXPECT_GT(shownShare(shot, el), 0.8) << el.what << " is covered " << moment << " the layout is gathered";
        EXPECT_GT(whiteShare(shot, 0, -7.4f, 6.0f, 0.6f), 0.08) << "the question is covered " << moment;
        EXPECT_GT(goldShare(shot, 0, 6.9f, 8.6f, 2.6f), 0.05) << "the theme title is covered " << moment;
    }
}

}  // namespace
