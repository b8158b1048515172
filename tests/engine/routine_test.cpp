/*
 * Runs coroutine routines on a test engine and checks when their steps happen, counted in frames.
 * Recorder's routines write a label with the current frame number; the tests advance the engine
 * with t.frames(n) and compare the frames at which labels appeared. Expected counts rest on 60
 * frames to the second, so a wait of 0.1 ends 6 frames on. Other tests cover what ends a routine
 * early: a missing object, a destroyed owner and an explicit stop.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/engine.h"
#include "support/test_engine.h"

using namespace engine;
using testing_support::LogCapture;
using testing_support::TestEngine;

namespace {

struct Recorder : Component {
    std::vector<std::pair<std::string, long long>> marks;
    void mark(const std::string& what) { marks.emplace_back(what, engine().clock().frame); }

    Routine waits(double seconds) {
        mark("start");
        co_await wait(seconds);
        mark("after");
    }
    Routine frames() {
        mark("a");
        co_await nextFrame();
        mark("b");
        co_await nextFrame();
        mark("c");
    }
    Routine missing() {
        mark("before");
        engine().require("NoSuchObject");
        mark("unreachable");
        co_return;
    }
    Routine parent() {
        mark("parent-start");
        co_await waits(0.1);
        mark("parent-end");
    }
};

struct RoutineTest : ::testing::Test {
    TestEngine t;
    Recorder* rec = nullptr;
    void SetUp() override { rec = &t->createObject("Holder").addComponent<Recorder>(); }
    // Gives the frame of the first mark with that label, or -1 when the label was not recorded, so
    // a test can tell a step that was not reached from one reached in frame 0.
    long long frameOf(const std::string& what) const {
        for (auto& [w, f] : rec->marks)
            if (w == what) return f;
        return -1;
    }
};

TEST_F(RoutineTest, FirstStepRunsInsideTheStartCall) {
    rec->startRoutine(rec->waits(1));
    ASSERT_EQ(rec->marks.size(), 1u);
    EXPECT_EQ(rec->marks[0].first, "start");
}

// A wait of t resumes at the first frame at which at least t has passed.
TEST_F(RoutineTest, WaitResumesOnTheFirstFramePastTheDelay) {
    // Counts round up at 60 frames a second: 0.27 s is 16.2 frames, so it resumes on the 17th. A
    // wait of 0.0 still costs one frame, as the resume comes no earlier than the next one.
    const struct {
        double wait;
        long long frames;
    } cases[] = {
        {0.25, 15}, {0.27, 17}, {1.0 / 60, 1}, {0.0, 1}, {0.5, 30}, {1.95, 117},
    };
    for (auto c : cases) {
        // Cleared because frameOf returns the first match and would otherwise find the "after" of
        // an earlier case.
        rec->marks.clear();
        long long startFrame = t->clock().frame;
        rec->startRoutine(rec->waits(c.wait));
        t.frames(200);
        EXPECT_EQ(frameOf("after") - startFrame, c.frames) << "wait " << c.wait;
    }
}

TEST_F(RoutineTest, NextFrameResumesOncePerFrame) {
    rec->startRoutine(rec->frames());
    t.frames(3);
    EXPECT_EQ(frameOf("b") - frameOf("a"), 1);
    EXPECT_EQ(frameOf("c") - frameOf("b"), 1);
}

TEST_F(RoutineTest, RoutinesInterleaveInStartOrder) {
    auto& other = t->createObject("Other").addComponent<Recorder>();
    std::vector<std::string> order;
    struct Tagger : Component {
        std::vector<std::string>* out;
        Routine tag(std::string name) {
            for (int i = 0; i < 2; ++i) {
                out->push_back(name);
                co_await nextFrame();
            }
        }
    };
    auto& a = t->createObject("A").addComponent<Tagger>();
    auto& b = t->createObject("B").addComponent<Tagger>();
    // Set before startRoutine, whose call already runs tag up to its first co_await and so writes
    // through out.
    a.out = b.out = &order;
    a.startRoutine(a.tag("a"));
    b.startRoutine(b.tag("b"));
    t.frames(2);
    EXPECT_EQ(order, (std::vector<std::string>{"a", "b", "a", "b"}));
    (void)other;
}

TEST_F(RoutineTest, MissingObjectEndsTheRoutineAtThatStepWithOneLogLine) {
    LogCapture log;
    rec->startRoutine(rec->missing());
    t.frames(2);
    EXPECT_EQ(frameOf("before"), 0);
    EXPECT_EQ(frameOf("unreachable"), -1);
    EXPECT_EQ(log.count("NoSuchObject"), 1u);
}

TEST_F(RoutineTest, DestroyingTheOwnerStopsItsRoutines) {
    rec->startRoutine(rec->waits(0.1));
    t->destroy(rec->object());
    t.frames(20);  // would crash or record if the routine resumed
    EXPECT_EQ(t->routines().activeCount(), 0u);
}

TEST_F(RoutineTest, StopAllRoutinesKeepsTheComponentAlive) {
    Handle<Recorder> h = rec->handleAs<Recorder>();
    rec->startRoutine(rec->waits(0.1));
    rec->stopAllRoutines();
    t.frames(20);
    EXPECT_EQ(frameOf("after"), -1);
    EXPECT_TRUE(h);
}

TEST_F(RoutineTest, AwaitingAChildRoutineResumesWhenItEnds) {
    rec->startRoutine(rec->parent());
    t.frames(20);
    ASSERT_GE(frameOf("parent-end"), 0);
    EXPECT_GE(frameOf("parent-end"), frameOf("after"));
    EXPECT_EQ(frameOf("after"), 6);
}

}  // namespace
