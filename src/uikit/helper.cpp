/*
 * Carries out small actions on scene objects, bound by name through `describe`. A delayed handler
 * only starts a routine, which waits, looks up its target and acts once; the immediate handlers
 * look up the target at once and change it or hand it to the engine's tweens. The link handlers
 * share `openLink`. Apart from `Instance`, set in `wake`, the actions keep no state here, so
 * overlapping calls run independently and the last to act on a target decides the result.
 */
#include "uikit/helper.h"

#include "engine/audio.h"
#include "engine/binding.h"
#include "engine/engine.h"
#include "engine/graphics.h"
#include "engine/log.h"
#include "engine/mesh_renderer.h"
#include "engine/particles.h"
#include "engine/widgets.h"
#include "uikit/drag.h"
#include "uikit/marker_components.h"

using engine::Ease;
using engine::Handle;
using engine::Routine;
using engine::SceneObject;
using engine::Vec3;
using engine::wait;

// `RotateFun` has three overloads, so its bare address is ambiguous. Each alias spells out one
// parameter list for the casts below: four floats, an axis string with three floats, or an axis
// string with two.
void Helper::describe(engine::Binder<Helper>& b) {
    using Form1 = void (Helper::*)(const std::string&, bool, easeType, loopType, float, float, float, float);
    using Form2 =
        void (Helper::*)(const std::string&, bool, easeType, loopType, const std::string&, float, float, float);
    using Form3 = void (Helper::*)(const std::string&, bool, easeType, loopType, const std::string&, float, float);
    // Scene buttons and animation events refer to these strings, so renaming a C++ member must
    // leave its string as it is.
    b.field("currentEffect", &Helper::currentEffect)
        .field("currentloop", &Helper::currentloop)
        .field("RateLink", &Helper::RateLink)
        .field("PolicyLink", &Helper::PolicyLink)
        .field("MoreGameLink", &Helper::MoreGameLink)
        .handler("PlaySound", &Helper::PlaySound)
        .handler("StopSound", &Helper::StopSound)
        .handler("PlayParticle", &Helper::PlayParticle)
        .handler("StopParticle", &Helper::StopParticle)
        .handler("SetSortingOrder", &Helper::SetSortingOrder)
        .handler("AddScaleBtn", &Helper::AddScaleBtn)
        .handler("AddDrag", &Helper::AddDrag)
        .handler("SetAlphaColor", &Helper::SetAlphaColor)
        .handler("enable_disable_collider", &Helper::enable_disable_collider)
        .handler("enable_disable_objects", &Helper::enable_disable_objects)
        .handler("SetMeshRenderer", &Helper::SetMeshRenderer)
        .handler("SetScale", &Helper::SetScale)
        .handler("IndicationOn", &Helper::IndicationOn)
        .handler("IndicationOff", &Helper::IndicationOff)
        .handler("MoveObjectX", &Helper::MoveObjectX)
        .handler("MoveObjectY", &Helper::MoveObjectY)
        .handler("MoveObject", &Helper::MoveObject)
        .handler("SetParticlePosition", &Helper::SetParticlePosition)
        .handler("CallBackRateLink", &Helper::CallBackRateLink)
        .handler("CallBackMoreLink", &Helper::CallBackMoreLink)
        .handler("CallBackPolicyLink", &Helper::CallBackPolicyLink)
        .handler("RotateFun", static_cast<Form1>(&Helper::RotateFun))
        .handler("RotateFun", static_cast<Form2>(&Helper::RotateFun))
        .handler("RotateFun", static_cast<Form3>(&Helper::RotateFun));
}
REGISTER_COMPONENT(Helper)

const std::vector<std::pair<std::string_view, Helper::SelectEffect>>& enumEntries(Helper::SelectEffect*) {
    using E = Helper::SelectEffect;
    // The table is built on the first call and then kept, so the returned reference stays valid.
    // The pointer parameter is never read; its type alone selects the overload for this enum.
    static const std::vector<std::pair<std::string_view, E>> e{{"rotateInLoop", E::rotateInLoop},
                                                               {"scalePingPong", E::scalePingPong},
                                                               {"shakePositionInLoop", E::shakePositionInLoop},
                                                               {"shakeScaleInLoop", E::shakeScaleInLoop},
                                                               {"shakeRotationInLoop", E::shakeRotationInLoop},
                                                               {"moveRightInLoop", E::moveRightInLoop},
                                                               {"moveLeftInLoop", E::moveLeftInLoop},
                                                               {"jumpInLoop", E::jumpInLoop}};
    return e;
}

