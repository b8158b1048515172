/*
 * Loads scene files and checks what they build, what they refuse and what a second load replaces.
 * ProbeController is the receiving end: the scene text fills its bound fields, and a handler
 * records the argument a button passes. The fixture writes the text as Probe.json and builds a
 * fresh engine on that folder, and the test then starts the load itself. The refusal tests edit
 * one spot of a good scene and look for the place and the fault in the log. The last test rewrites
 * the file between loads on one engine to check that it is read again.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include "engine/binding.h"
#include "engine/engine.h"
#include "engine/graphics.h"
#include "engine/widgets.h"
#include "support/test_engine.h"

using namespace engine;
using testing_support::LogCapture;
using testing_support::TempDir;
using testing_support::TestEngine;
using testing_support::writeScene;

namespace {

// A controller as the game writes them: fields and handlers bound by name.
struct ProbeController : Component {
    Handle<SceneObject> panel;
    Handle<Image> bar;
    std::vector<Handle<SceneObject>> items;
    std::string url;
    int count = 0;
    float time = 0;
    int taps = 0;
    // Starts at -1, a number no item has, so a handler that did not run shows.
    int lastArg = -1;
    void Tap_Btn() { ++taps; }
    void Pick_fun(int n) { lastArg = n; }
    // Maps the names a scene file may use to members. A handler that takes an int gets the "arg"
    // of the onClick entry, here the copy's number written as "${n}".
    static void describe(Binder<ProbeController>& b) {
        b.field("panel", &ProbeController::panel)
            .field("bar", &ProbeController::bar)
            .field("items", &ProbeController::items)
            .field("url", &ProbeController::url)
            .field("count", &ProbeController::count)
            .field("time", &ProbeController::time)
            .handler("Tap_Btn", &ProbeController::Tap_Btn)
            .handler("Pick_fun", &ProbeController::Pick_fun);
    }
};
REGISTER_COMPONENT(ProbeController)

const char* kGoodScene = R"({
  "templates": {
    "Item": { "name": "Item_${n}", "size": [180, 180],
              "components": [ { "type": "Image", "sprite": "Icons/${folder}/Thing_${n}" },
                              { "type": "Button", "onClick": { "handler": "Pick_fun", "component": "ProbeController", "arg": "${n}" } } ],
              "children": [ { "name": "Lock", "if": "locked" } ] }
  },
  "objects": [
    { "name": "Canvas", "components": [ { "type": "Canvas" } ], "children": [
      { "name": "Panel", "active": false, "pos": [0, 100], "size": [400, 200],
        "components": [ { "type": "Image", "color": "#ff880080", "fillAmount": 0.25 } ] },
      { "name": "Strip", "children": [
        { "use": "Item", "count": 3, "first": 1, "vars": { "folder": "Box" }, "sets": { "locked": [2] } } ] }
    ] },
    { "name": "Controller", "components": [ { "type": "ProbeController",
        "panel": "Canvas/Panel", "bar": "Panel", "items": ["Item_1", "Canvas/Strip/Item_3"],
        "url": "https://example.invalid/policy", "count": 7, "time": 2.5 } ] }
  ]
})";

struct SceneLoaderTest : ::testing::Test {
    // Declared before t, so on teardown the engine goes first, while its folder still exists.
    TempDir dir;
    std::unique_ptr<TestEngine> t;
    // Writes the file and builds the engine but loads no scene, which leaves room for a LogCapture
    // before loadNow.
    void load(const std::string& json) {
        writeScene(dir, "Probe", json);
        t = std::make_unique<TestEngine>(dir.path());
    }
};

TEST_F(SceneLoaderTest, BuildsObjectsFieldsTemplatesAndHandlers) {
    load(kGoodScene);
    LogCapture log;
    ASSERT_TRUE((*t)->scenes().loadNow("Probe"));
    auto* c = (*t)->findInstance<ProbeController>();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->panel->name(), "Panel");
    // The references reach Panel although the file makes it inactive, by full path for panel and
    // by bare name for bar.
    EXPECT_FALSE(c->panel->activeSelf());
    EXPECT_EQ(c->bar->fillAmount(), 0.25f);
    EXPECT_FLOAT_EQ(c->bar->color().r, 1.0f);
    // The colour is "#ff880080", red first and alpha last: ff gives 1.0 and 80 is 128 of 255.
    EXPECT_NEAR(c->bar->color().a, 128 / 255.0, 1e-6);
    ASSERT_EQ(c->items.size(), 2u);
    EXPECT_EQ(c->items[1]->name(), "Item_3");
    EXPECT_EQ(c->url, "https://example.invalid/policy");
    EXPECT_EQ(c->count, 7);
    EXPECT_FLOAT_EQ(c->time, 2.5f);
    auto* strip = (*t)->find("Strip");
    ASSERT_EQ(strip->childCount(), 3u);
    // The numbers in "sets" are copy numbers, not indexes: first is 1, so 2 means Item_2, which is
    // child(1).
    EXPECT_EQ(strip->child(0).childCount(), 0u);
    EXPECT_EQ(strip->child(1).childCount(), 1u);  // only the locked item has its badge
    // The button names the ProbeController component, which sits on the separate Controller
    // object, and hands over its copy number.
    strip->child(1).component<Button>().onClick.invoke();
    EXPECT_EQ(c->lastArg, 2);
    EXPECT_TRUE(log.contains("scene: Probe"));
}

// Each fault refuses the load with one line naming the file and the place.
TEST_F(SceneLoaderTest, BadFilesAreRefusedWithTheFileAndPlace) {
    const struct {
        const char* what;
        std::string from, to, expect;
    } cases[] = {
        {"misspelt key", "\"fillAmount\": 0.25", "\"fillAmout\": 0.25", "unknown key 'fillAmout'"},
        {"missing reference", "\"panel\": \"Canvas/Panel\"", "\"panel\": \"Canvas/Panle\"", "no object 'Canvas/Panle'"},
        {"unknown handler", "\"Pick_fun\"", "\"Pick_fn\"", "unknown handler 'Pick_fn'"},
        {"wrong type", "\"count\": 7", "\"count\": \"seven\"", "expected a whole number"},
        {"unknown component", "\"type\": \"Canvas\"", "\"type\": \"Canvass\"", "unknown component type 'Canvass'"},
        {"bad object key", "\"active\": false", "\"actve\": false", "unknown key 'actve'"},
        {"broken json", "\"objects\": [", "\"objects\": [[", "not valid JSON"},
    };
    for (auto& c : cases) {
        std::string json = kGoodScene;
        auto at = json.find(c.from);
        ASSERT_NE(at, std::string::npos) << c.what;
        json.replace(at, c.from.size(), c.to);
        // Replaces the engine as well as the file, so a case cannot see objects of the one before.
        load(json);
        LogCapture log;
        EXPECT_FALSE((*t)->scenes().loadNow("Probe")) << c.what;
        ASSERT_EQ(log.count("scene load failed"), 1u) << c.what;
        EXPECT_TRUE(log.contains("Probe.json")) << c.what;
        EXPECT_TRUE(log.contains(c.expect)) << c.what << ": " << log.lines().back();
        EXPECT_EQ((*t)->findInstance<ProbeController>(), nullptr) << c.what;
    }
}

TEST_F(SceneLoaderTest, APlaceNamesTheObjectPath) {
    std::string json = kGoodScene;
    // 18 is the length of the text being replaced, "fillAmount": 0.25 with its quotes.
    json.replace(json.find("\"fillAmount\": 0.25"), 18, "\"fillAmount\": true");
    load(json);
    LogCapture log;
    (*t)->scenes().loadNow("Probe");
    EXPECT_TRUE(log.contains("'Canvas'")) << log.lines().back();
    EXPECT_TRUE(log.contains("'Panel'")) << log.lines().back();
    EXPECT_TRUE(log.contains("Image.fillAmount")) << log.lines().back();
}

TEST_F(SceneLoaderTest, ALoadReplacesAllButTheSurvivors) {
    load(kGoodScene);
    ASSERT_TRUE((*t)->scenes().loadNow("Probe"));
    auto& keeper = (*t)->createObject("Keeper");
    (*t)->markSurvivesLoads(keeper);
    // Taken before the load because the new scene has a Panel too; by name the old and the new
    // could not be told apart.
    Handle<SceneObject> oldPanel = (*t)->findAny("Panel")->handle();
    (*t)->scenes().load("Probe");
    t->frames(1);
    EXPECT_FALSE(oldPanel);
    EXPECT_NE((*t)->find("Keeper"), nullptr);
    EXPECT_NE((*t)->findAny("Panel"), nullptr);
}

}  // namespace

namespace {

TEST(SceneFiles, AFileWrittenSinceItsLastLoadIsReadAgain) {
    TempDir dir;
    writeScene(dir, "Probe", R"({ "objects": [ { "name": "First" } ] })");
    TestEngine t(dir.path());
    ASSERT_TRUE(t->scenes().loadNow("Probe"));
    ASSERT_TRUE(t->scenes().loadNow("Probe")) << "the same file twice";
    EXPECT_NE(t->find("First"), nullptr);

    // The same length, so only the time it was written tells the change.
    const auto file = dir.path() / "scenes" / "Probe.json";
    const auto before = std::filesystem::last_write_time(file);
    writeScene(dir, "Probe", R"({ "objects": [ { "name": "Other" } ] })");
    // Set by hand because two writes in quick succession can get the same time from the file
    // system.
    std::filesystem::last_write_time(file, before + std::chrono::seconds(1));
    ASSERT_TRUE(t->scenes().loadNow("Probe"));
    EXPECT_EQ(t->find("First"), nullptr);
    EXPECT_NE(t->find("Other"), nullptr);

    // Cut off before its closing brackets, and of another length, so this rewrite needs no set
    // time to differ.
    writeScene(dir, "Probe", R"({ "objects": [ { "name": "Broken" )");
    LogCapture log;
    EXPECT_FALSE(t->scenes().loadNow("Probe")) << "a broken rewrite is refused, not served from before";
    // A refused load leaves the scene that was there in place.
    EXPECT_NE(t->find("Other"), nullptr);
}

}  // namespace
