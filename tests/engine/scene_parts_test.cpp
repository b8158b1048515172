// Parts: one file used by many scenes, with per-use values, and every wrong
// use refused with one line naming the file and the place.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "engine/engine.h"
#include "engine/graphics.h"
#include "engine/scene_manager.h"
#include "engine/scene_object.h"
#include "support/test_engine.h"

using namespace engine;
using testing_support::LogCapture;
using testing_support::TempDir;
using testing_support::TestEngine;
using testing_support::writeFile;
using testing_support::writeScene;

namespace {

// Puts a part where a "part" entry looks for it: the parts folder, the name, then .json. Creating
// the folder again does no harm, so a test may write as many parts as it needs.
void writePart(const TempDir& dir, const std::string& name, const std::string& json) {
    std::filesystem::create_directories(dir / "parts");
    writeFile(dir / "parts" / (name + ".json"), json);
}

// A badge with a required label, a position and size that default, an
// optional glow, and a template of its own.
const char* kBadge = R"({
  "params": { "label": null, "pos": [0, 0], "size": null, "glow": false },
  "templates": { "Star": { "name": "Star_${n}", "size": [8, 8] } },
  "objects": [
    { "name": "Badge_${label}", "pos": "${pos}", "size": "${size}",
      "components": [{ "type": "Image", "sprite": "UI/Coin" }],
      "children": [{ "name": "Glow", "if": "glow" }, { "use": "Star", "count": 2 }] }
  ]
})";

// One scene covers the part used with its own values, with defaults, and through another part. For
// the last, y is 7 in the scene, Pair fills it into "pos": [50, "${y}"], and Badge receives [50,
// 7] as its own pos, so the number is still a number after two hand-overs.
TEST(SceneParts, EachUseBuildsThePartWithItsOwnValues) {
    TempDir dir;
    writePart(dir, "Badge", kBadge);
    // A part using a part, handing its own value on.
    writePart(dir, "Pair", R"({ "params": { "y": 0 }, "objects": [
      { "part": "Badge", "with": { "label": "Left", "pos": [-50, "${y}"] } },
      { "part": "Badge", "with": { "label": "Right", "pos": [50, "${y}"] } } ] })");
    writeScene(dir, "Probe", R"({ "objects": [ { "name": "Canvas", "children": [
      { "part": "Badge", "with": { "label": "A", "pos": [10, 20], "size": [64, 32], "glow": true } },
      { "part": "Badge", "with": { "label": "B" } },
      { "name": "Row", "children": [{ "part": "Pair", "with": { "y": 7 } }] } ] } ] })");
    TestEngine t(dir.path());
    ASSERT_TRUE(t->scenes().loadNow("Probe"));

    SceneObject* a = t->find("Canvas/Badge_A");
    // Badge_B gives no size, whose default is null, and still builds; a null label is refused by a
    // row of the next test, because a name must be text.
    SceneObject* b = t->find("Canvas/Badge_B");
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(a->localPosition().x, 10);
    EXPECT_EQ(a->localPosition().y, 20);
    EXPECT_EQ(a->size().x, 64);
    EXPECT_NE(a->findChild("Glow"), nullptr);
    EXPECT_EQ(b->localPosition().x, 0) << "the default applies";
    EXPECT_EQ(b->findChild("Glow"), nullptr) << "an if on a value that is off leaves the object out";
    // Star is used with count 2 and no "first", and a Star_2 exists, so copies are not numbered
    // from 0.
    EXPECT_NE(b->findChild("Star_2"), nullptr) << "the part's own template";
    ASSERT_NE(b->getComponent<Image>(), nullptr);

    SceneObject* right = t->find("Canvas/Row/Badge_Right");
    ASSERT_NE(right, nullptr);
    EXPECT_EQ(right->localPosition().x, 50);
    EXPECT_EQ(right->localPosition().y, 7);
    EXPECT_NE(t->find("Canvas/Row/Badge_Left"), nullptr);
}

