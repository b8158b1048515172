// A paused game (a full-screen ad covers it): game time, updates, routines,
// tweens and sounds stand still, while input, the frame hooks and the run's
// own clock go on; everything carries on from where it stood afterwards.
#include <gtest/gtest.h>

#include "engine/audio.h"
#include "engine/engine.h"
#include "engine/graphics.h"
#include "engine/widgets.h"
#include "support/test_engine.h"

using namespace engine;

namespace {

struct Counter : Component {
    int updates = 0;
    bool waited = false;
    void update(float) override { ++updates; }
    Routine waitOneSecond() {
        co_await wait(1);
        waited = true;
    }
};

TEST(Pause, GameTimeStandsStillWhileInputHooksAndTheRunsClockGoOn) {
    auto silent = std::make_unique<SilentAudioDevice>();
    // Taken before the device is moved into the engine, which owns it from then on; the test still
    // needs to ask it what is playing.
    SilentAudioDevice& audio = *silent;
    Engine e({}, nullptr, std::move(silent));
    bool paused = false;
    e.addPauseCondition([&] { return paused; });
    double hookTime = 0;
    e.addFrameHook([&](double dt) { hookTime += dt; });

    auto& canvas = e.createObject("Canvas");
    canvas.addComponent<Canvas>();
    auto& button = e.createObject("CloseButton", &canvas);
    button.setSize({200, 200});
    button.addComponent<Image>();
    int clicks = 0;
    button.addComponent<Button>().onClick.addListener([&] { ++clicks; }, button.token(), "Close");
    auto& mover = e.createObject("Mover");
    Counter& counter = mover.addComponent<Counter>();
    e.step(kFixedStep);
    counter.startRoutine(counter.waitOneSecond());
    e.tweens().moveX(mover, 100, 2, eased(Ease::Linear));
    const AudioClip effect{"Effect", "Sounds/Effect", {}, 1.0};
    const int voice = audio.play(effect, false, 1, true);  // one that ignores the listener pause

    // Half a second: the wait and the sound, each one second long, are half done, and the
    // two-second tween is a quarter of the way.
    for (int i = 0; i < 30; ++i) e.step(kFixedStep);
    const double now = e.clock().now;
    const float x = mover.localPosition().x;
    const int updates = counter.updates;
    ASSERT_GT(x, 0.0f);

    paused = true;
    // Three seconds, far longer than anything still had to run, so whatever failed to stand still
    // would have finished.
    for (int i = 0; i < 180; ++i) e.step(kFixedStep);
    EXPECT_EQ(e.clock().now, now);
    EXPECT_EQ(e.clock().deltaTime, 0.0);
    EXPECT_TRUE(e.clock().paused);
    EXPECT_NEAR(e.clock().runNow, now + 3, 1e-6);
    EXPECT_NEAR(hookTime, e.clock().runNow, 1e-6) << "hooks run every frame, on the run's time";
    EXPECT_EQ(counter.updates, updates);
    EXPECT_FALSE(counter.waited);
    EXPECT_EQ(mover.localPosition().x, x);
    EXPECT_TRUE(audio.playing(voice)) << "the sound holds its place";
    EXPECT_EQ(audio.audibleCount(), 0);
    // What covers the game still takes taps.
    const Vec2 centre{e.screen().width / 2.0f, e.screen().height / 2.0f};
    // The button sits in the middle of the canvas. Press and release get a frame each, both while
    // paused, so they add no game time.
    e.input().pointerDown(centre);
    e.step(kFixedStep);
    e.input().pointerUp(centre);
    e.step(kFixedStep);
    EXPECT_EQ(clicks, 1);

    paused = false;
    // 30 steps before the pause and 20 after make 50 / 60 = 0.83 seconds, short of the one second.
    for (int i = 0; i < 20; ++i) e.step(kFixedStep);
    EXPECT_FALSE(counter.waited) << "0.83 s of game time so far";
    EXPECT_TRUE(audio.playing(voice));
    // Now 62 steps, about 1.03 seconds, so the wait and the sound have both run out.
    for (int i = 0; i < 12; ++i) e.step(kFixedStep);
    EXPECT_TRUE(counter.waited);
    EXPECT_FALSE(audio.playing(voice)) << "its second of game time is over";
    // The tween covers 100 in 2 seconds. It ran 0.5 seconds before the pause and about 0.53 after,
    // so x is near 51.7; the allowance of 1 is little more than one step's movement.
    EXPECT_NEAR(mover.localPosition().x, 100 * (e.clock().now - now + 0.5) / 2, 1.0);
}

}  // namespace
