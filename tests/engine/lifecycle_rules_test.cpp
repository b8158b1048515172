// The lifecycle and routine rules screens rely on: what starts, updates and
// resumes, and when.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/engine.h"
#include "engine/graphics.h"
#include "support/test_engine.h"

using namespace engine;
using testing_support::TestEngine;

namespace {

// Counts its own callbacks, so a test can tell a component that was woken from one that has also
// started or updated.
struct Probe : Component {
    int wakes = 0, starts = 0, updates = 0;
    void wake() override { ++wakes; }
    void start() override { ++starts; }
    void update(float) override { ++updates; }
};

// Item is never switched off itself: only its parent is, so the test shows that the whole chain of
// parents decides whether a component runs.
TEST(Lifecycle, AComponentUnderAHiddenParentNeitherStartsNorUpdatesUntilTheParentIsShown) {
    TestEngine t;
    auto& panel = t->createObject("Panel");
    panel.setActive(false);
    auto& item = t->createObject("Item", &panel);
    auto& probe = item.addComponent<Probe>();
    t.frames(3);
    EXPECT_FALSE(item.activeInHierarchy());
    EXPECT_FALSE(probe.isActiveAndEnabled());
    EXPECT_EQ(probe.starts, 0);
    EXPECT_EQ(probe.updates, 0);

    panel.setActive(true);
    // One frame is enough for all three callbacks: the component wakes, starts and gets its first
    // update by the end of it.
    t.frames(1);
    EXPECT_TRUE(probe.isActiveAndEnabled());
    EXPECT_EQ(probe.wakes, 1);
    EXPECT_EQ(probe.starts, 1);
    EXPECT_EQ(probe.updates, 1);
}

// The component is switched off before any frame has run, so its start is still due. It has to be
// held back rather than lost.
TEST(Lifecycle, AComponentAddedSwitchedOffStartsOnlyOnceSwitchedOn) {
    TestEngine t;
    auto& probe = t->createObject("Holder").addComponent<Probe>();
    probe.setEnabled(false);
    t.frames(3);
    EXPECT_EQ(probe.starts, 0);
    EXPECT_EQ(probe.updates, 0);
    probe.setEnabled(true);
    // The start and the first update share a frame, so two frames give one start and two updates.
    t.frames(2);
    EXPECT_EQ(probe.starts, 1);
    EXPECT_EQ(probe.updates, 2);
}

TEST(Lifecycle, ADestroyedComponentLeavesItsObjectAndTheLookupsAtFrameEnd) {
    TestEngine t;
    auto& holder = t->createObject("Holder");
    auto& doomed = holder.addComponent<Probe>();
    holder.addComponent<Probe>();
    t.frames(1);
    // Taken as a count before the destroy, so the check does not depend on what else the object
    // may hold.
    const size_t before = holder.components().size();
    t->destroy(doomed);
    t.frames(1);
    EXPECT_EQ(holder.components().size(), before - 1);
    EXPECT_EQ(t->findAll<Probe>().size(), 1u);
}

// Writes "<name>.start" and "<name>.update" to a shared log, and runs what a
// test hands it from either.
struct LifecycleRecorder : Component {
    // Must be set before the first frame, since start() and update() use it unchecked. recorder()
    // sets it right after adding the component.
    std::vector<std::string>* log = nullptr;
    std::string name;
    // Either may be left empty. They run after the line is logged, so whatever they cause shows up
    // behind it in the log.
    std::function<void()> onStart, onUpdate;
    void start() override {
        log->push_back(name + ".start");
        if (onStart) onStart();
    }
    void update(float) override {
        log->push_back(name + ".update");
        if (onUpdate) onUpdate();
    }
};

// Starts nothing, updates nothing: only the base lifecycle.
struct Quiet : Component {};

// Keeps the address of the log, not a copy, so the log must outlive every frame the recorder runs
// in.
LifecycleRecorder& recorder(SceneObject& o, std::vector<std::string>& log, std::string name) {
    auto& r = o.addComponent<LifecycleRecorder>();
    r.log = &log;
    r.name = std::move(name);
    return r;
}

TEST(Lifecycle, StartsAndUpdatesGoInCreationOrderWhicheverWokeFirst) {
    TestEngine t;
    std::vector<std::string> log;
    auto& hidden = t->createObject("Hidden");
    hidden.setActive(false);
    recorder(hidden, log, "a");
    auto& shown = t->createObject("Shown");
    recorder(shown, log, "b");
    shown.addComponent<Quiet>();  // between updaters, never in their way
    t.frames(1);
    // "a" is missing because its object is hidden. "b" starts and updates within its first frame.
    EXPECT_EQ(log, (std::vector<std::string>{"b.start", "b.update"}));

    log.clear();
    recorder(shown, log, "c");
    hidden.setActive(true);  // woken after c, made before it
    t.frames(2);
    // First frame: both pending starts in creation order, a before c, and only then the updates a,
    // b, c. Second frame: the three updates alone. "b" had its start earlier and does not get
    // another.
    EXPECT_EQ(log, (std::vector<std::string>{"a.start", "c.start", "a.update", "b.update", "c.update", "a.update",
                                             "b.update", "c.update"}));
}

TEST(Lifecycle, WhatAStartWakesStartsThisFrameWhenMadeAfterItAndNextFrameWhenMadeBefore) {
    TestEngine t;
    std::vector<std::string> log;
    auto& earlier = t->createObject("Earlier");
    earlier.setActive(false);
    recorder(earlier, log, "earlier");
    auto& opener = recorder(t->createObject("Opener"), log, "opener");
    // Runs in the middle of the frame's starts. Earlier comes before Opener in creation order, so
    // its turn has passed and it waits for the next frame; Later comes behind Opener and still
    // gets its turn.
    opener.onStart = [&] {
        earlier.setActive(true);
        recorder(t->createObject("Later"), log, "later");
    };
    t.frames(1);
    // Earlier is active by now but has no update here either: a component is not updated before it
    // has started.
    EXPECT_EQ(log, (std::vector<std::string>{"opener.start", "later.start", "opener.update", "later.update"}));
    log.clear();
    t.frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"earlier.start", "earlier.update", "opener.update", "later.update"}));
}

