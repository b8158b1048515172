// The seven theme dress handlers and their routines: a tapped dress flies
// from the finger onto the character, replaces the one worn before and is
// recorded unless it is locked and not bought. Prom dress 8 has a back
// piece; Halloween dresses 4 and 5 have wings.
#include <array>
#include <string>

#include "dressup/dress_themes.h"
#include "dressup/dressup_script.h"
#include "engine/engine.h"
#include "engine/graphics.h"
#include "engine/particles.h"
#include "state/game_manager.h"
#include "state/stored_keys.h"

using namespace engine;
using dressup::namePart;
using dressup::numberOr0;
using Extra = DressTheme::Extra;

namespace {

std::string spriteNameOf(const SceneObject& o) {
    const Sprite* sprite = o.component<SpriteRenderer>().sprite;
    return sprite ? sprite->name : std::string();
}

std::string iconName(const SceneObject& button) {
    const Sprite* sprite = button.child(0).component<Image>().sprite;
    return sprite ? sprite->name : std::string();
}

bool hasWings(int dressNumber) { return dressNumber == 4 || dressNumber == 5; }

DressTheme theme(Engine& engine, size_t index) { return dressTheme(WardrobeCatalogue::of(engine), index); }

}  // namespace

DressUp_Script::Object& DressUp_Script::placedDress(const DressTheme& t) { return this->*(t.placed); }

void DressUp_Script::Wedding_Dresses_Btn() { dressTap(theme(engine(), 0)); }
void DressUp_Script::Beach_Dresses_Btn() { dressTap(theme(engine(), 1)); }
void DressUp_Script::Egypt_Dresses_Btn() { dressTap(theme(engine(), 2)); }
void DressUp_Script::Prom_Dresses_Btn() { dressTap(theme(engine(), 3)); }
void DressUp_Script::Halloween_Dresses_Btn() { dressTap(theme(engine(), 4)); }
void DressUp_Script::Office_Dresses_Btn() { dressTap(theme(engine(), 5)); }
void DressUp_Script::Casual_Dresses_Btn() { dressTap(theme(engine(), 6)); }

Routine DressUp_Script::Wedding_Dresses_Wait(Object d, Object s) { return dressWait(theme(engine(), 0), d, s); }
Routine DressUp_Script::Beach_Dresses_Wait(Object d, Object s) { return dressWait(theme(engine(), 1), d, s); }
Routine DressUp_Script::Egypt_Dresses_Wait(Object d, Object s) { return dressWait(theme(engine(), 2), d, s); }
Routine DressUp_Script::Prom_Dresses_Wait(Object d, Object s) { return dressWait(theme(engine(), 3), d, s); }
Routine DressUp_Script::Halloween_Dresses_Wait(Object d, Object s) { return dressWait(theme(engine(), 4), d, s); }
Routine DressUp_Script::Office_Dresses_Wait(Object d, Object s) { return dressWait(theme(engine(), 5), d, s); }
Routine DressUp_Script::Casual_Dresses_Wait(Object d, Object s) { return dressWait(theme(engine(), 6), d, s); }

void DressUp_Script::dressTap(const DressTheme& t) {
    SceneObject* tapped = engine().input().lastTapped();
    if (!tapped) return;
    Object button = tapped->handle();
    Selected_Save = button;
    engine::playSound(engine(), "PanelSound1");
    dressup::plainFrames(*button);
    const std::string name = iconName(*button);
    if (name == "clear") {
        clearDress(t);
        return;
    }

    const Vec2 pointer = engine().input().pointerPosition();
    curScreenPoint = {pointer.x, pointer.y, screenPoint.z};
    const Vec3 w = MainCamera->screenToWorld(curScreenPoint + offset);
    SceneObject& dress = engine().instantiate(*Dress_Instantiate);
    placedDress(t) = dress.handle();
    dress.setPosition({w.x, w.y, 0});
    dress.setParent(&engine().require("Dress_Container"), true);
    auto& renderer = dress.component<SpriteRenderer>();
    renderer.sprite = engine().resources().sprite(t.dresses.folder + name);
    renderer.setEnabled(true);

    if (t.extra == Extra::PromBack) Back = numberOr0(namePart(name, 2));
    if (t.extra == Extra::HalloweenWings) {
        const std::string number = namePart(name, 2);
        if (number == "5" || number == "4") {
            engine().require("Wings_Halloween").component<SpriteRenderer>().sprite = engine().resources().sprite(
                "HalloweenTheme_Dresses/WingsHalloween_" + namePart(name, 1) + "_" + number);
        }
        Wings = numberOr0(number);
    }

    engine().tweens().moveLocal(dress, {0, 0, 0}, t.flight);
    engine().tweens().scale(dress, {1, 1, 0}, t.flight, eased(t.scaleEase));
    dressup::setFrame(*button, "UI/BoxIconColored");
    using Wait = Routine (DressUp_Script::*)(Object, Object);
    static constexpr std::array<Wait, 7> kWaits{
        &DressUp_Script::Wedding_Dresses_Wait,   &DressUp_Script::Beach_Dresses_Wait,
        &DressUp_Script::Egypt_Dresses_Wait,     &DressUp_Script::Prom_Dresses_Wait,
        &DressUp_Script::Halloween_Dresses_Wait, &DressUp_Script::Office_Dresses_Wait,
        &DressUp_Script::Casual_Dresses_Wait,
    };
    startRoutine((this->*kWaits.at(t.index))(placedDress(t), button));
    countForAds += 1;
}

