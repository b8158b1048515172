/*
 * Steps a named object's sprite through animArray on a repeating timer and flips it with each
 * frame. StartAnimation runs the timer, Animate advances counterOfLimit, and once that reaches
 * limit CompleteAnimation will slide the bowl out and another object in.
 */
#include "uikit/bowl_mixing_animation.h"

#include "engine/binding.h"
#include "engine/engine.h"
#include "engine/graphics.h"
#include "uikit/drag.h"

using engine::Routine;
using engine::SpriteRenderer;
using engine::wait;

void BowlMixingAnimation::describe(engine::Binder<BowlMixingAnimation>& b) {
    b.field("animArray", &BowlMixingAnimation::animArray)
        .field("limit", &BowlMixingAnimation::limit)
        .field("Flag", &BowlMixingAnimation::Flag)
        .field("counterOfLimit", &BowlMixingAnimation::counterOfLimit)
        .field("waitInSeconds", &BowlMixingAnimation::waitInSeconds)
        .field("NameOfSprite", &BowlMixingAnimation::NameOfSprite)
        .handler("StartAnimation", &BowlMixingAnimation::StartAnimation)
        .handler("StopAnimation", &BowlMixingAnimation::StopAnimation)
        .handler("ShakeLayer", &BowlMixingAnimation::ShakeLayer)
        .handler("CompleteAnimation", &BowlMixingAnimation::CompleteAnimation);
}
REGISTER_COMPONENT(BowlMixingAnimation)

void BowlMixingAnimation::start() {
    // These three fields are also bound in describe(), but values set there are overwritten here.
    counterOfLimit = 0;
    Flag = true;
    limit = static_cast<int>(animArray.size());
}

void BowlMixingAnimation::StartAnimation() {
    // A second call while the timer runs does nothing, so the fade isn't restarted either.
    if (!Flag) return;
    timer_.start(*this, waitInSeconds, waitInSeconds, [this] { Animate(); });
    engine().tweens().fade(engine().require(NameOfSprite).component<SpriteRenderer>(), 1, 0.5);
    Flag = false;
}

void BowlMixingAnimation::Animate() {
    // With three frames the counter goes 0, 1, 2 and rests at 3; later ticks return here until
    // StopAnimation cancels the timer.
    if (counterOfLimit >= limit || counterOfLimit >= static_cast<int>(animArray.size())) return;
    engine().require(NameOfSprite).component<SpriteRenderer>().sprite = animArray[counterOfLimit];
    startRoutine(layerFlip());
    ++counterOfLimit;
}

void BowlMixingAnimation::ShakeLayer() { startRoutine(layerFlip()); }

// A flip lasts one second in total, so a waitInSeconds below 1 makes the flips of successive
// frames overlap.
Routine BowlMixingAnimation::layerFlip() {
    co_await wait(0.5);
    engine().require(NameOfSprite).component<SpriteRenderer>().flipX = true;
    co_await wait(0.5);
    engine().require(NameOfSprite).component<SpriteRenderer>().flipX = false;
}

// counterOfLimit is kept, so the next StartAnimation goes on with the following frame. A flip
// already under way still finishes.
void BowlMixingAnimation::StopAnimation() {
    timer_.cancel();
    Flag = true;
}

void BowlMixingAnimation::CompleteAnimation(const std::string& outObj, const std::string& inObj, float inObjPosX,
                                            float inObjPosY, float moveDuration) {
    if (counterOfLimit != limit) return;
    engine::SceneObject& out = engine().require(outObj);
    if (auto* drag = out.getComponent<Drag>()) engine().destroy(*drag);
    engine().tweens().move(out, {20, out.position().y, 0}, moveDuration, {.delay = 2});
    // Starts half a second after the outgoing object, and in local coordinates, whereas that one
    // moves in world space.
    engine().tweens().moveLocal(engine().require(inObj), {inObjPosX, inObjPosY, 0}, moveDuration, {.delay = 2.5});
}
