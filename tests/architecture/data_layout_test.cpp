// Every scene, settings and part file is kept in the one data layout, so a
// designer's diff shows what changed; the formatter only ever moves whitespace.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "data_layout.h"

namespace {
namespace fs = std::filesystem;

// Root of the source tree, set by a macro the build must define. The test below reads the shipped
// files from here and reports their names relative to it.
const fs::path kSource = STYLEDUEL_SOURCE_DIR;

// Binary mode keeps line endings as they are on disk, so a stray carriage return counts as a
// difference. A file that cannot be opened gives an empty string, not an error.
std::string readText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(DataLayout, EveryShippedDataFileIsInTheLayout) {
    std::vector<std::string> wrong;
    int seen = 0;
    for (const char* folder : {"assets/scenes", "assets/config", "assets/parts"}) {
        // An absent folder is passed over; the count of files seen catches the case where all of
        // them are absent.
        if (!fs::exists(kSource / folder)) continue;
        // The walk does not go into subfolders, so a data file nested deeper would go unchecked.
        for (auto& entry : fs::directory_iterator(kSource / folder)) {
            if (entry.path().extension() != ".json") continue;
            ++seen;
            const std::string name = fs::relative(entry.path(), kSource).string();
            const std::string text = readText(entry.path());
            try {
                // A file is in the layout exactly when formatting it gives back the same bytes.
                // Offenders are collected, so one run names them all.
                if (datafmt::formatDataText(text, name) != text) wrong.push_back(name);
            } catch (const datafmt::LayoutError& e) {
                // The error's text already starts with the name passed in, as the refusal cases
                // below expect, so none is added here.
                wrong.push_back(e.what());
            }
        }
    }
    ASSERT_GT(seen, 0) << "no data files found under " << kSource;
    std::string report;
    for (auto& w : wrong) report += "\n  " + w;
    EXPECT_TRUE(wrong.empty()) << "not in the data layout (run scripts/format-data.sh):" << report;
}

// A file in a machine-written layout: a number pair over four lines, one
// component per line, a long object and a long list.
constexpr const char* kLoose = R"({"objects": [
  {
    "name": "Bar", "pos": [
      -300,
      850
    ],
    "components": [ { "type": "Image",   "sprite": "UI/Bar_Coin" } ],
    "children": [
      { "name": "Spark", "components": [ { "type": "ParticleSystem", "sprite": "Particles/Sparkle", "burst": 0, "rate": 6, "loop": true, "lifetime": 1.4, "speedMin": 10 } ] }
    ],
    "order": ["Wedding_Strip", "Shoes_Strip", "Bag_Strip", "Necklace_Strip", "Earing_Strip", "Mask_Strip", "Band_Strip", "Hair_Strip"],
    "empty": {}, "ratio": 0.45, "note": "caf\u00e9 \"quoted\""
  }
]})";

constexpr const char* kLaidOut = R"({
  "objects": [
    {
      "name": "Bar",
      "pos": [-300, 850],
      "components": [{ "type": "Image", "sprite": "UI/Bar_Coin" }],
      "children": [
        {
          "name": "Spark",
          "components": [
            {
              "type": "ParticleSystem",
              "sprite": "Particles/Sparkle",
              "burst": 0,
              "rate": 6,
              "loop": true,
              "lifetime": 1.4,
              "speedMin": 10
            }
          ]
        }
      ],
      "order": [
        "Wedding_Strip", "Shoes_Strip", "Bag_Strip", "Necklace_Strip", "Earing_Strip", "Mask_Strip", "Band_Strip",
        "Hair_Strip"
      ],
      "empty": {},
      "ratio": 0.45,
      "note": "café \"quoted\""
    }
  ]
}
)";

// The second pass matters because the shipped-files test compares a file with its own formatted
// text: a formatter that never settled could not be satisfied.
TEST(DataLayout, LaysOutKeepingTheDocumentAndSettles) {
    const std::string once = datafmt::formatDataText(kLoose, "Loose.json");
    EXPECT_EQ(once, kLaidOut);
    EXPECT_EQ(datafmt::formatDataText(once, "Loose.json"), once) << "formatting twice changed the text";
    EXPECT_TRUE(datafmt::sameDocument(kLoose, once));
    EXPECT_FALSE(datafmt::sameDocument(R"({"a": 1, "b": 2})", R"({"b": 2, "a": 1})")) << "member order is content";
}

// The last case nests 70 lists inside an object, past the limit of 64. Each message must name the
// file as well as the reason.
TEST(DataLayout, RefusesWhatItCannotKeepWhole) {
    const struct {
        std::string text;
        std::string expect;
    } cases[] = {
        {R"({"pos": [0, 1], "pos": [2, 3]})", "Bad.json: key \"pos\" written twice"},
        {R"({"a": {"k": 1, "k": 2}})", "Bad.json: key \"k\" written twice"},
        {R"({"pos": [0, 1})", "Bad.json: not JSON"},
        {"{\"deep\": " + std::string(70, '[') + std::string(70, ']') + "}", "Bad.json: nested deeper than 64"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            datafmt::formatDataText(c.text, "Bad.json");
            // Reached only when the formatter returned instead of throwing.
            ADD_FAILURE() << "accepted";
        } catch (const datafmt::LayoutError& e) {
            EXPECT_NE(std::string(e.what()).find(c.expect), std::string::npos) << e.what();
        }
    }
}

}  // namespace
