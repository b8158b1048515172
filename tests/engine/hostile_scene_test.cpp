// Scene files written to hurt: cycles, fan-out, depth, huge numbers and long
// texts are each refused with one line before they cost more than a bounded
// amount of memory and time, and nothing of them is built.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/engine.h"
#include "engine/particles.h"
#include "support/case_name.h"
#include "support/run_game.h"
#include "support/test_engine.h"

using namespace engine;
using testing_support::LogCapture;
using testing_support::TempDir;
using testing_support::TestEngine;
using testing_support::writeScene;

namespace {

std::string repeated(const std::string& piece, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += piece;
    return out;
}

// Both arguments are pasted in unchecked: objects is the inside of the array, without its
// brackets, while templates is a whole JSON object with its braces. A case can therefore pass in
// text that breaks the rules on purpose.
std::string withObjects(const std::string& objects, const std::string& templates = "{}") {
    return R"({ "templates": )" + templates + R"(, "objects": [ )" + objects + " ] }";
}

// Puts one component on a single object named Root, so the only thing a loader can object to is
// the component's own text.
std::string withComponent(const std::string& component) {
    return withObjects(R"({ "name": "Root", "components": [ )" + component + " ] }");
}

// A chain of distinct templates, each using the next: deep without a cycle.
std::string templateChain(int length) {
    std::string templates = "{";
    // Each template but the last holds one child that uses the next. A length of 2 gives T0 with a
    // child using T1, and T1 with no children, so the chain ends instead of closing into a cycle.
    for (int i = 0; i < length; ++i)
        templates += (i ? ", " : "") + std::string("\"T") + std::to_string(i) + "\": { \"name\": \"o\"" +
                     (i + 1 < length ? ", \"children\": [ { \"use\": \"T" + std::to_string(i + 1) + "\" } ]" : "") +
                     " }";
    return withObjects(R"({ "use": "T0" })", templates + "}");
}

// The scene is held as a function so that its text, up to 10 MB in one row, is built only when its
// own case runs and not for the whole table at start-up. The says text is looked for as a part of
// the logged line, so it may leave out the file name and the path before it.
struct Hostile {
    const char* what;
    std::function<std::string()> scene;
    std::string says;
};

// The rows become test cases in this order, and StopsTheGameWithExitTwo takes the second one by
// its index. A row put in before it would change what that test loads, and its expected path would
// no longer match.
const Hostile kHostile[] = {
    {"a template that uses itself",
     [] { return withObjects(R"({ "use": "A" })", R"({ "A": { "name": "a", "children": [ { "use": "A" } ] } })"); },
     "(A 1) 'a'.children[0]: template 'A' uses itself"},
    {"two templates that use each other",
     [] {
         // The cycle closes only at the second step, A to B and back to A, so a check that
         // compared a template with its direct parent alone would miss it.
         return withObjects(R"({ "use": "A" })", R"({ "A": { "name": "a", "children": [ { "use": "B" } ] },
                                                   "B": { "name": "b", "children": [ { "use": "A" } ] } })");
     },
     "template 'A' uses itself (through 'B')"},
    {"repeats that fan out",
     [] {
         // Neither count is over 20000 by itself, but 10000 rows of 10000 cells come to 100
         // million objects. The limit has to hold for the product, not for each repeat.
         return withObjects(R"({ "use": "Row", "count": 10000 })",
                            R"({ "Row": { "name": "r", "children": [ { "use": "Cell", "count": 10000 } ] },
                                 "Cell": { "name": "c" } })");
     },
     "builds more than 20000 objects"},
    {"children nested 3000 deep",
     [] { return withObjects(repeated(R"({ "name": "n", "children": [ )", 3000) + repeated("] }", 3000)); },
     "nested deeper than 64 levels"},
    {"arrays nested 100000 deep in a template",
     [] {
         // The brackets are balanced, so the text is well-formed JSON and depth is all that is
         // wrong with it. They sit in a field of a template, which shows that the limit covers
         // plain values as well as children.
         return withObjects(R"({ "use": "A" })", R"({ "A": { "name": "a", "pos": )" + repeated("[", 100000) +
                                                     repeated("]", 100000) + " } }");
     },
     "nested deeper than 64 levels"},
    {"a chain of templates deeper than any scene", [] { return templateChain(200); },
     "objects nested deeper than 64 levels"},
    {"a template whose copies come to gigabytes",
     [] {
         // Each limit on its own is kept: a text has 4000 characters, under 4096, and 10000 copies
         // are under 20000 objects. One template holds 100 such texts, about 400 KB, so the copies
         // together would come to about 4 GB from a file of less than half a megabyte.
         const std::string text = R"({ "type": "Text", "text": ")" + std::string(4000, 'x') + "\" }";
         return withObjects(R"({ "use": "Big", "count": 10000 })", R"({ "Big": { "name": "b", "components": [ )" +
                                                                       repeated(text + ", ", 99) + text + " ] } }");
     },
     "the template copies come to more than 30 MB"},
    {"a particle burst past the live cap",
     [] { return withComponent(R"({ "type": "ParticleSystem", "burst": 2147483647 })"); },
     "ParticleSystem.burst: out of range (0 to 2000)"},
    {"a particle rate of a billion", [] { return withComponent(R"({ "type": "ParticleSystem", "rate": 1e9 })"); },
     "ParticleSystem.rate: number out of range"},
    {"a particle rate past the live cap", [] { return withComponent(R"({ "type": "ParticleSystem", "rate": 5000 })"); },
     "ParticleSystem.rate: out of range (0 to 2000)"},
    {"a label text of 100,000 characters",
     [] { return withComponent(R"({ "type": "Text", "text": ")" + std::string(100000, 'x') + "\" }"); },
     "Text.text: text longer than 4096 bytes"},
    {"a label text of 10 MB",
     [] { return withComponent(R"({ "type": "Text", "text": ")" + std::string(10 << 20, 'x') + "\" }"); },
     "larger than 8192 KiB"},
    {"a substitution growing a string past any label",
     [] {
         // The variable itself is within the limit at 3000 characters. Written twice in the name
         // it makes 6000, so the length has to be checked as the string grows and not only on what
         // the file holds.
         return withObjects(R"({ "use": "A", "vars": { "v": ")" + std::string(3000, 'v') + R"(" } })",
                            R"({ "A": { "name": "${v}${v}" } })");
     },
     "a string grows past 4096 characters"},
    {"a repeat with vars by the thousand",
     [] {
         // The loop writes v0 to v4999, each with its own key, so the refusal is for the number of
         // vars and not for a key written twice.
         std::string vars;
         for (int i = 0; i < 5000; ++i) vars += (i ? ", " : "") + std::string("\"v") + std::to_string(i) + "\": \"x\"";
         return withObjects(R"({ "use": "A", "count": 10000, "vars": { )" + vars + " } }",
                            R"({ "A": { "name": "a" } })");
     },
     ".vars: more than 64 vars"},
    {"numbers running past the largest whole number",
     [] {
         // The last number would be 2147483647 + 2 - 1 = 2147483648, one more than a 32-bit signed
         // integer holds. TheLargestAllowedValuesStillLoad starts one lower and passes.
         return withObjects(R"({ "use": "A", "first": 2147483647, "count": 2 })", R"({ "A": { "name": "a${n}" } })");
     },
     ".first: the numbers from first to first + count - 1 pass 2147483647"},
    {"an integer field of 2^64 - 1",
     [] { return withComponent(R"({ "type": "Canvas", "sortingOrder": 18446744073709551615 })"); },
     "Canvas.sortingOrder: number out of range"},
    {"a float field of 1e308", [] { return withObjects(R"({ "name": "o", "size": [1e308, 10] })"); },
     "'o'.size: number out of range"},
    {"a float field of -1e39", [] { return withObjects(R"({ "name": "o", "rot": -1e39 })"); },
     "'o'.rot: number out of range"},
    {"a float field past what a double holds", [] { return withObjects(R"({ "name": "o", "scale": 1e999 })"); },
     "Probe.json: not valid JSON ([json.exception.out_of_range.406] number overflow parsing '1e999')"},
    {"a key written twice", [] { return withObjects(R"({ "name": "o", "pos": [0, 0], "pos": [5, 5] })"); },
     "$.objects[0].pos: key written twice"},
    {"a key written twice deep in a template",
     [] {
         return withObjects(
             R"({ "use": "A" })",
             R"({ "A": { "name": "a", "components": [ { "type": "Text", "text": "1", "text": "2" } ] } })");
     },
     "$.templates.A.components[0].text: key written twice"},
};

