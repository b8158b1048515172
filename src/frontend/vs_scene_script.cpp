/*
 * Plays the versus intro as one timed routine and then opens the dress-up scene. Intro_Wait fills
 * in the theme, the opponent's picture and her name from GameManager, brings both contestants in,
 * and shows the titles. Only then does it clear the previous look and, unless a replay is running,
 * begin the contest and record its draws. Last it regroups the pieces under their containers and
 * marks Container_Vs to outlive the scene, which has to happen before the load.
 */
#include "frontend/vs_scene_script.h"

#include <array>
#include <string>
#include <utility>

#include "engine/audio.h"
#include "engine/binding.h"
#include "engine/engine.h"
#include "engine/graphics.h"
#include "engine/log.h"
#include "engine/particles.h"
#include "scenes/sounds_on_off_script.h"
#include "state/contest_reward.h"
#include "state/game_manager.h"
#include "uikit/rival_portrait.h"

using namespace engine;

void VsScene_Script::describe(Binder<VsScene_Script>& b) {
    b.field("UserNameObject", &VsScene_Script::UserNameObject)
        .field("Char2NameObject", &VsScene_Script::Char2NameObject)
        .field("NameText", &VsScene_Script::NameText)
        .field("Object_Cont", &VsScene_Script::Object_Cont)
        .field("Container_Vs", &VsScene_Script::Container_Vs);
}
REGISTER_COMPONENT(VsScene_Script)

bool VsScene_Script::namePosition(std::string_view randomName, Vec2& position) {
    static const std::array<std::pair<std::string_view, Vec2>, 11> table{{
        {"Name1", {0.16f, -3.11f}},
        {"Name2", {0.3f, -3.11f}},
        {"Name3", {0.2f, -3.11f}},
        {"Name4", {0.14f, -3.11f}},
        {"Name5", {0.14f, -3.17f}},
        {"Name6", {0.14f, -3.126f}},
        {"Name7", {0.18f, -3.17f}},
        {"Name8", {0.0f, -3.17f}},
        {"Name9", {0.36f, -3.14f}},
        {"Name10", {0.42f, -3.14f}},
        {"Name11", {0.24f, -3.14f}},
    }};
    // Whole names are compared, so "Name10" finds (0.42, -3.14) and is not caught by "Name1".
    // position is written only on a match, so it is not to be read after false.
    for (auto& [name, at] : table)
        if (name == randomName) {
            position = at;
            return true;
        }
    return false;
}

namespace {

// The intro's pictures are images on its own canvas or world sprites; both
// are graphics with a sprite.
void putSprite(SceneObject& o, const Sprite* sprite) {
    // An Image wins over a SpriteRenderer if the object has both.
    if (auto* image = o.getComponent<Image>()) image->sprite = sprite;
    else o.component<SpriteRenderer>().sprite = sprite;
}

// Lets the intro fade or enable an object without knowing its kind; Image is tried first, then
// Text, and the sprite renderer is what remains.
Graphic& graphicOf(SceneObject& o) {
    if (auto* image = o.getComponent<Image>()) return *image;
    if (auto* text = o.getComponent<Text>()) return *text;
    return o.component<SpriteRenderer>();
}

// The intro's cards slide and grow; with reduced motion they cut to place.
void moveTo(Engine& e, const char* name, Vec2 to, double seconds, Ease ease) {
    e.tweens().moveLocal(e.require(name), {to.x, to.y, 0}, e.presentation().slide(seconds), eased(ease));
}

void scaleTo(Engine& e, const char* name, float s, double seconds) {
    e.tweens().scale(e.require(name), {s, s, 0}, e.presentation().slide(seconds), eased(Ease::Linear));
}

void reparent(Engine& e, const char* name, SceneObject& to) { e.require(name).setParent(&to, true); }

// The face she was introduced with takes the place of her icon; without one
// (the intro opened on its own) the icon stays.
void showRivalFace(Engine& e) {
    SceneObject* rig = e.findAny("RivalFigure");
    SceneObject* face = e.findAny("Char2Face");
    // The tests run left to right, so show() is reached only with both objects found.
    if (!rig || !face || !RivalPortrait::show(e, *rig, *face, RivalPortrait::faceOfRecord(e))) return;
    face->setActive(true);
    e.require("Char2").component<Image>().setEnabled(false);
}

}  // namespace

void VsScene_Script::start() { startRoutine(Intro_Wait()); }

