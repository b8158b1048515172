// At the largest text size every label of every screen stays in its box and
// its panel and clear of the other labels of its layer: measured on the
// labels as drawn (the rect of each rendered text), screen by screen along
// one contest as a player plays it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/pointer_taps.h"
#include "engine/clock.h"
#include "engine/graphics.h"
#include "engine/layout_math.h"
#include "engine/renderer.h"
#include "engine/sdl/software_renderer.h"
#include "engine/widgets.h"
#include "frontend_fixture.h"
#include "scenes/presentation_settings.h"
#include "state/game_manager.h"
#include "state/stored_keys.h"
#include "state/wardrobe_catalogue.h"
#include "support/taps.h"

using namespace engine;
using namespace frontend_testing;

namespace {

constexpr float kSlack = 1.5f;  // pixels of rounding

// A canvas rect (centre origin, y up) on the 1080 x 1920 surface (y down).
SDL_FRect onSurface(const Rect& r) {
    return {r.center.x - std::fabs(r.size.x) / 2 + 540, 960 - (r.center.y + std::fabs(r.size.y) / 2),
            std::fabs(r.size.x), std::fabs(r.size.y)};
}

bool inside(const SDL_FRect& inner, const SDL_FRect& outer) {
    return inner.x >= outer.x - kSlack && inner.y >= outer.y - kSlack &&
           inner.x + inner.w <= outer.x + outer.w + kSlack && inner.y + inner.h <= outer.y + outer.h + kSlack;
}

bool overlap(const SDL_FRect& a, const SDL_FRect& b) {
    return std::min(a.x + a.w, b.x + b.w) - std::max(a.x, b.x) > kSlack &&
           std::min(a.y + a.h, b.y + b.h) - std::max(a.y, b.y) > kSlack;
}

bool sameRect(const SDL_FRect& a, const SDL_FRect& b) {
    return std::fabs(a.x - b.x) < 1 && std::fabs(a.y - b.y) < 1 && std::fabs(a.w - b.w) < 1 && std::fabs(a.h - b.h) < 1;
}

std::string describe(const SDL_FRect& r) {
    return std::to_string(int(r.x)) + "," + std::to_string(int(r.y)) + " " + std::to_string(int(r.w)) + " x " +
           std::to_string(int(r.h));
}

const SceneObject* canvasOf(const SceneObject& o) {
    const SceneObject* root = &o;
    while (root->parent()) root = root->parent();
    return root;
}

// The nearest plate around a label: the ribbon of a banner whose word it is
// (its own child), else the nearest panel (a sprite of the UI's panels).
const SceneObject* panelOf(const SceneObject& o) {
    auto sprite = [](const SceneObject* p) -> std::string {
        const auto* image = p->getComponent<Image>();
        return image && image->enabled() && image->sprite ? image->sprite->name : "";
    };
    if (o.parent() && sprite(o.parent()).starts_with("Banner_")) return o.parent();
    for (const SceneObject* p = o.parent(); p; p = p->parent())
        if (sprite(p).starts_with("Panel_")) return p;
    return nullptr;
}

struct LabelFit : FrontendFixture, ::testing::Test {
    std::unique_ptr<sdl::SoftwareRenderer> renderer = sdl::SoftwareRenderer::create();
    std::set<std::string> checkedTexts;

