/*
 * Runs the game through the shell with its script and output in numbered files, then returns the
 * exit code and the captured text.
 */
#include "support/run_game.h"

#include <sys/wait.h>

#include <fstream>
#include <sstream>

namespace testing_support {

namespace {
std::string shellQuote(const std::string& s) {
    std::string out = "'";
    // A single quote cannot be escaped inside single quotes, so it closes the string, adds \' and
    // reopens it: it's becomes 'it'\''s'.
    for (char c : s) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}
}  // namespace

GameRun runGameScript(const std::filesystem::path& dir, const std::string& script, const std::filesystem::path& prefs,
                      const std::vector<std::string>& extra, const std::vector<std::string>& launcher,
                      const std::filesystem::path& game) {
    static int counter = 0;
    auto scriptFile = dir / ("script" + std::to_string(counter) + ".txt");
    // The number goes up only here, so a run's script and output share it and later runs in the
    // same folder overwrite neither.
    auto outFile = dir / ("output" + std::to_string(counter++) + ".txt");
    // The temporary stream closes at the end of this statement, so the script is complete before
    // the game starts.
    std::ofstream(scriptFile) << script;
    std::string cmd;
    for (auto& word : launcher) cmd += shellQuote(word) + " ";
    cmd += shellQuote(game.string()) + " --headless --seed 7 --prefs " + shellQuote(prefs.string()) +
           " --script " + shellQuote(scriptFile.string());
    for (auto& a : extra) cmd += " " + shellQuote(a);
    cmd += " > " + shellQuote(outFile.string()) + " 2>&1";
    int status = std::system(cmd.c_str());
    GameRun run;
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream in(outFile);
    std::stringstream text;
    text << in.rdbuf();
    run.output = text.str();
    return run;
}

}  // namespace testing_support
