// Every total a wallet can hold shows on one line inside its bar, on every
// screen with wallet bars: the label's drawn pixels (the frame with the label
// against the same frame without it) lie within the bar.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <functional>
#include <string>

#include "engine/graphics.h"
#include "engine/layout_math.h"
#include "engine/renderer.h"
#include "engine/sdl/software_renderer.h"
#include "state/contest_reward.h"
#include "support/fresh_record.h"
#include "support/test_engine.h"
#include "uikit/wallet_bar.h"

using namespace engine;

namespace {

// Renders real scenes with the software renderer and measures where a wallet label's pixels land.
// Each pairing of screen and total gets a fresh engine, with both totals stored before the scene
// opens. Two frames are then copied, label on and label off, and reduced to the box of pixels that
// changed. That box is compared with the bar's rectangle, converted from canvas units to surface
// pixels. A second test checks the shortened text alone, without an engine.
struct PixelBox {
    // The box starts inside out, so the first differing pixel sets all four sides: a lone pixel at
    // (12, 7) gives left = right = 12 and top = bottom = 7. The sides are inclusive.
    int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
    bool empty() const { return right < 0; }
};

// Where two frames of the same size differ, in surface pixels (y down).
PixelBox difference(const SDL_Surface& a, const SDL_Surface& b) {
    PixelBox box;
    for (int y = 0; y < a.h; ++y) {
        // The pitch counts bytes and may include padding, so the row offset is added to a byte
        // pointer before the cast to 32-bit pixels.
        const auto* rowA = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(a.pixels) + y * a.pitch);
        const auto* rowB = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(b.pixels) + y * b.pitch);
        for (int x = 0; x < a.w; ++x)
            if (rowA[x] != rowB[x]) {
                box.left = std::min(box.left, x);
                box.right = std::max(box.right, x);
                box.top = std::min(box.top, y);
                box.bottom = std::max(box.bottom, y);
            }
    }
    return box;
}

// The caller owns the returned copy and frees it with SDL_FreeSurface. A copy is needed because
// the next draw goes through the same renderer, while two frames must exist side by side to be
// compared.
SDL_Surface* drawn(sdl::SoftwareRenderer& renderer, Engine& e) {
    renderer.draw(buildDrawList(e));
    const SDL_Surface& frame = renderer.surface();
    return SDL_ConvertSurface(const_cast<SDL_Surface*>(&frame), frame.format, 0);
}

struct Screen {
    const char* name;
    std::function<void(testing_support::TestEngine&)> open;
};

void loadAndSettle(testing_support::TestEngine& t, const char* scene, double seconds) {
    ASSERT_TRUE(t->scenes().loadNow(scene)) << scene;
    t.run(seconds);
}

TEST(WalletBarLayout, EveryTotalFitsOnOneLineInsideItsBarOnEveryScreen) {
    const Screen screens[] = {
        {"player selection", [](auto& t) { loadAndSettle(t, "PlayerSelection", 3); }},
        {"themes", [](auto& t) { loadAndSettle(t, "LevelSelection", 3); }},
        {"studio",
         [](auto& t) {
             GameManager::Instance().Theme_Selection = "Wedding";
             GameManager::Instance().RandomChar = "Opponent_4";
             GameManager::Instance().RandomName = "Name3";
             ASSERT_TRUE(t->scenes().loadNow("VS_Scene"));
             // The versus scene leads on to the studio by itself; the 900 frames bound the wait.
             for (int i = 0; i < 900 && t->scenes().current() != "DressUpScene"; ++i) t.frames(1);
             t.run(6);
         }},
        {"results",
         [](auto& t) {
             GameManager::Instance().Char1_Score = 8;
             GameManager::Instance().Char2_Score = 6;
             ContestReward::beginContest(t->prefs());
             loadAndSettle(t, "ScreenShotScene", 6);
         }},
    };
    const int totals[] = {0, 99'999, 100'000, 123'456'789, 2'147'483'647};
    auto renderer = sdl::SoftwareRenderer::create();
    ASSERT_TRUE(renderer);
    for (const Screen& screen : screens) {
        for (int total : totals) {
            // GameManager is a singleton that outlives each engine, so the theme and scores set by
            // one screen would otherwise carry over into the next.
            testing_support::freshGameManager();
            testing_support::TestEngine t;
            t->prefs().setInt("CoinsTotal", total);
            t->prefs().setInt("DiamondsTotal", total);
            screen.open(t);
            const auto bars = t->findAll<WalletBar>();
            ASSERT_FALSE(bars.empty()) << screen.name;
            int shown = 0;
            for (WalletBar* bar : bars) {
                SceneObject& o = bar->object();
                // An inactive bar draws no label and would fail the empty check below; the count
                // in shown makes sure that not every bar was skipped.
                if (!o.activeInHierarchy()) continue;
                ++shown;
                Text& label = o.child(1).component<Text>();
                const std::string where = std::string(screen.name) + ", " + o.name() + " showing '" + label.text +
                                          "' for " + std::to_string(total);
                // A first draw of a sprite may still be finer than the next ones.
                SDL_FreeSurface(drawn(*renderer, *t));
                // No frame is stepped between the two draws, so animations stand still and the
                // label alone accounts for the difference.
                SDL_Surface* with = drawn(*renderer, *t);
                label.setEnabled(false);
                SDL_Surface* without = drawn(*renderer, *t);
                label.setEnabled(true);
                const PixelBox text = difference(*with, *without);
                const int height = with->h;
                SDL_FreeSurface(with);
                SDL_FreeSurface(without);
                // An empty box would pass all four comparisons below, since its left and top are
                // huge and its right and bottom are -1.
                ASSERT_FALSE(text.empty()) << where << ": the label draws nothing";
                // The canvas is drawn 1:1 onto the 1080 x 1920 surface, centre origin, y up.
                const Rect r = uiRect(o);
                // A bar centred at x = -300 and 200 wide spans 140 to 340.
                const float left = r.center.x - r.size.x / 2 + 540, right = r.center.x + r.size.x / 2 + 540;
                // The y axis flips here: at height 1920, a bar centred at y = 800 and 100 high has
                // its top at 960 - 850 = 110 and its bottom at 210.
                const float top = height / 2.0f - (r.center.y + r.size.y / 2),
                            bottom = height / 2.0f - (r.center.y - r.size.y / 2);
                EXPECT_GE(text.left, left) << where;
                EXPECT_LE(text.right, right) << where;
                EXPECT_GE(text.top, top) << where;
                EXPECT_LE(text.bottom, bottom) << where;
            }
            EXPECT_GE(shown, 1) << screen.name << ": no bar on screen";
        }
    }
}

TEST(WalletBarLayout, LongTotalsAreCutToThreeFiguresAndALetter) {
    // Figures are cut, not rounded: 999,999 stays 999K and 1,250,000 gives 1.2M. A decimal appears
    // only below ten units, and not when it is zero.
    const std::pair<int, const char*> cases[] = {
        {0, "0"},           {99'999, "99999"},       {100'000, "100K"},       {120'000, "120K"},
        {999'999, "999K"},  {1'000'000, "1M"},       {1'250'000, "1.2M"},     {9'999'999, "9.9M"},
        {10'000'000, "10M"}, {123'456'789, "123M"}, {1'000'000'000, "1B"},  {2'147'483'647, "2.1B"},
    };
    for (auto [total, label] : cases) EXPECT_EQ(walletLabel(total), label) << total;
}

}  // namespace