    // Draws the frame and checks every label on it; `where` names the screen.
    void check(const std::string& where) {
        ASSERT_TRUE(renderer);
        ASSERT_EQ(e().presentation().textStep, 2) << where;
        const DrawList list = buildDrawList(e());
        renderer->draw(list);
        const auto& drawn = renderer->drawnLabels();
        // A dimmer over the whole screen starts a new layer: what lies under
        // it (the menu under its settings panel) is not a neighbour of what
        // is drawn above it.
        std::vector<std::pair<std::string, SDL_FRect>> dimmed, seen;
        for (const DrawItem& item : list.items) {
            if (item.kind == DrawItem::Kind::Text) seen.push_back({item.text, onSurface({item.center, item.size})});
            if (item.kind == DrawItem::Kind::Sprite && item.sprite && item.sprite->name == "DimScreen" &&
                item.size.x >= kCanvasWidth && item.size.y >= kCanvasHeight) {
                dimmed.insert(dimmed.end(), seen.begin(), seen.end());
                seen.clear();
            }
        }
        auto underADimmer = [&dimmed](const std::string& text, const SDL_FRect& box) {
            return std::any_of(dimmed.begin(), dimmed.end(),
                               [&](const auto& d) { return d.first == text && sameRect(d.second, box); });
        };
        struct Placed {
            const SceneObject* object;
            SDL_FRect rect;
        };
        std::vector<Placed> placed;
        for (const auto& label : drawn)
            EXPECT_TRUE(label.box.w < 1 || inside(label.drawn, label.box))
                << where << ": \"" << label.text << "\" is drawn at " << describe(label.drawn) << ", out of its box "
                << describe(label.box);
        for (Text* text : e().findAll<Text>()) {
            const SceneObject& o = text->object();
            if (!text->isActiveAndEnabled() || text->text.empty() || text->color().a <= 0 || !o.isUi()) continue;
            const SDL_FRect box = onSurface(uiRect(o));
            const auto found = std::find_if(drawn.begin(), drawn.end(), [&](const auto& l) {
                return l.text == text->text && sameRect(l.box, box);
            });
            if (found == drawn.end()) continue;  // scaled to nothing, or on a camera's canvas
            // An item's price scrolled out of its strip is clipped away; a
            // player scrolls it in first.
            if (const SceneObject* view = scrollViewport(o); view && !inside(box, onSurface(uiRect(*view)))) continue;
            if (underADimmer(text->text, box)) continue;
            checkedTexts.insert(text->text);
            if (const SceneObject* panel = panelOf(o)) {
                EXPECT_TRUE(inside(found->drawn, onSurface(uiRect(*panel))))
                    << where << ": \"" << text->text << "\" at " << describe(found->drawn) << " leaves its panel "
                    << panel->path() << " at " << describe(onSurface(uiRect(*panel)));
            }
            for (const Placed& other : placed) {
                if (canvasOf(*other.object) != canvasOf(o)) continue;
                EXPECT_FALSE(overlap(other.rect, found->drawn))
                    << where << ": \"" << text->text << "\" at " << describe(found->drawn) << " overlaps "
                    << other.object->path() << " at " << describe(other.rect);
            }
            placed.push_back({&o, found->drawn});
        }
    }

