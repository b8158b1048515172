// Ten whole contests played by the autoplay bot, headless: the wall time
// they take and how many seconds of game time pass per second of wall time.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <chrono>
#include <filesystem>

#include "app/autoplay.h"
#include "app/game_session.h"
#include "engine/log.h"

namespace {

// Each iteration deletes the stored preferences, creates a fresh session with the same seed and
// times only the bot's run, so set-up and clean-up stay out of the reported time. The wall and
// game figures are overwritten on every pass, so the counters after the loop describe the last
// iteration, not a mean.
void AutoplayTenContestsHeadless(benchmark::State& state) {
    // Set before any session exists, with 1 as the last argument so that a driver already named in
    // the environment is replaced.
    SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    engine::Log::setQuiet(true);
    const auto prefs = std::filesystem::temp_directory_path() / "bench_autoplay_prefs.db";
    double wall = 0, game = 0;
    for (auto _ : state) {
        std::filesystem::remove(prefs);
        Options options;
        options.headless = true;
        options.seed = 11;
        options.prefsPath = prefs.string();
        options.assetsDir = STYLEDUEL_DATA_DIR "/assets";
        options.artDir = STYLEDUEL_DATA_DIR "/art";
        std::string error;
        auto session = GameSession::create(options, error);
        if (!session) {
            state.SkipWithError(error.c_str());
            return;
        }
        const auto start = std::chrono::steady_clock::now();
        const int code = Autoplay(*session, 10).run();
        const auto end = std::chrono::steady_clock::now();
        if (code != 0) state.SkipWithError("the bot did not finish its contests");
        wall = std::chrono::duration<double>(end - start).count();
        game = session->engine().clock().now;
        state.SetIterationTime(wall);
    }
    std::filesystem::remove(prefs);
    state.counters["wall_s"] = wall;
    state.counters["game_s"] = game;
    // For example, 600 game seconds in 0.5 wall seconds give 1200. The check keeps a wall time
    // still at zero from becoming the divisor.
    state.counters["game_per_wall"] = wall > 0 ? game / wall : 0;
}
BENCHMARK(AutoplayTenContestsHeadless)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
