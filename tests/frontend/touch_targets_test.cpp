// Every tappable a player can reach on every screen is big enough for a
// finger: at 540 x 960 a target under about 48 x 48 px is missed or hit by
// its neighbour. Measured through the real hit test, so a hit area that a
// neighbour covers counts as smaller.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/pointer_taps.h"
#include "engine/clock.h"
#include "engine/input.h"
#include "engine/layout_math.h"
#include "engine/tappables.h"
#include "engine/widgets.h"
#include "frontend_fixture.h"
#include "state/wardrobe_catalogue.h"
#include "support/taps.h"

using namespace engine;
using namespace frontend_testing;

namespace {

// 48 px at 540 x 960 on the 1080 x 1920 canvas.
constexpr float kMinimum = 96;

struct TouchTargets : FrontendFixture, ::testing::Test {
    std::set<std::string> measured;

    Button* buttonAt(Vec2 canvas) { return e().input().hitTest(e().screen().canvasToScreen(canvas)).button; }

    // How far taps keep landing on b from c along one axis, both ways.
    float reach(Button& b, Vec2 c, Vec2 axis) {
        float span = 0;
        for (float sign : {-1.0f, 1.0f}) {
            float d = 0;
            while (d < 400 && buttonAt({c.x + axis.x * sign * (d + 1), c.y + axis.y * sign * (d + 1)}) == &b) d += 1;
            span += d;
        }
        return span + 1;
    }

    // Checks every button a tap can reach now; `where` names the screen.
    void measure(const std::string& where) {
        // What a finger can reach now (one under a panel of its screen or a
        // pop-up for now is measured on the screen that shows it).
        for (const Tappable& t : tappablesNow(e())) {
            Button* b = t.button;
            SceneObject& o = b->object();
            const Vec2 c = t.at;
            // Half scrolled out of its list: a player scrolls it in first.
            if (const SceneObject* view = scrollViewport(o)) {
                // Only along the way it scrolls: across, its clip is for good.
                const Rect v = uiRect(*view);
                const auto* scroll = view->getComponent<ScrollView>();
                const float x = scroll->horizontal ? kMinimum / 2 : 0, y = scroll->vertical ? kMinimum / 2 : 0;
                if (!v.contains({c.x - x, c.y - y}) || !v.contains({c.x + x, c.y + y})) continue;
            }
            // A 5 x 5 grid over the square centred on it.
            std::string lost;
            bool overlaid = false;
            for (int i = 0; i <= 4 && lost.empty() && !overlaid; ++i)
                for (int j = 0; j <= 4 && lost.empty() && !overlaid; ++j) {
                    const Vec2 p{c.x + (i / 4.0f - 0.5f) * (kMinimum - 2), c.y + (j / 4.0f - 0.5f) * (kMinimum - 2)};
                    const Hit there = e().input().hitTest(e().screen().canvasToScreen(p));
                    if (there.button == b) continue;
                    // A pop-up over the screen is no neighbour: what lies under it waits for it to close.
                    if (there.target && layerOf(*there.target) > layerOf(o)) {
                        overlaid = true;
                        break;
                    }
                    lost = there.target ? there.target->path() : std::string("nothing");
                }
            if (!overlaid) measured.insert(o.name());
            if (!lost.empty())
                ADD_FAILURE() << where << ": " << o.path() << " takes taps over " << reach(*b, c, {1, 0}) << " x "
                              << reach(*b, c, {0, 1}) << " canvas units around its centre, under " << kMinimum << " x "
                              << kMinimum << "; part of the square goes to " << lost;
        }
    }

    bool untilScene(const std::string& scene, double seconds = 30) {
        for (int frame = 0; frame < 60 * seconds && e().scenes().current() != scene; ++frame) run(kFixedStep);
        return e().scenes().current() == scene;
    }

    // measure() along every list on screen, from one end to the other.
    void measureAlongLists(const std::string& where) {
        measure(where);
        for (ScrollView* view : e().findAll<ScrollView>()) {
            if (!view->isActiveAndEnabled()) continue;
            for (float at : {0.2f, 0.4f, 0.6f, 0.8f, 1.0f, 0.0f}) {
                if (view->horizontal) view->setHorizontalNormalizedPosition(at);
                else view->setVerticalNormalizedPosition(at);
                e().step(kFixedStep);
                measure(where + " (" + view->object().name() + " at " + std::to_string(at) + ")");
            }
        }
    }

    bool untilTappable(const std::string& name, double seconds) {
        for (int frame = 0; frame < 60 * seconds; ++frame) {
            if (planTap(e(), name).failure.empty()) return true;
            run(kFixedStep);
        }
        return false;
    }

