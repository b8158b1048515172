/*
 * Tests two ways to scroll a list by button. CanvasBtnScroll glides one step per tap and keeps the
 * view switched off until it arrives, so the tests use the view's enabled state as the sign that a
 * glide has ended. ScriptRectScroll moves a fixed amount per frame while a ButtonScript is held,
 * which HoldTest drives through the pointer. Positions are normalised, with 1 at the top of the
 * list and 0 at the bottom.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/audio.h"
#include "engine/widgets.h"
#include "uikit/button_script.h"
#include "uikit/canvas_btn_scroll.h"
#include "uikit/script_rect_scroll.h"
#include "uikit_fixtures.h"

using namespace engine;
using testing_support::TestEngine;
using uikit_test::Pointer;

namespace {

// A 400-unit-high list view over 1400 units of content, with the click sound.
struct ScrollTest : ::testing::Test {
    // Declaration order matters: each object is created under the one above it, and the view is
    // added to the list once that exists.
    TestEngine t;
    AudioClip click = uikit_test::clipOf(0.2);
    SceneObject& canvas = t->createObject("Canvas");
    SceneObject& list = t->createObject("List", &canvas);
    SceneObject& content = t->createObject("Content", &list);
    ScrollView& view = list.addComponent<ScrollView>();
    AudioSource& sound = t->createObject("BtnSound").addComponent<AudioSource>();

    void SetUp() override {
        canvas.addComponent<Canvas>();
        list.setSize({400, 400});
        list.addComponent<Image>();
        // The content is 1400 - 400 = 1000 units longer than the view, so a step of 0.1 stands for
        // 100 units.
        content.setSize({400, 1400});
        view.content = content.handle();
        view.horizontal = false;
        view.vertical = true;
        sound.clip = &click;
    }
    float position() const { return view.verticalNormalizedPosition(); }
};

// The goal is from plus or minus step, held to 0..1: 0.95 + 0.1 gives 1.0 and 0.03 - 0.1 gives
// 0.0.
struct GlideCase {
    float from;
    bool up;
    float step, speed;
    float goal;
};

TEST_F(ScrollTest, GlideEasesTowardsTheGoalStopsWithinAHundredthOfAStepAndSnaps) {
    const GlideCase cases[] = {
        {0.5f, true, 0.1f, 1, 0.6f},   {0.5f, false, 0.1f, 1, 0.4f},
        {0.95f, true, 0.1f, 1, 1.0f},   // clamped at the top
        {0.03f, false, 0.1f, 1, 0.0f},  // clamped at the bottom
        {0.2f, true, 0.25f, 4, 0.45f},
    };
    auto& scroller = list.addComponent<CanvasBtnScroll>();
    t.frames(1);
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "from " << c.from << (c.up ? " up" : " down") << " step " << c.step);
        scroller.step = c.step;
        scroller.speed = c.speed;
        view.setVerticalNormalizedPosition(c.from);
        std::vector<float> seen{position()};
        c.up ? scroller.BtnUp() : scroller.BtnDown();
        EXPECT_FALSE(view.enabled());
        const float dt = float(kFixedStep);
        int frames = 0;
        while (!view.enabled() && frames++ < 2000) {
            // Sampled before the frame runs, so the second entry is the position straight after
            // the tap and the last one is the snapped position.
            seen.push_back(position());
            t.frames(1);
        }
        ASSERT_TRUE(view.enabled()) << "the glide never ended";
        // The first move happens inside the tap; each one covers speed x dt of what is left.
        for (size_t i = 1; i + 2 < seen.size(); ++i)
            EXPECT_NEAR(seen[i], seen[i - 1] + (c.goal - seen[i - 1]) * c.speed * dt, 2e-6f) << "move " << i;
        // It snaps on the first frame within step x 0.01, then waits one frame.
        ASSERT_GE(seen.size(), 3u);
        // With step 0.1 the limit is 0.001: a glide to 0.6 may snap from 0.599, but not from any
        // position further away.
        float snapped = seen[seen.size() - 1], before = seen[seen.size() - 2], earlier = seen[seen.size() - 3];
        EXPECT_FLOAT_EQ(snapped, c.goal);
        EXPECT_LE(std::fabs(before - c.goal), c.step * 0.01f);
        EXPECT_GT(std::fabs(earlier - c.goal), c.step * 0.01f);
        EXPECT_FLOAT_EQ(position(), c.goal);
    }
}

TEST_F(ScrollTest, TapDuringAGlideOnlyPlaysTheSound) {
    auto& scroller = list.addComponent<CanvasBtnScroll>();
    scroller.speed = 3;
    t.frames(1);
    view.setVerticalNormalizedPosition(0.5f);
    scroller.BtnUp();
    // At speed 3, about 0.4 of the way is still left after 0.3 s, so the taps below arrive in the
    // middle of the glide.
    t.run(0.3);
    // Silenced first, so that a playing sound must come from the later taps.
    sound.stop();
    scroller.BtnUp();
    scroller.BtnDown();
    EXPECT_TRUE(sound.isPlaying());
    t.run(5);
    EXPECT_FLOAT_EQ(position(), 0.6f);  // the first goal, nothing added
    EXPECT_TRUE(view.enabled());
}

TEST_F(ScrollTest, NothingGlidesWhenTheViewIsOffOrTheObjectInactive) {
    auto& scroller = list.addComponent<CanvasBtnScroll>();
    t.frames(1);
    view.setVerticalNormalizedPosition(0.5f);
    view.setEnabled(false);
    scroller.BtnUp();
    // The view and the object are switched back on before time runs, so a glide that had been
    // started or queued by either tap would move the position.
    view.setEnabled(true);
    list.setActive(false);
    scroller.BtnUp();
    list.setActive(true);
    t.run(3);
    EXPECT_FLOAT_EQ(position(), 0.5f);
    EXPECT_TRUE(view.enabled());
}

TEST_F(ScrollTest, ListTooShortToScrollDoesNotStayLocked) {
    // Content of 300 fits inside the view of 400, so there is no distance to glide. The view must
    // be switched on again all the same, or the list would stay locked.
    content.setSize({400, 300});
    auto& scroller = list.addComponent<CanvasBtnScroll>();
    t.frames(1);
    scroller.BtnDown();
    t.run(0.1);
    EXPECT_TRUE(view.enabled());
}

// Hold-to-scroll through the real pointer: press a hold button, keep it
// down for some frames, release.
struct HoldTest : ScrollTest {
    ScriptRectScroll* holder = nullptr;
    SceneObject& downButton = t->createObject("ScrollDownBtn", &canvas);
    SceneObject& upButton = t->createObject("ScrollUpBtn", &canvas);

    void SetUp() override {
        // This override hides the base version, which has to be called first to set up the canvas
        // and the view's content.
        ScrollTest::SetUp();
        holder = &list.addComponent<ScriptRectScroll>();
        for (auto [o, y, down] : {std::tuple{&downButton, -600.0f, true}, std::tuple{&upButton, 600.0f, false}}) {
            // At 600 units above and below the centre, the buttons lie clear of the list, which
            // reaches 200, so a press lands on a button and not on the list.
            o->setLocalPosition({0, y, 0});
            o->setSize({200, 120});
            o->addComponent<Image>();
            auto& b = o->addComponent<ButtonScript>();
            b.scriptRectScroll = holder->handleAs<ScriptRectScroll>();
            b.isDownButton = down;
        }
        t.frames(1);
        view.setVerticalNormalizedPosition(0.5f);
    }
    void hold(SceneObject& button, int frames) {
        Pointer p{t};
        Vec2 at = button.localPosition().xy();
        p.pressCanvas(at);  // scrolls in this frame already
        // The press already counted as one frame, so frames - 1 more give the total. The count
        // must be at least 1.
        t.frames(frames - 1);
        p.releaseCanvas(at);  // the release frame does not scroll
    }
};

TEST_F(HoldTest, ScrollsThreeThousandthsPerFrameWhileHeld) {
    const struct {
        bool down;
        int frames;
    } cases[] = {{true, 1}, {true, 10}, {false, 20}, {false, 60}};
    for (auto c : cases) {
        view.setVerticalNormalizedPosition(0.5f);
        hold(c.down ? downButton : upButton, c.frames);
        // Ten frames down give 0.5 - 0.03 = 0.47 and sixty up give 0.68, so no case reaches an end
        // of the list, where clamping would spoil the sum.
        float expected = 0.5f + (c.down ? -1 : 1) * 0.003f * c.frames;
        EXPECT_NEAR(position(), expected, 1e-4f) << (c.down ? "down " : "up ") << c.frames << " frames";
        t.frames(30);
        EXPECT_NEAR(position(), expected, 1e-4f) << "still scrolling after the release";
        EXPECT_FALSE(holder->mouseDown);
    }
}

TEST_F(HoldTest, DownWinsWhileBothAreHeld) {
    // Both press methods are called directly, without the pointer, to have the two directions set
    // at once.
    holder->ButtonUpIsPressed();
    holder->ButtonDownIsPressed();
    t.frames(10);
    EXPECT_NEAR(position(), 0.5f - 10 * 0.003f, 1e-4f);
    // The release clears the direction being scrolled; the up flag stays set.
    Pointer{t}.releaseCanvas({500, 900});
    // The pointer went up at (500, 900), away from both buttons, so a release counts wherever it
    // happens.
    EXPECT_FALSE(holder->mouseDown);
    EXPECT_FALSE(holder->buttonDown);
    EXPECT_TRUE(holder->buttonup);
}

TEST_F(HoldTest, StopsAtTheEndsOfTheList) {
    view.setVerticalNormalizedPosition(0.01f);
    // Thirty frames would cover 0.09, but just 0.01 is left at either end, so the position has to
    // be clamped.
    hold(downButton, 30);
    EXPECT_FLOAT_EQ(position(), 0.0f);
    view.setVerticalNormalizedPosition(0.99f);
    hold(upButton, 30);
    EXPECT_FLOAT_EQ(position(), 1.0f);
}

}  // namespace
