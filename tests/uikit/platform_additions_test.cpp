// The engine pieces the UI kit brought: repeating timers, handlers with
// argument lists, listener removal, the release of this frame, and scroll
// views that keep clipping while switched off.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/binding.h"
#include "engine/mesh_renderer.h"
#include "engine/renderer.h"
#include "engine/repeating_timer.h"
#include "engine/widgets.h"
#include "uikit_fixtures.h"

using namespace engine;
using testing_support::LogCapture;
using testing_support::TempDir;
using testing_support::TestEngine;
using testing_support::writeScene;

namespace {

// Notes when its timer fires, in whole milliseconds since begin(). Adding 0.5 before the cut to
// int rounds to the nearest value, so a clock reading of 749.9999 ms is stored as 750 and lists
// can be compared exactly.
struct Ticker : Component {
    RepeatingTimer timer;
    std::vector<int> ticksAtMs;
    double origin = 0;
    void begin(double first, double every) {
        origin = engine().clock().now;
        // The component is passed as the owner of the schedule, which is why destroying its object
        // ends the ticks.
        timer.start(*this, first, every,
                    [this] { ticksAtMs.push_back(int((engine().clock().now - origin) * 1000 + 0.5)); });
    }
    static void describe(Binder<Ticker>&) {}
};
REGISTER_COMPONENT(Ticker)

TEST(RepeatingTimerTest, FirstAfterItsDelayThenEveryIntervalUntilCancelled) {
    TestEngine t;
    auto& ticker = t->createObject("T").addComponent<Ticker>();
    ticker.begin(0.5, 0.25);
    // Ticks fall at 0.5, 0.5 + 0.25 = 0.75 and 1.0 s. Stopping at 1.1 s leaves a margin before the
    // next one at 1.25 s.
    t.run(1.1);
    EXPECT_EQ(ticker.ticksAtMs, (std::vector<int>{500, 750, 1000}));
    EXPECT_TRUE(ticker.timer.running());
    ticker.timer.cancel();
    // Another second would have brought four more ticks, at 1.25, 1.5, 1.75 and 2.0 s.
    t.run(1);
    EXPECT_EQ(ticker.ticksAtMs.size(), 3u);
    EXPECT_FALSE(ticker.timer.running());
}

TEST(RepeatingTimerTest, StartingAgainReplacesTheScheduleAndTheOwnerEndsIt) {
    TestEngine t;
    auto& ticker = t->createObject("T").addComponent<Ticker>();
    ticker.begin(0.5, 0.5);
    // Had the first schedule survived, ticks at 500 and 1500 ms would appear in the list as well.
    ticker.begin(1, 1);
    t.run(2.1);
    EXPECT_EQ(ticker.ticksAtMs, (std::vector<int>{1000, 2000}));
    t->destroy(ticker.object());
    t.run(2);
    // The ticks could not be read from the destroyed component, so the engine's count of active
    // routines shows that nothing is left running.
    EXPECT_EQ(t->routines().activeCount(), 0u);
}

// Handlers with argument lists, including overloads under one name.
struct Recorder : Component {
    // Every handler appends one line, so a single list shows which overload ran, with what values
    // and in what order. Floats are cut to int, so 2.5 is stored as 2.
    std::vector<std::string> calls;
    void Place(const std::string& name, float x, bool on) {
        calls.push_back(name + " " + std::to_string(int(x)) + (on ? " on" : " off"));
    }
    void Scale(float f) { calls.push_back("scale " + std::to_string(int(f))); }
    // Dereferences the handle without a check, relying on the handler not being called when the
    // named object is missing.
    void Show(Handle<SceneObject> o, int n) { calls.push_back(o->name() + " " + std::to_string(n)); }
    void Turn(const std::string& axis, float angle) {
        calls.push_back("turn " + axis + " " + std::to_string(int(angle)));
    }
    void Turn(float x, float y, float z) { calls.push_back("turn " + std::to_string(int(x + y + z))); }
    static void describe(Binder<Recorder>& b) {
        // Turn has two overloads, so its plain address would be ambiguous and the casts select
        // each one. Both are registered under the same name, leaving the argument list to decide:
        // ["z", 90] fits the first and [1, 2, 3] the second.
        b.handler("Place", &Recorder::Place)
            .handler("Scale", &Recorder::Scale)
            .handler("Show", &Recorder::Show)
            .handler("Turn", static_cast<void (Recorder::*)(const std::string&, float)>(&Recorder::Turn))
            .handler("Turn", static_cast<void (Recorder::*)(float, float, float)>(&Recorder::Turn));
    }
};
REGISTER_COMPONENT(Recorder)

std::string sceneWithClick(const std::string& onClick) {
    // The argument is pasted in as raw JSON and may be one handler object or an array of them. Btn
    // has to stay third, because the load error expected below names objects[2].
    return R"({ "objects": [
      { "name": "Rec", "components": [ { "type": "Recorder" } ] },
      { "name": "Hidden", "active": false },
      { "name": "Btn", "components": [ { "type": "Button", "onClick": )" +
           onClick + R"( } ] } ] })";
}

TEST(HandlerArgsTest, ListArgumentsReachTheParametersInOrder) {
    TempDir dir;
    writeScene(dir, "Args", sceneWithClick(R"([
        { "component": "Recorder", "handler": "Place", "arg": ["Cake", 3, true] },
        { "component": "Recorder", "handler": "Scale", "arg": 2.5 },
        { "component": "Recorder", "handler": "Show", "arg": ["Hidden", 4] },
        { "component": "Recorder", "handler": "Turn", "arg": ["z", 90] },
        { "component": "Recorder", "handler": "Turn", "arg": [1, 2, 3] } ])"));
    TestEngine t(dir.path());
    ASSERT_TRUE(t->scenes().loadNow("Args"));
    t->require("Btn").component<Button>().onClick.invoke();
    // Hidden is inactive and still reaches Show as an argument. The last entry is the sum from the
    // three-float Turn: 1 + 2 + 3 = 6.
    EXPECT_EQ(t->require("Rec").component<Recorder>().calls,
              (std::vector<std::string>{"Cake 3 on", "scale 2", "Hidden 4", "turn z 90", "turn 6"}));
}

TEST(HandlerArgsTest, ArgumentsThatDoNotFitRefuseTheLoad) {
    // In order: too few arguments, text for a number, a number for a bool, no argument at all, a
    // fraction for an int, and four arguments where the overloads take two or three.
    const char* bad[] = {
        R"({ "component": "Recorder", "handler": "Place", "arg": ["Cake", 3] })",
        R"({ "component": "Recorder", "handler": "Place", "arg": ["Cake", "3", true] })",
        R"({ "component": "Recorder", "handler": "Place", "arg": ["Cake", 3, 1] })",
        R"({ "component": "Recorder", "handler": "Scale" })",
        R"({ "component": "Recorder", "handler": "Show", "arg": ["Hidden", 1.5] })",
        R"({ "component": "Recorder", "handler": "Turn", "arg": ["z", 90, 1, 2] })",
    };
    for (const char* onClick : bad) {
        TempDir dir;
        writeScene(dir, "Bad", sceneWithClick(onClick));
        TestEngine t(dir.path());
        LogCapture log;
        EXPECT_FALSE(t->scenes().loadNow("Bad")) << onClick;
        // The message must lead to the faulty handler, which also shows that the load failed for
        // this reason and not because of the rest of the scene.
        EXPECT_TRUE(log.contains("Bad.json: objects[2] 'Btn'.components[0] Button.onClick: Recorder.")) << onClick;
    }
}

TEST(HandlerArgsTest, AMissingObjectArgumentEndsOnlyThatHandler) {
    TempDir dir;
    writeScene(dir, "Gone", sceneWithClick(R"([
        { "component": "Recorder", "handler": "Show", "arg": ["NoSuchThing", 1] },
        { "component": "Recorder", "handler": "Scale", "arg": 7 } ])"));
    TestEngine t(dir.path());
    // An unknown object name does not refuse the load, unlike an argument of the wrong type. It is
    // reported on the click, and the next handler in the list still runs.
    ASSERT_TRUE(t->scenes().loadNow("Gone"));
    LogCapture log;
    t->require("Btn").component<Button>().onClick.invoke();
    EXPECT_EQ(t->require("Rec").component<Recorder>().calls, (std::vector<std::string>{"scale 7"}));
    EXPECT_EQ(log.count("missing object: NoSuchThing"), 1u);
}

TEST(InputReleaseTest, ReleaseIsSeenInTheFrameItHappensOnly) {
    TestEngine t;
    t->input().pointerDown({10, 10});
    t.frames(1);
    EXPECT_FALSE(t->input().releasedThisFrame());
    t->input().pointerUp({10, 10});
    t.frames(1);
    EXPECT_TRUE(t->input().releasedThisFrame());
    // With no new input, one more frame is enough to clear the flag.
    t.frames(1);
    EXPECT_FALSE(t->input().releasedThisFrame());
}

TEST(ScrollClipTest, ASwitchedOffViewStillClipsTaps) {
    TestEngine t;
    auto& canvas = t->createObject("Canvas");
    canvas.addComponent<Canvas>();
    auto& view = t->createObject("View", &canvas);
    view.setSize({400, 200});
    auto& sv = view.addComponent<ScrollView>();
    auto& item = t->createObject("Item", &view);
    // The view is 200 high and reaches 100 units from its centre, while the item covers 250 to
    // 350. A tap at 300 would land on the button if the view did not clip.
    item.setLocalPosition({0, 300, 0});  // scrolled out of view
    item.setSize({100, 100});
    item.addComponent<Image>();
    item.addComponent<Button>();
    sv.setEnabled(false);
    Hit hit = t->input().hitTest(t->screen().canvasToScreen({0, 300}));
    EXPECT_EQ(hit.target, nullptr);
}

TEST(MeshRendererTest, DrawsItsQuadOnlyWhileSwitchedOn) {
    TestEngine t;
    uikit_test::addCamera(*t);
    Sprite quad = uikit_test::namedSprite("Quad");
    quad.width = quad.height = 100;
    auto& mesh = t->createObject("Label3D").addComponent<MeshRenderer>();
    mesh.sprite = &quad;
    // Asserted, not just expected, because the next line reads items[0].
    ASSERT_EQ(buildDrawList(*t).items.size(), 1u);
    EXPECT_EQ(buildDrawList(*t).items[0].sprite, &quad);
    mesh.setEnabled(false);
    EXPECT_TRUE(buildDrawList(*t).items.empty());
}

}  // namespace
