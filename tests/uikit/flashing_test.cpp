// No frame animation of a shipped screen changes its picture more than three
// times in any one second, with motion on (reduced motion only removes
// decoration): read from the scene and part files as plain data.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace {

using nlohmann::json;

// Times (s) at which a looping animation of these frames, each shown after
// `step` seconds, changes its picture, over two rounds of the loop.
std::vector<double> changeTimes(const std::vector<std::string>& frames, double step) {
    std::vector<double> at;
    for (size_t round = 0, k = 0; round < 2; ++round)
        for (size_t i = 0; i < frames.size(); ++i, ++k) {
            const std::string& before = i > 0 ? frames[i - 1] : frames.back();
            if (frames[i] != before) at.push_back(double(k + 1) * step);
        }
    return at;
}

int mostChangesInOneSecond(const std::vector<double>& at) {
    int most = 0;
    for (size_t i = 0; i < at.size(); ++i) {
        int n = 0;
        for (size_t j = i; j < at.size() && at[j] < at[i] + 1.0 - 1e-9; ++j) ++n;
        most = std::max(most, n);
    }
    return most;
}

TEST(Flashing, NoFrameAnimationOfAShippedScreenChangesItsPictureMoreThanThreeTimesASecond) {
    const std::filesystem::path assets = std::filesystem::path(STYLEDUEL_SOURCE_DIR) / "assets";
    int animations = 0;
    for (const char* folder : {"scenes", "parts"})
        for (const auto& entry : std::filesystem::directory_iterator(assets / folder)) {
            if (entry.path().extension() != ".json") continue;
            std::ifstream in(entry.path());
            const json doc = json::parse(in, nullptr, false);
            ASSERT_FALSE(doc.is_discarded()) << entry.path();
            std::function<void(const json&)> visit = [&](const json& node) {
                if (node.is_object()) {
                    if (node.value("type", "") == "BlinkAnimation" && node.value("loop", false) &&
                        node.contains("animArray") && node["animArray"].is_array()) {
                        std::vector<std::string> frames;  // an empty entry (null) shows nothing
                        for (const json& frame : node["animArray"]) frames.push_back(frame.dump());
                        const double step = node.value("time", 0.5);
                        ++animations;
                        EXPECT_LE(mostChangesInOneSecond(changeTimes(frames, step)), 3)
                            << entry.path().filename() << ": a loop of " << frames.size() << " frames at " << step
                            << " s each";
                    }
                    for (const auto& [key, value] : node.items()) visit(value);
                } else if (node.is_array()) {
                    for (const auto& value : node) visit(value);
                }
            };
            visit(doc);
        }
    EXPECT_GE(animations, 3) << "the eye blinks and the opponent shuffle";
}

}  // namespace