// GoogleTest finds this by argument-dependent lookup and prints the case's description in a
// failure, in place of the raw bytes of the struct.
void PrintTo(const Hostile& h, std::ostream* out) { *out << h.what; }

// Only the TEST_P below runs on this fixture. The plain TESTs that share its name derive from
// ::testing::Test and have no parameter to read.
class HostileSceneFile : public ::testing::TestWithParam<Hostile> {};

TEST_P(HostileSceneFile, IsRefusedWithOneLineAndNothingBuilt) {
    TempDir dir;
    writeScene(dir, "Probe", GetParam().scene());
    TestEngine t(dir.path());
    LogCapture log;
    EXPECT_FALSE(t->scenes().loadNow("Probe"));
    ASSERT_EQ(log.lines().size(), 1u);
    // The one line has to give the kind of failure, the file and the exact reason.
    EXPECT_NE(log.lines()[0].find("scene load failed: "), std::string::npos) << log.lines()[0];
    EXPECT_NE(log.lines()[0].find("Probe.json"), std::string::npos) << log.lines()[0];
    EXPECT_NE(log.lines()[0].find(GetParam().says), std::string::npos) << log.lines()[0];
    // Some rows hold texts of 100,000 characters or more, so the message must not repeat the
    // offending value in full.
    EXPECT_LT(log.lines()[0].size(), 1000u);
    EXPECT_TRUE(t->sceneRoots().empty());
}

