// Resident memory of the game in a real window going through the studio of
// every theme in a row, once with SDL's software renderer and once with the
// renderer the window picks by itself (the GPU's, Mesa's under Xvfb). The
// game is told which through SDL's own SDL_RENDER_DRIVER variable. Its
// script opens each theme's studio, wears a free dress and looks at it;
// VmRSS is read from /proc/<pid>/status every 20 ms, noted when the next
// studio (or, after the last, the main menu) starts loading, and VmHWM is
// the peak at the end. With --contests the autoplay bot plays that many
// whole contests in the window instead (about a minute and a half each),
// and VmRSS is noted after each.
//
// Two bare SDL programs stand beside it, opening the same window with the
// same renderer:
// - naive: bench/bare/bare_sdl_window.cpp, an empty window, presenting;
// - fair: bench/bare/bare_sdl_screens.cpp, showing the frames the game
//   shows. The same run (same script or bot, same seed) is played headless
//   in this process first, its draw list noted every few frames, and each
//   screen's frames handed over; the bare program prepares their images as
//   the engine does (shrunk to the size drawn, cut to the visible part),
//   draws them, and frees them before the next screen. It leaves out the
//   labels (no text at all), the sound and the stored preferences; its
//   frames are the headless run's, which may differ from the window's in
//   a frame or two of timing.
// The goal is set against the fair side.
//
//   bench_window_memory [SECONDS_WORN]    (2 by default)
//   bench_window_memory --contests N
//
// Needs a display: without one it runs itself again under `xvfb-run -a`.
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/autoplay.h"
#include "app/command_line.h"
#include "app/game_session.h"
#include "app/script.h"
#include "app/script_runner.h"
#include "bare_copies.h"
#include "bare_screens.h"
#include "engine/log.h"
#include "state/wardrobe_catalogue.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

double megabytes(long kb) { return kb * 1024.0 / 1e6; }

// A child whose one output stream (stdout or stderr) comes back through a pipe.
struct Child {
    pid_t pid = -1;
    int output = -1;
};

// Starts args[0] with the environment as it is, but SDL_RENDER_DRIVER set
// to `driver` (or removed when empty); its standard output and error both
// come back through the pipe.
std::optional<Child> spawn(std::vector<std::string> args, const std::string& driver) {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e)
        if (std::strncmp(*e, "SDL_RENDER_DRIVER=", 18) != 0) env.emplace_back(*e);
    if (!driver.empty()) env.push_back("SDL_RENDER_DRIVER=" + driver);
    std::vector<char*> argv, envp;
    for (auto& a : args) argv.push_back(a.data());
    for (auto& e : env) envp.push_back(e.data());
    argv.push_back(nullptr);
    envp.push_back(nullptr);
    int fds[2];
    if (pipe(fds) != 0) return std::nullopt;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDERR_FILENO);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    posix_spawn_file_actions_addclose(&actions, fds[1]);
    Child child;
    int spawned = posix_spawn(&child.pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    if (spawned != 0) {
        close(fds[0]);
        std::fprintf(stderr, "bench_window_memory: cannot start %s: %s\n", argv[0], std::strerror(spawned));
        return std::nullopt;
    }
    child.output = fds[0];
    return child;
}

// VmRSS and VmHWM of a running process, in kB; nothing once it is gone.
struct Resident {
    long rss = 0, peak = 0;
};

std::optional<Resident> residentOf(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/status");
    Resident r;
    bool seen = false;
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("VmRSS:", 0) == 0) r.rss = std::strtol(line.c_str() + 6, nullptr, 10), seen = true;
        if (line.rfind("VmHWM:", 0) == 0) r.peak = std::strtol(line.c_str() + 6, nullptr, 10);
    }
    if (!seen) return std::nullopt;
    return r;
}

