#pragma once
// A fuzz run's size from the environment: the whole number the variable
// holds, or the fallback when it is not set.
#include <cstdlib>

inline long envOr(const char* name, long fallback) {
    const char* v = std::getenv(name);
    return v ? std::strtol(v, nullptr, 10) : fallback;
}
