// A whole contest played by keyboard alone in a real window: the keys come
// from the X server's test extension (xdotool), as a person's keyboard would
// send them, and reach the game through SDL. No pointer is pressed from the
// privacy policy to the results screen, which pays its reward. Needs a
// display and xdotool, so it skips but under Xvfb (see xvfb.cmake).
#include <gtest/gtest.h>

#include <SDL.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>

#include <iostream>
#include <string>
#include <vector>

#include "app/game_session.h"
#include "engine/tappables.h"
#include "engine/widgets.h"
#include "state/game_manager.h"
#include "state/stored_keys.h"
#include "state/wardrobe_catalogue.h"
#include "support/fresh_record.h"
#include "support/test_engine.h"

// Last: the X headers it brings define names the game's headers use.
#include <SDL_syswm.h>

extern char** environ;

using testing_support::TempDir;

namespace {

std::string xdotoolPath() {
    const char* path = std::getenv("PATH");
    std::string dirs = path ? path : "/usr/bin:/bin";
    for (size_t start = 0; start <= dirs.size();) {
        const size_t end = std::min(dirs.find(':', start), dirs.size());
        const std::filesystem::path candidate = std::filesystem::path(dirs.substr(start, end - start)) / "xdotool";
        if (!candidate.parent_path().empty() && access(candidate.c_str(), X_OK) == 0) return candidate.string();
        start = end + 1;
    }
    return {};
}

// X delivers keys and focus in real time while the test steps game time as
// fast as it can: each is waited for (in real time, game time standing
// still) until SDL has queued it, so the game meets it at the same frame on
// a quiet machine and a busy one. SDL passes X focus on about 200 ms late; a
// late focus once met a loaded app-open ad on the menu and showed it there.
int SDLCALL countKeysAndFocus(void* counts, SDL_Event* event) {
    auto* seen = static_cast<int*>(counts);
    if (event->type == SDL_KEYUP) ++seen[0];
    if (event->type == SDL_WINDOWEVENT && event->window.event == SDL_WINDOWEVENT_FOCUS_GAINED) ++seen[1];
    return 1;
}
constexpr Uint32 kDeliveryLimitMs = 20000;  // a key X never delivers fails the test, not waits forever

struct KeyboardContest : ::testing::Test {
    TempDir dir;
    int seen[2] = {0, 0};  // key releases, focus gains, as SDL queued them
    std::unique_ptr<GameSession> session;
    std::string xdotool = xdotoolPath();
    std::string xWindow;
    SDL_Window* window = nullptr;
    int xConnection = -1;
    int keysSent = 0;

