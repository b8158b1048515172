// Scene parts filled in from a registered source: a repeat "from" a source,
// a copy's own vars, a template's defaults, a field read from a source, and
// the refusals of a source that is not there or gives nothing usable.
#include <gtest/gtest.h>

#include "engine/binding.h"
#include "engine/engine.h"
#include "engine/errors.h"
#include "engine/graphics.h"
#include "engine/scene_sources.h"
#include "support/test_engine.h"

using namespace engine;
using testing_support::LogCapture;
using testing_support::TempDir;
using testing_support::TestEngine;
using testing_support::writeScene;

namespace {

struct ShelfController : Component {
    std::vector<Handle<SceneObject>> sold;
    static void describe(Binder<ShelfController>& b) { b.field("sold", &ShelfController::sold); }
};
REGISTER_COMPONENT(ShelfController)

nlohmann::json shelf(Engine&, std::string_view key) {
    // The numbers pick the copies, and itemVars, keyed by copy number as text, gives each its row:
    // copy 1 becomes Top_Row, and its inner "shelf:${row}" then asks for "shelf:Top".
    if (key == "rows") return {{"numbers", {1, 2}}, {"itemVars", {{"1", {{"row", "Top"}}}, {"2", {{"row", "Low"}}}}}};
    // Three copies, Top_1 to Top_3; number 2 is marked sold and has a price of its own, and the
    // other two fall back on the template's "free".
    if (key == "Top") return {{"count", 3}, {"sets", {{"sold", {2}}}}, {"itemVars", {{"2", {{"price", "40"}}}}}};
    // Spelled out as array() because empty braces would not make an empty JSON list.
    if (key == "Low") return {{"count", 1}, {"sets", {{"sold", nlohmann::json::array()}}}};
    // The braces make a list of one name, which the sold field turns into one handle.
    if (key == "Top.sold") return {"Top_2"};
    if (key == "broken") return {{"colour", "red"}};
    // The text of this error ends up in the log line after the place, as the "shelf:Middle" case
    // below expects.
    throw DataError("no shelf '" + std::string(key) + "'");
}
REGISTER_SCENE_SOURCE(shelf, shelf)

const char* kShelfScene = R"({
  "templates": {
    "Row": { "name": "${row}_Row", "children": [ { "name": "${row}_Box", "children": [
               { "use": "Thing", "from": "shelf:${row}" } ] } ] },
    "Thing": { "defaults": { "price": "free" }, "name": "${row}_${n}",
               "components": [ { "type": "Text", "text": "${price}" } ],
               "children": [ { "name": "${row}_${n}_Sold", "if": "sold" } ] }
  },
  "objects": [
    { "name": "Canvas", "components": [ { "type": "Canvas" } ], "children": [
      { "use": "Row", "from": "shelf:rows" } ] },
    { "name": "Controller", "components": [ { "type": "ShelfController", "sold": { "from": "shelf:Top.sold" } } ] }
  ]
})";

struct SceneSourceTest : ::testing::Test {
    TempDir dir;
    std::unique_ptr<TestEngine> t;
    // Writes the scene, starts a new engine and loads at once, so a LogCapture has to exist before
    // the call.
    bool load(const std::string& json) {
        writeScene(dir, "Shelf", json);
        t = std::make_unique<TestEngine>(dir.path());
        return (*t)->scenes().loadNow("Shelf");
    }
    std::string text(const char* name) { return (*t)->require(name).component<Text>().text; }
};

TEST_F(SceneSourceTest, RepeatsAndFieldsTakeWhatTheSourceGives) {
    ASSERT_TRUE(load(kShelfScene));
    EXPECT_EQ((*t)->require("Top_Box").childCount(), 3u);
    EXPECT_EQ((*t)->require("Low_Box").childCount(), 1u) << "a nested repeat sees the vars of the copy it lies in";
    EXPECT_EQ(text("Top_2"), "40") << "the copy's own var";
    EXPECT_EQ(text("Top_1"), "free") << "the template's default";
    EXPECT_TRUE((*t)->find("Top_2_Sold"));
    EXPECT_FALSE((*t)->find("Top_1_Sold"));
    const auto& sold = (*t)->findInstance<ShelfController>()->sold;
    // The field's list came from "shelf:Top.sold" as the bare name Top_2, which is an object the
    // repeats under Canvas made.
    ASSERT_EQ(sold.size(), 1u);
    EXPECT_EQ(sold[0]->name(), "Top_2");
}

TEST_F(SceneSourceTest, ASourceThatCannotServeRefusesTheLoadWithThePlace) {
    const struct {
        const char* from;
        const char* expect;
    } cases[] = {
        {"shelf:Middle", "'Top_Row'.children[0] 'Top_Box'.children[0].from: no shelf 'Middle'"},
        {"larder:Top", "unknown source 'larder'"},
        {"shelf", "expected \"source:key\""},
        {"shelf:broken", "the source gave an unknown key 'colour'"},
    };
    for (const auto& c : cases) {
        std::string json = kShelfScene;
        // 12 is the length of shelf:${row}. The outer repeat still reads shelf:rows, so the fault
        // arises inside its first copy, and the place names Top_Row and Top_Box.
        json.replace(json.find("shelf:${row}"), 12, c.from);
        LogCapture log;
        EXPECT_FALSE(load(json)) << c.from;
        EXPECT_TRUE(log.contains(c.expect)) << c.from << ": " << log.lines().back();
    }
}

}  // namespace