// Taking the waits as plain seconds, the halves slam in at 0.36, the contestants at 1.28, the
// swish comes at 2.22, the titles at 3.02, and the next scene loads at 3.56.
Routine VsScene_Script::Intro_Wait() {
    Engine& e = engine();
    GameManager& record = GameManager::Instance();
    e.input().setMultiTouch(false);
    if (auto* switches = e.findInstance<SoundsOnOff_Script>()) switches->Call_fun();
    e.require("ThemeTitle").component<Text>().text = record.Theme_Selection;
    putSprite(e.require("Char2"), e.resources().sprite("RandomChar/" + record.RandomChar));
    showRivalFace(e);
    SceneObject& label = Char2NameObject->child(1);
    putSprite(label, e.resources().sprite("Names_Char/" + record.RandomName));
    Log::write("opponent name: " + record.RandomName);
    // A duration of 0 puts the label in place at once. A name not in the table leaves it where the
    // scene has it.
    if (Vec2 at; namePosition(record.RandomName, at)) e.tweens().moveLocal(label, {at.x, at.y, 0}, 0);
    co_await wait(forShow(0.06));

    co_await wait(forShow(0.3));

    playSound(e, "VsImpactSound");
    moveTo(e, "PartUp", {0, 0}, 0.9, Ease::OutQuart);
    moveTo(e, "PartDown", {0, 0}, 0.9, Ease::OutQuart);
    co_await wait(forShow(0.92));

    // The two come in with a bounce, a lift and a swish; with reduced motion
    // they are put straight where the swish leaves them.
    const bool calm = e.presentation().reducedMotion;
    playSound(e, "CharInSound");
    if (calm) {
        // These targets and the 0.91 scale are the swish's own end values, written out twice;
        // change one set and the two ways of showing the intro end in different layouts.
        for (const auto& [name, at] :
             {std::pair{"UserChar", Vec2{1.49f, 2.29f}}, std::pair{"Char2", Vec2{-1.44f, -2.97f}}}) {
            moveTo(e, name, at, 0, Ease::Linear);
            scaleTo(e, name, 0.91f, 0);
        }
    } else {
        moveTo(e, "UserChar", {0.88f, -0.04f}, 0.42, Ease::OutBounce);
        moveTo(e, "Char2", {-0.67f, -0.08f}, 0.42, Ease::OutBounce);
    }
    co_await wait(forShow(0.42));

    e.require("StarParticles").component<ParticleSystem>().play();
    co_await wait(forShow(0.12));

    if (!calm) {
        scaleTo(e, "UserChar", 1.07f, 0.4);
        scaleTo(e, "Char2", 1.08f, 0.4);
        moveTo(e, "UserChar", {0.88f, 0.83f}, 0.3, Ease::OutQuad);
        moveTo(e, "Char2", {-0.61f, -0.06f}, 0.3, Ease::OutQuad);
    }
    // Covers the longer of the lift's tweens, the 0.4 growth, so the swish does not start
    // shrinking a card that is still growing.
    co_await wait(forShow(0.4));

    playSound(e, "SwishSound");
    if (!calm) {
        scaleTo(e, "UserChar", 0.91f, 0.4);
        scaleTo(e, "Char2", 0.91f, 0.4);
        moveTo(e, "UserChar", {1.49f, 2.29f}, 0.45, Ease::Linear);
        moveTo(e, "Char2", {-1.44f, -2.97f}, 0.45, Ease::Linear);
    }
    e.tweens().scaleX(e.require("bar"), 1.1f, slideTime(0.7));
    co_await wait(forShow(0.55));

    e.tweens().fade(graphicOf(e.require("VsLine")), 1, forShow(0.9));
    co_await wait(forShow(0.25));

    playSound(e, "ImpactSound");
    graphicOf(e.require("ThemeTitle")).setEnabled(true);
    graphicOf(e.require("VSText")).setEnabled(true);
    co_await wait(forShow(0.3));

    UserNameObject->setActive(true);
    NameText->setActive(true);
    Char2NameObject->setActive(true);
    record.SkinTone.clear();
    // lookFields() yields pointers to members, so a field added there is cleared here with no
    // change to this loop.
    for (auto field : GameManager::lookFields()) (record.*field).clear();
    // A replay plays a kept contest again: it numbers none and keeps no new draws.
    if (!record.Draws.replaying()) {
        ContestReward::beginContest(e.prefs());
        record.Draws.record(e.random(), e.decorRandom());
    }
    co_await wait(forShow(0.1));

    SceneObject& partUp = e.require("PartUp");
    SceneObject& partDown = e.require("PartDown");
    // Each half moves under its container first and then takes its contestant's objects as
    // children, so whatever moves the half carries them along.
    reparent(e, "PartUp", e.require("PartUp_Objects"));
    reparent(e, "UserChar", partUp);
    reparent(e, "UserCharObject", partUp);
    reparent(e, "PartDown", e.require("PartDown_Objects"));
    reparent(e, "Char2", partDown);
    reparent(e, "Char2Object", partDown);
    // In the order they were drawn, so the bar stays under "VS".
    for (const char* name : {"bar", "VsLine", "VSText", "ThemeTitle"}) reparent(e, name, *Object_Cont);
    co_await wait(forShow(0.04));

    // Marked ahead of the load, which would otherwise take the container away with this scene.
    e.markSurvivesLoads(*Container_Vs);
    co_await wait(forShow(0.1));

    e.scenes().load("DressUpScene");
}
