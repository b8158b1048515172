// The seven theme dress handlers and their routines: a tapped dress flies
// from the finger onto the character, replaces the one worn before and is
// recorded unless it is locked and not bought. A theme's extra piece (the
// Prom back piece, the Halloween wings) comes with the dresses the catalogue
// lists for it.
#include <string>

#include "dressup/dress_themes.h"
#include "dressup/dressup_script.h"
#include "engine/engine.h"
#include "engine/graphics.h"
#include "engine/particles.h"
#include "state/game_manager.h"
#include "state/stored_keys.h"

using namespace engine;
using dressup::iconName;
using dressup::namePart;
using dressup::numberOr0;
using dressup::spriteNameOf;
using Piece = DressExtra::Piece;

namespace {

DressTheme theme(Engine& engine, std::string_view handler) {
    return dressTheme(WardrobeCatalogue::of(engine), handler);
}

}  // namespace

// Returns the field itself, not a copy, because dressTap assigns the new dress through it.
DressUp_Script::Object& DressUp_Script::placedDress(const DressTheme& t) { return this->*(t.placed); }

// The handler name is the key of the theme's row, so the tap handler and the routine of one theme
// must pass the same one; a name without a row throws MissingObject.
void DressUp_Script::Wedding_Dresses_Btn() { dressTap(theme(engine(), "Wedding_Dresses_Btn")); }
void DressUp_Script::Beach_Dresses_Btn() { dressTap(theme(engine(), "Beach_Dresses_Btn")); }
void DressUp_Script::Egypt_Dresses_Btn() { dressTap(theme(engine(), "Egypt_Dresses_Btn")); }
void DressUp_Script::Prom_Dresses_Btn() { dressTap(theme(engine(), "Prom_Dresses_Btn")); }
void DressUp_Script::Halloween_Dresses_Btn() { dressTap(theme(engine(), "Halloween_Dresses_Btn")); }
void DressUp_Script::Office_Dresses_Btn() { dressTap(theme(engine(), "Office_Dresses_Btn")); }
void DressUp_Script::Casual_Dresses_Btn() { dressTap(theme(engine(), "Casual_Dresses_Btn")); }

Routine DressUp_Script::Wedding_Dresses_Wait(Object d, Object s) {
    return dressWait(theme(engine(), "Wedding_Dresses_Btn"), d, s);
}
Routine DressUp_Script::Beach_Dresses_Wait(Object d, Object s) {
    return dressWait(theme(engine(), "Beach_Dresses_Btn"), d, s);
}
Routine DressUp_Script::Egypt_Dresses_Wait(Object d, Object s) {
    return dressWait(theme(engine(), "Egypt_Dresses_Btn"), d, s);
}
Routine DressUp_Script::Prom_Dresses_Wait(Object d, Object s) {
    return dressWait(theme(engine(), "Prom_Dresses_Btn"), d, s);
}
Routine DressUp_Script::Halloween_Dresses_Wait(Object d, Object s) {
    return dressWait(theme(engine(), "Halloween_Dresses_Btn"), d, s);
}
Routine DressUp_Script::Office_Dresses_Wait(Object d, Object s) {
    return dressWait(theme(engine(), "Office_Dresses_Btn"), d, s);
}
Routine DressUp_Script::Casual_Dresses_Wait(Object d, Object s) {
    return dressWait(theme(engine(), "Casual_Dresses_Btn"), d, s);
}

// Creates the dress at the pointer and starts its flight to the container's origin, then leaves
// recording and landing to the theme's wait routine. The order matters for the extra pieces: Back,
// Wings and the wings' sprite have to be set before that routine starts, since it reads them.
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

    const DressExtra& extra = t.theme.extra;
    // The third part of the sprite name numbers the back piece: a name of the form X_2_5 gives 5,
    // and a name without a third part gives 0.
    if (extra.piece == Piece::Back) Back = numberOr0(namePart(name, 2));
    if (extra.piece == Piece::Wings) {
        const std::string number = namePart(name, 2);
        // The sprite is changed here, while showing the wings waits for the landing. A name of the
        // form X_3_1 leads to WingsHalloween_3_1 if 1 is a worn number; otherwise the old sprite
        // stays and the number kept in Wings makes dressWait hide it.
        if (extra.worn(number)) {
            engine().require("Wings_Halloween").component<SpriteRenderer>().sprite = engine().resources().sprite(
                "HalloweenTheme_Dresses/WingsHalloween_" + namePart(name, 1) + "_" + number);
        }
        Wings = numberOr0(number);
    }

    engine().tweens().moveLocal(dress, {0, 0, 0}, t.flight);
    engine().tweens().scale(dress, {1, 1, 0}, t.flight, eased(t.scaleEase));
    dressup::setFrame(*button, "UI/BoxIconColored");
    startRoutine((this->*t.wait)(placedDress(t), button));
    countForAds += 1;
}

