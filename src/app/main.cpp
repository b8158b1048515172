// styleduel: the game. Without --headless it opens the window at the splash
// screen; with --script it plays a script and exits 0 when every line held.
#include <SDL.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "app/autoplay.h"
#include "app/command_line.h"
#include "app/contest_commands.h"
#include "app/game_session.h"
#include "app/save_commands.h"
#include "app/script_runner.h"
#include "engine/log.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {

// Pictures of a few hundred kilobytes to several megabytes are decoded,
// shrunk and freed all the time. Served from the heap (where glibc puts
// them once a large block has been freed), the pages they leave stay with
// the process; at this size and above each is a mapping of its own, given
// back to the system when freed.
void giveLargeBlocksBack() {
#if defined(__GLIBC__)
    constexpr int kOwnMappingFrom = 256 * 1024;
    mallopt(M_MMAP_THRESHOLD, kOwnMappingFrom);
#endif
}

constexpr double kDefaultHeadlessSeconds = 60;
// Game time stands still under a full-screen ad: a headless run whose ad
// nobody closes still ends this long after its limit.
constexpr double kLongestAdWait = 300;
constexpr double kLongestFrame = 0.1;  // a stall (a dragged window) is not a time jump

int runWithoutScript(GameSession& session, const Options& options) {
    engine::Engine& e = session.engine();
    if (!session.windowed()) {
        double limit = options.quitAfter.value_or(kDefaultHeadlessSeconds);
        while (e.clock().now + 1e-9 < limit && e.clock().runNow < limit + kLongestAdWait)
            if (!session.frame(engine::kFixedStep)) break;
        return e.exitCode();
    }
    auto last = std::chrono::steady_clock::now();
    while (!options.quitAfter || e.clock().now < *options.quitAfter) {
        auto now = std::chrono::steady_clock::now();
        double dt = std::min(kLongestFrame, std::chrono::duration<double>(now - last).count());
        last = now;
        if (!session.frame(dt)) break;
    }
    return e.exitCode();
}

constexpr std::uintmax_t kLargestScript = 1 << 20;

int runScript(GameSession& session, const std::string& path) {
    std::error_code ec;
    const bool file = std::filesystem::is_regular_file(path, ec);
    const std::uintmax_t size = file ? std::filesystem::file_size(path, ec) : 0;
    std::ifstream in;
    errno = 0;
    if (file && !ec && size <= kLargestScript) in.open(path);
    if (!in.is_open()) {
        std::string why = file && size > kLargestScript ? "larger than 1 MiB" : ec ? ec.message() : "";
        if (why.empty()) why = errno ? std::strerror(errno) : "not a file";
        std::cout << engine::printable(path) << ":0: cannot read the script (" << why << ")" << std::endl;
        return 1;
    }
    std::stringstream text;
    text << in.rdbuf();
    ScriptRunner runner(session, path);
    return runner.run(parseScript(text.str()));
}

}  // namespace

namespace {

int runGame(int argc, char** argv) {
    giveLargeBlocksBack();
    std::vector<std::string> args(argv + 1, argv + argc);
    ParseResult parsed = parseCommandLine(args);
    if (!parsed.error.empty()) {
        std::cerr << "styleduel: " << parsed.error << "\n" << usageText();
        return 2;
    }
    const Options& options = parsed.options;
    if (options.help) {
        std::cout << usageText();
        return 0;
    }
    if (options.headless) {
        // No display and no sound device are needed for a headless run.
        SDL_setenv("SDL_VIDEODRIVER", "dummy", 0);
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 0);
    }

    std::string error;
    auto session = GameSession::create(options, error);
    if (!session) {
        std::cerr << "styleduel: " << error << std::endl;
        return 2;
    }
    int code = 0;
    if (runSaveCommand(*session, options, &code)) return code;
    if (runContestCommand(*session, options, &code)) {
        if (!options.screenshotPath.empty() && !session->screenshot(options.screenshotPath) && code == 0) code = 1;
        return code;
    }
    if (options.autoplay > 0) code = Autoplay(*session, options.autoplay).run();
    else if (!options.scriptPath.empty()) code = runScript(*session, options.scriptPath);
    else code = runWithoutScript(*session, options);
    if (!options.screenshotPath.empty() && !session->screenshot(options.screenshotPath) && code == 0) code = 1;
    return code;
}

}  // namespace

// Whatever a file or the system throws ends the run with one line and the
// code of a game that could not go on, never with an abort.
int main(int argc, char** argv) {
    try {
        return runGame(argc, argv);
    } catch (const std::exception& e) {
        std::cerr << "styleduel: " << engine::printable(e.what()) << std::endl;
    } catch (...) {
        std::cerr << "styleduel: stopped by an unknown error" << std::endl;
    }
    return 2;
}
