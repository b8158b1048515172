// Scene files that are wrong are refused with their exact place.
#include <gtest/gtest.h>

#include <string>

#include "platform/engine.h"
#include "support/test_engine.h"

using namespace engine;
using testing_support::LogCapture;
using testing_support::TempDir;
using testing_support::TestEngine;
using testing_support::writeScene;

namespace {

// Loads one small scene as it stands, and again with one piece of its text swapped, to show that
// each swap makes the load fail with a log line naming the place. The template is used twice, as
// Item_1 and Item_2, and locked is set for number 2 alone, so the unchanged scene builds Lock
// under Item_2 and not under Item_1.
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
        // A row whose text is no longer in kScene stops the test here, since replace would throw
        // on npos.
        ASSERT_NE(at, std::string::npos);
        json.replace(at, row.from.size(), row.to);
        TempDir dir;
        writeScene(dir, "Probe", json);
        TestEngine t(dir.path());
        LogCapture log;
        EXPECT_FALSE(t->scenes().loadNow("Probe"));
        ASSERT_EQ(log.count("scene load failed"), 1u);
        EXPECT_TRUE(log.contains(row.expect)) << log.lines().back();
        // A refused scene leaves nothing half built, not even Canvas when the mistake is in the
        // template below it.
        EXPECT_EQ(t->find("Canvas"), nullptr);
    }
    TempDir dir;
    writeScene(dir, "Probe", kScene);
    TestEngine t(dir.path());
    EXPECT_TRUE(t->scenes().loadNow("Probe")) << "the unchanged file loads";
    EXPECT_NE(t->find("Canvas/Item_2/Lock"), nullptr);
    EXPECT_EQ(t->find("Canvas/Item_1/Lock"), nullptr);
}

}  // namespace
