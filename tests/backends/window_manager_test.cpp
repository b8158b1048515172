// Full screen under a real window manager (openbox, started here on the test's
// virtual display): F11 fills the display, a second F11 gives the window its
// size back, and a window closed while full screen keeps its normal size for
// the next start, never the display's.
#include <gtest/gtest.h>

#include <SDL.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "backend_fixtures.h"
#include "engine/sdl/sdl_window.h"
#include "support/temp_dir.h"
#include "support/test_engine.h"

extern char** environ;

namespace {
using namespace engine;
using namespace backend_fixtures;

std::string onPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    std::string dirs = path ? path : "";
    for (size_t start = 0; start <= dirs.size();) {
        const size_t end = std::min(dirs.find(':', start), dirs.size());
        const std::filesystem::path candidate = std::filesystem::path(dirs.substr(start, end - start)) / program;
        if (::access(candidate.c_str(), X_OK) == 0) return candidate.string();
        start = end + 1;
    }
    return {};
}

// A window manager of our own on the display, ended with the test. A window
// mapped while the manager is still taking over the display can wait for
// its map forever, so `ready` says whether it announced it had started (it
// runs its start-up command once it manages the screen).
struct WindowManager {
    pid_t pid = -1;
    bool ready = false;
    WindowManager(const std::string& program, const std::filesystem::path& startedMark) {
        posix_spawn_file_actions_t quiet;
        posix_spawn_file_actions_init(&quiet);
        posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
        const std::string startup = "touch " + startedMark.string();
        char* argv[] = {const_cast<char*>(program.c_str()), const_cast<char*>("--sm-disable"),
                        const_cast<char*>("--startup"), const_cast<char*>(startup.c_str()), nullptr};
        if (posix_spawn(&pid, program.c_str(), &quiet, nullptr, argv, environ) != 0) pid = -1;
        posix_spawn_file_actions_destroy(&quiet);
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (pid > 0 && !(ready = std::filesystem::exists(startedMark)) && std::chrono::steady_clock::now() < end)
            ::usleep(20 * 1000);
    }
    ~WindowManager() {
        if (pid <= 0) return;
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
    }
};

// Pumps the window's events until `holds`, waiting on the X server for at
// most `seconds` of real time: the window manager answers in its own time.
bool pumpUntil(sdl::SdlWindow& w, Engine& e, const std::function<bool()>& holds, double seconds = 10) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!holds()) {
        if (std::chrono::steady_clock::now() > end) return false;
        SDL_WaitEventTimeout(nullptr, 20);
        w.pumpEvents(e);
    }
    return true;
}

TEST(WindowManaged, FullScreenFillsTheDisplayComesBackAndIsNeverTheSizeKept) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no X display here (run under xvfb-run)";
    const std::string openbox = onPath("openbox");
    if (openbox.empty()) GTEST_SKIP() << "no window manager installed (scripts/install-deps.sh installs openbox)";
    testing_support::TempDir dir;
    WindowManager manager(openbox, dir / "openbox-started");
    ASSERT_GT(manager.pid, 0) << "openbox could not be started";
    if (!manager.ready) GTEST_SKIP() << "openbox did not take over the display within 20 s";

    const auto sizeFile = dir / "window-size.txt";
    testing_support::writeFile(sizeFile, "360 640\n");
    {
        auto w = sdl::SdlWindow::open(270, 480, "Style Duel test", sizeFile);
        if (!w) GTEST_SKIP() << "no display here (run under xvfb-run)";
        testing_support::TestEngine t;
        testing_support::writeFile(sizeFile, "");  // what is there at the end, the window wrote
        auto size = [&] {
            int width = 0, height = 0;
            SDL_GetWindowSize(w->sdlWindow(), &width, &height);
            return std::pair{width, height};
        };
        int top = 0;
        if (!pumpUntil(*w, *t, [&] {
                return SDL_GetWindowBordersSize(w->sdlWindow(), &top, nullptr, nullptr, nullptr) == 0 && top > 0;
            }))
            GTEST_SKIP() << "openbox started but did not manage the window";
        SDL_Rect display{};
        ASSERT_EQ(SDL_GetDisplayBounds(0, &display), 0);
        const std::pair full{display.w, display.h};
        const Uint32 id = SDL_GetWindowID(w->sdlWindow());
        auto press = [&] {
            SDL_Event f11 = keyDown(id, SDLK_F11);
            SDL_PushEvent(&f11);
            w->pumpEvents(*t);
        };

        press();
        EXPECT_TRUE(pumpUntil(*w, *t, [&] { return size() == full; })) << size().first << "x" << size().second;
        press();
        EXPECT_TRUE(pumpUntil(*w, *t,
                              [&] {
                                  return size() == std::pair{360, 640};
                              }))
            << "the second F11 left " << size().first << "x" << size().second;
        press();
        EXPECT_TRUE(pumpUntil(*w, *t, [&] { return size() == full; }));
    }
    EXPECT_EQ(testing_support::readFile(sizeFile), "360 640\n") << "a full-screen size was kept";
}

}  // namespace
