// The judging screens a player sees, taken through the game binary with the
// committed take script: the countdown, the opponent's reveal, a judging
// stage with its score cards, and the verdict.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "support/run_game.h"
#include "support/temp_dir.h"
#include "support/test_engine.h"

namespace {

// Takes the judging screens again with the committed script and checks both the fresh and the
// committed picture of each moment. The script's folder is swapped for a temporary one before the
// run. Size is checked exactly, while blankness is judged by how much of the picture departs from
// its commonest colour.
const char* const kShots[] = {"countdown", "reveal", "judging-stage", "verdict"};
constexpr std::string_view kCommittedFolder = "tests/contest/screenshots/";

std::string readFile(const std::filesystem::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The share of pixels that differ from the picture's most common colour.
double shareAwayFromCommonest(SDL_Surface* s) {
    std::map<uint32_t, long> counts;
    // Samples every fourth pixel of every fourth row, 129600 samples for a 1080 by 1920 picture.
    // The pitch is in bytes, so a quarter of it is the row length in 32-bit pixels, padding
    // included.
    for (int y = 0; y < s->h; y += 4)
        for (int x = 0; x < s->w; x += 4) ++counts[static_cast<uint32_t*>(s->pixels)[y * (s->pitch / 4) + x]];
    long total = 0, top = 0;
    for (auto& [colour, n] : counts) {
        total += n;
        top = std::max(top, n);
    }
    return total ? 1.0 - double(top) / total : 0;
}

TEST(ContestScreenshots, TheTakeScriptShowsEveryJudgingMomentAndNothingIsBlank) {
    testing_support::TempDir dir;
    const auto source = std::filesystem::path(STYLEDUEL_SOURCE_DIR);
    std::string script = readFile(source / kCommittedFolder / "take.txt");
    ASSERT_FALSE(script.empty());
    // Each search starts again from the beginning, so the loop ends only if the temporary path
    // does not itself contain the folder's name.
    for (size_t at = script.find(kCommittedFolder); at != std::string::npos; at = script.find(kCommittedFolder))
        script.replace(at, kCommittedFolder.size(), dir.path().string() + "/");
    // A fixed seed keeps the random parts of the contest the same from run to run.
    const auto run = testing_support::runGameScript(dir.path(), script, dir.path() / "prefs.db", {"--seed", "2"});
    ASSERT_EQ(run.exitCode, 0) << run.output;

    for (const char* shot : kShots) {
        for (const auto& file :
             {dir.path() / (std::string(shot) + ".png"), source / kCommittedFolder / (std::string(shot) + ".png")}) {
            SDL_Surface* loaded = IMG_Load(file.c_str());
            ASSERT_NE(loaded, nullptr) << file;
            // The colour count reads pixels as 32-bit values, so any loaded format must be
            // converted first.
            SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
            SDL_FreeSurface(loaded);
            EXPECT_EQ(s->w, 1080) << file;
            EXPECT_EQ(s->h, 1920) << file;
            EXPECT_GT(shareAwayFromCommonest(s), 0.5) << file << " is blank or nearly one colour";
            SDL_FreeSurface(s);
        }
    }
}

}  // namespace