// GoogleTest wants parameter names that are unique and made of letters, digits and underscores.
// The descriptions have spaces and commas, so they go through caseName, and each row's description
// must stay distinct.
INSTANTIATE_TEST_SUITE_P(Kinds, HostileSceneFile, ::testing::ValuesIn(kHostile),
                         [](const auto& info) { return testing_support::caseName(info.param.what); });

// At the edges of the ranges the files still load: bounds, not new rules.
TEST(HostileSceneFile, TheLargestAllowedValuesStillLoad) {
    TempDir dir;
    // Sits right on the limits the table goes past: burst and rate at 2000, a text of exactly 4096
    // bytes, and numbers ending at 2147483646 + 2 - 1 = 2147483647. The last copy is then looked
    // up by that number, which shows that the count ran to its end.
    writeScene(dir, "Probe",
               withObjects(R"({ "name": "o", "size": [1000000, -1000000], "children": [
                                 { "name": "p", "components": [ { "type": "ParticleSystem", "burst": 2000, "rate": 2000 },
                                                                { "type": "Text", "text": ")" +
                               std::string(4096, 'x') + R"(" } ] },
                                 { "use": "A", "first": 2147483646, "count": 2 } ] })",
                           R"({ "A": { "name": "a${n}" } })"));
    TestEngine t(dir.path());
    ASSERT_TRUE(t->scenes().loadNow("Probe"));
    EXPECT_NE(t->find("o/a2147483647"), nullptr);
}

// However often and fast a system plays, its live particles stay capped.
TEST(HostileSceneFile, LiveParticlesStayUnderTheCap) {
    TempDir dir;
    // With a lifetime of 60, particles from one play are still alive at the next, so bursts pile
    // up instead of making room for each other.
    writeScene(dir, "Probe", withComponent(R"({ "type": "ParticleSystem", "burst": 2000, "rate": 2000,
                                                "loop": true, "lifetime": 60, "playOnAwake": true })"));
    TestEngine t(dir.path());
    ASSERT_TRUE(t->scenes().loadNow("Probe"));
    auto* system = t->findInstance<ParticleSystem>();
    ASSERT_NE(system, nullptr);
    // Five plays ask for 5 x 2000 = 10000 particles from the bursts alone, before the rate adds
    // its own.
    for (int i = 0; i < 5; ++i) {
        system->play();
        t.run(1);
    }
    // Equality, not just an upper bound: the system must fill up to the cap as well as stop there.
    EXPECT_EQ(system->liveCount(), static_cast<size_t>(ParticleSystem::kMostLiveParticles));
}

// Through the game binary: a scene file that cannot be built stops the game
// with exit 2 and one line, instead of taking the machine down.
TEST(HostileSceneFile, StopsTheGameWithExitTwo) {
    TempDir dir;
    writeScene(dir, "build", R"({ "scenes": ["Splash"] })");
    // The scene named in the build list is the one with the cycle through two templates.
    writeScene(dir, "Splash", kHostile[1].scene());
    std::filesystem::create_directories(dir / "config");  // the game reads its catalogue and economy before any scene
    for (const char* file : {"config/wardrobe.json", "config/economy.json", "config/judges.json"})
        std::filesystem::copy_file(testing_support::sourceAssets() / file, dir / file);
    // The preferences file and the assets both lie in the temporary directory, so the run neither
    // reads nor changes those of a real game.
    const auto run = testing_support::runGameScript(dir.path(), "wait 1\n", dir.path() / "prefs.db",
                                                    {"--assets", dir.path().string()});
    EXPECT_EQ(run.exitCode, 2) << run.output;
    // The path names each step into a template with its copy number, (A 1) then (B 1), so a
    // scene's author can follow the cycle from the object that starts it.
    EXPECT_NE(run.output.find("Splash.json: objects[0](A 1) 'a'.children[0](B 1) 'b'.children[0]: template 'A' uses "
                              "itself (through 'B')"),
              std::string::npos)
        << run.output;
}

}  // namespace
