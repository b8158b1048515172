// The bot plays two hundred whole contests in one game process. Its resident
// memory, read after every contest, must stay flat once the game has warmed
// up (every screen seen, the allocator's caches filled), and under the
// sanitizers nothing may be reported. A leak of even a few hundred kilobytes a
// contest adds up past the margin over the contests after the warm-up.
// Under the sanitizers (whose own allocator holds freed memory a while) the
// run is forty contests, flat from the fifteenth: every screen again and
// again, any report failing the run; the normal build plays the two hundred.
#include "support/run_length.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

const int kContests = testing_support::runLength(200, 40);
const int kWarmUp = testing_support::runLength(50, 15);
// A leak check, not a size goal: the plateau may wobble by this much.
constexpr long kSlackKb = 16 * 1024;
constexpr long kSlackPercent = 10;

long residentKb(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.starts_with("VmRSS:")) return std::stol(line.substr(6));
    return -1;
}

struct Soak {
    int exitStatus = -1;
    std::vector<long> residentAfterContest;  // kB, one per finished contest
    std::string lastOutput;
};

// Runs the game headless with the bot, its log into logFile, and samples the
// process's resident memory each time the bot reports a finished contest.
Soak playContests(const std::filesystem::path& prefs, const std::filesystem::path& logFile) {
    Soak soak;
    int out[2];
    if (pipe(out) != 0) return soak;
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(out[1], STDOUT_FILENO);
        const int log = open(logFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (log >= 0) dup2(log, STDERR_FILENO);
        close(out[0]);
        const std::string contests = std::to_string(kContests);
        execl(STYLEDUEL_GAME_EXE, STYLEDUEL_GAME_EXE, "--headless", "--seed", "11", "--prefs", prefs.c_str(),
              "--autoplay", contests.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    close(out[1]);
    FILE* lines = fdopen(out[0], "r");
    char* line = nullptr;
    size_t capacity = 0;
    while (getline(&line, &capacity, lines) > 0) {
        soak.lastOutput = line;
        if (soak.lastOutput.starts_with("contest ")) soak.residentAfterContest.push_back(residentKb(pid));
    }
    free(line);
    fclose(lines);
    waitpid(pid, &soak.exitStatus, 0);
    return soak;
}

TEST(AutoplaySoak, TwoHundredContestsKeepResidentMemoryFlatAndTheSanitizersQuiet) {
    testing_support::TempDir dir;
    const Soak soak = playContests(dir / "soak.db", dir / "log.txt");
    const std::string log = testing_support::readFile(dir / "log.txt");

    ASSERT_TRUE(WIFEXITED(soak.exitStatus) && WEXITSTATUS(soak.exitStatus) == 0)
        << "status " << soak.exitStatus << ", last line: " << soak.lastOutput << log.substr(0, 4000);
    ASSERT_EQ(soak.residentAfterContest.size(), static_cast<size_t>(kContests));
    for (const char* report : {"Sanitizer", "runtime error:"})
        EXPECT_EQ(log.find(report), std::string::npos) << log.substr(log.find(report), 4000);

    const auto& rss = soak.residentAfterContest;
    std::ostringstream curve;
    for (int contest = 1; contest < kContests; contest += contest < 25 ? 4 : 25)
        curve << " " << contest << ":" << rss[contest - 1] / 1024;
    curve << " " << kContests << ":" << rss.back() / 1024;
    std::cout << "resident MB after contest" << curve.str() << "\n";

    const long warm = *std::max_element(rss.begin() + kWarmUp - 10, rss.begin() + kWarmUp);
    const long allowed = warm + kSlackKb + warm * kSlackPercent / 100;
    const auto peak = std::max_element(rss.begin() + kWarmUp, rss.end());
    EXPECT_LE(*peak, allowed) << "grew from " << warm / 1024 << " MB by contest " << kWarmUp << " to " << *peak / 1024
                              << " MB by contest " << (peak - rss.begin() + 1) << ";" << curve.str();
}

}  // namespace
