// --screenshot onto what cannot take a picture: a named pipe (which would
// block the run), a folder, a disk with no room for it. Each ends the run
// with exit 1 and one line, in bounded time, and leaves no cut PNG behind.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cctype>
#include <filesystem>
#include <functional>
#include <optional>

#include "support/file_size_limit.h"
#include "support/run_game.h"
#include "support/temp_dir.h"

using namespace testing_support;
namespace fs = std::filesystem;

namespace {

struct Target {
    const char* what;
    const char* says;
    std::function<void(const fs::path&)> make;
    unsigned long fileLimit;  // bytes any file may grow to; 0: no limit
};

void PrintTo(const Target& t, std::ostream* out) { *out << t.what; }

const Target kTargets[] = {
    {"a named pipe", "named pipe", [](const fs::path& p) { ASSERT_EQ(mkfifo(p.c_str(), 0600), 0); }, 0},
    {"a folder", "folder", [](const fs::path& p) { fs::create_directory(p); }, 0},
    {"a full disk", "cannot write", [](const fs::path&) {}, 64 * 1024},
};

class ScreenshotTarget : public ::testing::TestWithParam<Target> {};

TEST_P(ScreenshotTarget, EndsTheRunWithAnErrorAndNoCutPicture) {
    TempDir dir;
    const fs::path target = dir / "shot.png";
    GetParam().make(target);
    GameRun run;
    {
        std::optional<FileSizeLimit> full;
        if (GetParam().fileLimit) full.emplace(GetParam().fileLimit);
        run = runGameScript(dir.path(), "wait 1\n", dir / "prefs.db", {"--screenshot", target.string()});
    }
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_NE(run.output.find("screenshot: cannot write"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find(GetParam().says), std::string::npos) << run.output;
    if (GetParam().fileLimit) {
        EXPECT_FALSE(fs::exists(target)) << "a cut picture was left under the name";
    }
    for (const auto& entry : fs::directory_iterator(dir.path()))
        EXPECT_EQ(entry.path().filename().string().find(".part-"), std::string::npos) << entry.path();
}

INSTANTIATE_TEST_SUITE_P(Kinds, ScreenshotTarget, ::testing::ValuesIn(kTargets), [](const auto& info) {
    std::string name;
    for (char c : std::string(info.param.what))
        if (std::isalnum(static_cast<unsigned char>(c))) name += c;
    return name;
});

}  // namespace
