/*
 * Draws the opponent and passes her on to the versus intro. start() runs Opening_Wait, which lets
 * the icon shuffle and then calls RandomIcon_Fun; that leads on to the face, the name and finally
 * StartOption, which reveals the start button. Icon and name travel through GameManager as sprite
 * names. An icon or name draw that fails its check logs and returns, so the steps after it, the
 * start button included, do not follow.
 */
#include "frontend/player_selection_script.h"

#include <string>

#include "engine/audio.h"
#include "engine/binding.h"
#include "engine/engine.h"
#include "engine/graphics.h"
#include "engine/layout_math.h"
#include "engine/log.h"
#include "engine/widgets.h"
#include "scenes/sounds_on_off_script.h"
#include "state/game_manager.h"
#include "state/no_repeat_draw.h"
#include "state/rival_face.h"
#include "state/stored_keys.h"
#include "state/wardrobe_catalogue.h"
#include "uikit/blink_animation.h"
#include "uikit/rival_portrait.h"

using namespace engine;

void PlayerSelection_Script::describe(Binder<PlayerSelection_Script>& b) {
    using P = PlayerSelection_Script;
    b.field("Icons_Array", &P::Icons_Array)
        .field("Name_Array", &P::Name_Array)
        .field("Icon", &P::Icon)
        .field("Name_No", &P::Name_No)
        .field("Char_Pos", &P::Char_Pos)
        .field("CoinBar", &P::CoinBar)
        .field("DiamondBar", &P::DiamondBar)
        .field("NameText", &P::NameText)
        .field("Store_Panel", &P::Store_Panel)
        .field("StartBtn", &P::StartBtn)
        .field("RivalFigure", &P::RivalFigure)
        .field("RivalPortrait", &P::RivalPortrait)
        .handler("StartBtn_fun", &P::StartBtn_fun)
        .handler("Store_Btn", &P::Store_Btn)
        .handler("StoreBack_Btn", &P::StoreBack_Btn);
}
REGISTER_COMPONENT(PlayerSelection_Script)

namespace {
constexpr Vec2 kStartTouchCentre{0, 0};
constexpr Vec2 kStartTouchSize{3.08f, 0.68f};

// Switching off leaves the collider's centre and size alone; switching on writes the fixed ones
// again.
void setTouch(SceneObject& button, bool on) {
    button.component<Button>().setEnabled(on);
    auto& box = button.component<BoxCollider>();
    box.setEnabled(on);
    if (on) {
        box.center = kStartTouchCentre;
        box.size = kStartTouchSize;
    }
}
}  // namespace

void PlayerSelection_Script::start() { startRoutine(Opening_Wait()); }

Routine PlayerSelection_Script::Opening_Wait() {
    Engine& e = engine();
    e.input().setMultiTouch(false);
    if (auto* switches = e.findInstance<SoundsOnOff_Script>()) switches->Call_fun();
    e.require("RandomChar").component<AudioSource>().play();
    // With reduced motion the icon does not shuffle, and the wait is short.
    if (e.presentation().reducedMotion)
        if (auto* shuffle = e.require("RandomChar").getComponent<BlinkAnimation>()) e.destroy(*shuffle);
    co_await wait(e.presentation().decorative(3));

    SceneObject& icon = e.require("RandomChar");
    icon.component<AudioSource>().stop();
    // The shuffle stops on the frame it shows now.
    if (auto* shuffle = icon.getComponent<BlinkAnimation>()) e.destroy(*shuffle);
    playSound(e, "PlayerStop");
    RandomIcon_Fun();
}

void PlayerSelection_Script::RandomIcon_Fun() {
    Engine& e = engine();
    Icon = drawNoRepeat(e.random(), e.prefs(), StoredKeys::Draws::IconPP);
    Log::write("icon " + std::to_string(Icon));
    // An empty slot is refused along with an index out of range, because the sprite's name is read
    // below. With 10 icons, 0 to 9 can pass and 10 stops the draw.
    if (Icon < 0 || static_cast<size_t>(Icon) >= Icons_Array.size() || !Icons_Array[static_cast<size_t>(Icon)]) {
        Log::write("player selection: no icon " + std::to_string(Icon) + " in Icons_Array; the draw stops");
        return;
    }
    auto& renderer = e.require("RandomChar").component<SpriteRenderer>();
    renderer.sprite = Icons_Array[static_cast<size_t>(Icon)];
    // The versus intro loads "RandomChar/" plus this name, so the sprite's name has to match its
    // resource.
    GameManager::Instance().RandomChar = renderer.sprite->name;
    RivalFace_Fun();
    RandomName_Fun();
}