const std::vector<std::pair<std::string_view, Helper::easeType>>& enumEntries(Helper::easeType*) {
    using E = Helper::easeType;
    // These strings must stay paired with their own enumerators, since the pairs are what links a
    // name to a value.
    static const std::vector<std::pair<std::string_view, E>> e{{"linear", E::linear},
                                                               {"easeInElastic", E::easeInElastic},
                                                               {"easeOutElastic", E::easeOutElastic},
                                                               {"easeInOutElastic", E::easeInOutElastic},
                                                               {"easeInBack", E::easeInBack},
                                                               {"easeOutBack", E::easeOutBack},
                                                               {"easeInOutBack", E::easeInOutBack},
                                                               {"easeInBounce", E::easeInBounce},
                                                               {"easeOutBounce", E::easeOutBounce},
                                                               {"easeInOutBounce", E::easeInOutBounce}};
    return e;
}

const std::vector<std::pair<std::string_view, Helper::loopType>>& enumEntries(Helper::loopType*) {
    using E = Helper::loopType;
    // The order follows the enum's values 0, 1 and 2, with `none` in the middle rather than first.
    static const std::vector<std::pair<std::string_view, E>> e{
        {"loop", E::loop}, {"none", E::none}, {"pingPong", E::pingPong}};
    return e;
}

void Helper::wake() {
    // A second Helper leaves the first in place while that one lives. Once the handle reads empty,
    // the next Helper to wake takes over.
    if (!Instance) Instance = handleAs<Helper>();
}

// ---- delayed ----
// Each routine finds its target only when the wait is over: a target that
// has gone by then (or is inactive) ends the routine with one log line.

void Helper::PlaySound(const std::string& name, float time) { startRoutine(waitforsound(name, time)); }
// Starting the routine returns to the caller straight away; the name is not looked up here, so the
// target may be created during the wait.
void Helper::StopSound(const std::string& name, float time) { startRoutine(waittoStopSound(name, time)); }
void Helper::PlayParticle(const std::string& name, float time) { startRoutine(waitforparticle(name, time)); }
void Helper::StopParticle(const std::string& name, float time) { startRoutine(waittostopParticle(name, time)); }
void Helper::SetSortingOrder(const std::string& name, int SortingOrder, float time) {
    startRoutine(wait_for_order(name, SortingOrder, time));
}
void Helper::AddScaleBtn(const std::string& name, float time) { startRoutine(waitingforScale(name, time)); }
void Helper::AddDrag(const std::string& name, float time) { startRoutine(waitingforDrag(name, time)); }
// The two floats after the name select the `waitingforDrag` overload that sets a colour, not the
// one that adds a `Drag`. Time comes before alpha, and swapping them would still compile.
void Helper::SetAlphaColor(const std::string& name, float time, float alpha) {
    startRoutine(waitingforDrag(name, time, alpha));
}
// The bool in second place selects the `waitingforDrag` overload that switches a collider. Here
// the flag comes before the time, unlike in `SetAlphaColor`.
void Helper::enable_disable_collider(const std::string& name, bool flag, float time) {
    startRoutine(waitingforDrag(name, flag, time));
}
// Takes a handle instead of a name because a lookup by name does not find an inactive object, and
// this handler must be able to switch one on.
void Helper::enable_disable_objects(Handle<SceneObject> object, bool flag, float time) {
    startRoutine(waitforgo(std::move(object), flag, time));
}

// The name is taken by value here and in the routines below: the coroutine keeps its own copy
// across the wait, whereas a reference could outlive the caller's string.
Routine Helper::waitforsound(std::string name, float time) {
    co_await wait(time);
    auto& source = engine().require(name).component<engine::AudioSource>();
    // A source that is already playing is left to run on, so calling this twice in quick
    // succession does not restart the sound.
    if (!source.isPlaying()) source.play();
}

Routine Helper::waittoStopSound(std::string name, float time) {
    co_await wait(time);
    engine().require(name).component<engine::AudioSource>().stop();
}

Routine Helper::waitforparticle(std::string name, float time) {
    co_await wait(time);
    engine().require(name).component<engine::ParticleSystem>().play();
}

Routine Helper::waittostopParticle(std::string name, float time) {
    co_await wait(time);
    engine().require(name).component<engine::ParticleSystem>().stop();
}

