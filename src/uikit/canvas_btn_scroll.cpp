/*
 * Turns a tap into a short glide of the scroll view found on the same object at wake. `BtnUp` and
 * `BtnDown` share `stepBy`, which plays the click, works out the goal and starts the `glide`
 * routine. The view's enabled flag doubles as the lock between them: `stepBy` clears it, and
 * `glide` sets it again one frame after reaching its end.
 */
#include "uikit/canvas_btn_scroll.h"

#include <cmath>

#include "engine/audio.h"
#include "engine/binding.h"
#include "engine/engine.h"
#include "engine/widgets.h"

using engine::clamp01;
using engine::Routine;

void CanvasBtnScroll::describe(engine::Binder<CanvasBtnScroll>& b) {
    b.field("btnIncrement", &CanvasBtnScroll::btnIncrement)
        .field("btnDecrement", &CanvasBtnScroll::btnDecrement)
        .field("speed", &CanvasBtnScroll::speed)
        .field("step", &CanvasBtnScroll::step)
        .handler("BtnUp", &CanvasBtnScroll::BtnUp)
        .handler("BtnDown", &CanvasBtnScroll::BtnDown);
}
REGISTER_COMPONENT(CanvasBtnScroll)

void CanvasBtnScroll::wake() {
    if (auto* view = object().getComponent<engine::ScrollView>()) target = view->handleAs<engine::ScrollView>();
}

void CanvasBtnScroll::BtnUp() { stepBy(step); }

void CanvasBtnScroll::BtnDown() { stepBy(-step); }

void CanvasBtnScroll::stepBy(float delta) {
    engine().require("BtnSound").component<engine::AudioSource>().play();
    engine::ScrollView* view = target.get();
    // The view reads as disabled during a glide, so this test also keeps two glides from running
    // at once.
    if (!view || !view->enabled() || !object().activeInHierarchy()) return;
    view->noteTouch();
    view->setEnabled(false);
    // The goal stays within 0 to 1: at 0.95 with a step of 0.1 it is 1, not 1.05.
    startRoutine(glide(clamp01(view->verticalNormalizedPosition() + delta)));
}

Routine CanvasBtnScroll::glide(float goal) {
    const float closeEnough = step * 0.01f;
    for (;;) {
        float now = target->verticalNormalizedPosition();
        if (std::fabs(now - goal) <= closeEnough) break;
        // Covers a share of the remaining distance, so the glide slows as it nears the goal. With
        // speed 1 and a frame of 0.02 s, going from 0.5 to 0.6 first moves by 0.002. The clamp
        // keeps a long frame from overshooting.
        target->setVerticalNormalizedPosition(now + (goal - now) * clamp01(speed * float(engine().clock().deltaTime)));
        // A list too short to scroll never moves: stop rather than keep the
        // view switched off for good.
        if (target->verticalNormalizedPosition() == now) break;
        co_await engine::nextFrame();
    }
    target->setVerticalNormalizedPosition(goal);
    co_await engine::nextFrame();
    target->setEnabled(true);
}
