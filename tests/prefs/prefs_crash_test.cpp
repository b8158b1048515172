// A writer process is killed at arbitrary moments; every value it had been
// told was written must be there afterwards, whole, and nothing newer than
// the write in flight.
#include "engine/prefs.h"
#include "prefs_fixtures.h"
#include "support/kill_rounds.h"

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

[[noreturn]] void runWriter(const fs::path& file, engine::Durability durability, int ackFd) {
    auto prefs = SqlitePrefs::open(file, durability);
    if (!prefs) _exit(2);
    for (int n = prefs->getInt("Counter") + 1;; ++n) {
        prefs->setString("CounterText", textFor(n));
        prefs->setInt("Counter", n);
        if (write(ackFd, &n, sizeof n) != static_cast<ssize_t>(sizeof n)) _exit(3);
    }
}

// Both ways of committing: waiting for the disk, and handing the log to the system.
class PrefsCrashSafety : public testing::TestWithParam<engine::Durability> {};

TEST_P(PrefsCrashSafety, SigkillNeverLosesOrTearsAnAcknowledgedWrite) {
    TempDir dir;
    LogCapture log;
    const fs::path file = dir / "prefs.db";
    const int written = testing_support::killRepeatedly(
        kKills, kMaxAcksBeforeKill, 20240611, [&](int ackFd) { runWriter(file, GetParam(), ackFd); },
        [&](int acknowledged) {
            auto prefs = SqlitePrefs::open(file);
            EXPECT_TRUE(prefs);
            if (!prefs) return acknowledged;
            const int stored = prefs->getInt("Counter");
            EXPECT_GE(stored, acknowledged);
            EXPECT_LE(stored, acknowledged + 1);
            // The text is written just before its number, so it may be one ahead.
            const std::string text = prefs->getString("CounterText");
            if (stored > 0 || !text.empty()) {
                EXPECT_TRUE(text == textFor(stored) || text == textFor(stored + 1))
                    << "counter " << stored << ", text " << text.substr(0, 16);
            }
            for (const std::string& line : log.take()) EXPECT_EQ(line.find("not a usable"), std::string::npos) << line;
            return stored;
        });
    EXPECT_GT(written, kKills) << "the writer barely ran; the kills proved little";
}

INSTANTIATE_TEST_SUITE_P(Durability, PrefsCrashSafety,
                         testing::Values(engine::Durability::PowerLoss, engine::Durability::ProcessKill),
                         [](const auto& info) {
                             return info.param == engine::Durability::PowerLoss ? "PowerLoss" : "ProcessKill";
                         });

}  // namespace
