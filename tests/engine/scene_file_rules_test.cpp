// Scene files that are wrong are refused with their exact place.
#include <gtest/gtest.h>

#include <string>

#include "engine/binding.h"
#include "engine/engine.h"
#include "engine/graphics.h"
#include "support/test_engine.h"

using namespace engine;
using testing_support::LogCapture;
using testing_support::TempDir;
using testing_support::TestEngine;
using testing_support::writeScene;

namespace {

// The layout matters as well as the content: the JSON error row expects 7:39, and in its edited
// copy the wrong brace is the 39th character of the seventh line. Reflowing this text moves that
// place.
const char* kScene = R"({
  "templates": {
    "Item": { "name": "Item_${n}", "size": [180, 180],
              "children": [ { "name": "Lock", "if": "locked" } ] }
  },
  "objects": [
    { "name": "Canvas", "pos": [0, 100], "children": [
      { "use": "Item", "count": 2, "first": 1, "sets": { "locked": [2] } } ] }
  ]
})";

TEST(SceneFileRules, EachFaultIsRefusedWithItsPlace) {
    // One edit to kScene: the first occurrence of from becomes to, and expect is a piece of the
    // log text the load must give.
    struct Row {
        const char* what;
        std::string from, to, expect;
    } rows[] = {
        {"an if on a variable the template never gets", "\"if\": \"locked\"", "\"if\": \"lockd\"", "lockd"},
        {"an unknown top-level key", "\"objects\": [", "\"object\": 1, \"objects\": [", "unknown key 'object'"},
        {"a JSON error, with line and column", "\"pos\": [0, 100]", "\"pos\": [0, 100}", "Probe.json:7:39"},
        {"a vector with a non-number", "\"pos\": [0, 100]", "\"pos\": [0, \"up\"]", "'Canvas'.pos"},
        {"a vector with too many numbers", "\"pos\": [0, 100]", "\"pos\": [0, 100, 0, 7]", "'Canvas'.pos"},
    };
    for (auto& row : rows) {
        SCOPED_TRACE(row.what);
        std::string json = kScene;
        auto at = json.find(row.from);
        // Stops the test when kScene no longer holds the text to replace, since replace at npos
        // would throw.
        ASSERT_NE(at, std::string::npos);
        json.replace(at, row.from.size(), row.to);
        TempDir dir;
        writeScene(dir, "Probe", json);
        TestEngine t(dir.path());
        // Capture starts after the engine is built, so what the engine logs while starting does
        // not count.
        LogCapture log;
        EXPECT_FALSE(t->scenes().loadNow("Probe"));
        ASSERT_EQ(log.count("scene load failed"), 1u);
        EXPECT_TRUE(log.contains(row.expect)) << log.lines().back();
        EXPECT_EQ(t->find("Canvas"), nullptr);
    }
    // The unedited scene must load, or the refusals above would prove nothing about the edits. Its
    // repeat makes Item_1 and Item_2, and "locked": [2] turns the condition on for number 2, so
    // just that copy has a Lock.
    TempDir dir;
    writeScene(dir, "Probe", kScene);
    TestEngine t(dir.path());
    EXPECT_TRUE(t->scenes().loadNow("Probe")) << "the unchanged file loads";
    EXPECT_NE(t->find("Canvas/Item_2/Lock"), nullptr);
    EXPECT_EQ(t->find("Canvas/Item_1/Lock"), nullptr);
}

}  // namespace

namespace {

// A controller whose reference fields the scene file leaves out.
struct NamedReferences : engine::Component {
    engine::Handle<engine::SceneObject> Panel;
    engine::Handle<engine::Image> Bar;
    engine::Handle<engine::Image> Plain;  // its object has no image
    engine::Handle<engine::SceneObject> Nowhere;
    // An object called Given exists too, so the test can tell a reference read from the file from
    // one bound by name.
    engine::Handle<engine::SceneObject> Given;
    static void describe(engine::Binder<NamedReferences>& b) {
        // The strings are the names matched against scene objects and the keys a scene file uses,
        // so renaming one changes what it binds to.
        b.field("Panel", &NamedReferences::Panel)
            .field("Bar", &NamedReferences::Bar)
            .field("Plain", &NamedReferences::Plain)
            .field("Nowhere", &NamedReferences::Nowhere)
            .field("Given", &NamedReferences::Given);
    }
};
REGISTER_COMPONENT(NamedReferences)

TEST(SceneFileRules, AReferenceLeftOutBindsToTheObjectOfItsOwnName) {
    TempDir dir;
    writeScene(dir, "Probe", R"({"objects": [
      {"name": "Canvas", "children": [
        {"name": "Panel"}, {"name": "Bar", "components": [{"type": "Image"}]}, {"name": "Plain"},
        {"name": "Given"}, {"name": "Other"}]},
      {"name": "Controller", "components": [{"type": "NamedReferences", "Given": "Other"}]}]})");
    TestEngine t(dir.path());
    ASSERT_TRUE(t->scenes().loadNow("Probe"));
    auto* c = t->findInstance<NamedReferences>();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->Panel.get(), t->find("Canvas/Panel"));
    ASSERT_TRUE(c->Bar);
    // Bar holds the Image component, so the check goes back through object() to the scene object
    // it sits on.
    EXPECT_EQ(&c->Bar->object(), t->find("Canvas/Bar"));
    EXPECT_FALSE(c->Plain) << "an object without the component binds nothing";
    EXPECT_FALSE(c->Nowhere) << "no object of that name: the field stays empty, the load goes on";
    EXPECT_EQ(c->Given.get(), t->find("Canvas/Other")) << "what the file says wins";
}

}  // namespace
