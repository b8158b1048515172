// The label font: the packages' folders first, a font search only when the
// file is in none of them, and one log line for every fallback.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/sdl/font_locator.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

using namespace engine::sdl;
using testing_support::LogCapture;
using testing_support::TempDir;

namespace {

TEST(LabelFont, AFileInAPackageFolderIsTakenWithoutASearch) {
    TempDir dir;
    std::filesystem::create_directories(dir.path() / "second");
    std::ofstream(dir.path() / "second" / "DejaVuSans-Bold.ttf") << "font";
    int searches = 0;
    const FontSearch search = [&](bool) {
        ++searches;
        return FontMatch{};
    };
    const std::vector<std::filesystem::path> folders{dir.path() / "first", dir.path() / "second"};
    EXPECT_EQ(findLabelFont(true, folders, search), dir.path() / "second" / "DejaVuSans-Bold.ttf");
    EXPECT_EQ(searches, 0);
    // The regular face is not there: the search is asked, and finds nothing.
    LogCapture log;
    EXPECT_EQ(findLabelFont(false, folders, search), std::filesystem::path());
    EXPECT_EQ(searches, 1);
    EXPECT_TRUE(log.contains("no font found (install fonts-dejavu-core)"));
}

TEST(LabelFont, TheSearchAnswersWhenNoFolderHoldsTheFile) {
    TempDir dir;
    const auto elsewhere = dir.path() / "DejaVuSans.ttf", other = dir.path() / "Other.ttf";
    std::ofstream(elsewhere) << "font";
    std::ofstream(other) << "font";
    struct Case {
        FontMatch found;
        std::filesystem::path expected;
        const char* logged;  // nullptr: nothing
    } cases[] = {
        {{elsewhere, true}, elsewhere, nullptr},
        {{other, false}, other, "DejaVu Sans not found (install fonts-dejavu-core); using "},
        {{dir.path() / "Gone.ttf", true}, {}, "no font found"},
        {{}, {}, "no font found"},
    };
    for (const Case& c : cases) {
        LogCapture log;
        EXPECT_EQ(findLabelFont(false, {dir.path() / "none"}, [&](bool) { return c.found; }), c.expected)
            << c.found.file;
        EXPECT_EQ(log.lines().size(), c.logged ? 1u : 0u) << c.found.file;
        if (c.logged) {
            EXPECT_TRUE(log.contains(c.logged)) << c.found.file;
        }
    }
}

}  // namespace
