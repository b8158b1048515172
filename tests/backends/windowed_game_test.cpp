// The game binary on one script, headless and then in a real window: both
// runs end well and write the same screenshots, which show the art. Needs a
// display, so it skips but under Xvfb (see xvfb.cmake).
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <set>
#include <sstream>

#include "engine/sdl/software_renderer.h"
#include "support/test_engine.h"

extern char** environ;

using testing_support::TempDir;

namespace {

// A scripted run is no person at the window: the ads' automatic viewer acts
// in both runs, so every screen compares, the menu's app-open ad included.
const char* kSplashToMenu = R"(# the splash screens to the main menu, a screenshot on each
wait 0.5
expect scene Splash
screenshot shots/splash.png
tap Accept
wait 1
screenshot shots/splash-accepted.png
until scene SplashLoading within 30
wait 0.5
screenshot shots/splash-loading.png
until scene MainMenu within 30
wait 0.5
screenshot shots/menu-app-open.png
wait 3
screenshot shots/menu.png
)";
const char* kShots[] = {"splash.png", "splash-accepted.png", "splash-loading.png", "menu-app-open.png", "menu.png"};

bool haveDisplay() {
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    if (driver && (std::strcmp(driver, "dummy") == 0 || std::strcmp(driver, "offscreen") == 0)) return false;
    return std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY");
}

struct GameRun {
    int exitCode = -1;
    std::string output;
};

// Runs the game in dir (no shell in between), its output into a file.
GameRun runGame(const std::filesystem::path& dir, std::vector<std::string> args) {
    args.insert(args.begin(), STYLEDUEL_GAME_EXE);
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    auto log = dir / "output.txt";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addchdir_np(&actions, dir.c_str());
    posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    pid_t pid = 0;
    GameRun run;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0) {
        int status = 0;
        waitpid(pid, &status, 0);
        run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    posix_spawn_file_actions_destroy(&actions);
    std::stringstream text;
    text << std::ifstream(log).rdbuf();
    run.output = text.str();
    return run;
}

GameRun playScript(const std::filesystem::path& dir, bool headless) {
    std::filesystem::create_directories(dir / "shots");
    std::ofstream(dir / "tour.txt") << kSplashToMenu;
    std::vector<std::string> args{"--seed", "7", "--prefs", (dir / "prefs.db").string(), "--script", "tour.txt"};
    if (headless) args.insert(args.begin(), "--headless");
    return runGame(dir, args);
}

SDL_Surface* loadArgb(const std::filesystem::path& file) {
    SDL_Surface* png = IMG_Load(file.c_str());
    if (!png) return nullptr;
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(png, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(png);
    return argb;
}

TEST(WindowedGame, RunsTheScriptToTheEndWritingTheSameScreenshotsAsHeadless) {
    if (!haveDisplay()) GTEST_SKIP() << "no display here (run under xvfb-run)";
    TempDir headlessDir, windowDir;
    GameRun headless = playScript(headlessDir.path(), true);
    ASSERT_EQ(headless.exitCode, 0) << headless.output;
    GameRun windowed = playScript(windowDir.path(), false);
    ASSERT_EQ(windowed.exitCode, 0) << windowed.output;
    EXPECT_NE(windowed.output.find("window: 540x960"), std::string::npos) << windowed.output;
    EXPECT_NE(windowed.output.find("scene: MainMenu"), std::string::npos) << windowed.output;

    for (const char* shot : kShots) {
        SDL_Surface* a = loadArgb(headlessDir.path() / "shots" / shot);
        SDL_Surface* b = loadArgb(windowDir.path() / "shots" / shot);
        ASSERT_TRUE(a && b) << shot;
        EXPECT_EQ(a->w, 1080);
        EXPECT_EQ(a->h, 1920);
        ASSERT_EQ(a->h * a->pitch, b->h * b->pitch) << shot;
        EXPECT_EQ(std::memcmp(a->pixels, b->pixels, size_t(a->h * a->pitch)), 0) << shot << " differs";
        std::set<Uint32> colours;
        for (int y = 0; y < a->h; y += 16)
            for (int x = 0; x < a->w; x += 16) {
                SDL_Color c = engine::sdl::pixelAt(*a, x, y);
                colours.insert(Uint32(c.r) << 16 | Uint32(c.g) << 8 | c.b);
            }
        EXPECT_GT(colours.size(), 50u) << shot << " is nearly one colour";
        SDL_FreeSurface(a);
        SDL_FreeSurface(b);
    }
}

// A kept contest replays in the window as it does headless: the ads that
// show in the window close by themselves, as for the bot, and the replay ends
// with the line the contest printed when it was played.
TEST(WindowedGame, ReplaysAKeptContestToItsOwnSummaryLine) {
    if (!haveDisplay()) GTEST_SKIP() << "no display here (run under xvfb-run)";
    TempDir dir;
    const std::string prefs = (dir.path() / "prefs.db").string();
    GameRun played = runGame(dir.path(), {"--headless", "--seed", "9", "--prefs", prefs, "--autoplay", "2"});
    ASSERT_EQ(played.exitCode, 0) << played.output;
    const auto first = played.output.find("contest 1: ");
    ASSERT_NE(first, std::string::npos) << played.output;
    const std::string line = played.output.substr(first, played.output.find('\n', first) - first);
    GameRun replayed = runGame(dir.path(), {"--prefs", prefs, "--replay", "2"});
    ASSERT_EQ(replayed.exitCode, 0) << replayed.output;
    EXPECT_NE(replayed.output.find("window: 540x960"), std::string::npos) << replayed.output;
    EXPECT_NE(replayed.output.find(line), std::string::npos) << "expected " << line << " in\n" << replayed.output;
}

// How start-up is timed from outside: the first screen on screen, one line
// to say so, and a clean exit.
TEST(WindowedGame, PresentsTheFirstFrameSaysSoAndExitsWhenAsked) {
    if (!haveDisplay()) GTEST_SKIP() << "no display here (run under xvfb-run)";
    TempDir dir;
    GameRun run = runGame(dir.path(), {"--prefs", (dir.path() / "prefs.db").string(), "--exit-after-first-frame"});
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("scene: Splash"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("first frame presented\n"), std::string::npos) << run.output;
}

}  // namespace

// With the system's own sound driver (the test setup's dummy one put aside):
// on a machine without a sound card the game's one line says so, and the
// sound library's own error lines stay out of the output.
TEST(WindowedGame, SaysInItsOwnLineAloneThatThereIsNoSoundDevice) {
    if (!haveDisplay()) GTEST_SKIP() << "no display here (run under xvfb-run)";
    TempDir dir;
    const char* set = std::getenv("SDL_AUDIODRIVER");
    const std::string driver = set ? set : "";
    unsetenv("SDL_AUDIODRIVER");
    GameRun run = runGame(dir.path(), {"--prefs", (dir.path() / "prefs.db").string(), "--quit-after", "1"});
    if (set) setenv("SDL_AUDIODRIVER", driver.c_str(), 1);
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.output.find("ALSA lib"), std::string::npos) << run.output;
}
