#pragma once
// How long a long run is (contests the bot plays, rounds a test repeats):
// the full length, or the short one when STYLEDUEL_SHORT_RUNS=1. ./run-tests
// sets it for the sanitizer build, where each contest costs several times
// as much and the same contests were already played in full on the normal
// build; the short length still passes every screen and path the run checks.
#include <cstdlib>
#include <cstring>

namespace testing_support {

inline bool shortRuns() {
    const char* v = std::getenv("STYLEDUEL_SHORT_RUNS");
    return v && std::strcmp(v, "1") == 0;
}

inline int runLength(int full, int shortened) { return shortRuns() ? shortened : full; }

}  // namespace testing_support