// The studio of every theme in the catalogue's order against one opponent
// (the player selection's pick), each with the first dress that is neither
// locked nor a video reward worn once the studio's opening overlay (about
// two seconds) is gone, then looked at; then the main menu.
std::string themesScript(const WardrobeCatalogue& catalogue, double secondsWorn) {
    constexpr double kOpening = 2.5;
    std::string s = "set record RandomChar = Opponent_2\n";
    for (const Theme& theme : catalogue.themes()) {
        int free = 1;
        while (theme.dresses.lockOf(std::to_string(free)) || theme.dresses.isVideoItem(std::to_string(free))) ++free;
        s += "set record Theme_Selection = " + theme.name + "\n";
        s += "load scene DressUpScene\n";
        s += "wait " + std::to_string(kOpening) + "\n";
        s += "tap " + theme.dresses.buttonName(free) + "\n";
        s += "wait " + std::to_string(secondsWorn) + "\n";
    }
    s += "load scene MainMenu\nwait 0.5\n";
    return s;
}

// What the game is run on, and which of its lines (log or output) closes
// each point of the memory curve.
struct Plan {
    std::string what;                                                      // for the report's heading
    std::vector<std::string> args;                                         // after the executable and its --prefs
    std::vector<std::string> labels;                                       // one per point
    std::function<std::function<bool(const std::string&)>()> closesPoint;  // a fresh one for each run
    std::string pointScene;                                                // the bare side's screen before each point
};

// Each studio's point closes when the next studio, or the main menu after
// the last, starts loading.
Plan themesPlan(const WardrobeCatalogue& catalogue, const fs::path& script, double secondsWorn) {
    char what[96];
    std::snprintf(what, sizeof what, "%zu themes' studios in a row, each dress looked at for %.1f s",
                  catalogue.themes().size(), secondsWorn);
    Plan plan{what,
              {"--seed", "3", "--script", script.string()},
              {},
              [] {
                  return [studios = 0](const std::string& line) mutable {
                      if (line == "scene: DressUpScene") return studios++ > 0;
                      return line == "scene: MainMenu" && studios > 0;
                  };
              },
              "DressUpScene"};
    for (const Theme& theme : catalogue.themes()) plan.labels.push_back(theme.name);
    return plan;
}

// The bot's summary line of each contest closes its point.
Plan contestsPlan(int contests) {
    Plan plan{std::to_string(contests) + (contests == 1 ? " whole contest" : " whole contests") +
                  " played by the autoplay bot",
              {"--seed", "11", "--autoplay", std::to_string(contests)},
              {},
              [] { return [](const std::string& line) { return line.rfind("contest ", 0) == 0; }; },
              "ScreenShotScene"};
    for (int i = 1; i <= contests; ++i) plan.labels.push_back("contest " + std::to_string(i));
    return plan;
}

// The window the game opens, in pixels: the bare side draws at this size.
constexpr float kWindowWidth = 540, kWindowHeight = 960;
// A frame of the headless run noted this often (a tenth of a second), and
// noted only when it differs from the last.
constexpr int kFramesBetweenNotes = 6;

