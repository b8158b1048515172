#pragma once
// What a screenshot shows, roughly: enough to tell a real screen from a
// blank or single-colour frame.
#include <filesystem>

namespace testing_support {

struct ScreenshotSummary {
    bool loaded = false;
    int width = 0;
    int height = 0;
    int distinctColours = 0;     // of a 4-bit-per-channel reduction, at most 4096
    double mostCommonShare = 1;  // share of pixels in the most common reduced colour
};

ScreenshotSummary summarize(const std::filesystem::path& png);

// Not blank: many colours, none covering nearly the whole frame.
inline bool looksLikeAScreen(const ScreenshotSummary& s) {
    return s.loaded && s.distinctColours >= 64 && s.mostCommonShare < 0.6;
}

}  // namespace testing_support
