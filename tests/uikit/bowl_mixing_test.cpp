/*
 * Checks the bowl's mixing frames with their flips, stops and restarts, and then the exit of the
 * tool and the entry of the result. BowlTest sets a wait of 1 s, so whole seconds of game time
 * line up with frame changes, and runs one frame so that start() has happened before a test
 * begins. CompleteTest adds a spoon and a cake to that same bowl.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/widgets.h"
#include "uikit/bowl_mixing_animation.h"
#include "uikit/drag.h"
#include "uikit_fixtures.h"

using namespace engine;
using testing_support::TestEngine;

namespace {

struct BowlTest : ::testing::Test {
    TestEngine t;
    Sprite f1 = uikit_test::namedSprite("Bowl_1"), f2 = uikit_test::namedSprite("Bowl_2"),
           f3 = uikit_test::namedSprite("Bowl_3");
    SceneObject& layer = t->createObject("BowlLayer");
    SpriteRenderer& renderer = layer.addComponent<SpriteRenderer>();
    BowlMixingAnimation& bowl = t->createObject("Bowl").addComponent<BowlMixingAnimation>();

    void SetUp() override {
        // Starts invisible, so that the fade-in test can see the alpha rise.
        renderer.setAlpha(0);
        bowl.animArray = {&f1, &f2, &f3};
        bowl.waitInSeconds = 1;
        bowl.NameOfSprite = "BowlLayer";
        bowl.counterOfLimit = 5;  // start() resets what the scene left
        bowl.Flag = false;
        t.frames(1);
    }
    // The frame index on the layer each second from now on, for `seconds` seconds.
    std::vector<const Sprite*> framesEverySecond(int seconds) {
        std::vector<const Sprite*> out;
        for (int i = 0; i < seconds; ++i) {
            t.run(1);
            out.push_back(renderer.sprite);
        }
        return out;
    }
};

TEST_F(BowlTest, StartResetsTheCounterAndTakesTheLimitFromTheFrames) {
    EXPECT_EQ(bowl.counterOfLimit, 0);
    EXPECT_EQ(bowl.limit, 3);
    EXPECT_TRUE(bowl.Flag);
}

TEST_F(BowlTest, FramesFollowOnePerWaitThenStay) {
    bowl.StartAnimation();
    EXPECT_FALSE(bowl.Flag);
    // Three frames fill the first three seconds; the last two show that the third one stays and
    // does not wrap round to the first.
    EXPECT_EQ(framesEverySecond(5), (std::vector<const Sprite*>{&f1, &f2, &f3, &f3, &f3}));
    EXPECT_EQ(bowl.counterOfLimit, 3);
    bowl.Animate();  // past the last frame: nothing more
    EXPECT_EQ(bowl.counterOfLimit, 3);
}

TEST_F(BowlTest, LayerFadesInAndFlipsAfterEachFrame) {
    bowl.StartAnimation();
    t.run(0.5);
    EXPECT_FLOAT_EQ(renderer.color().a, 1);
    // Each flip comes half a second after its frame and is undone when the next second begins. No
    // frame follows at 4.0, so 4.5 stays unflipped.
    const struct {
        double at;
        bool flipped;
    } timeline[] = {
        {1.0, false}, {1.5, true}, {2.0, false}, {2.5, true}, {3.0, false}, {3.5, true}, {4.0, false}, {4.5, false},
    };
    double now = 0.5;
    for (auto step : timeline) {
        t.run(step.at - now);
        now = step.at;
        EXPECT_EQ(renderer.flipX, step.flipped) << "at " << step.at << " s";
    }
}

TEST_F(BowlTest, StartingTwiceRunsOneTimer) {
    bowl.StartAnimation();
    bowl.StartAnimation();
    t.run(1);
    // Two timers would have counted to 2 by now.
    EXPECT_EQ(bowl.counterOfLimit, 1);
    // Even after a stop, a double start keeps one schedule.
    bowl.StopAnimation();
    bowl.StartAnimation();
    // Forcing the flag back makes the bowl look idle while its timer runs, so the next start gets
    // past a check of the flag; a second schedule would take the counter from 1 to 3 instead of 2.
    bowl.Flag = true;
    bowl.StartAnimation();
    t.run(1);
    EXPECT_EQ(bowl.counterOfLimit, 2);
}

TEST_F(BowlTest, StopKeepsTheCounterAndAStartContinues) {
    bowl.StartAnimation();
    t.run(1.5);
    bowl.StopAnimation();
    EXPECT_TRUE(bowl.Flag);
    // Three waits pass while stopped, and the counter must still show the one frame from before.
    t.run(3);
    EXPECT_EQ(bowl.counterOfLimit, 1);
    bowl.StartAnimation();
    EXPECT_EQ(framesEverySecond(2), (std::vector<const Sprite*>{&f2, &f3}));
}

struct CompleteTest : BowlTest {
    SceneObject& spoon = t->createObject("Spoon");
    SceneObject& cake = t->createObject("Cake");
    void SetUp() override {
        // The base set-up must run too: it gives the bowl its frames and lets it start.
        BowlTest::SetUp();
        spoon.setLocalPosition({1, -2, 0});
        spoon.addComponent<BoxCollider>();
        spoon.addComponent<Drag>();
        cake.setLocalPosition({-8, 0, 0});
    }
    void complete() { bowl.CompleteAnimation("Spoon", "Cake", 0.5f, 1.5f, 1); }
};

TEST_F(CompleteTest, BeforeTheLastFrameItDoesNothing) {
    bowl.StartAnimation();
    t.run(2);
    complete();
    // Twice the 2.5 s that the cake waits in the successful case, so a delayed move would show
    // here.
    t.run(5);
    EXPECT_NE(spoon.getComponent<Drag>(), nullptr);
    EXPECT_EQ(spoon.position(), (Vec3{1, -2, 0}));
    EXPECT_EQ(cake.localPosition(), (Vec3{-8, 0, 0}));
}

TEST_F(CompleteTest, AfterTheLastFrameTheToolLeavesAndTheResultComesIn) {
    bowl.StartAnimation();
    t.run(3);
    complete();
    // Checked before another frame runs: the spoon must stop being draggable within the call
    // itself.
    EXPECT_EQ(spoon.getComponent<Drag>(), nullptr);
    t.run(2);
    EXPECT_EQ(spoon.position(), (Vec3{1, -2, 0}));  // waits 2 s
    t.run(0.5);
    EXPECT_GT(spoon.position().x, 1);
    EXPECT_EQ(cake.localPosition(), (Vec3{-8, 0, 0}));  // waits 2.5 s
    // Now 3.6 s after the call: the spoon has left sideways to x = 20 with its y kept, and the
    // cake rests at the 0.5 and 1.5 passed to complete().
    t.run(1.1);
    EXPECT_EQ(spoon.position(), (Vec3{20, -2, 0}));
    EXPECT_EQ(cake.localPosition(), (Vec3{0.5f, 1.5f, 0}));
}

}  // namespace
