// Committed writes per second of the stored preferences: every write is its
// own durable transaction, so this is the rate the game can save at.
#include "engine/log.h"
#include "engine/prefs.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {
namespace fs = std::filesystem;

// Every benchmark opens a database in a new temporary directory of its own and times a single read
// or write per iteration. The directory object is declared before the store, so it is destroyed
// after it, and the files are deleted only once the store is gone. Iterations are reported as
// items, which turns the timings into operations per second.
class BenchDir {
public:
    BenchDir() {
        std::string pattern = (fs::temp_directory_path() / "styleduel-bench-prefs-XXXXXX").string();
        if (mkdtemp(pattern.data())) path_ = pattern;
    }
    ~BenchDir() {
        // The error code overload reports a failed removal here instead of throwing out of the
        // destructor.
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    fs::path file() const { return path_ / "prefs.db"; }

private:
    fs::path path_;
};

void BM_SqliteSetInt(benchmark::State& state) {
    engine::Log::setQuiet(true);
    BenchDir dir;
    auto prefs = engine::SqlitePrefs::open(dir.file());
    if (!prefs) {
        state.SkipWithError("cannot open a preferences database");
        return;
    }
    int n = 0;
    // The number rises with each write, so no write repeats the value before it.
    for (auto _ : state) prefs->setInt("CoinsTotal", ++n);
    state.SetItemsProcessed(state.iterations());
}
// Real time counts the waits for the disk, which CPU time would leave out of the rate.
BENCHMARK(BM_SqliteSetInt)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_SqliteSetString(benchmark::State& state) {
    engine::Log::setQuiet(true);
    BenchDir dir;
    auto prefs = engine::SqlitePrefs::open(dir.file());
    if (!prefs) {
        state.SkipWithError("cannot open a preferences database");
        return;
    }
    const std::string values[] = {"on", "off"};
    int n = 0;
    // Alternates from "off", since n is 1 at the first write, so neighbouring writes always
    // differ.
    for (auto _ : state) prefs->setString("MusicState", values[++n % 2]);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SqliteSetString)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_SqliteGetInt(benchmark::State& state) {
    engine::Log::setQuiet(true);
    BenchDir dir;
    auto prefs = engine::SqlitePrefs::open(dir.file());
    if (!prefs) {
        state.SkipWithError("cannot open a preferences database");
        return;
    }
    // Stored before the loop so that the timed reads have a value to find.
    prefs->setInt("CoinsTotal", 120);
    for (auto _ : state) benchmark::DoNotOptimize(prefs->getInt("CoinsTotal"));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SqliteGetInt);

}  // namespace

BENCHMARK_MAIN();