    // Taps as soon as nothing covers NAME (a loading veil may sit over it
    // for a moment), then lets a second pass.
    void tapOrFail(const std::string& name) {
        std::string why = testing_support::tapThroughInput(e(), name);
        for (int frame = 0; frame < 60 * 10 && !why.empty(); ++frame) {
            run(kFixedStep);
            why = testing_support::tapThroughInput(e(), name);
        }
        if (!why.empty()) ADD_FAILURE() << why;
        run(1);
    }

    // The index in draw order of the canvas o is drawn with.
    int layerOf(const SceneObject& o) {
        const std::vector<SceneObject*> canvases = canvasesInDrawOrder(e());
        for (const SceneObject* p = &o; p; p = p->parent())
            for (size_t i = 0; i < canvases.size(); ++i)
                if (canvases[i] == p) return static_cast<int>(i);
        return -1;
    }
};

TEST_F(TouchTargets, EveryTappableOfEveryScreenIsAtLeastTheTouchMinimum) {
    // One contest as a player plays it, measured on each screen and panel
    // on the way: the policy of a first start, the menu, player selection,
    // the themes, the studio's strips and offers, the results, and the menu
    // again with the deal a finished contest brings.
    open("Splash", 2);
    measure("policy");
    tapOrFail("Accept");
    ASSERT_TRUE(untilScene("MainMenu"));
    run(3);
    measure("menu");
    tapOrFail("SettingBtn");
    measure("menu settings");
    tapOrFail("SettingClose");
    tapOrFail("PlayBtn");
    ASSERT_TRUE(untilScene("PlayerSelection"));
    run(4);
    measure("player selection");
    tapOrFail("Store_Btn");
    measureAlongLists("store");
    tapOrFail("StoreBack");
    tapOrFail("Start");
    ASSERT_TRUE(untilScene("LevelSelection"));
    run(2.5);
    measure("themes");
    tapOrFail("SettingBtn");
    measure("themes settings");
    tapOrFail("SettingClose");
    tapOrFail("WeddingTheme");
    ASSERT_TRUE(untilScene("DressUpScene"));
    run(5);
    measure("studio");
    tapOrFail("SettingMov");
    measure("studio settings");
    tapOrFail("SettingClose");

    const Theme* theme = WardrobeCatalogue::of(e()).theme("Wedding");
    ASSERT_TRUE(theme);
    ASSERT_FALSE(theme->dresses.locks.empty());
    // A locked dress tried on brings its offer.
    tapOrFail(theme->dresses.buttonName(theme->dresses.locks.front().number));
    measure("lock offer");
    tapOrFail("CrossBtn");
    int freeDress = 1;
    while (theme->dresses.lockOf(std::to_string(freeDress)) || theme->dresses.isVideoItem(std::to_string(freeDress)))
        ++freeDress;
    tapOrFail(theme->dresses.buttonName(freeDress));
    measureAlongLists("studio dressed");
    for (const char* mode : {"MakeUpIcon_Btn", "DressUpIcon_Btn"}) {
        std::vector<std::string> icons;
        for (Button* b : e().findAll<Button>())
            if (b->isActiveAndEnabled() && b->object().name().ends_with("_Panel_Button"))
                icons.push_back(b->object().name());
        for (const std::string& icon : icons) {
            tapOrFail(icon);
            measureAlongLists("studio " + icon);
        }
        tapOrFail(mode);
        run(1);
    }
    // The preview hides the strips and brings the submit button.
    tapOrFail("PreviewBtn");
    run(1);
    measure("preview");
    tapOrFail("SubmitBtn");
    ASSERT_TRUE(untilTappable("NextBtn", 60));
    measure("verdict");
    tapOrFail("NextBtn");
    ASSERT_TRUE(untilScene("ScreenShotScene", 60));
    ASSERT_TRUE(untilTappable("Home_Btn", 60));
    measure("results");
    tapOrFail("StoreOpenBtn");
    measure("results store");
    tapOrFail("StoreBack_Btn");
    tapOrFail("Home_Btn");
    ASSERT_TRUE(untilScene("PlayerSelection", 60));
    open("MainMenu", 4);
    measure("menu with the deal");

    std::ostringstream seen;
    for (const auto& name : measured) seen << name << " ";
    // The walk reached the screens' main buttons, so it measured something real.
    for (const char* name : {"Accept", "PlayBtn", "SettingClose", "Start", "WeddingTheme", "SubmitBtn", "BuyBtn",
                             "NextBtn", "Home_Btn", "StoreBack_Btn", "WeddingDress_10_Video", "FlashDeal", "CrossBtn"})
        EXPECT_TRUE(measured.count(name)) << name << " was never measured; measured: " << seen.str();
}

}  // namespace
