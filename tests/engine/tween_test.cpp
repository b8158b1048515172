/*
 * Checks the ease curves by themselves, then tweens running on a real object in a test engine. The
 * tween tests share a fixture that gives each a fresh engine and one target object; they start a
 * tween, advance game time and read the property back. Together they pin down when the start value
 * is read, which of two tweens on one property prevails, and that the target value is reached
 * exactly.
 */
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/graphics.h"
#include "support/test_engine.h"

using namespace engine;
using testing_support::TestEngine;

TEST(Ease, EveryCurveIsExactlyZeroAtZeroAndOneAtOne) {
    // The null pointer only selects the enum by its type. Going through the entries covers each
    // listed curve without naming it here.
    for (auto& [name, ease] : enumEntries(static_cast<Ease*>(nullptr))) {
        EXPECT_EQ(evaluate(ease, 0.0f), 0.0f) << name;
        EXPECT_EQ(evaluate(ease, 1.0f), 1.0f) << name;
        EXPECT_EQ(easeFromName(name), ease);
    }
}

TEST(Ease, CurvesHaveTheirShape) {
    EXPECT_NEAR(evaluate(Ease::Linear, 0.25f), 0.25f, 1e-6);
    EXPECT_NEAR(evaluate(Ease::OutQuad, 0.5f), 0.75f, 1e-6);
    EXPECT_LT(evaluate(Ease::InBack, 0.2f), 0.0f);   // pulls back first
    EXPECT_GT(evaluate(Ease::OutBack, 0.7f), 1.0f);  // overshoots
    // The first touch of the bounce: 7.5625 * t * t is 1 at t = 1 / 2.75.
    EXPECT_NEAR(evaluate(Ease::OutBounce, 1 / 2.75f), 1.0f, 1e-5);
}

struct TweenTest : ::testing::Test {
    TestEngine t;
    // Declared after the engine because members are initialised in order and this one is created
    // by it.
    SceneObject& obj = t->createObject("Target");
};

TEST_F(TweenTest, MovesFromTheValueAtStartToTheTargetExactly) {
    obj.setLocalPosition({1, 2, 0});
    t->tweens().moveLocal(obj, {-8.717f, 13.076f, 0}, 1.55, {.ease = Ease::OutQuart});
    t.run(0.5);
    EXPECT_NE(obj.localPosition(), (Vec3{-8.717f, 13.076f, 0}));
    // 1.6 s in all, just past the duration of 1.55 s.
    t.run(1.1);
    EXPECT_EQ(obj.localPosition(), (Vec3{-8.717f, 13.076f, 0}));
}

TEST_F(TweenTest, StartValueIsReadAfterTheDelay) {
    t->tweens().moveLocalX(obj, 10, 0.5, {.ease = Ease::Linear, .delay = 0.5});
    t.run(0.25);
    obj.setLocalPosition({6, 0, 0});  // moved during the delay: the tween starts from here
    t.run(0.5);
    // At 0.75 s the tween is halfway from 6 to 10. Had it started from the 0 read at the call, it
    // would stand at 5.
    EXPECT_NEAR(obj.localPosition().x, 8, 0.2);
    t.run(0.3);
    EXPECT_EQ(obj.localPosition().x, 10);
}

TEST_F(TweenTest, LaterTweenOnTheSamePropertyWins) {
    t->tweens().moveLocalX(obj, 10, 1.0, {.ease = Ease::Linear});
    t->tweens().moveLocalX(obj, -10, 1.0, {.ease = Ease::Linear});
    t.run(0.5);
    EXPECT_LT(obj.localPosition().x, 0);
    t.run(0.6);
    EXPECT_EQ(obj.localPosition().x, -10);
}

TEST_F(TweenTest, DurationZeroLandsInsideTheCall) {
    auto& img = obj.addComponent<Image>();
    img.setFillAmount(0.7f);
    bool completed = false;
    t->tweens().fill(img, 0, 0, {.onComplete = [&] { completed = true; }});
    EXPECT_EQ(img.fillAmount(), 0);
    EXPECT_TRUE(completed);
}

TEST_F(TweenTest, DiesWithItsTarget) {
    auto& img = obj.addComponent<Image>();
    int completions = 0;
    t->tweens().fade(img, 0, 0.5, {.onComplete = [&] { ++completions; }});
    t->tweens().scale(obj, {2, 2, 2}, 0.5, {.onComplete = [&] { ++completions; }});
    t->destroy(obj);
    // Twice the tweens' duration, so a count of zero means they were dropped and not merely
    // unfinished.
    t.run(1);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(t->tweens().activeCount(), 0u);
}

TEST_F(TweenTest, FillAmountIsClamped) {
    auto& img = obj.addComponent<Image>();
    img.setFillAmount(3);
    EXPECT_EQ(img.fillAmount(), 1);
    img.setFillAmount(-1);
    EXPECT_EQ(img.fillAmount(), 0);
}
