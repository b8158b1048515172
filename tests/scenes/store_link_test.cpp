// The rate-us link: the store's details page from the build's links file,
// with the app's identifier as its "id"; a file that is wrong in any way
// opens nothing and says so in one log line.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/engine.h"
#include "scenes/store_link.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"
#include "support/test_engine.h"

using testing_support::LogCapture;
using testing_support::TempDir;

namespace {

struct LinkCase {
    const char* what;
    std::string file;  // links.json as written; empty: no file at all
    std::string link;  // what opens; empty: nothing
};

TEST(StoreLink, TheDetailsPageOrNothingWithOneLine) {
    const std::string id = "com.velmorastudio.styleduel";
    const LinkCase cases[] = {
        {"the build's base", R"({"storeDetails": "https://store.example/details"})",
         "https://store.example/details?id=" + id},
        {"a base with its own query", R"({"storeDetails": "https://store.example/app?hl=en"})",
         "https://store.example/app?hl=en&id=" + id},
        {"no file", "", ""},
        {"not JSON", "{storeDetails", ""},
        {"not an object", R"(["https://store.example/details"])", ""},
        {"no key", R"({"store": "https://store.example/details"})", ""},
        {"not a string", R"({"storeDetails": 7})", ""},
        {"plain http", R"({"storeDetails": "http://store.example/details"})", ""},
        {"another scheme", R"({"storeDetails": "file:///etc/passwd"})", ""},
        {"a space and a quote", R"({"storeDetails": "https://store.example/a b\"c"})", ""},
        {"a control byte", R"({"storeDetails": "https://store.example/\u0007"})", ""},
        {"too long", R"({"storeDetails": "https://store.example/)" + std::string(600, 'a') + R"("})", ""},
        {"a huge file",
         R"({"storeDetails": "https://store.example/details", "pad": ")" + std::string(40000, 'x') + R"("})", ""},
    };
    for (const LinkCase& c : cases) {
        TempDir dir;
        std::filesystem::create_directories(dir.path() / "config");
        if (!c.file.empty()) testing_support::writeFile(dir.path() / "config" / "links.json", c.file);
        testing_support::TestEngine t(dir.path());
        LogCapture log;
        const auto link = storePageLink(*t);
        if (c.link.empty()) {
            EXPECT_FALSE(link.has_value()) << c.what;
            EXPECT_EQ(log.count("the store page is not opened"), 1u) << c.what;
        } else {
            ASSERT_TRUE(link.has_value()) << c.what;
            EXPECT_EQ(*link, c.link) << c.what;
        }
    }
}

// The splash's own policy address gets the checks the settings get, and no
// link's bytes reach the log raw: a newline in one never forges a line.
TEST(StoreLink, ALinkFromASceneFileIsCheckedAndLoggedEscaped) {
    const struct {
        const char* link;
        bool opens;
    } rows[] = {
        {"https://policy.example/privacy", true},
        {"https://policy.example/\nscene: MainMenu", false},
        {"http://policy.example/privacy", false},
        {"javascript:alert(1)", false},
    };
    for (const auto& row : rows) {
        LogCapture log;
        const auto link = checkedLink(row.link, "the privacy policy");
        EXPECT_EQ(link.has_value(), row.opens) << row.link;
        if (!row.opens) {
            EXPECT_EQ(log.count("the privacy policy is not opened"), 1u) << row.link;
        }
        for (const std::string& line : log.take()) EXPECT_EQ(line.find('\n'), std::string::npos) << line;
    }
    testing_support::TestEngine t;
    LogCapture log;
    t->app().openUrl("https://policy.example/\nwallet: 999 coins");
    for (const std::string& line : log.take()) {
        EXPECT_EQ(line.find('\n'), std::string::npos) << line;
        EXPECT_FALSE(line.starts_with("wallet:")) << line;
    }
}

}  // namespace
