#pragma once
// Google Benchmark's console report, keeping each benchmark's real time per
// iteration in milliseconds by function name, so a summary that sets the
// two sides of a comparison against each other can follow it. With
// --benchmark_repetitions the kept time is the median of the repetitions,
// not whichever ran last.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace bench_report {

using FrameTimes = std::map<std::string, double>;  // function name -> ms per iteration

class FrameTimesReporter : public benchmark::ConsoleReporter {
public:
    explicit FrameTimesReporter(std::function<void(const FrameTimes&)> summary)
        : ConsoleReporter(isatty(fileno(stdout)) ? OO_Defaults : OO_Tabular), summary_(std::move(summary)) {}
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const auto& r : runs) {
            if (r.error_occurred) continue;
            const std::string& name = r.run_name.function_name;
            const bool median = r.run_type == Run::RT_Aggregate && r.aggregate_name == "median";
            if (median) medianOf_.insert(name);
            if (median || (r.run_type == Run::RT_Iteration && !medianOf_.count(name)))
                ms_[name] = r.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(r.time_unit) * 1e3;
        }
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        summary_(ms_);
    }

private:
    std::function<void(const FrameTimes&)> summary_;
    FrameTimes ms_;
    std::set<std::string> medianOf_;  // functions whose median has been reported
};

// "engine X ms   bare SDL Y ms   ratio Z" for one pair, or "not measured".
inline void printPair(const FrameTimes& ms, const char* label, const std::string& engineName,
                      const std::string& bareName, const char* whyMissing = "") {
    auto e = ms.find(engineName), b = ms.find(bareName);
    if (e == ms.end() || b == ms.end()) {
        std::printf("  %-9s not measured%s\n", label, whyMissing);
        return;
    }
    std::printf("  %-9s engine %8.3f ms   bare SDL %8.3f ms   ratio %.2f\n", label, e->second, b->second,
                e->second / b->second);
}

}  // namespace bench_report
