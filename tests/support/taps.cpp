/*
 * Makes a tap by name the way a pointer would: it finds the object, checks what a hit at its
 * centre would reach, and only then presses and releases, with one engine step after each.
 */
#include "support/taps.h"

#include "engine/clock.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "engine/layout_math.h"
#include "engine/widgets.h"

namespace testing_support {

namespace {

bool within(const engine::SceneObject& inner, const engine::SceneObject& outer) {
    for (const engine::SceneObject* o = &inner; o; o = o->parent())
        if (o == &outer) return true;
    return false;
}

}  // namespace

std::string tapThroughInput(engine::Engine& e, const std::string& name) {
    engine::SceneObject* target = e.find(name);
    if (!target) return name + " is missing or inactive";
    const auto centre = engine::screenCentre(e, *target);
    if (!centre) return name + " has no place on screen";
    const engine::Hit hit = e.input().hitTest(*centre);
    if (!hit.target) return "the tap on " + name + " lands on nothing";
    // The hit may be a child of the target, or the target may be a part of the button that was
    // hit, such as its label; anything else covers it.
    if (!within(*hit.target, *target) && !(hit.button && within(*target, hit.button->object())))
        return "the tap on " + name + " lands on " + hit.target->path();
    if (hit.button && !hit.button->tappable()) return name + " is not tappable";
    e.input().pointerDown(*centre);
    e.step(engine::kFixedStep);
    e.input().pointerUp(*centre);
    e.step(engine::kFixedStep);
    return {};
}

}  // namespace testing_support