TEST(Lifecycle, AComponentDestroyedBeforeItStartsOrWhileOthersUpdateNeverRunsAgain) {
    TestEngine t;
    std::vector<std::string> log;
    auto& waiting = recorder(t->createObject("Waiting"), log, "waiting");
    waiting.setEnabled(false);  // woken, waiting to be switched on
    auto& killer = recorder(t->createObject("Killer"), log, "killer");
    // Made after Killer, so in each frame Killer's update comes first and can destroy it before
    // its own update is due.
    auto& victim = t->createObject("Victim");
    recorder(victim, log, "victim");
    t.frames(1);
    // Drops the first frame, in which Killer and Victim both started and updated, so that only
    // what follows the destroys is compared.
    log.clear();
    // Holds a handle, not a reference: on the second frame Victim is gone, the handle gives null
    // and nothing is destroyed twice.
    killer.onUpdate = [&t, victim = victim.handle()] {
        if (SceneObject* v = victim.get()) t->destroy(*v);
    };
    t->destroy(waiting.object());
    t.frames(2);
    EXPECT_EQ(log, (std::vector<std::string>{"killer.update", "killer.update"}));
    // Only Killer's recorder is left of the three.
    EXPECT_EQ(t->findAll<LifecycleRecorder>().size(), 1u);
}

TEST(Lifecycle, SetPositionKeepsTheWorldDepthUnderAParentWithDepth) {
    TestEngine t;
    auto& parent = t->createObject("Parent");
    parent.setPosition({1, 2, 5});
    auto& child = t->createObject("Child", &parent);
    child.setPosition({3, 4, -2});
    EXPECT_FLOAT_EQ(child.position().x, 3);
    EXPECT_FLOAT_EQ(child.position().y, 4);
    EXPECT_FLOAT_EQ(child.position().z, -2);
    // The parent sits at depth 5, so world depth -2 needs a local depth of -2 - 5 = -7.
    EXPECT_FLOAT_EQ(child.localPosition().z, -7);
}

// Marks the frame of every step of its routines.
using Marks = std::vector<std::pair<std::string, long long>>;

struct Steps : Component {
    Marks ownMarks;
    Marks* log = &ownMarks;  // a test may keep the marks outside, to read them after a destroy
    // Bound to ownMarks for good. When a test points log elsewhere, marks stays empty, and
    // frameOf() and has() find nothing.
    Marks& marks = ownMarks;
    RoutineRef ref;
    bool startFromStart = false;
    void mark(std::string what) { log->emplace_back(std::move(what), engine().clock().frame); }
    // Gives the frame of the first mark with that name, or -1 when there is none, which has()
    // relies on.
    long long frameOf(const std::string& what) const {
        for (auto& [w, f] : marks)
            if (w == what) return f;
        return -1;
    }
    bool has(const std::string& what) const { return frameOf(what) >= 0; }

    void start() override {
        if (startFromStart) ref = startRoutine(nextFrames());
    }
    Routine nextFrames() {
        mark("first");
        co_await nextFrame();
        mark("second");
    }
    Routine waitsHalfASecond() {
        mark("before");
        co_await wait(0.5);
        mark("after");
    }
    Routine noAwait() {
        mark("only");
        co_return;
    }
    // Awaits a child that ends without suspending, so the parent should carry on in the same call.
    Routine parentOfAnInstantChild() {
        mark("parent-before");
        co_await noAwait();
        mark("parent-after");
    }
};

TEST(Routines, ARoutineStartedFromStartResumesOnTheNextFrameNotTheSame) {
    TestEngine t;
    auto& steps = t->createObject("Holder").addComponent<Steps>();
    // Set before the first frame, because start() reads it there.
    steps.startFromStart = true;
    t.frames(3);
    ASSERT_TRUE(steps.has("first"));
    ASSERT_TRUE(steps.has("second"));
    // Exactly one frame apart: the same frame would mean the routine resumed too early, two frames
    // that it lost one.
    EXPECT_EQ(steps.frameOf("second"), steps.frameOf("first") + 1);
}

