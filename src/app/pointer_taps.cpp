/*
 * Finds the screen point where a tap on a named object would land, then presses and releases there
 * while the game runs. Planning only looks and sends no input; a plan with a failure stops the tap
 * before the pointer goes down. The caller owns the ended flag, which is set here but never
 * cleared, so later calls play no more frames.
 */
#include "app/pointer_taps.h"

#include <algorithm>

#include "app/game_session.h"

#include "engine/engine.h"
#include "engine/layout_math.h"
#include "engine/widgets.h"

using namespace engine;

namespace {

std::string quoted(const std::string& s) { return "'" + s + "'"; }

bool isWithin(const SceneObject& o, const SceneObject* ancestor) {
    for (const SceneObject* p = &o; p; p = p->parent())
        if (p == ancestor) return true;
    return false;
}

}  // namespace

// The point is filled in only once the hit test finds a target; earlier failures leave it unset.
TapPlan planTap(Engine& e, const std::string& name) {
    TapPlan plan;
    SceneObject* target = e.find(name);
    if (!target) {
        plan.failure = "no active object " + quoted(name);
        return plan;
    }
    auto centre = screenCentre(e, *target);
    if (!centre) {
        plan.failure = quoted(name) + " has no place on screen (no camera)";
        return plan;
    }
    // A player can only tap what covers at least one pixel of the screen.
    if (const auto r = screenRect(e, *target)) {
        auto coversAPixel = [](const Rect& x) { return x.size.x >= 1 && x.size.y >= 1; };
        const Screen& screen = e.screen();
        if (!coversAPixel(*r)) {
            plan.failure = quoted(name) + " covers no pixel on screen (its size after scale is zero)";
            return plan;
        }
        // The screen is given as centre and size. An object whose overlap with it is half a pixel
        // wide is refused, however large the rest is.
        if (!coversAPixel(r->intersect({{screen.width / 2, screen.height / 2}, {screen.width, screen.height}}))) {
            plan.failure = quoted(name) + " covers no pixel on screen (it lies outside the screen)";
            return plan;
        }
    }
    Hit hit = e.input().hitTest(*centre);
    if (!hit.target) {
        plan.failure = "the tap on " + quoted(name) + " lands on nothing tappable";
        return plan;
    }
    // The tap must land on NAME itself (or inside it), or NAME must be part of
    // the button that takes it; anything else is covering NAME.
    const bool onTarget = isWithin(*hit.target, target) || (hit.button && isWithin(*target, &hit.button->object()));
    // A label inside a button passes by the second test, even when the hit lands on the button's
    // own background.
    if (!onTarget) plan.failure = "the tap on " + quoted(name) + " lands on " + quoted(hit.target->path());
    else if (!hit.button && !hit.world) plan.failure = "the tap on " + quoted(name) + " lands on nothing tappable";
    else if (hit.button && !hit.button->tappable())
        plan.failure = quoted(hit.button->object().name()) + " is not tappable";
    plan.at = *centre;
    return plan;
}

void playFrames(GameSession& session, double seconds, bool& ended) {
    // Rounds to the nearest whole step, so 2.6 steps play 3 frames, and zero seconds still plays
    // one.
    const int count = std::max(1, static_cast<int>(seconds / engine::kFixedStep + 0.5));
    for (int i = 0; i < count && !ended; ++i)
        if (!session.frame(engine::kFixedStep)) ended = true;
}

bool tapAndPlay(GameSession& session, const std::string& name, bool& ended) {
    engine::Engine& e = session.engine();
    const TapPlan plan = planTap(e, name);
    if (!plan.failure.empty()) return false;
    // The release reuses the planned point even if the object moves during the frame between, and
    // it is sent even if that frame ended the game. True means the tap was sent, not that it had
    // an effect.
    e.input().pointerDown(plan.at);
    playFrames(session, engine::kFixedStep, ended);
    e.input().pointerUp(plan.at);
    playFrames(session, engine::kFixedStep, ended);
    return true;
}
