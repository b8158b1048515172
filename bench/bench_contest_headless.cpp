// Wall time of the game binary playing a whole contest headless: start-up,
// the versus screen, dressing, submitting and the judging up to the results
// screen, from bench/contest_headless.script. The script advances time with
// `wait` lines only, so its game time is their sum (its taps add a few
// frames each, which this leaves out). Runs the binary several times and
// ends with game seconds, wall seconds (fastest and median run), how many
// times faster than real time the game ran, and whether the median met the goal.
//
//   bench_contest_headless [RUNS]
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

const char* const kScript = STYLEDUEL_BENCH_DIR "/contest_headless.script";
// A whole contest, start-up included, should play at least this many times
// faster than real time by the median run, and the fastest run this many.
constexpr double kGoalTimesRealTime = 1000;
constexpr double kGoalFastestTimesRealTime = 2000;

// The sum of the script's `wait S` lines, in seconds.
double scriptGameSeconds(const std::string& path) {
    std::ifstream in(path);
    double total = 0;
    for (std::string line; std::getline(in, line);) {
        std::istringstream words(line);
        std::string command;
        double seconds = 0;
        if (words >> command && command == "wait" && words >> seconds) total += seconds;
    }
    return total;
}

// One headless run on fresh preferences; the wall seconds, or a negative
// value when the binary did not start or a script line did not hold.
double runOnce(const std::filesystem::path& prefs) {
    std::filesystem::remove(prefs);
    std::vector<std::string> args{STYLEDUEL_GAME_EXE, "--headless",   "--seed",   "7",
                                  "--prefs",          prefs.string(), "--script", kScript};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    int spawned = posix_spawn(&pid, argv[0], &quiet, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&quiet);
    if (spawned != 0) return -1;
    int status = 0;
    waitpid(pid, &status, 0);
    double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? wall : -1;
}

}  // namespace

int main(int argc, char** argv) {
    int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    std::string pattern = (std::filesystem::temp_directory_path() / "styleduel-contest-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) return 1;
    const std::filesystem::path dir = pattern;
    std::vector<double> walls;
    for (int i = 0; i < runs; ++i) {
        double wall = runOnce(dir / "prefs.db");
        if (wall < 0) {
            std::printf(
                "the game did not play the contest through (run it by hand: styleduel --headless --seed 7 "
                "--script %s)\n",
                kScript);
            std::filesystem::remove_all(dir);
            return 1;
        }
        walls.push_back(wall);
    }
    std::filesystem::remove_all(dir);
    std::sort(walls.begin(), walls.end());
    double game = scriptGameSeconds(kScript);
    double fastest = walls.front(), median = walls[walls.size() / 2];
    std::printf(
        "headless contest, %d runs: game %.1f s   wall %.3f s fastest, %.3f s median   "
        "%.0fx real time (median %.0fx)   goals %.0fx by the median: %s, %.0fx fastest: %s\n",
        runs, game, fastest, median, game / fastest, game / median, kGoalTimesRealTime,
        game / median >= kGoalTimesRealTime ? "met" : "not met", kGoalFastestTimesRealTime,
        game / fastest >= kGoalFastestTimesRealTime ? "met" : "not met");
    return 0;
}
