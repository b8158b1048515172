/*
 * Checks when BlinkAnimation writes its frames, and to which renderer, by stepping a headless
 * engine and recording what appears. begin() attaches the component, lets one frame pass so that
 * it starts, and marks time zero; watch() then steps on and notes each written sprite with its
 * time in milliseconds. The expected lists rest on a gap of 500 ms between frames.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "engine/engine.h"
#include "engine/graphics.h"
#include "support/test_engine.h"
#include "uikit/blink_animation.h"

using namespace engine;
using testing_support::TestEngine;

namespace {

struct Shown {
    int ms;  // time since the blink started
    const Sprite* sprite;
    friend bool operator==(const Shown&, const Shown&) = default;
};

// Lets a failed comparison print times and sprite names instead of raw bytes.
std::ostream& operator<<(std::ostream& os, const Shown& s) {
    return os << "{" << s.ms << "ms " << (s.sprite ? s.sprite->name : "none") << "}";
}

Sprite named(const char* name) {
    Sprite s;
    s.name = name;
    return s;
}

// Members are built in the order they are declared: the engine must come before the eye object,
// and the eye before its renderer. The sprites live here because the animation holds only pointers
// to them.
struct BlinkTest : ::testing::Test {
    TestEngine t;
    Sprite open = named("Open"), half = named("Half"), shut = named("Shut"), other = named("Other");
    SceneObject& eye = t->createObject("EyesClose");
    SpriteRenderer& renderer = eye.addComponent<SpriteRenderer>();
    BlinkAnimation* blink = nullptr;
    double startedAt = 0;

    void begin(bool loop, std::vector<const Sprite*> frames) {
        blink = &eye.addComponent<BlinkAnimation>();
        blink->animArray = std::move(frames);
        blink->loop = loop;
        t.frames(1);  // start() runs here
        startedAt = t->clock().now;
    }
    // Rounds, because the clock adds up steps of 1/60 s and a sum just under 0.5 s would otherwise
    // read as 499.
    int elapsedMs() { return static_cast<int>(std::lround((t->clock().now - startedAt) * 1000)); }

    // Every frame written to the renderer over the next `seconds` (the
    // renderer is cleared after each look, so a repeated frame still counts).
    std::vector<Shown> watch(SpriteRenderer& r, double seconds) {
        std::vector<Shown> out;
        r.sprite = nullptr;
        int n = static_cast<int>(std::lround(seconds / kFixedStep));
        for (int i = 0; i < n; ++i) {
            t.frames(1);
            // Taking the sprite out leaves null behind, so a sprite seen on the next look must
            // have been written since.
            if (r.sprite) out.push_back({elapsedMs(), std::exchange(r.sprite, nullptr)});
        }
        return out;
    }
};

TEST_F(BlinkTest, FramesAppearOneEveryTimeAndLoopOnlyWhenAsked) {
    const struct {
        bool loop;
        std::vector<Shown> expected;
    } cases[] = {
        {true, {{500, &open}, {1000, &half}, {1500, &shut}, {2000, &open}, {2500, &half}, {3000, &shut}}},
        {false, {{500, &open}, {1000, &half}, {1500, &shut}}},
    };
    for (const auto& c : cases) {
        // A separate object for each case, since the looping one keeps playing while the second
        // case runs.
        SceneObject& o = t->createObject(c.loop ? "Looping" : "Once");
        auto& r = o.addComponent<SpriteRenderer>();
        auto& b = o.addComponent<BlinkAnimation>();
        b.animArray = {&open, &half, &shut};
        b.loop = c.loop;
        t.frames(1);
        startedAt = t->clock().now;
        // 3.2 s is long enough for two full passes of three frames, and shows that the run without
        // a loop stays silent after 1500 ms.
        EXPECT_EQ(watch(r, 3.2), c.expected) << "loop " << c.loop;
    }
}

TEST_F(BlinkTest, ReplacingFrameZeroShowsOnTheNextPass) {
    begin(true, {&open, &half, &shut});
    t.run(0.7);
    EXPECT_EQ(renderer.sprite, &open);
    blink->animArray[0] = &other;  // a new skin tone while the eyes are open
    // The watch ends at 0.7 + 1.4 = 2.1 s, just after the second pass begins at 2000 ms with the
    // replaced frame.
    EXPECT_EQ(watch(renderer, 1.4), (std::vector<Shown>{{1000, &half}, {1500, &shut}, {2000, &other}}));
}

TEST_F(BlinkTest, BackwardPlaybackGoesLastToFirstOnTheNamedObjectOnce) {
    // Starts with no frames, so the forward playback has nothing to show and the frames seen later
    // come from the backward one alone.
    begin(false, {});
    blink->animArray = {&open, &half, &shut};
    auto& target = t->createObject("Char2EyeClose").addComponent<SpriteRenderer>();
    startedAt = t->clock().now;
    blink->repeatAnimation("Char2EyeClose");
    EXPECT_EQ(watch(target, 2.5), (std::vector<Shown>{{500, &shut}, {1000, &half}, {1500, &open}}));
    EXPECT_EQ(renderer.sprite, nullptr);  // its own renderer is untouched
}

TEST_F(BlinkTest, RemovingTheComponentStopsEveryPlaybackAndKeepsTheLastFrame) {
    begin(true, {&open, &half, &shut});
    auto& target = t->createObject("Other").addComponent<SpriteRenderer>();
    t.run(0.25);
    blink->statCardAnimation();  // a second forward playback, a quarter out of step
    blink->repeatAnimation("Other");
    t.run(0.8);  // first playback at frame 1, second at frame 0, backward at frame 2
    const Sprite* shownOwn = renderer.sprite;
    const Sprite* shownOther = target.sprite;
    ASSERT_NE(shownOwn, nullptr);
    ASSERT_EQ(shownOther, &shut);
    t->destroy(*blink);
    // Long enough for several more frames from each playback, had one survived the removal.
    t.run(3);
    EXPECT_EQ(renderer.sprite, shownOwn);
    EXPECT_EQ(target.sprite, shownOther);
}

TEST_F(BlinkTest, EmptyLoopingArrayShowsNothingAndEnds) {
    renderer.sprite = &other;
    begin(true, {});
    t.run(2);
    EXPECT_EQ(renderer.sprite, &other);
    // A loop over no frames has to finish by itself; a routine still active here would be circling
    // without end.
    EXPECT_EQ(t->routines().activeCount(), 0u);
}

TEST_F(BlinkTest, TwoForwardPlaybacksBothWriteFrames) {
    begin(false, {&open, &half, &shut});
    t.run(0.25);
    blink->statCardAnimation();
    // The second playback began at 250 ms, so its frames fall at 750, 1250 and 1750, between those
    // of the first.
    EXPECT_EQ(
        watch(renderer, 1.9),
        (std::vector<Shown>{{500, &open}, {750, &open}, {1000, &half}, {1250, &half}, {1500, &shut}, {1750, &shut}}));
}

}  // namespace