// Plays the plan headless in this process on fresh preferences and notes
// what it shows, one screen per scene load; an empty list when it did not
// run through.
std::vector<bare_sdl::Screen> headlessScreens(const Plan& plan, const fs::path& dir) {
    const fs::path prefs = dir / "prefs-headless.db";
    std::vector<std::string> args{"--headless",
                                  "--prefs",
                                  prefs.string(),
                                  "--assets",
                                  STYLEDUEL_DATA_DIR "/assets",
                                  "--art",
                                  STYLEDUEL_DATA_DIR "/art"};
    args.insert(args.end(), plan.args.begin(), plan.args.end());
    ParseResult parsed = parseCommandLine(args);
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "bench_window_memory: %s\n", parsed.error.c_str());
        return {};
    }
    // No display and no sound here; the windowed runs after it get the environment as it was.
    struct DummyDrivers {
        std::vector<std::pair<std::string, std::optional<std::string>>> was;
        DummyDrivers() {
            for (const char* name : {"SDL_VIDEODRIVER", "SDL_AUDIODRIVER"}) {
                const char* value = std::getenv(name);
                was.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
                setenv(name, "dummy", 1);
            }
        }
        ~DummyDrivers() {
            for (const auto& [name, value] : was)
                value ? setenv(name.c_str(), value->c_str(), 1) : unsetenv(name.c_str());
        }
    } dummyDrivers;
    engine::Log::setQuiet(true);
    std::string error;
    auto session = GameSession::create(parsed.options, error);
    if (!session) {
        std::fprintf(stderr, "bench_window_memory: the headless run did not start: %s\n", error.c_str());
        return {};
    }
    std::vector<bare_sdl::Screen> screens;
    const bare_sdl::CopiesOfDrawList copiesOf(kWindowWidth, kWindowHeight);
    int loads = -1, frames = 0;
    std::string last;  // the last noted frame, written out
    session->onFrame([&] {
        engine::Engine& e = session->engine();
        const bool loaded = e.scenes().loadsDone() != loads;
        if (!loaded && ++frames % kFramesBetweenNotes != 0) return;
        engine::DrawList list = bare_sdl::plainCopiesOf(e);
        if (loaded) {
            loads = e.scenes().loadsDone();
            screens.push_back({e.scenes().current(), bare_sdl::bytesOf(list.clear), {}});
            last.clear();
        }
        std::ostringstream written;
        bare_sdl::BareList frame = copiesOf(list);
        for (const auto& c : frame.copies) bare_sdl::writeCopy(written, c);
        if (written.str() == last) return;
        last = written.str();
        screens.back().frames.push_back(std::move(frame.copies));
    });
    // The bot's and the script's lines are the window run's to show.
    std::ostringstream quiet;
    auto* shown = std::cout.rdbuf(quiet.rdbuf());
    int code = 0;
    if (parsed.options.autoplay > 0) {
        code = Autoplay(*session, parsed.options.autoplay).run();
    } else {
        std::ifstream in(parsed.options.scriptPath);
        std::stringstream text;
        text << in.rdbuf();
        code = ScriptRunner(*session, parsed.options.scriptPath).run(parseScript(text.str()));
    }
    std::cout.rdbuf(shown);
    session.reset();
    if (code != 0) {
        std::fprintf(stderr, "bench_window_memory: the headless run ended with %d:\n%s", code, quiet.str().c_str());
        return {};
    }
    std::erase_if(screens, [](const bare_sdl::Screen& s) { return s.frames.empty(); });
    return screens;
}

struct GameRun {
    bool ok = false;
    std::string renderer;     // as the game's window line names it
    std::vector<long> curve;  // VmRSS at each point, kB
    Resident last;            // the last reading before it ended
    long highest = 0;         // the highest VmRSS read, kB
};

// Runs the game on fresh preferences, reading its lines as they come and
// its memory between them.
GameRun runGame(const Plan& plan, const fs::path& dir, const std::string& driver) {
    GameRun run;
    fs::path prefs = dir / ("prefs-" + (driver.empty() ? std::string("default") : driver) + ".db");
    fs::remove(prefs);
    std::vector<std::string> args{STYLEDUEL_GAME_EXE, "--prefs", prefs.string()};
    args.insert(args.end(), plan.args.begin(), plan.args.end());
    auto child = spawn(args, driver);
    if (!child) return run;
    auto closesPoint = plan.closesPoint();
    std::string pending;
    std::vector<std::string> lastLines;  // shown when the run fails
    for (;;) {
        pollfd p{child->output, POLLIN, 0};
        poll(&p, 1, 20);
        if (auto r = residentOf(child->pid)) {
            run.last = *r;
            run.highest = std::max(run.highest, r->rss);
        }
        char buffer[4096];
        ssize_t n = (p.revents & (POLLIN | POLLHUP)) ? read(child->output, buffer, sizeof buffer) : 1;
        if (n <= 0) break;
        if (!(p.revents & POLLIN)) continue;
        pending.append(buffer, size_t(n));
        for (size_t end; (end = pending.find('\n')) != std::string::npos; pending.erase(0, end + 1)) {
            std::string line = pending.substr(0, end);
            if (line.rfind("window: ", 0) == 0 && line.find("renderer ") != std::string::npos)
                run.renderer = line.substr(line.find("renderer ") + 9);
            if (closesPoint(line)) run.curve.push_back(run.last.rss);
            if (lastLines.size() == 8) lastLines.erase(lastLines.begin());
            lastLines.push_back(line.substr(0, 200));
        }
    }
    close(child->output);
    int status = 0;
    waitpid(child->pid, &status, 0);
    run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    if (!run.ok) {
        std::fprintf(stderr, "bench_window_memory: the game did not run through (status %d); its last lines:\n",
                     status);
        for (const auto& l : lastLines) std::fprintf(stderr, "  | %s\n", l.c_str());
    }
    return run;
}

