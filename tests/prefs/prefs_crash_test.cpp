// A writer process is killed at arbitrary moments; every value it had been
// told was written must be there afterwards, whole, and nothing newer than
// the write in flight.
#include "platform/prefs.h"
#include "prefs_fixtures.h"

#include <csignal>
#include <random>

#include <sys/wait.h>
#include <unistd.h>

namespace {
using namespace prefs_test;
using engine::SqlitePrefs;

constexpr int kKills = 50;
constexpr int kMaxAcksBeforeKill = 40;

// Long and varying, so a torn or mixed-up write cannot pass for a whole one.
std::string textFor(int n) {
    return "#" + std::to_string(n) + ":" +
           std::string(static_cast<std::size_t>(50 + n * 37 % 400), static_cast<char>('a' + n % 26));
}

[[noreturn]] void runWriter(const fs::path& file, int ackFd) {
    auto prefs = SqlitePrefs::open(file);
    if (!prefs) _exit(2);
    for (int n = prefs->getInt("Counter") + 1;; ++n) {
        prefs->setString("CounterText", textFor(n));
        prefs->setInt("Counter", n);
        if (write(ackFd, &n, sizeof n) != static_cast<ssize_t>(sizeof n)) _exit(3);
    }
}

bool readAck(int fd, int& value) {
    char* into = reinterpret_cast<char*>(&value);
    std::size_t got = 0;
    while (got < sizeof value) {
        const ssize_t n = read(fd, into + got, sizeof value - got);
        if (n <= 0) return false;
        got += static_cast<std::size_t>(n);
    }
    return true;
}

TEST(PrefsCrashSafety, SigkillNeverLosesOrTearsAnAcknowledgedWrite) {
    TempDir dir;
    LogCapture log;
    const fs::path file = dir / "prefs.db";
    std::mt19937 rng(20240611);
    int acknowledged = 0;

    for (int round = 0; round < kKills; ++round) {
        SCOPED_TRACE("kill " + std::to_string(round));
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            close(fds[0]);
            runWriter(file, fds[1]);
        }
        close(fds[1]);

        const int killAfter = std::uniform_int_distribution<int>(0, kMaxAcksBeforeKill)(rng);
        int value = 0;
        for (int received = 0; received < killAfter && readAck(fds[0], value); ++received) acknowledged = value;
        kill(pid, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        while (readAck(fds[0], value)) acknowledged = value;
        close(fds[0]);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself with status " << status;

        auto prefs = SqlitePrefs::open(file);
        ASSERT_TRUE(prefs);
        const int stored = prefs->getInt("Counter");
        ASSERT_GE(stored, acknowledged);
        ASSERT_LE(stored, acknowledged + 1);
        // The text is written just before its number, so it may be one ahead.
        const std::string text = prefs->getString("CounterText");
        if (stored > 0 || !text.empty()) {
            ASSERT_TRUE(text == textFor(stored) || text == textFor(stored + 1))
                << "counter " << stored << ", text " << text.substr(0, 16);
        }
        for (const std::string& line : log.take()) ASSERT_EQ(line.find("not a usable"), std::string::npos) << line;
        acknowledged = stored;
    }
    EXPECT_GT(acknowledged, kKills) << "the writer barely ran; the kills proved little";
}

}  // namespace
