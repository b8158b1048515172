// Scripts written to hurt, played through the game binary: odd white space is
// blank, numbers the game cannot hold are refused with the line, and a script
// path that is not a file is refused like a missing one.
#include <gtest/gtest.h>

#include "support/case_name.h"
#include "support/run_game.h"
#include "support/temp_dir.h"

using namespace testing_support;

namespace {

struct ScriptCase {
    const char* what;
    std::string script;
    int exitCode;
    std::string says;  // in the output; "" when it must run clean
};

void PrintTo(const ScriptCase& c, std::ostream* out) { *out << c.what; }

const ScriptCase kScripts[] = {
    {"a line of only a form feed", "wait 1\n\f\nexpect scene Splash\n", 0, ""},
    {"a line of only a vertical tab", "\v\nwait 1\n \v\t\f \nexpect scene Splash\n", 0, ""},
    {"white space of every kind around a command", "\fwait 1\v\n\vexpect scene\fSplash\f\n", 0, ""},
    {"a drag past any screen", "wait 1\ndrag Canvas by 1e300 0\n", 1, ":2: expected 'drag NAME by DX DY'"},
    {"a whole number too large to store", "set pref CoinsTotal = 99999999999\n", 1,
     ":1: '99999999999' is out of range for a stored whole number"},
    {"a whole number too small to store", "set pref CoinsTotal = -2147483649\n", 1,
     ":1: '-2147483649' is out of range"},
    {"the largest whole number that can be stored",
     "set pref CoinsTotal = 2147483647\nexpect pref CoinsTotal == 2147483647\n", 0, ""},
    {"a quoted long number is text", "set pref Code = \"99999999999\"\nexpect pref Code == 99999999999\n", 0, ""},
};

class HostileScript : public ::testing::TestWithParam<ScriptCase> {};

TEST_P(HostileScript, RunsOrIsRefusedWithItsLine) {
    TempDir dir;
    const auto run = runGameScript(dir.path(), GetParam().script, dir.path() / "prefs.db");
    EXPECT_EQ(run.exitCode, GetParam().exitCode) << run.output;
    if (!GetParam().says.empty()) { EXPECT_NE(run.output.find(GetParam().says), std::string::npos) << run.output; }
}

INSTANTIATE_TEST_SUITE_P(Kinds, HostileScript, ::testing::ValuesIn(kScripts),
                         [](const auto& info) { return testing_support::caseName(info.param.what); });

TEST(HostileScript, AFolderNamedAsTheScriptIsRefusedLikeAMissingFile) {
    TempDir dir;
    std::filesystem::create_directory(dir.path() / "scripts");
    for (const auto& path : {dir.path() / "scripts", dir.path() / "missing.txt"}) {
        const auto run = runGameScript(dir.path(), "wait 1\n", dir.path() / "prefs.db", {"--script", path.string()});
        EXPECT_EQ(run.exitCode, 1) << run.output;
        EXPECT_NE(run.output.find(path.string() + ":0: cannot read the script"), std::string::npos) << run.output;
    }
}

}  // namespace