// A bare program's own report: a line "screen NAME VmRSS N kB" after each
// screen (the fair side), and "renderer NAME VmRSS N kB VmHWM M kB" at the end.
struct BareRun {
    bool ok = false;
    std::string renderer;
    Resident memory;
    std::vector<std::pair<std::string, long>> screens;  // name, VmRSS kB after it
};

BareRun runBare(std::vector<std::string> args, const std::string& driver) {
    BareRun run;
    auto child = spawn(std::move(args), driver);
    if (!child) return run;
    std::string out;
    char buffer[4096];
    for (ssize_t n; (n = read(child->output, buffer, sizeof buffer)) > 0;) out.append(buffer, size_t(n));
    close(child->output);
    int status = 0;
    waitpid(child->pid, &status, 0);
    bool reported = false;
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);) {
        char name[128] = {};
        long kb = 0;
        if (std::sscanf(line.c_str(), "screen %127s VmRSS %ld kB", name, &kb) == 2) run.screens.emplace_back(name, kb);
        else if (std::sscanf(line.c_str(), "renderer %127s VmRSS %ld kB VmHWM %ld kB", name, &run.memory.rss,
                             &run.memory.peak) == 3)
            run.renderer = name, reported = true;
        else std::fprintf(stderr, "  bare | %s\n", line.substr(0, 200).c_str());
    }
    run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0 && reported;
    return run;
}

// The game should stay within this much of the fair bare side's resident memory.
constexpr double kGoalAgainstFairSide = 1.2;

// The fair side's VmRSS at each of the game's points: after the studios
// (each theme) or after the results screens (each contest).
std::vector<long> bareCurve(const BareRun& bare, const std::string& pointScene) {
    std::vector<long> curve;
    for (const auto& [name, kb] : bare.screens)
        if (name == pointScene) curve.push_back(kb);
    return curve;
}

