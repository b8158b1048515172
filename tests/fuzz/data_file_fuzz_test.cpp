// A deterministic, structure-aware fuzzer for the data-file readers: scene
// files built from the loader's own vocabulary (templates that use each
// other, repeats that fan out, deep nesting, huge numbers, long strings,
// keys written twice), then cut and spliced byte-wise, and the same edits
// applied to the shipped settings files. A fixed number of inputs, so every
// run (and the sanitizer build's) covers the same ground. Every input must
// load or be refused with one short line, never crash, throw or hang, and
// what loads stays within the loader's bounds.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ads/ad_settings_file.h"
#include "engine/engine.h"
#include "engine/scene_object.h"
#include "fuzz/env_number.h"
#include "support/test_engine.h"

using namespace engine;
using testing_support::LogCapture;
using testing_support::TempDir;
using testing_support::TestEngine;

namespace {

// Kept as text so that they reach the file exactly as spelled. Several sit at the edge of a type:
// 2147483648 is one past the largest 32-bit int, 18446744073709551615 is the largest unsigned
// 64-bit value, and 1e39 overflows a float while 3.4e38 still fits.
const std::vector<std::string> kNumbers = {"0",
                                           "1",
                                           "-1",
                                           "2",
                                           "10",
                                           "100",
                                           "2000",
                                           "2001",
                                           "10000",
                                           "2147483647",
                                           "-2147483648",
                                           "2147483648",
                                           "18446744073709551615",
                                           "1e308",
                                           "-1e39",
                                           "1e39",
                                           "-0.0",
                                           "0.5",
                                           "1e6",
                                           "1000001",
                                           "3.4e38"};
const std::vector<std::string> kComponents = {"Text", "Image", "ParticleSystem", "Canvas", "SpriteRenderer"};
// Fields are drawn without regard to the component's type, so a Text may be given a burst or a
// radius.
const std::vector<std::string> kFields = {"text",   "fontSize", "burst",        "rate",       "duration", "lifetime",
                                          "sprite", "color",    "sortingOrder", "fillAmount", "speedMin", "radius"};

class SceneGenerator {
public:
    explicit SceneGenerator(uint64_t seed) : rng_(seed) {}
    // Gives 0 to n - 1. Zero is handled apart because n - 1 would wrap round to the largest
    // size_t.
    size_t below(size_t n) { return n ? std::uniform_int_distribution<size_t>(0, n - 1)(rng_) : 0; }
    // The draw is 0 to 99, so chance(30) holds for the thirty values 0 to 29.
    bool chance(int percent) { return below(100) < static_cast<size_t>(percent); }
    template <class T> const T& pick(const std::vector<T>& from) { return from[below(from.size())]; }

    // Scenes and parts that may use the parts P0..P(count-1) (and, now and
    // then, one that is not there); none by default.
    void useParts(size_t count) { parts_ = count; }

    // A part file: per-use values and objects that may use templates it does
    // not have, other parts and itself.
    std::string part() {
        std::string out = "{ \"params\": { \"a\": " + value() + ", \"b\": " + value() + " }";
        if (chance(30)) out += R"(, "templates": { "T0": )" + object(2) + " }";
        out += ", \"objects\": [";
        for (size_t i = 0, n = 1 + below(3); i < n; ++i) out += (i ? ", " : "") + entry(1);
        return out + "] }";
    }