    bool open() {
        if (xdotool.empty()) return false;
        testing_support::freshGameManager();
        Options options;
        options.seed = 9;
        options.prefsPath = (dir.path() / "prefs.db").string();
        options.assetsDir = testing_support::sourceAssets().string();
        options.artDir = testing_support::buildArt().string();
        std::string error;
        session = GameSession::create(options, error);
        if (!session) return false;
        for (Uint32 id = 1; id < 256; ++id)
            if (SDL_Window* w = SDL_GetWindowFromID(id)) window = w;
        SDL_SysWMinfo info;
        SDL_VERSION(&info.version);
        if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return false;
        xWindow = std::to_string(static_cast<unsigned long>(info.info.x11.window));
        xConnection = ConnectionNumber(info.info.x11.display);
        SDL_AddEventWatch(countKeysAndFocus, seen);
        frames(10);
        if (!run({"windowfocus", "--sync", xWindow})) return false;
        // The window has the focus before the first screen's first step, not at some frame later.
        if (!(SDL_GetWindowFlags(window) & SDL_WINDOW_INPUT_FOCUS) && !queued(1, seen[1] + 1)) return false;
        frames(1);
        return true;
    }
    void TearDown() override { SDL_DelEventWatch(countKeysAndFocus, seen); }
    // Waits, game time standing still, until SDL has queued `count` events of kind `which`:
    // SDL reads what X sent each time the connection has more, or every few
    // milliseconds for the focus it holds back.
    bool queued(int which, int count) {
        const Uint32 start = SDL_GetTicks();
        for (SDL_PumpEvents(); seen[which] < count && SDL_GetTicks() - start < kDeliveryLimitMs; SDL_PumpEvents()) {
            pollfd connection{xConnection, POLLIN, 0};
            poll(&connection, 1, 5);
        }
        return seen[which] >= count;
    }
    engine::Engine& e() { return session->engine(); }
    void frames(int count) {
        for (int i = 0; i < count; ++i) session->frame(engine::kFixedStep);
    }
    bool run(std::vector<std::string> args) {
        args.insert(args.begin(), xdotool);
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        pid_t pid = 0;
        if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return false;
        int status = 0;
        waitpid(pid, &status, 0);
        return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }
    // Gives the window the keyboard again when X moved it elsewhere: with no
    // window manager on the test display nothing else would, and the key
    // would go to no window.
    bool keepFocus() {
        if (SDL_GetWindowFlags(window) & SDL_WINDOW_INPUT_FOCUS) return true;
        std::cerr << "the window had lost the keyboard's focus; giving it back\n";
        const int gains = seen[1];
        return run({"windowfocus", "--sync", xWindow}) && queued(1, gains + 1);
    }
    // One key as the keyboard sends it; once SDL has it, the game meets it in the next frame.
    void key(const std::string& name) {
        ASSERT_TRUE(keepFocus()) << "the window cannot have the keyboard's focus";
        ASSERT_TRUE(run({"key", "--clearmodifiers", name})) << "xdotool key " << name;
        ++keysSent;
        ASSERT_TRUE(queued(0, keysSent)) << "X never delivered the key " << name;
        frames(4);
    }
    std::string focused() {
        const engine::SceneObject* o = e().keyboard().focused();
        return o ? o->name() : "none";
    }
    bool active(const char* name) { return e().find(name) != nullptr; }
    // A full-screen ad over the game is closed by Escape once its close shows.
    void closeAnyAd() {
        if (!active("AdFullScreen")) return;
        for (int i = 0; i < 6 * 60 && !active("AdCloseButton"); ++i) frames(1);
        key("Escape");
        frames(30);
    }
    bool reachable(const std::string& name) {
        const engine::SceneObject* o = e().find(name);
        const auto* b = o ? o->getComponent<engine::Button>() : nullptr;
        return b && engine::tapPointOf(e(), *b).has_value();
    }
    // Game time passes (ads closed by key) until NAME could be tapped.
    bool untilReachable(const std::string& name, double seconds) {
        for (int i = 0; i < seconds * 60; i += 10) {
            closeAnyAd();
            if (reachable(name)) return true;
            frames(10);
        }
        return false;
    }
    bool untilScene(const std::string& scene, double seconds) {
        for (int i = 0; i < seconds * 60 && e().scenes().current() != scene; i += 10) {
            closeAnyAd();
            frames(10);
        }
        return e().scenes().current() == scene;
    }
    // Tab until the ring holds NAME (an item scrolled out of its strip counts).
    bool focusOn(const std::string& name, int presses = 150) {
        for (int i = 0; i < presses && focused() != name; ++i) {
            closeAnyAd();
            key("Tab");
        }
        return focused() == name;
    }
    void tapByKeys(const std::string& name, double within) {
        ASSERT_TRUE(untilReachable(name, within)) << name << " never came on " << e().scenes().current();
        ASSERT_TRUE(focusOn(name)) << "Tab never reached " << name << "; the ring is on " << focused();
        key("Return");
    }
};

TEST_F(KeyboardContest, AWholeContestPlaysByKeysAloneFromThePolicyToThePaidResults) {
    if (!open()) GTEST_SKIP() << "needs a display and xdotool (run under xvfb-run)";
    ASSERT_EQ(e().prefs().getInt(std::string(StoredKeys::CoinsTotal)), 0);

    tapByKeys("Accept", 20);
    ASSERT_TRUE(untilScene("MainMenu", 30));
    tapByKeys("PlayBtn", 30);
    ASSERT_TRUE(untilScene("PlayerSelection", 30));
    tapByKeys("Start", 30);
    ASSERT_TRUE(untilScene("LevelSelection", 30));
    frames(120);
    // The theme list scrolls: Tab walks onto a theme scrolled out of it too.
    ASSERT_TRUE(focusOn("WeddingTheme")) << "the ring is on " << focused();
    key("Return");
    ASSERT_TRUE(untilScene("DressUpScene", 60));

    const Theme* theme = WardrobeCatalogue::of(e()).theme("Wedding");
    ASSERT_TRUE(theme);
    int freeDress = 1;
    while (theme->dresses.lockOf(std::to_string(freeDress)) || theme->dresses.isVideoItem(std::to_string(freeDress)))
        ++freeDress;
    const std::string dress = theme->dresses.buttonName(freeDress);
    for (int i = 0; i < 20 * 60 && !active(dress.c_str()); i += 10) frames(10);
    frames(180);
    ASSERT_TRUE(focusOn(dress)) << "the ring is on " << focused();
    key("Return");
    frames(60);
    EXPECT_NE(GameManager::Instance().Dress_Save, "") << dress << " was not worn";

    tapByKeys("PreviewBtn", 10);
    frames(90);
    tapByKeys("SubmitBtn", 10);
    tapByKeys("NextBtn", 90);
    ASSERT_TRUE(untilScene("ScreenShotScene", 60));
    ASSERT_TRUE(untilReachable("Home_Btn", 60));
    frames(120);

    EXPECT_GT(e().prefs().getInt(std::string(StoredKeys::CoinsTotal)), 0) << "the results paid no reward";
    EXPECT_EQ(e().prefs().getInt(std::string(StoredKeys::RewardPaidPrefix) + "1"), 1);
    EXPECT_EQ(e().input().pointerPresses(), 0) << "a pointer was pressed: not by keys alone";
    EXPECT_GT(keysSent, 10);
}

}  // namespace
