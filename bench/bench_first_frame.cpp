// Process start to the first frame presented in a window: the game binary
// (--exit-after-first-frame, fresh preferences, so its first screen shows
// the privacy panel) against bare_first_frame (bench/bare/), a bare SDL
// program that opens the same window and draws the same images and label.
// The images are the sprites named in the first scene's file, the label its
// first text, in the font the game finds. Each run is timed from just
// before the process is spawned to the moment its "first frame presented"
// line arrives; the two programs take turns, the order swapped every pair.
// Ends with both sides (fastest and median) and the ratio. Needs a display:
// run it under xvfb-run -a where there is none.
//
//   bench_first_frame [PAIRS]
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/data_json.h"
#include "engine/errors.h"
#include "engine/resources.h"

extern char** environ;

namespace {

const std::filesystem::path kData = STYLEDUEL_DATA_DIR;
constexpr const char* kPresented = "first frame presented\n";
constexpr float kWindowPerCanvas = 540.0f / 1080.0f;

struct FirstScreen {
    std::vector<std::string> images;  // files
    std::string text;
    int textPixels = 0;
    bool bold = true;
};

// Every sprite of the object tree, in tree order, and the first label.
void collect(const nlohmann::json& objects, engine::Resources& art, FirstScreen& out) {
    for (const auto& o : objects) {
        for (const auto& c : o.value("components", nlohmann::json::array())) {
            if (c.contains("sprite"))
                if (const engine::Sprite* s = art.sprite(c["sprite"].get<std::string>())) out.images.push_back(s->file);
            if (c.value("type", "") == "Text" && out.text.empty()) {
                out.text = c.value("text", "");
                out.textPixels = int(c.value("fontSize", 48.0f) * kWindowPerCanvas);
                out.bold = c.value("bold", true);
            }
        }
        if (o.contains("children")) collect(o["children"], art, out);
    }
}

FirstScreen firstScreen() {
    const auto scenes = kData / "assets" / "scenes";
    const auto first = engine::readDataJsonFile(scenes / "build.json").at("scenes").at(0).get<std::string>();
    engine::Resources art(kData / "art");
    FirstScreen screen;
    collect(engine::readDataJsonFile(scenes / (first + ".json")).at("objects"), art, screen);
    return screen;
}

// Milliseconds from the spawn to the line and to the program's exit.
struct Timing {
    double firstFrame = -1, exit = -1;
    bool ran() const { return firstFrame >= 0; }
};

// The program's timing; negative figures when it did not start or ended
// without presenting.
Timing timeToFirstFrame(std::vector<std::string> args) {
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    int out[2];
    if (pipe(out) != 0) return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    double ms = -1;
    std::string said;
    char buffer[256];
    while (spawned == 0 && said.find(kPresented) == std::string::npos) {
        const ssize_t n = read(out[0], buffer, sizeof buffer);
        if (n <= 0) break;
        said.append(buffer, size_t(n));
        if (said.find(kPresented) != std::string::npos)
            ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }
    close(out[0]);
    int status = 0;
    if (spawned == 0) waitpid(pid, &status, 0);
    if (spawned != 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0 || ms < 0) return {};
    return {ms, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count()};
}

double fastestOf(const std::vector<double>& ms) { return *std::min_element(ms.begin(), ms.end()); }
double medianOf(std::vector<double> ms) {
    std::sort(ms.begin(), ms.end());
    return ms[ms.size() / 2];
}

struct Side {
    const char* name;
    std::vector<double> firstFrame, exit;
    void add(const Timing& t) {
        firstFrame.push_back(t.firstFrame);
        exit.push_back(t.exit);
    }
};

// The game's whole process should take at most this much longer than the bare one's, by the median.
constexpr double kGoalWholeProcess = 1.2;

}  // namespace

int main(int argc, char** argv) {
    const int pairs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10;
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
        std::printf("no display here: run it under one, e.g. xvfb-run -a %s\n", argv[0]);
        return 1;
    }
    FirstScreen screen;
    try {
        screen = firstScreen();
    } catch (const engine::DataError& e) {
        std::printf("cannot read the first scene: %s\n", e.what());
        return 1;
    }
    std::vector<std::string> bare{STYLEDUEL_BARE_FIRST_FRAME_EXE, screen.bold ? "bold" : "regular",
                                  std::to_string(screen.textPixels), screen.text};
    bare.insert(bare.end(), screen.images.begin(), screen.images.end());

    std::string pattern = (std::filesystem::temp_directory_path() / "styleduel-first-frame-XXXXXX").string();
    if (!mkdtemp(pattern.data())) return 1;
    const std::filesystem::path dir = pattern;
    // A fresh install each time: no stored preferences, no remembered window size.
    auto game = [&] {
        std::filesystem::remove_all(dir / "run");
        std::filesystem::create_directories(dir / "run");
        return timeToFirstFrame(
            {STYLEDUEL_GAME_EXE, "--prefs", (dir / "run" / "prefs.db").string(), "--exit-after-first-frame"});
    };
    Side bareSide{"bare SDL", {}, {}}, gameSide{"game", {}, {}};
    // One untimed pair first, so both read their files from the page cache.
    bool ran = timeToFirstFrame(bare).ran() && game().ran();
    for (int i = 0; ran && i < pairs; ++i) {
        for (int turn = 0; ran && turn < 2; ++turn) {
            const bool bareTurn = (turn == 0) == (i % 2 == 0);
            const Timing t = bareTurn ? timeToFirstFrame(bare) : game();
            ran = t.ran();
            (bareTurn ? bareSide : gameSide).add(t);
        }
    }
    std::filesystem::remove_all(dir);
    if (!ran) {
        std::printf("a run did not present a frame (try %s --exit-after-first-frame, and %s)\n", STYLEDUEL_GAME_EXE,
                    STYLEDUEL_BARE_FIRST_FRAME_EXE);
        return 1;
    }
    std::printf("first presented frame, %d paired runs, %zu images and a label:\n", pairs, screen.images.size());
    std::printf("            first frame                       whole process, start to exit\n");
    for (const Side* s : {&bareSide, &gameSide})
        std::printf("  %-9s %7.1f ms fastest  %7.1f ms median   %7.1f ms fastest  %7.1f ms median\n", s->name,
                    fastestOf(s->firstFrame), medianOf(s->firstFrame), fastestOf(s->exit), medianOf(s->exit));
    const double wholeRatio = medianOf(gameSide.exit) / medianOf(bareSide.exit);
    std::printf("  ratio     %7.2fx fastest  %7.2fx median    %7.2fx fastest  %7.2fx median\n",
                fastestOf(gameSide.firstFrame) / fastestOf(bareSide.firstFrame),
                medianOf(gameSide.firstFrame) / medianOf(bareSide.firstFrame),
                fastestOf(gameSide.exit) / fastestOf(bareSide.exit), wholeRatio);
    std::printf("  goal: the whole process at most %.1fx the bare one by the median: %s\n", kGoalWholeProcess,
                wholeRatio <= kGoalWholeProcess ? "met" : "not met");
    return 0;
}
