// Files and folders the game may not read, through the game binary: each ends
// the run with one line naming the file and the reason and exit 2, or plays on
// with the documented fallback (ads off, the sprite or sound left out). Never
// an abort. Root reads whatever the bits say, so as root the game runs as nobody.
#include <gtest/gtest.h>
#include <unistd.h>

#include <sstream>

#include "support/case_name.h"
#include "support/game_copy.h"
#include "support/run_game.h"
#include "support/temp_dir.h"

using namespace testing_support;
namespace fs = std::filesystem;

namespace {

struct Unreadable {
    const char* what;
    const char* path;  // in the game's copy, or under the run's folder for the prefs
    int exitCode;      // 2, or what the fallback plays to
};

void PrintTo(const Unreadable& u, std::ostream* out) { *out << u.what; }

const Unreadable kUnreadable[] = {
    {"the first scene", "assets/scenes/Splash.json", 2},
    {"the list of scenes", "assets/scenes/build.json", 2},
    {"the wardrobe settings", "assets/config/wardrobe.json", 2},
    {"the economy", "assets/config/economy.json", 2},
    {"the judges' remarks", "assets/config/judges.json", 2},
    {"the ad settings turn the ads off", "assets/config/ads.json", 0},
    {"a sound of the menu is left out", "art/Sounds/PlayBtnSound.wav", 0},
    {"a picture of the splash is left out", "art/UI/Logo.png", 0},
    {"the scenes and settings folder", "assets", 2},
    {"the art folder", "art", 2},
    {"the folder of the stored preferences", "place", 2},
};

const char* kToTheMenu = R"(wait 10
tap Accept
until scene MainMenu within 30
wait 2
)";

std::vector<std::string> linesNaming(const std::string& output, const std::string& name) {
    std::vector<std::string> found;
    std::istringstream in(output);
    for (std::string line; std::getline(in, line);)
        if (line.find(name) != std::string::npos) found.push_back(line);
    return found;
}

class UnreadableFile : public ::testing::TestWithParam<Unreadable> {};

TEST_P(UnreadableFile, EndsTheRunWithOneLineNamingItOrPlaysOnWithoutIt) {
    if (const std::string why = whyOthersCannotEnter(fs::temp_directory_path()); geteuid() == 0 && !why.empty()) {
        GTEST_SKIP() << why;
    }
    const GameCopy game;
    TempDir dir;
    fs::permissions(dir.path(), fs::perms::all);
    fs::create_directory(dir / "place");
    fs::permissions(dir / "place", fs::perms::all);

    const std::string relative = GetParam().path;
    const fs::path target = relative == "place" ? dir / "place" : game.folder() / relative;
    if (fs::is_regular_file(target)) game.own(relative);
    fs::permissions(target, fs::perms::none);
    const auto run = runGameScript(dir.path(), kToTheMenu, dir / "place" / "prefs.db", {}, heldBackUserLauncher(),
                                   game.exe());
    fs::permissions(target, fs::perms::owner_all);

    EXPECT_EQ(run.exitCode, GetParam().exitCode) << run.output;
    const auto named = linesNaming(run.output, target.string());
    ASSERT_EQ(named.size(), 1u) << run.output;
    EXPECT_NE(named[0].find("Permission denied"), std::string::npos) << named[0];
}

INSTANTIATE_TEST_SUITE_P(Kinds, UnreadableFile, ::testing::ValuesIn(kUnreadable),
                         [](const auto& info) { return caseName(info.param.what); });

}  // namespace