// The order is fixed when the handler is called, not when the wait ends. Of two pending calls for
// one sprite, the one that finishes later sets the final order.
Routine Helper::wait_for_order(std::string name, int order, float time) {
    co_await wait(time);
    engine().require(name).component<engine::SpriteRenderer>().sortingOrder = order;
}

Routine Helper::waitingforScale(std::string name, float time) {
    co_await wait(time);
    engine().require(name).addComponent<ScaleBtnEffect>();
}

// Makes an object draggable from this moment on; before the wait ends it has no `Drag` from this
// call.
Routine Helper::waitingforDrag(std::string name, float time) {
    co_await wait(time);
    engine().require(name).addComponent<Drag>();
}

Routine Helper::waitingforDrag(std::string name, float time, float alpha) {
    co_await wait(time);
    // Replaces the whole colour, not just the alpha: a tinted sprite with alpha 0.5 becomes white
    // at half opacity.
    engine().require(name).component<engine::SpriteRenderer>().setColor({1, 1, 1, alpha});
}

Routine Helper::waitingforDrag(std::string name, bool flag, float time) {
    co_await wait(time);
    // Switches only the collider, so the object stays active and visible.
    engine().require(name).component<engine::BoxCollider>().setEnabled(flag);
}

// Holds a handle across the wait, not a reference, because the object may be destroyed in the
// meantime.
Routine Helper::waitforgo(Handle<SceneObject> object, bool flag, float time) {
    co_await wait(time);
    object->setActive(flag);
}

// ---- immediate ----

void Helper::SetMeshRenderer(const std::string& name, bool flag) {
    engine().require(name).component<engine::MeshRenderer>().setEnabled(flag);
}

void Helper::SetScale(const std::string& name, float scaleX, float scaleY, float time, float setDelay) {
    // The z scale is tweened to 0 along with x and y. Only the delay is given, so the easing is
    // the tween options' default.
    engine().tweens().scale(engine().require(name), {scaleX, scaleY, 0}, time, {.delay = setDelay});
}

// Shows the object at once at its full x and y scale, whatever scale it had before.
void Helper::IndicationOn(const std::string& name) { engine().require(name).setLocalScale({1, 1, 0}); }

// Hides by scale and leaves the object active, so `IndicationOn` can still find it by name.
void Helper::IndicationOff(const std::string& name) { engine().require(name).setLocalScale({0, 0, 0}); }

void Helper::MoveObjectX(const std::string& name, float posX, float time, float delay) {
    // Moves at an even speed, and only along local x; y and z are left to whatever else sets them.
    engine().tweens().moveLocalX(engine().require(name), posX, time, {.ease = Ease::Linear, .delay = delay});
}

void Helper::MoveObjectY(const std::string& name, float posY, float time, float delay) {
    // Unlike `MoveObjectX`, this uses `OutBack`, which runs a little past `posY` and then settles
    // back on it.
    engine().tweens().moveLocalY(engine().require(name), posY, time, {.ease = Ease::OutBack, .delay = delay});
}

void Helper::MoveObject(const std::string& name, float posX, float posY, float time, float delay) {
    // Also brings local z to 0, so an object layered by its z loses that depth; the single-axis
    // moves do not touch it.
    engine().tweens().moveLocal(engine().require(name), {posX, posY, 0}, time, {.ease = Ease::Linear, .delay = delay});
}

void Helper::SetParticlePosition(const std::string& ObjectName, const std::string& TargetObjectName) {
    SceneObject& moved = engine().require(ObjectName);
    // Copies the world position once, z included. The moved object does not follow the target
    // afterwards.
    moved.setPosition(engine().require(TargetObjectName).position());
}

void Helper::CallBackRateLink() { openLink(RateLink); }
void Helper::CallBackMoreLink() { openLink(MoreGameLink); }
void Helper::CallBackPolicyLink() { openLink(PolicyLink); }

// Logs the link before handing it to the app, so the log shows what was requested whatever the
// outcome.
void Helper::openLink(const std::string& link) {
    engine::Log::write(link);
    engine().app().openUrl(link);
}

// The bodies are empty but must exist, because `describe` takes the address of all three
// overloads.
void Helper::RotateFun(const std::string&, bool, easeType, loopType, float, float, float, float) {}
void Helper::RotateFun(const std::string&, bool, easeType, loopType, const std::string&, float, float, float) {}
void Helper::RotateFun(const std::string&, bool, easeType, loopType, const std::string&, float, float) {}