void DressUp_Script::clearDress(const DressTheme& t) {
    GameManager& record = GameManager::Instance();
    if (engine().require("Dress_Container").childCount() == 0) return;
    endTryOn();
    if (t.extra == Extra::HalloweenWings) {
        placedDress(t)->component<SpriteRenderer>().sprite = engine().resources().sprite("DressDefault");
        record.Dress_Save.clear();
        auto& wings = engine().require("Wings_Halloween").component<SpriteRenderer>();
        if (wings.enabled()) {
            wings.setEnabled(false);
            record.Dress_Wing.clear();
        }
        return;
    }
    if (t.clearStopsSparkle) Particles->child(0).component<ParticleSystem>().stop();
    placedDress(t)->component<SpriteRenderer>().sprite = engine().resources().sprite("DressDefault");
    record.Dress_Save.clear();
    if (t.extra == Extra::PromBack) {
        auto& back = engine().require("Prom_DressBack").component<SpriteRenderer>();
        if (back.enabled()) {
            back.setEnabled(false);
            record.PromDress_Back.clear();
        }
    }
}

Routine DressUp_Script::dressWait(DressTheme t, Object dress, Object button) {
    GameManager& record = GameManager::Instance();
    const std::string number = namePart(button->name(), 1);
    auto wingsName = [this] {
        return hasWings(Wings) ? spriteNameOf(engine().require("Wings_Halloween")) : std::string();
    };
    const bool halloween = t.extra == Extra::HalloweenWings;
    if (t.dresses.lockOf(number)) {
        if (engine().prefs().getInt(StoredKeys::buyKey(button->name())) == 1) {
            if (halloween) record.Dress_Wing = wingsName();
            record.Dress_Save = spriteNameOf(*placedDress(t));
            endTryOn();
        } else {
            dimPreview();
            record.Dress_Save.clear();
            if (t.extra == Extra::PromBack) record.PromDress_Back.clear();
            if (halloween) record.Dress_Wing.clear();
            PurchaseItems_fun(*button);
        }
    } else {
        record.Dress_Save = spriteNameOf(*placedDress(t));
        endTryOn();
        if (halloween) record.Dress_Wing = wingsName();
    }
    co_await wait(t.flight);

    if (t.extra == Extra::PromBack) {
        SceneObject& back = engine().require("Prom_DressBack");
        const bool on = Back == 8;
        back.component<SpriteRenderer>().setEnabled(on);
        record.PromDress_Back = on ? spriteNameOf(back) : std::string();
    }
    if (halloween) {
        SceneObject& wings = engine().require("Wings_Halloween");
        const bool on = hasWings(Wings);
        wings.component<SpriteRenderer>().setEnabled(on);
        record.Dress_Wing = on ? spriteNameOf(wings) : std::string();
    }
    engine::playSound(engine(), "DressShine");
    Particles->child(0).component<ParticleSystem>().play();
    dress->component<SpriteRenderer>().sortingOrder = 6;
    SceneObject& container = engine().require("Dress_Container");
    if (container.childCount() > 1) engine().destroy(container.child(0));
    co_await wait(0.02);

    engine().require("Dress").component<SpriteRenderer>().setEnabled(false);
}