TEST(Routines, RoutinesThatNeverSuspendEndInsideTheCall) {
    TestEngine t;
    auto& steps = t->createObject("Holder").addComponent<Steps>();
    struct Row {
        const char* name;
        Routine (Steps::*routine)();
        std::vector<std::string> marksAtOnce;
    } rows[] = {
        {"no await", &Steps::noAwait, {"only"}},
        {"awaits a child that ends at once", &Steps::parentOfAnInstantChild, {"parent-before", "only", "parent-after"}},
    };
    for (auto& row : rows) {
        // The rows share one component, so the marks of the row before must go first.
        steps.marks.clear();
        // No frame runs between this call and the checks, so every mark must have been made inside
        // startRoutine() itself.
        RoutineRef ref = steps.startRoutine((steps.*row.routine)());
        EXPECT_FALSE(ref.running()) << row.name;
        std::vector<std::string> names;
        for (auto& m : steps.marks) names.push_back(m.first);
        EXPECT_EQ(names, row.marksAtOnce) << row.name;
    }
}

// Destroys the other component's object, or stops its routine, from its own
// update on the very frame the other's wait ends (updates run before routines).
struct Stopper : Component {
    Steps* target = nullptr;
    bool destroyOwner = false;
    double dueAt = 0;
    void update(float) override {
        // The clock is a sum of steps and may land a hair under the due time. The small allowance
        // keeps the update from acting one frame late, after the wait has already ended.
        if (!target || engine().clock().now + 1e-9 < dueAt) return;
        if (destroyOwner) engine().destroy(target->object());
        else target->ref.stop();
        // Makes it act once only, and drops the pointer before the destroyed component is freed.
        target = nullptr;
    }
};

TEST(Routines, NoStepRunsOnceTheOwnerIsDestroyedOrTheRoutineStoppedOnItsDueFrame) {
    for (bool destroyOwner : {true, false}) {
        SCOPED_TRACE(destroyOwner ? "owner destroyed" : "routine stopped");
        TestEngine t;
        // Kept outside the component, since in the first round the component is gone by the time
        // the marks are read.
        Marks marks;
        auto& steps = t->createObject("Holder").addComponent<Steps>();
        steps.log = &marks;
        auto& stopper = t->createObject("Stopper").addComponent<Stopper>();
        t.frames(1);
        stopper.target = &steps;
        stopper.destroyOwner = destroyOwner;
        // Read from the same clock moment at which the wait below begins, so both fall due on the
        // same frame.
        stopper.dueAt = t->clock().now + 0.5;
        steps.ref = steps.startRoutine(steps.waitsHalfASecond());
        // A copy that can still be asked after the component holding the original has been
        // destroyed.
        RoutineRef ref = steps.ref;
        t.frames(90);
        // The step before the wait ran and the one after it did not, although the frames went on
        // past the due time.
        ASSERT_EQ(marks.size(), 1u);
        EXPECT_EQ(marks[0].first, "before");
        EXPECT_FALSE(ref.running());
        EXPECT_EQ(t->find("Holder") == nullptr, destroyOwner);
    }
}

}  // namespace

namespace {

// A screen whose file is missing: a person playing in the window keeps the
// screen they are on and sees a short notice; any other run ends with 2.
TEST(MissingScreen, APersonKeepsTheScreenAndSeesANoticeOtherRunsEnd) {
    for (bool person : {true, false}) {
        SCOPED_TRACE(person ? "a person at the window" : "a scripted run");
        testing_support::TempDir dir;
        testing_support::writeScene(dir, "Here", R"({"objects": [{"name": "HereRoot"}]})");
        engine::EngineConfig cfg;
        cfg.assetsDir = dir.path();
        cfg.artDir = testing_support::buildArt();
        if (person) cfg.settings[engine::kPersonAtWindowSetting] = "yes";
        engine::Engine e(cfg);
        ASSERT_TRUE(e.scenes().loadNow("Here"));
        // Opened after the good load, so the count covers only the failed one.
        testing_support::LogCapture log;
        e.scenes().load("NotThere");
        e.step(engine::kFixedStep);
        EXPECT_EQ(log.count("scene load failed"), 1u);
        EXPECT_EQ(e.quitRequested(), !person);
        // True for both kinds of run: a failed load leaves the current screen in place, even when
        // the run is about to end.
        EXPECT_EQ(e.scenes().current(), "Here");
        if (!person) {
            EXPECT_EQ(e.exitCode(), 2);
            continue;
        }
        auto* notice = e.find("ScreenNoticeText");
        ASSERT_NE(notice, nullptr);
        EXPECT_EQ(notice->component<engine::Text>().text, "This screen could not be opened");
        // 200 fixed steps of a sixtieth of a second are about 3.3 seconds, long enough for the
        // notice to go.
        for (int i = 0; i < 200; ++i) e.step(engine::kFixedStep);
        EXPECT_EQ(e.find("ScreenNoticeText"), nullptr) << "gone after a few seconds";
    }
}

}  // namespace
