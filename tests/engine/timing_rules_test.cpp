// The eases the scenes name, from the standard formulas, and the frame on
// which a tween lands.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "engine/ease.h"
#include "engine/engine.h"
#include "support/test_engine.h"

using namespace engine;
using testing_support::TestEngine;

namespace {

// The sample times 0.2 and 0.8 mirror each other, so the rows can be checked by hand: an out curve
// at t is one minus its in curve at 1 - t. For example inQuad gives 0.04 at 0.2 and outQuad gives
// 0.96 at 0.8.
TEST(Eases, EveryNamedCurveHasTheStandardValues) {
    struct Row {
        const char* name;
        std::array<float, 3> at;  // values at t = 0.2, 0.5, 0.8
    } rows[] = {
        {"linear", {0.200000f, 0.500000f, 0.800000f}},      {"inSine", {0.048943f, 0.292893f, 0.690983f}},
        {"outSine", {0.309017f, 0.707107f, 0.951057f}},     {"inOutSine", {0.095492f, 0.500000f, 0.904508f}},
        {"inQuad", {0.040000f, 0.250000f, 0.640000f}},      {"outQuad", {0.360000f, 0.750000f, 0.960000f}},
        {"inOutQuad", {0.080000f, 0.500000f, 0.920000f}},   {"inCubic", {0.008000f, 0.125000f, 0.512000f}},
        {"outCubic", {0.488000f, 0.875000f, 0.992000f}},    {"inOutCubic", {0.032000f, 0.500000f, 0.968000f}},
        {"inQuart", {0.001600f, 0.062500f, 0.409600f}},     {"outQuart", {0.590400f, 0.937500f, 0.998400f}},
        {"inOutQuart", {0.012800f, 0.500000f, 0.987200f}},  {"inQuint", {0.000320f, 0.031250f, 0.327680f}},
        {"outQuint", {0.672320f, 0.968750f, 0.999680f}},    {"inOutQuint", {0.005120f, 0.500000f, 0.994880f}},
        {"inExpo", {0.003906f, 0.031250f, 0.250000f}},      {"outExpo", {0.750000f, 0.968750f, 0.996094f}},
        {"inOutExpo", {0.007812f, 0.500000f, 0.992188f}},   {"inCirc", {0.020204f, 0.133975f, 0.400000f}},
        {"outCirc", {0.600000f, 0.866025f, 0.979796f}},     {"inOutCirc", {0.041742f, 0.500000f, 0.958258f}},
        {"inBack", {-0.046451f, -0.087698f, 0.294198f}},    {"outBack", {0.705802f, 1.087697f, 1.046451f}},
        {"inOutBack", {-0.092556f, 0.500000f, 1.092556f}},  {"inElastic", {-0.001953f, -0.015625f, -0.125000f}},
        {"outElastic", {1.125000f, 1.015625f, 1.001953f}},  {"inOutElastic", {-0.003906f, 0.500000f, 1.003906f}},
        {"inBounce", {0.060000f, 0.234375f, 0.697500f}},    {"outBounce", {0.302500f, 0.765625f, 0.940000f}},
        {"inOutBounce", {0.113750f, 0.500000f, 0.886250f}},
    };
    // Must stay in the order of the columns in Row::at, since both are read with the same index.
    const std::array<float, 3> ts{0.2f, 0.5f, 0.8f};
    for (auto& row : rows) {
        auto ease = easeFromName(row.name);
        // Stops here on an unknown name, because the result is dereferenced just below.
        ASSERT_TRUE(ease) << row.name;
        for (size_t i = 0; i < ts.size(); ++i)
            EXPECT_NEAR(evaluate(*ease, ts[i]), row.at[i], 2e-5) << row.name << " at " << ts[i];
    }
}

// Makes a tween from inside its update on the frame it is told to.
struct TweensFromUpdate : Component {
    // Keeps the component idle until the test names a frame.
    long long onFrame = -1;
    void update(float) override {
        // Equality rather than "at or after": the counter passes the chosen frame once, so one
        // tween is made and not a new one on each later frame.
        if (engine().clock().frame != onFrame) return;
        engine().tweens().moveLocalX(object(), 60, 1.0, {.ease = Ease::Linear});
    }
};

TEST(TweenTiming, ATweenMadeDuringAFrameTakesItsFirstStepOnTheNextFrame) {
    TestEngine t;
    auto& o = t->createObject("Target");
    auto& maker = o.addComponent<TweensFromUpdate>();
    t.frames(2);
    // The clock holds the number of the last frame run, so one more is the frame that the next
    // call runs.
    maker.onFrame = t->clock().frame + 1;
    t.frames(1);
    EXPECT_FLOAT_EQ(o.localPosition().x, 0) << "no step in the frame that made it";
    t.frames(1);
    // The tween covers 60 units in one second of 60 frames, so its first linear step is 1 unit.
    EXPECT_NEAR(o.localPosition().x, 1, 1e-3);
}

TEST(TweenTiming, ATweenLandsExactlyOnItsLastFrameAndCompletesOnce) {
    // The landing frame is delay plus duration at 60 frames a second: 0.25 + 0.5 s is 45 frames,
    // 1.0 + 0.3 s is 78. With no duration the delay alone counts, so 0.5 s lands on frame 30.
    struct Row {
        double duration, delay;
        int landsAfterFrames;  // 0: inside the call that made it
    } rows[] = {
        {0, 0, 0}, {0, 0.5, 30}, {1.0, 0, 60}, {0.1, 0, 6}, {0.5, 0.25, 45}, {0.3, 1.0, 78},
    };
    for (auto& row : rows) {
        SCOPED_TRACE("duration " + std::to_string(row.duration) + ", delay " + std::to_string(row.delay));
        TestEngine t;
        auto& o = t->createObject("Target");
        o.setLocalPosition({10, 0, 0});
        int completions = 0;
        t->tweens().moveLocalX(o, 70, row.duration,
                               {.ease = Ease::Linear, .delay = row.delay, .onComplete = [&] { ++completions; }});
        // The row with neither delay nor duration has already landed inside the call; moving the
        // object now would overwrite its result.
        if (row.landsAfterFrames > 0) {
            o.setLocalPosition({40, 0, 0});  // the start value is read when the tween starts
            // Stops one frame short. For the one-second row that is 59 of 60 steps, 40 + 30 * 59 /
            // 60 = 69.5, close to the target but not on it.
            t.frames(row.landsAfterFrames - 1);
            EXPECT_NE(o.localPosition().x, 70) << "one frame early";
            EXPECT_EQ(completions, 0);
            if (row.duration > 0 && row.landsAfterFrames > 1) {
                EXPECT_GE(o.localPosition().x, 40);
            }
            t.frames(1);
        }
        // Compared without a tolerance: the last step has to put the target itself in place, not a
        // sum that comes near it.
        EXPECT_EQ(o.localPosition().x, 70) << "on its last frame";
        EXPECT_EQ(completions, 1);
        // Half a second more, in which a tween still alive after landing would call its completion
        // again.
        t.frames(30);
        EXPECT_EQ(completions, 1);
    }
}

}  // namespace