    std::string scene() {
        // Set before anything is generated, because entry() uses the count to choose template
        // names. Any template may name itself or a later one, so cycles can also arise by chance.
        templates_ = 1 + below(4);
        std::string out = "{ \"templates\": {";
        for (size_t t = 0; t < templates_; ++t)
            out += (t ? ", " : "") + quoted("T" + std::to_string(t)) + ": " + object(2);
        // Now and then a shape the random walk seldom finds: a cycle through
        // two templates, or repeats of repeats fanning out.
        std::string extra;
        // C0 uses C1, and C1 uses either C0 or itself, giving a cycle of two or of one. The extra
        // object uses C0, so the cycle is entered and not merely declared.
        if (chance(8)) {
            out += R"(, "C0": { "name": "c", "children": [ { "use": "C1" } ] },
                       "C1": { "name": "d", "children": [ { "use": ")" +
                   std::string(chance(50) ? "C0" : "C1") + R"(" } ] })";
            extra = R"({ "use": "C0" })";
        } else if (chance(5)) {
            out += R"(, "F0": { "name": "f${n}", "children": [ { "use": "F1", "count": )" + pick(kNumbers) +
                   R"( } ] }, "F1": { "name": "g" })";
            // With an inner count of 10 this asks for 10000 copies of F0 and 100000 of F1, far
            // above the 20000 objects the test accepts.
            extra = R"({ "use": "F0", "count": 10000 })";
        }
        out += "}, \"objects\": [";
        // At least one entry is written, so the comma before the extra object never follows an
        // empty list.
        for (size_t i = 0, n = 1 + below(3); i < n; ++i) out += (i ? ", " : "") + entry(0);
        return out + (extra.empty() ? "" : ", " + extra) + "] }";
    }

    // Byte-level damage on top of a generated or shipped text.
    std::string damage(std::string s) {
        // Between no edits and three, so the text may come back unchanged. The loop stops once a
        // cut has emptied it, since the cases below index into it.
        for (size_t e = 0, edits = below(4); e < edits && !s.empty(); ++e) {
            switch (below(4)) {
                case 0:
                    s.resize(below(s.size()));
                    break;
                case 1:
                    s[below(s.size())] = static_cast<char>(below(256));
                    break;
                case 2: {
                    // The run is limited to what is left after its start: in a text of 10 bytes
                    // with at = 7, n is 1 to 3.
                    const size_t at = below(s.size()), n = 1 + below(std::min<size_t>(200, s.size() - at));
                    s.insert(below(s.size() + 1), s.substr(at, n));
                    break;
                }
                default:
                    // These brackets are never closed, so the reader meets up to a hundred levels
                    // that do not end properly.
                    s.insert(below(s.size() + 1), std::string(1 + below(100), chance(50) ? '[' : '{'));
                    break;
            }
        }
        return s;
    }

    // Shipped settings with a key repeated, a value swapped for a wild one, or cut.
    std::string settings(const std::string& shipped) {
        std::string s = shipped;
        // The quote found may open or close a key or a text, so the piece handled below is not
        // always a whole member. An empty text finds no quote and skips the edit.
        const size_t key = s.find('"', below(s.size()));
        if (key != std::string::npos) {
            const size_t end = s.find_first_of(",}", key);
            // With the quote before a in {"a": 1, "b": 2}, the insertion gives {"a": 1, "a": 1,
            // "b": 2}. Otherwise what stands between the colon and the end is replaced by a random
            // value; requiring the colon to come before the end keeps the edit from reaching into
            // the next member.
            if (end != std::string::npos && chance(50)) s.insert(end, ", " + s.substr(key, end - key));
            else if (const size_t colon = s.find(':', key);
                     colon != std::string::npos && colon < end && end != std::string::npos)
                s.replace(colon + 1, end - colon - 1, " " + value());
        }
        return chance(50) ? damage(s) : s;
    }

private:
    static std::string quoted(const std::string& s) { return "\"" + s + "\""; }

    std::string longText() {
        static const std::vector<size_t> lengths = {0, 1, 4096, 4097, 100000};
        // The name v in the placeholder is the one entry() defines under "vars", though a text may
        // also use it where no such variable was given.
        return quoted(std::string(pick(lengths), chance(50) ? 'x' : ' ') + (chance(20) ? "${v}${n}" : ""));
    }

    std::string value() {
        switch (below(6)) {
            case 0:
                // 1e999 is beyond the largest double, so it is kept rare to leave most inputs with
                // numbers that can be represented.
                return below(100) == 0 ? "1e999" : pick(kNumbers);
            case 1:
                return longText();
            case 2:
                return "[" + pick(kNumbers) + ", " + pick(kNumbers) + (chance(50) ? ", " + pick(kNumbers) : "") + "]";
            case 3:
                return quoted("#ff8800");
            case 4:
                return chance(50) ? "true" : "null";
            default:
                return quoted("${n}");
        }
    }