    bool untilScene(const std::string& scene, double seconds = 30) {
        for (int frame = 0; frame < 60 * seconds && e().scenes().current() != scene; ++frame) run(kFixedStep);
        return e().scenes().current() == scene;
    }
    bool untilTappable(const std::string& name, double seconds) {
        for (int frame = 0; frame < 60 * seconds; ++frame) {
            if (planTap(e(), name).failure.empty()) return true;
            run(kFixedStep);
        }
        return false;
    }
    void tapOrFail(const std::string& name) {
        std::string why = testing_support::tapThroughInput(e(), name);
        for (int frame = 0; frame < 60 * 10 && !why.empty(); ++frame) {
            run(kFixedStep);
            why = testing_support::tapThroughInput(e(), name);
        }
        if (!why.empty()) ADD_FAILURE() << why;
        run(1);
    }
};

TEST_F(LabelFit, AtTheLargestTextSizeEveryLabelStaysInItsBoxAndPanelAndClearOfTheOthers) {
    // The largest numbers the store can hold, in every wallet bar and price.
    e().prefs().setInt(StoredKeys::TextSize, 2);
    e().prefs().setInt(StoredKeys::CoinsTotal, 2147483647);
    e().prefs().setInt(StoredKeys::DiamondsTotal, 2147483647);
    restart();
    applyStoredPresentation(e());  // as the game does before its first screen
    open("Splash", 2);
    check("policy");
    tapOrFail("Accept");
    run(1);
    check("splash loading");
    ASSERT_TRUE(untilScene("MainMenu"));
    run(3);
    check("menu");
    tapOrFail("SettingBtn");
    check("menu settings");
    tapOrFail("SettingClose");
    tapOrFail("PlayBtn");
    ASSERT_TRUE(untilScene("PlayerSelection"));
    run(4);
    check("player selection");
    tapOrFail("Store_Btn");
    check("store");
    tapOrFail("StoreBack");
    tapOrFail("Start");
    ASSERT_TRUE(untilScene("LevelSelection"));
    run(2.5);
    check("themes");
    tapOrFail("SettingBtn");
    check("themes settings");
    tapOrFail("SettingClose");
    tapOrFail("WeddingTheme");
    run(0.5);
    check("loading");
    ASSERT_TRUE(untilScene("VS_Scene", 30));
    run(1.5);
    check("versus");
    ASSERT_TRUE(untilScene("DressUpScene", 30));
    run(5);
    check("studio");
    tapOrFail("SettingMov");
    check("studio settings");
    tapOrFail("SettingClose");
    const Theme* theme = WardrobeCatalogue::of(e()).theme("Wedding");
    ASSERT_TRUE(theme);
    ASSERT_FALSE(theme->dresses.locks.empty());
    tapOrFail(theme->dresses.buttonName(theme->dresses.locks.front().number));
    check("lock offer");
    tapOrFail("CrossBtn");
    int freeDress = 1;
    while (theme->dresses.lockOf(std::to_string(freeDress)) || theme->dresses.isVideoItem(std::to_string(freeDress)))
        ++freeDress;
    tapOrFail(theme->dresses.buttonName(freeDress));
    check("studio dressed");
    tapOrFail("PreviewBtn");
    run(1);
    tapOrFail("SubmitBtn");
    ASSERT_TRUE(untilTappable("NextBtn", 60));
    check("verdict");
    tapOrFail("NextBtn");
    ASSERT_TRUE(untilScene("ScreenShotScene", 60));
    ASSERT_TRUE(untilTappable("Home_Btn", 60));
    check("results");
    tapOrFail("StoreOpenBtn");
    check("results store");
    tapOrFail("StoreBack_Btn");
    open("MainMenu", 4);
    check("menu with the deal");
    // A look submitted without a dress.
    GameManager::Instance().Theme_Selection = "Wedding";
    GameManager::Instance().Dress_Save.clear();  // the contest above dressed her
    open("DressUpScene", 5);
    tapOrFail("PreviewBtn");
    run(1);
    tapOrFail("SubmitBtn");
    run(6.5);  // the studio's wait before it answers, and the panel's growth
    check("not dressed yet");

    // The walk saw the labels that matter: headings, totals, prices, rows.
    for (const char* text : {"Your rival today",
                             "Pick a theme",
                             "2.1B",
                             "Text size",
                             "Reduced motion",
                             "Largest",
                             "Today only!",
                             "Loading...",
                             "ACCEPT",
                             "PLAY",
                             "SETTINGS",
                             "Vibration",
                             "ON",
                             "OFF",
                             "STORE",
                             "STEAL DEAL",
                             "10000 + 400",
                             "FREE",
                             "HOT",
                             "UNLOCK ITEM",
                             "BUY",
                             "NEXT",
                             "OOPS!",
                             "Pick a dress before you submit your look!",
                             "Limited time only!",
                             "120000 coins + 180 gems",
                             "STYLE SCORE",
                             "REWARD",
                             "You Earned",
                             "Wedding",
                             "Egypt",
                             "COINS",
                             "GEMS"})
        EXPECT_TRUE(checkedTexts.count(text)) << "\"" << text << "\" was never checked";
}

}  // namespace
