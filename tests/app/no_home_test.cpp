// With neither HOME nor XDG_DATA_HOME set there is no data folder of the
// player's: the game keeps its preferences in memory, says so in one line
// and on screen, and writes no prefs.db into whatever folder it started in.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "support/temp_dir.h"

using namespace testing_support;

namespace {

TEST(NoHome, ThePreferencesStayInMemoryAndNothingLandsInTheStartFolder) {
    TempDir dir;
    const auto out = dir / "out.txt";
    const std::string cmd = "cd '" + dir.path().string() + "' && env -u HOME -u XDG_DATA_HOME '" + STYLEDUEL_GAME_EXE +
                            "' --headless --seed 3 --quit-after 3 > '" + out.string() + "' 2>&1";
    const int status = std::system(cmd.c_str());
    const std::string output = readFile(out);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << output;
    EXPECT_NE(output.find("neither XDG_DATA_HOME nor HOME is set"), std::string::npos) << output;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dir.path()))
        EXPECT_EQ(entry.path().filename().string().find("prefs.db"), std::string::npos) << entry.path();
}

}  // namespace