    std::string component() {
        std::string out = "{ \"type\": " + quoted(pick(kComponents));
        std::vector<std::string> fields = kFields;
        // Taking the first few of a shuffled list gives different keys, so within a component only
        // the line after the loop can repeat one.
        std::shuffle(fields.begin(), fields.end(), rng_);
        for (size_t i = 0, n = below(4); i < n; ++i) out += ", " + quoted(fields[i]) + ": " + value();
        if (below(100) == 0) out += ", " + quoted(fields[0]) + ": " + value();  // a key written twice, or not
        return out + " }";
    }

    std::string object(int depth) {
        std::string out = "{ \"name\": " + (chance(90) ? quoted("o${n}") : longText());
        if (chance(30)) out += ", \"pos\": [" + pick(kNumbers) + ", " + pick(kNumbers) + "]";
        if (chance(20)) out += ", \"scale\": " + pick(kNumbers);
        if (below(200) == 0) out += ", \"pos\": [0, 0]";  // perhaps a second time
        if (chance(40)) {
            out += ", \"components\": [";
            for (size_t i = 0, n = 1 + below(3); i < n; ++i) out += (i ? ", " : "") + component();
            out += "]";
        }
        // The depth limit bounds the recursion: an object at depth 8 gets no ordinary children.
        // Templates start at depth 2, so they nest less deeply than scene objects.
        if (depth < 8 && chance(60)) {
            out += ", \"children\": [";
            for (size_t i = 0, n = 1 + below(3); i < n; ++i) out += (i ? ", " : "") + entry(depth + 1);
            out += "]";
        } else if (below(400) == 0) {
            // Between 50 and 3049 levels, built by loops, so the generator itself does not recurse
            // that deep. Openers and closers are equal in number, which leaves depth as the only
            // thing unusual about the text.
            const size_t deep = 50 + below(3000);
            std::string nest;
            for (size_t i = 0; i < deep; ++i) nest += "{ \"name\": \"d\", \"children\": [";
            for (size_t i = 0; i < deep; ++i) nest += "] }";
            out += ", \"children\": [" + nest + "]";
        }
        return out + " }";
    }

    std::string entry(int depth) {
        if (parts_ && chance(15)) return partUse();
        if (!chance(45)) return object(depth);
        const size_t used = below(100) < 5 ? templates_ : below(templates_);  // now and then one that is not there
        std::string out = "{ \"use\": " + quoted("T" + std::to_string(used));
        if (chance(70)) out += ", \"count\": " + pick(kNumbers);
        if (chance(40)) out += ", \"first\": " + pick(kNumbers);
        if (chance(20)) out += ", \"vars\": { \"v\": " + longText() + " }";
        if (chance(10)) out += ", \"numbers\": [" + pick(kNumbers) + ", " + pick(kNumbers) + "]";
        return out + " }";
    }

    std::string partUse() {
        const size_t used = below(100) < 5 ? parts_ : below(parts_);
        std::string out = "{ \"part\": " + quoted("P" + std::to_string(used));
        if (chance(60)) out += ", \"with\": { " + quoted(chance(90) ? "a" : "c") + ": " + value() + " }";
        return out + " }";
    }

    std::mt19937_64 rng_;
    size_t templates_ = 1;
    size_t parts_ = 0;
};

