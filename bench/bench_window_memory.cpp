// Resident memory of the game in a real window going through the studio of
// every theme in a row, against a plain SDL program that opens the same
// window and presents (bench/bare/bare_sdl_window.cpp), once with SDL's
// software renderer and once with the renderer the window picks by itself
// (the GPU's, Mesa's under Xvfb). The game is told which through SDL's own
// SDL_RENDER_DRIVER variable. Its script opens each theme's studio, wears
// a free dress and looks at it; VmRSS is read from /proc/<pid>/status every
// 20 ms, noted when the next studio (or, after the last, the main menu)
// starts loading, and VmHWM is the peak at the end. With --contests the
// autoplay bot plays that many whole contests in the window instead (about
// a minute and a half each), and VmRSS is noted after each.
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
#include <optional>
#include <string>
#include <vector>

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
};

// Each studio's point closes when the next studio, or the main menu after
// the last, starts loading.
Plan themesPlan(const WardrobeCatalogue& catalogue, const fs::path& script, double secondsWorn) {
    char what[96];
    std::snprintf(what, sizeof what, "%zu themes' studios in a row, each dress looked at for %.1f s",
                  catalogue.themes().size(), secondsWorn);
    Plan plan{what, {"--seed", "3", "--script", script.string()}, {}, [] {
                  return [studios = 0](const std::string& line) mutable {
                      if (line == "scene: DressUpScene") return studios++ > 0;
                      return line == "scene: MainMenu" && studios > 0;
                  };
              }};
    for (const Theme& theme : catalogue.themes()) plan.labels.push_back(theme.name);
    return plan;
}

// The bot's summary line of each contest closes its point.
Plan contestsPlan(int contests) {
    Plan plan{std::to_string(contests) + (contests == 1 ? " whole contest" : " whole contests") +
                  " played by the autoplay bot",
              {"--seed", "11", "--autoplay", std::to_string(contests)},
              {},
              [] { return [](const std::string& line) { return line.rfind("contest ", 0) == 0; }; }};
    for (int i = 1; i <= contests; ++i) plan.labels.push_back("contest " + std::to_string(i));
    return plan;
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

// The bare program's own report: "renderer NAME VmRSS N kB VmHWM M kB".
struct BareRun {
    bool ok = false;
    std::string renderer;
    Resident memory;
};

BareRun runBare(const std::string& driver) {
    BareRun run;
    auto child = spawn({STYLEDUEL_BARE_WINDOW_EXE, "5"}, driver);
    if (!child) return run;
    std::string out;
    char buffer[512];
    for (ssize_t n; (n = read(child->output, buffer, sizeof buffer)) > 0;) out.append(buffer, size_t(n));
    close(child->output);
    int status = 0;
    waitpid(child->pid, &status, 0);
    char name[64] = {};
    run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0 &&
             std::sscanf(out.c_str(), "renderer %63s VmRSS %ld kB VmHWM %ld kB", name, &run.memory.rss,
                         &run.memory.peak) == 3;
    run.renderer = name;
    return run;
}

bool report(const Plan& plan, const fs::path& dir, const std::string& driver) {
    std::printf("\n%s renderer:\n", driver.empty() ? "the window's default" : driver.c_str());
    GameRun game = runGame(plan, dir, driver);
    BareRun bare = runBare(driver);
    if (!game.ok || !bare.ok) {
        std::printf("  not measured (%s did not run through)\n", game.ok ? "the bare window" : "the game");
        return false;
    }
    std::printf("  game: renderer %s; VmRSS after each:\n", game.renderer.c_str());
    for (size_t i = 0; i < game.curve.size() && i < plan.labels.size(); ++i)
        std::printf("    %-10s %7.1f MB\n", plan.labels[i].c_str(), megabytes(game.curve[i]));
    // The kernel counts VmHWM lazily, so a reading of VmRSS can pass it: the peak is the higher.
    long peak = std::max(game.last.peak, game.highest);
    std::printf("  game      VmRSS %7.1f MB at the end, VmHWM %7.1f MB, highest VmRSS read %7.1f MB\n",
                megabytes(game.last.rss), megabytes(game.last.peak), megabytes(game.highest));
    std::printf("  bare SDL  VmRSS %7.1f MB, VmHWM %7.1f MB (renderer %s)\n", megabytes(bare.memory.rss),
                megabytes(bare.memory.peak), bare.renderer.c_str());
    std::printf("  ratio     %.2f (peaks), %.2f (at the end)\n", double(peak) / bare.memory.peak,
                double(game.last.rss) / bare.memory.rss);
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
    bool ok = report(plan, dir, "software");
    ok = report(plan, dir, "") && ok;
    fs::remove_all(dir);
    return ok ? 0 : 1;
}
