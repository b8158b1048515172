#pragma once
// Runs the real game binary headless on a script, as a player's run would.
#include <filesystem>
#include <string>
#include <vector>

namespace testing_support {

struct GameRun {
    int exitCode = -1;
    std::string output;  // stdout and stderr together
};

// Writes the script into dir and runs `styleduel --headless --prefs PREFS
// --script FILE` plus extra arguments, through `launcher` (a command and its
// arguments that runs the rest, e.g. as another user) when one is given.
// `game` is the binary to run: the build's, or that of a GameCopy.
GameRun runGameScript(const std::filesystem::path& dir, const std::string& script, const std::filesystem::path& prefs,
                      const std::vector<std::string>& extra = {}, const std::vector<std::string>& launcher = {},
                      const std::filesystem::path& game = STYLEDUEL_GAME_EXE);

}  // namespace testing_support