TEST(SceneParts, EachWrongUseIsRefusedWithOneLineNamingFileAndPlace) {
    // Each row puts one entry into Canvas's children and expects one piece of log text. Where that
    // text names a file, it is the one the place is counted in: Probe.json for a wrong use,
    // parts/Badge.json for a value the part cannot work with.
    const struct {
        const char* what;
        std::string use;                           // the entry in Canvas's children
        std::function<void(const TempDir&)> more;  // further part files
        std::string expect;
    } rows[] = {
        {"a missing part", R"({ "part": "Nowhere" })", nullptr,
         "Probe.json: objects[0].children[0].part: no part 'Nowhere' (parts/Nowhere.json)"},
        {"an unknown per-use key", R"({ "part": "Badge", "with": { "label": "A", "colour": "red" } })", nullptr,
         "Probe.json: objects[0].children[0].with.colour: part 'Badge' has no per-use key 'colour'"},
        {"a required value not given", R"({ "part": "Badge" })", nullptr,
         "parts/Badge.json: objects[0].name: per-use key 'label' is not text"},
        {"an unknown key on the use", R"({ "part": "Badge", "pos": [1, 2] })", nullptr,
         "Probe.json: objects[0].children[0]: unknown key 'pos' in a part use"},
        {"a part using itself", R"({ "part": "Loop" })",
         [](const TempDir& d) { writePart(d, "Loop", R"({ "objects": [{ "part": "Loop" }] })"); },
         "parts/Loop.json: objects[0].part: part 'Loop' uses itself"},
        {"a cycle through another part", R"({ "part": "Ping" })",
         [](const TempDir& d) {
             // Ping leads to Pong and Pong back to Ping, so the cycle closes in Pong.json, and
             // that is the file the message names.
             writePart(d, "Ping", R"({ "objects": [{ "name": "P", "children": [{ "part": "Pong" }] }] })");
             writePart(d, "Pong", R"({ "objects": [{ "part": "Ping" }] })");
         },
         "parts/Pong.json: objects[0].part: part 'Ping' uses itself (through 'Pong')"},
        {"parts nested too deep", R"({ "part": "Deep0" })",
         [](const TempDir& d) {
             // Deep0 to Deep11 are written, and Deep11 asks for a Deep12 that is not there. The
             // limit of 8 has to end the walk first, or the message would be about a missing part.
             for (int i = 0; i < 12; ++i)
                 writePart(d, "Deep" + std::to_string(i),
                           R"({ "objects": [{ "part": "Deep)" + std::to_string(i + 1) + R"(" }] })");
         },
         "objects[0].part: parts nested deeper than 8"},
        {"parts that multiply past the bound", R"({ "part": "Many0" })",
         [](const TempDir& d) {
             // Each level uses the next ten times: 10^7 copies of the last.
             for (int i = 0; i < 7; ++i) {
                 // Many0 to Many6 hold ten uses apiece. With Many7 that makes eight nested parts,
                 // which stays inside the depth limit, so the row tests the bound on values and
                 // not the one on nesting.
                 std::string uses;
                 for (int k = 0; k < 10; ++k)
                     uses += std::string(k ? ", " : "") + R"({ "part": "Many)" + std::to_string(i + 1) + R"(" })";
                 writePart(d, "Many" + std::to_string(i),
                           R"({ "objects": [{ "name": "M", "children": [)" + uses + "] }] }");
             }
             writePart(d, "Many7", R"({ "objects": [{ "name": "Leaf", "size": [1, 1] }] })");
         },
         "the parts' copies come to more than 500000 values"},
        {"a long value put in place many times", R"({ "part": "Wide" })",
         [](const TempDir& d) {
             // Ten uses of a part that puts its 100,000-character default in 100 places.
             std::string names;
             // 100 names of 100,000 characters make 10 million for one Echo, so the second of the
             // ten uses passes 16 MB. The objects number about a thousand, far below the bound on
             // values, so it is the text that is refused.
             for (int k = 0; k < 100; ++k) names += std::string(k ? ", " : "") + R"({ "name": "${long}" })";
             writePart(d, "Echo",
                       R"({ "params": { "long": ")" + std::string(100000, 'x') +
                           R"(" }, "objects": [{ "name": "E", "children": [)" + names + "] }] }");
             std::string uses;
             for (int k = 0; k < 10; ++k) uses += std::string(k ? ", " : "") + R"({ "part": "Echo" })";
             writePart(d, "Wide", R"({ "objects": [)" + uses + "] }");
         },
         "the parts' copies come to more than 16 MB of text"},
        {"a name that is a path", R"({ "part": "../scenes/Probe" })", nullptr,
         "Probe.json: objects[0].children[0].part: '../scenes/Probe' is not a part name"},
        {"a part file that is a link", R"({ "part": "Linked" })",
         [](const TempDir& d) {
             // The link points to a valid part, written before this runs, so being a link is the
             // one reason left to refuse it.
             std::filesystem::create_symlink(d / "parts" / "Badge.json", d / "parts" / "Linked.json");
         },
         "parts/Linked.json: not a plain file"},
        {"a part file with an unknown key", R"({ "part": "Odd" })",
         [](const TempDir& d) { writePart(d, "Odd", R"({ "object": [], "objects": [{ "name": "X" }] })"); },
         "parts/Odd.json: top level: unknown key 'object'"},
        {"a fault inside the part's objects, named in the part", R"({ "part": "Broken" })",
         [](const TempDir& d) {
             // The message gives two places: first the use in Probe.json, then the spot inside the
             // part, counted from the part's own objects.
             writePart(d, "Broken", R"({ "objects": [{ "name": "X", "components": [{ "type": "Nope" }] }] })");
         },
         "Probe.json: objects[0].children[0]): objects[0] 'X'.components[0]: unknown component type 'Nope'"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        TempDir dir;
        // Written before more runs, as several rows use Badge and the link row needs it as a
        // target.
        writePart(dir, "Badge", kBadge);
        // Rows without further files hold an empty function, and calling one throws
        // std::bad_function_call.
        if (row.more) row.more(dir);
        // The entry becomes Canvas's single child, which is why places in Probe.json read
        // objects[0].children[0].
        writeScene(dir, "Probe", R"({ "objects": [ { "name": "Canvas", "children": [ )" + row.use + " ] } ] }");
        TestEngine t(dir.path());
        LogCapture log;
        EXPECT_FALSE(t->scenes().loadNow("Probe"));
        ASSERT_EQ(log.count("scene load failed"), 1u);
        EXPECT_TRUE(log.contains(row.expect)) << log.lines().back();
        EXPECT_EQ(t->find("Canvas"), nullptr) << "nothing of the refused scene is built";
    }
}

}  // namespace
