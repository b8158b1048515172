// The benchmarks' summary line sets the two sides against each other from
// the time the report kept: with repetitions that is their median.
#include <gtest/gtest.h>

#include "frame_times_reporter.h"

namespace {

// Six repetitions of one iteration each, timed 1, 2, 3, 4, 5 and last 0.5 ms:
// the median is 2.5 ms, the mean 2.58 ms, the last 0.5 ms.
void SixRepetitions(benchmark::State& state) {
    static const double kMs[] = {1, 2, 3, 4, 5, 0.5};
    static int repetition = 0;
    for (auto _ : state) state.SetIterationTime(kMs[repetition % 6] / 1e3);
    ++repetition;
}

TEST(FrameTimesReporter, KeepsTheMedianOfTheRepetitionsNotTheLastOne) {
    int argc = 1;
    char name[] = "test_benchreport";
    char* argv[] = {name, nullptr};
    benchmark::Initialize(&argc, argv);
    benchmark::RegisterBenchmark("SixRepetitions", SixRepetitions)
        ->UseManualTime()
        ->Iterations(1)
        ->Repetitions(6)
        ->Unit(benchmark::kMillisecond);
    bench_report::FrameTimes kept;
    bench_report::FrameTimesReporter reporter([&](const bench_report::FrameTimes& ms) { kept = ms; });
    benchmark::RunSpecifiedBenchmarks(&reporter);
    ASSERT_EQ(kept.count("SixRepetitions"), 1u);
    EXPECT_NEAR(kept.at("SixRepetitions"), 2.5, 1e-6);
}

}  // namespace