std::string shippedConfig(const char* name) {
    std::ifstream in(std::filesystem::path(STYLEDUEL_SOURCE_DIR) / "assets" / "config" / name);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A file may hold faults the loader only logs (a missing sprite) beside the
// one that refuses it: one refusal line, and every line short and escaped.
void expectOneRefusal(const std::vector<std::string>& lines, const std::string& refusal, const std::string& input) {
    size_t refusals = 0;
    for (const std::string& line : lines) {
        // The comparison adds 0 or 1, so a line counts once however often it holds the refusal
        // text.
        refusals += line.find(refusal) != std::string::npos;
        EXPECT_LT(line.size(), 1000u) << line.substr(0, 300);
        // Where char is signed, bytes from 0x80 up are negative. The first test lets them pass, so
        // UTF-8 text is accepted while a raw tab or newline is not.
        EXPECT_TRUE(std::none_of(line.begin(), line.end(), [](char c) { return c >= 0 && c < 0x20; }))
            << line.substr(0, 300);
    }
    EXPECT_EQ(refusals, 1u) << input.substr(0, 300) << "\n" << ::testing::PrintToString(lines).substr(0, 1500);
}

// Writes and loads one scene: it builds within the loader's bounds, with
// finite positions, and runs a frame, or is refused with one line. True when it built.
bool loadsWithinBounds(TestEngine& t, const TempDir& dir, const std::string& input) {
    testing_support::writeScene(dir, "Probe", input);
    LogCapture log;
    if (!t->scenes().loadNow("Probe")) {
        expectOneRefusal(log.lines(), "scene load failed: ", input);
        return false;
    }
    size_t objects = 0;
    bool finite = true;
    t->forEachObject([&](SceneObject& o) {
        ++objects;
        const Vec3 p = o.localPosition(), s = o.localScale();
        finite = finite && std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(s.x) && std::isfinite(s.y);
    });
    EXPECT_LE(objects, 20000u) << input.substr(0, 300);
    EXPECT_TRUE(finite) << input.substr(0, 300);
    t.frames(1);  // what loaded also runs a frame
    return true;
}

TEST(DataFileFuzz, EverySceneFileLoadsWithinBoundsOrIsRefusedWithOneLine) {
    const long inputs = envOr("STYLEDUEL_FUZZ_SCENE_INPUTS", 1000);
    TempDir dir;
    testing_support::writeScene(dir, "Probe", "{ \"objects\": [] }");
    TestEngine t(dir.path());
    SceneGenerator generate(20261224);
    long loaded = 0;
    for (long i = 0; i < inputs; ++i) {
        std::string input = generate.scene();
        if (generate.chance(30)) input = generate.damage(input);
        loaded += loadsWithinBounds(t, dir, input);
    }
    // The generator reaches both sides: files that build and files refused.
    EXPECT_GT(loaded, 0);
    EXPECT_LT(loaded, inputs);
}

// The same with parts that scenes and parts use: missing ones, cycles,
// unknown per-use keys and values of every kind put in their place.
TEST(DataFileFuzz, EverySceneUsingPartsLoadsWithinBoundsOrIsRefusedWithOneLine) {
    const long inputs = envOr("STYLEDUEL_FUZZ_PART_INPUTS", 500);
    constexpr size_t kParts = 3;
    TempDir dir;
    testing_support::writeScene(dir, "Probe", "{ \"objects\": [] }");
    std::filesystem::create_directories(dir / "parts");
    TestEngine t(dir.path());
    SceneGenerator generate(20270102);
    generate.useParts(kParts);
    long loaded = 0;
    for (long i = 0; i < inputs; ++i) {
        for (size_t p = 0; p < kParts; ++p) {
            std::string part = generate.part();
            if (generate.chance(10)) part = generate.damage(part);
            testing_support::writeFile(dir / "parts" / ("P" + std::to_string(p) + ".json"), part);
        }
        loaded += loadsWithinBounds(t, dir, generate.scene());
    }
    EXPECT_GT(loaded, 0);
    EXPECT_LT(loaded, inputs);
}

TEST(DataFileFuzz, EverySettingsFileReadsOrIsRefusedWithOneLine) {
    const long inputs = envOr("STYLEDUEL_FUZZ_SETTINGS_INPUTS", 2000);
    const std::string ads = shippedConfig("ads.json"), profile = shippedConfig("ads-sdk.json");
    TempDir dir;
    const auto file = dir.path() / "settings.json";
    SceneGenerator generate(20261225);
    for (long i = 0; i < inputs; ++i) {
        // The two files take turns, so each gets 1000 of the default 2000 inputs.
        const bool readsAds = i % 2 == 0;
        const std::string input = generate.settings(readsAds ? ads : profile);
        testing_support::writeFile(file, input);
        LogCapture log;
        if (readsAds) VelmoraStudio::loadAdLayerSettings(file);
        else VelmoraStudio::loadBehaviourProfile(file);
        // A silent read counts as accepted. Once anything is logged, exactly one of the lines must
        // be a refusal.
        if (!log.lines().empty()) expectOneRefusal(log.lines(), " refused", input);
    }
}

}  // namespace