void PlayerSelection_Script::RivalFace_Fun() {
    Engine& e = engine();
    // The draw comes before the checks, so it takes place even where the figure or the portrait is
    // not set. Either early return leaves the drawn icon in view.
    RivalFace::draw(e.random(), e.prefs(), WardrobeCatalogue::of(e), GameManager::Instance());
    if (!RivalFigure || !RivalPortrait) return;
    if (!RivalPortrait::show(e, *RivalFigure, *RivalPortrait, RivalPortrait::faceOfRecord(e))) return;
    RivalPortrait->setActive(true);
    // The shuffled icon gives way to her face.
    e.require("RandomChar").component<SpriteRenderer>().setEnabled(false);
}

void PlayerSelection_Script::RandomName_Fun() {
    Engine& e = engine();
    Name_No = drawNoRepeat(e.random(), e.prefs(), StoredKeys::Draws::NamePP);
    Log::write("name " + std::to_string(Name_No));
    const auto n = static_cast<size_t>(Name_No);
    // Name_Array and Char_Pos run in parallel, so the index must fit both: with 11 names and 10
    // positions, a draw of 10 is refused. A negative Name_No is caught first, before its converted
    // value n is used.
    if (Name_No < 0 || n >= Name_Array.size() || !Name_Array[n] || n >= Char_Pos.size()) {
        Log::write("player selection: no name " + std::to_string(Name_No) + " in Name_Array/Char_Pos; the draw stops");
        return;
    }
    SceneObject& label = e.require("RandomCharName");
    auto& renderer = label.component<SpriteRenderer>();
    renderer.sprite = Name_Array[n];
    label.setLocalPosition({Char_Pos[n].x, Char_Pos[n].y, 0});
    GameManager::Instance().RandomName = renderer.sprite->name;
    startRoutine(StartOption());
}

// The name shows after 0.12, the start button after 0.5, and its touch box gets its fixed size
// 0.03 later. StoreBack_Btn reads StartBtn's active state as the sign that the button has been
// revealed.
Routine PlayerSelection_Script::StartOption() {
    Engine& e = engine();
    co_await wait(forShow(0.12));
    e.require("RandomCharName").component<SpriteRenderer>().setEnabled(true);
    co_await wait(forShow(0.38));

    StartBtn->setActive(true);
    SceneObject& start = e.require("Start");
    start.component<SpriteRenderer>().setEnabled(true);
    start.component<Button>().setEnabled(true);
    start.component<BoxCollider>().setEnabled(true);
    co_await wait(forShow(0.03));
    setTouch(start, true);
}

void PlayerSelection_Script::StartBtn_fun() { startRoutine(StartBtn_Wait()); }

Routine PlayerSelection_Script::StartBtn_Wait() {
    playSound(engine(), "StartBtnSound");
    co_await wait(0.4);
    // Wearing a kept look again, the theme is the look's: no theme to pick.
    if (!GameManager::Instance().WearAgain_Look.empty()) {
        // SceneChange is set before the load so that it is in place when Loading opens, and
        // co_return keeps LevelSelection from being loaded as well.
        GameManager::Instance().SceneChange = "VS_Scene";
        engine().scenes().load("Loading");
        co_return;
    }
    engine().scenes().load("LevelSelection");
}

// The start button waits while the store is open.
void PlayerSelection_Script::Store_Btn() {
    playSound(engine(), "StoreSound");
    Store_Panel->setActive(true);
    // find, not require, since Start may be absent, and then there is nothing to switch off.
    if (SceneObject* start = engine().find("Start")) setTouch(*start, false);
}

void PlayerSelection_Script::StoreBack_Btn() {
    playSound(engine(), "PreviewBtnSound");
    Store_Panel->setActive(false);
    // Before the draw has revealed it, the start button stays off.
    if (StartBtn->activeSelf()) setTouch(engine().require("Obj").child(0), true);
}
