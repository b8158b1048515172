#pragma once
// styleduel [--headless] [--seed N] [--prefs PATH] [--quit-after SECONDS]
//           [--script FILE] [--screenshot PATH] [--ad-server URL]
//           [--assets DIR] [--art DIR] [--autoplay N] [--exit-after-first-frame]
//           [--backup FILE | --restore FILE]
//           [--replay N|FILE] [--export-contest N FILE]
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct Options {
    bool headless = false;
    std::optional<uint64_t> seed;
    std::string prefsPath;  // empty: the user's data folder
    std::optional<double> quitAfter;
    std::string scriptPath;
    std::string screenshotPath;
    std::string adServer;   // replaces the ad configuration's server base for this run
    std::string assetsDir;  // empty: next to the executable
    std::string artDir;
    int autoplay = 0;  // contests for the bot to play; 0: no bot
    // In the window: present one frame, say so on standard output, and exit
    // (how start-up time is measured from outside).
    bool exitAfterFirstFrame = false;
    bool help = false;
    // Write the save to a new file, or replace it with a backup's, and exit.
    std::string backupPath;
    std::string restorePath;
    // Play a kept contest again: the N-th newest of the lookbook (1: the
    // latest), or one exported to a file.
    int replayNumber = 0;
    std::string replayPath;
    // Write the N-th newest kept contest to a new file and exit.
    int exportNumber = 0;
    std::string exportPath;

    bool replays() const { return replayNumber > 0 || !replayPath.empty(); }
    // A script, the bot or a replay plays instead of a person at the window.
    bool playedForThePlayer() const { return !scriptPath.empty() || autoplay > 0 || replays(); }
};

struct ParseResult {
    Options options;
    std::string error;  // empty when the command line was understood
};

ParseResult parseCommandLine(const std::vector<std::string>& args);
std::string usageText();