bool report(const Plan& plan, const fs::path& dir, const fs::path& screensFile, const std::string& driver) {
    std::printf("\n%s renderer:\n", driver.empty() ? "the window's default" : driver.c_str());
    GameRun game = runGame(plan, dir, driver);
    BareRun naive = runBare({STYLEDUEL_BARE_WINDOW_EXE, "5"}, driver);
    BareRun fair = runBare({STYLEDUEL_BARE_SCREENS_EXE, screensFile.string()}, driver);
    if (!game.ok || !naive.ok || !fair.ok) {
        std::printf("  not measured (%s did not run through)\n", !game.ok    ? "the game"
                                                                 : !naive.ok ? "the empty bare window"
                                                                             : "the bare screens");
        return false;
    }
    const std::vector<long> fairCurve = bareCurve(fair, plan.pointScene);
    std::printf("  game: renderer %s; VmRSS after each (fair bare side beside it):\n", game.renderer.c_str());
    for (size_t i = 0; i < game.curve.size() && i < plan.labels.size(); ++i) {
        std::printf("    %-10s %7.1f MB", plan.labels[i].c_str(), megabytes(game.curve[i]));
        if (i < fairCurve.size()) std::printf("   bare %7.1f MB", megabytes(fairCurve[i]));
        std::printf("\n");
    }
    // The kernel counts VmHWM lazily, so a reading of VmRSS can pass it: the peak is the higher.
    long peak = std::max(game.last.peak, game.highest);
    std::printf("  game           VmRSS %7.1f MB at the end, VmHWM %7.1f MB, highest VmRSS read %7.1f MB\n",
                megabytes(game.last.rss), megabytes(game.last.peak), megabytes(game.highest));
    std::printf("  naive bare SDL VmRSS %7.1f MB, VmHWM %7.1f MB (an empty window, renderer %s)\n",
                megabytes(naive.memory.rss), megabytes(naive.memory.peak), naive.renderer.c_str());
    std::printf("  fair bare SDL  VmRSS %7.1f MB, VmHWM %7.1f MB (the same frames, no labels; renderer %s)\n",
                megabytes(fair.memory.rss), megabytes(fair.memory.peak), fair.renderer.c_str());
    std::printf("  ratio to the naive side %.2f (peaks), %.2f (at the end)\n", double(peak) / naive.memory.peak,
                double(game.last.rss) / naive.memory.rss);
    const double againstFair = double(peak) / fair.memory.peak;
    std::printf(
        "  ratio to the fair side  %.2f (peaks), %.2f (at the end); goal at most %.1fx the fair side's "
        "peak: %s\n",
        againstFair, double(game.last.rss) / fair.memory.rss, kGoalAgainstFairSide,
        againstFair <= kGoalAgainstFairSide ? "met" : "not met");
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    const char* display = std::getenv("DISPLAY");
    if ((!display || !*display) && !std::getenv("STYLEDUEL_BENCH_UNDER_XVFB")) {
        // The same benchmark under a virtual display.
        setenv("STYLEDUEL_BENCH_UNDER_XVFB", "1", 1);
        std::vector<std::string> args{"xvfb-run", "-a", "-s", "-screen 0 1280x1024x24"};
        for (int i = 0; i < argc; ++i) args.emplace_back(i == 0 ? fs::absolute(argv[0]).string() : argv[i]);
        std::vector<char*> xargv;
        for (auto& a : args) xargv.push_back(a.data());
        xargv.push_back(nullptr);
        execvp("xvfb-run", xargv.data());
        std::fprintf(stderr, "bench_window_memory: no display and no xvfb-run (%s)\n", std::strerror(errno));
        return 1;
    }
    const char* usage = "usage: bench_window_memory [SECONDS_WORN] | --contests N\n";
    bool contests = argc > 1 && std::string(argv[1]) == "--contests";
    double number = contests ? (argc > 2 ? std::atof(argv[2]) : 0) : (argc > 1 ? std::atof(argv[1]) : 2);
    if (!(number > 0 && number < 600) || (contests && number != std::floor(number))) {
        std::fprintf(stderr, "%s", usage);
        return 1;
    }
    std::optional<WardrobeCatalogue> catalogue;
    try {
        catalogue = WardrobeCatalogue::read(STYLEDUEL_DATA_DIR "/assets/config/wardrobe.json");
    } catch (const std::exception& e) {
        std::fprintf(stderr, "bench_window_memory: %s\n", e.what());
        return 1;
    }
    std::string pattern = (fs::temp_directory_path() / "styleduel-window-memory-XXXXXX").string();
    if (!mkdtemp(pattern.data())) return 1;
    fs::path dir = pattern;
    fs::path script = dir / "themes.script";
    std::ofstream(script) << themesScript(*catalogue, number);
    Plan plan = contests ? contestsPlan(int(number)) : themesPlan(*catalogue, script, number);
    std::printf("resident memory in a 540x960 window: %s\n", plan.what.c_str());
    const std::vector<bare_sdl::Screen> screens = headlessScreens(plan, dir);
    if (screens.empty()) return 1;
    size_t frames = 0;
    for (const auto& s : screens) frames += s.frames.size();
    const fs::path screensFile = dir / "screens.txt";
    {
        std::ofstream out(screensFile);
        bare_sdl::writeScreens(out, screens);
    }
    std::printf("the fair bare side shows %zu screens, %zu frames of them, as the headless run showed them\n",
                screens.size(), frames);
    bool ok = report(plan, dir, screensFile, "software");
    ok = report(plan, dir, screensFile, "") && ok;
    fs::remove_all(dir);
    return ok ? 0 : 1;
}
