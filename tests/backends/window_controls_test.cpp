// The game in a real window, driven by SDL's own mouse and key events:
// Escape closes the store on the player-selection and theme screens and an
// ad whose close button shows; a settings row toggles wherever it is
// clicked. Needs a display, so it skips but under Xvfb (see xvfb.cmake).
#include <gtest/gtest.h>

#include <SDL.h>

#include <functional>
#include <string>

#include "app/game_session.h"
#include "engine/graphics.h"
#include "backend_fixtures.h"
#include "state/game_manager.h"
#include "support/fresh_record.h"
#include "support/test_engine.h"

using namespace backend_fixtures;
using testing_support::TempDir;

namespace {

// A person at the window: no script, so full-screen ads wait for their buttons.
struct WindowedGame {
    TempDir dir;
    std::unique_ptr<GameSession> session;
    Uint32 windowId = 0;

    bool open() {
        testing_support::freshGameManager();
        Options options;
        options.seed = 5;
        options.prefsPath = (dir.path() / "prefs.db").string();
        options.assetsDir = testing_support::sourceAssets().string();
        options.artDir = testing_support::buildArt().string();
        std::string error;
        session = GameSession::create(options, error);
        if (!session) return false;
        // The window this session opened: the newest one of the process.
        for (Uint32 id = 1; id < 256; ++id)
            if (SDL_GetWindowFromID(id)) windowId = id;
        session->engine().prefs().setInt("accept", 1);
        return windowId != 0;
    }
    engine::Engine& e() { return session->engine(); }
    void frames(int count) {
        for (int i = 0; i < count; ++i) session->frame(engine::kFixedStep);
    }
    void load(const char* scene, double seconds) {
        ASSERT_TRUE(e().scenes().loadNow(scene)) << scene;
        frames(static_cast<int>(seconds * 60));
    }
    // Clicks NAME's centre, or dx canvas units beside it.
    void click(const std::string& name, float dx = 0) {
        auto at = session->windowPointOf(name);
        ASSERT_TRUE(at) << name << " is not on screen";
        int width = 0, height = 0;
        SDL_GetWindowSize(SDL_GetWindowFromID(windowId), &width, &height);
        at->x += dx * static_cast<float>(width) / engine::kCanvasWidth;
        for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            SDL_Event event{};
            event.type = type;
            event.button.windowID = windowId;
            event.button.button = SDL_BUTTON_LEFT;
            event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
            event.button.clicks = 1;
            event.button.x = static_cast<int>(at->x);
            event.button.y = static_cast<int>(at->y);
            SDL_PushEvent(&event);
            frames(1);
        }
        frames(1);
    }
    void escape() {
        SDL_Event event = keyDown(windowId, SDLK_ESCAPE);
        SDL_PushEvent(&event);
        frames(2);
    }
    bool active(const char* name) { return e().find(name) != nullptr; }
    // The app-open ad may come over a screen opened right after launch.
    void closeAnyAd() {
        if (!active("AdFullScreen")) return;
        for (int i = 0; i < 4 * 60 && !active("AdCloseButton"); ++i) frames(1);
        click("AdCloseButton");
    }
};

#define OPEN_GAME_OR_SKIP(game) \
    WindowedGame game;          \
    if (!game.open()) GTEST_SKIP() << "no display here (run under xvfb-run)"

TEST(GameWindowControls, EscapeClosesTheStoreOfThePlayerAndThemeScreens) {
    for (const char* scene : {"PlayerSelection", "LevelSelection"}) {
        OPEN_GAME_OR_SKIP(game);
        game.load(scene, 1);
        game.closeAnyAd();
        game.frames(120);
        game.click("Store_Btn");
        ASSERT_TRUE(game.active("Store_Panel")) << scene;
        game.escape();
        EXPECT_FALSE(game.active("Store_Panel")) << scene << ": the store is still open";
        EXPECT_EQ(game.e().scenes().current(), scene) << "one press closes the store, no more";
    }
}

TEST(GameWindowControls, EscapeClosesAFullScreenAdOnceItsCloseButtonShows) {
    OPEN_GAME_OR_SKIP(game);
    GameManager::Instance().SceneChange = "VS_Scene";
    game.load("Loading", 0);
    for (int i = 0; i < 6 * 60 && !game.active("AdFullScreen"); ++i) game.frames(1);
    ASSERT_TRUE(game.active("AdFullScreen")) << "the hub's interstitial";
    game.escape();
    EXPECT_TRUE(game.active("AdFullScreen")) << "not during its countdown";
    for (int i = 0; i < 4 * 60 && !game.active("AdCloseButton"); ++i) game.frames(1);
    ASSERT_TRUE(game.active("AdCloseButton"));
    game.escape();
    EXPECT_FALSE(game.active("AdFullScreen"));
}

TEST(GameWindowControls, ASettingsRowTogglesFromItsLabelTrackOrKnob) {
    struct Row {
        const char* row;
        const char* stateKey;
    };
    const Row rows[] = {{"VibrationRow", "VibrationState"}, {"SoundRow", "SoundState"}, {"MusicRow", "MusicState"}};
    OPEN_GAME_OR_SKIP(game);
    game.load("MainMenu", 1);
    game.closeAnyAd();
    game.frames(180);
    game.click("SettingBtn");
    game.frames(60);  // the panel grows in
    for (const Row& row : rows) {
        for (const char* part : {"_Label", "_Track", "_Knob"}) {
            const std::string name = std::string(row.row) + part;
            const std::string before = game.e().prefs().getString(row.stateKey);
            // The track beside the knob, where the knob does not cover it.
            const float knobX = game.e().require(std::string(row.row) + "_Knob").localPosition().x;
            game.click(name, std::string(part) == "_Track" ? (knobX > 0 ? -60.0f : 60.0f) : 0.0f);
            game.frames(30);
            const std::string after = game.e().prefs().getString(row.stateKey);
            EXPECT_NE(after, before) << "a click on " << name << " left " << row.stateKey << " at '" << before << "'";
            EXPECT_TRUE(after == "on" || after == "off") << name << ": " << after;
        }
    }
}

}  // namespace
