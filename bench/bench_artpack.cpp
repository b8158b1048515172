// Time of the art pack generator on two processors: runs the artgen binary
// pinned to the first two processors this benchmark may use, into a fresh
// temporary folder, several times. Prints per run and in the end the wall
// seconds (fastest and median run), the CPU seconds of the generator (user
// and system, from wait4), the most threads it ran at once, the machine's
// load before and after, and the goal.
//
//   bench_artpack [RUNS [CORES [ARTGEN]]]
//
// 3 runs on 2 cores of the build's artgen by default; ARTGEN names another
// build of the generator, to compare two versions on the same machine.
#include <fcntl.h>
#include <sched.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr double kGoalWallSeconds = 30;

struct Run {
    double wall = 0, cpu = 0;
    int threads = 0;
    bool ok = false;
};

// The first `count` processors of those this process may run on.
cpu_set_t firstProcessors(int count, std::string& names) {
    cpu_set_t allowed, chosen;
    CPU_ZERO(&allowed);
    CPU_ZERO(&chosen);
    sched_getaffinity(0, sizeof allowed, &allowed);
    for (int cpu = 0, taken = 0; cpu < CPU_SETSIZE && taken < count; ++cpu) {
        if (!CPU_ISSET(cpu, &allowed)) continue;
        CPU_SET(cpu, &chosen);
        names += (taken++ ? "," : "") + std::to_string(cpu);
    }
    return chosen;
}

int threadsOf(pid_t pid) {
    std::error_code ec;
    int n = 0;
    for (fs::directory_iterator it("/proc/" + std::to_string(pid) + "/task", ec), end; !ec && it != end;
         it.increment(ec))
        ++n;
    return n;
}

std::string loadAverage() {
    std::ifstream in("/proc/loadavg");
    double one = 0, five = 0, fifteen = 0;
    in >> one >> five >> fifteen;
    char text[64];
    std::snprintf(text, sizeof text, "%.2f %.2f %.2f", one, five, fifteen);
    return text;
}

Run runOnce(const char* artgen, const cpu_set_t& processors, const fs::path& out) {
    Run run;
    fs::remove_all(out);
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid < 0) return run;
    if (pid == 0) {
        sched_setaffinity(0, sizeof processors, &processors);
        const int quiet = open("/dev/null", O_WRONLY);
        dup2(quiet, STDOUT_FILENO);
        dup2(quiet, STDERR_FILENO);
        const std::string dir = out.string();
        execl(artgen, artgen, "--assets", STYLEDUEL_SOURCE_ASSETS, "--out", dir.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    // Poll, counting the generator's threads while it runs.
    while (wait4(pid, &status, WNOHANG, &usage) == 0) {
        run.threads = std::max(run.threads, threadsOf(pid));
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    run.wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    auto seconds = [](timeval t) { return double(t.tv_sec) + t.tv_usec / 1e6; };
    run.cpu = seconds(usage.ru_utime) + seconds(usage.ru_stime);
    run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return run;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
    const int cores = argc > 2 ? std::max(1, std::atoi(argv[2])) : 2;
    const char* artgen = argc > 3 ? argv[3] : STYLEDUEL_ARTGEN_EXE;
    std::string names;
    const cpu_set_t processors = firstProcessors(cores, names);
    if (CPU_COUNT(&processors) < cores)
        std::printf("only %d processors may be used here; running on those\n", CPU_COUNT(&processors));
    std::string pattern = (fs::temp_directory_path() / "styleduel-artpack-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) return 1;
    const fs::path dir = pattern;

    const std::string loadBefore = loadAverage();
    std::vector<double> walls, cpus;
    int threads = 0;
    for (int i = 0; i < runs; ++i) {
        const Run run = runOnce(artgen, processors, dir / "art");
        if (!run.ok) {
            std::printf("artgen did not write the pack (run it by hand: %s --assets ASSETS --out DIR)\n", artgen);
            fs::remove_all(dir);
            return 1;
        }
        std::printf("run %d: wall %.2f s, CPU %.2f s, %d threads\n", i + 1, run.wall, run.cpu, run.threads);
        walls.push_back(run.wall);
        cpus.push_back(run.cpu);
        threads = std::max(threads, run.threads);
    }
    fs::remove_all(dir);
    const double fastest = *std::min_element(walls.begin(), walls.end());
    std::printf(
        "art pack on %d cores (processors %s), %d runs: wall %.2f s fastest, %.2f s median   CPU %.2f s median   "
        "%d threads at once (the main one included)   load before %s, after %s   goal: wall <= %.0f s (%s)\n",
        CPU_COUNT(&processors), names.c_str(), runs, fastest, median(walls), median(cpus), threads, loadBefore.c_str(),
        loadAverage().c_str(), kGoalWallSeconds, median(walls) <= kGoalWallSeconds ? "met" : "missed");
    return 0;
}