// Puts the default dress sprite on the placed item instead of removing the item, since the
// built-in Dress layer is hidden after a landing. The container is checked first because without a
// child the placed field may be unset.
void DressUp_Script::clearDress(const DressTheme& t) {
    GameManager& record = GameManager::Instance();
    if (engine().require("Dress_Container").childCount() == 0) return;
    endTryOn();
    const Piece piece = t.theme.extra.piece;
    if (piece == Piece::Wings) {
        placedDress(t)->component<SpriteRenderer>().sprite = engine().resources().sprite("DressDefault");
        record.Dress_Save.clear();
        auto& wings = engine().require("Wings_Halloween").component<SpriteRenderer>();
        if (wings.enabled()) {
            wings.setEnabled(false);
            record.Dress_Wing.clear();
        }
        return;
    }
    // Child 0 is the sparkle that dressWait starts on landing; of the seven themes, the casual one
    // alone asks for it to be stopped.
    if (t.clearStopsSparkle) Particles->child(0).component<ParticleSystem>().stop();
    placedDress(t)->component<SpriteRenderer>().sprite = engine().resources().sprite("DressDefault");
    record.Dress_Save.clear();
    if (piece == Piece::Back) {
        auto& back = engine().require("Prom_DressBack").component<SpriteRenderer>();
        if (back.enabled()) {
            back.setEnabled(false);
            record.PromDress_Back.clear();
        }
    }
}

// t is taken by value because the coroutine goes on after the tap handler's temporary DressTheme
// is gone. A reference parameter would dangle after the first wait.
Routine DressUp_Script::dressWait(DressTheme t, Object dress, Object button) {
    GameManager& record = GameManager::Instance();
    // The second part of the button's name selects the lock: a button named X_4 asks for the lock
    // of number 4.
    const std::string number = namePart(button->name(), 1);
    const DressExtra& extra = t.theme.extra;
    auto wingsName = [this, &extra] {
        return extra.worn(Wings) ? spriteNameOf(engine().require("Wings_Halloween")) : std::string();
    };
    const bool halloween = extra.piece == Piece::Wings;
    const bool backPiece = extra.piece == Piece::Back;
    if (t.dresses.lockOf(number)) {
        // A stored 1 under the button's buy key means bought, and the dress is recorded like an
        // unlocked one. With any other value the dress still flies on as a try-on, but its record
        // is cleared, the preview marker is dimmed and the purchase step is called.
        if (engine().prefs().getInt(StoredKeys::buyKey(button->name())) == 1) {
            if (halloween) record.Dress_Wing = wingsName();
            record.Dress_Save = spriteNameOf(*placedDress(t));
            endTryOn();
        } else {
            dimPreview();
            record.Dress_Save.clear();
            if (backPiece) record.PromDress_Back.clear();
            if (halloween) record.Dress_Wing.clear();
            PurchaseItems_fun(*button);
        }
    } else {
        record.Dress_Save = spriteNameOf(*placedDress(t));
        endTryOn();
        if (halloween) record.Dress_Wing = wingsName();
    }
    // The same length as the move and scale tweens started by dressTap, so the steps below happen
    // as the dress arrives.
    co_await wait(t.flight);

    if (backPiece) {
        SceneObject& back = engine().require("Prom_DressBack");
        const bool on = extra.worn(Back);
        back.component<SpriteRenderer>().setEnabled(on);
        record.PromDress_Back = on ? spriteNameOf(back) : std::string();
    }
    if (halloween) {
        SceneObject& wings = engine().require("Wings_Halloween");
        const bool on = extra.worn(Wings);
        wings.component<SpriteRenderer>().setEnabled(on);
        record.Dress_Wing = on ? spriteNameOf(wings) : std::string();
    }
    engine::playSound(engine(), "DressShine");
    Particles->child(0).component<ParticleSystem>().play();
    dress->component<SpriteRenderer>().sortingOrder = 6;
    SceneObject& container = engine().require("Dress_Container");
    // With one child, the dress that has just landed is alone and must stay; with two, child 0 is
    // the one worn before.
    if (container.childCount() > 1) engine().destroy(container.child(0));
    co_await wait(0.02);

    // Hidden after the short pause, so the new dress already covers the body when the built-in one
    // goes.
    engine().require("Dress").component<SpriteRenderer>().setEnabled(false);
}
