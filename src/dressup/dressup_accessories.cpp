// The seven accessory handlers and their routines: a tapped item flies from
// the finger to its place on the character and replaces the category's
// previous item, recorded unless it is locked and not bought. Hair lands
// like a dress (the old style stays until the new one is in place); the
// others take the previous item off at once.
#include <array>
#include <string>

#include "dressup/bg_random_script.h"
#include "dressup/dressup_script.h"
#include "dressup/dressup_wardrobe.h"
#include "engine/audio.h"
#include "engine/binding.h"
#include "engine/engine.h"
#include "engine/graphics.h"
#include "engine/particles.h"
#include "state/game_manager.h"

using namespace engine;
using dressup::iconName;
using dressup::namePart;
using dressup::numberOr0;
using dressup::spriteNameOf;
using D = DressUp_Script;

// One row of settings per accessory category, read by accessoryTap for the flight, by
// accessoryWait for the landing and by takeOffAccessory for the removal. A new category needs a
// row in kinds(), a tap handler and a wait routine, all at the same index.
struct AccessoryKind {
    enum class Target { Fixed, ShoesPos, BagPos };
    enum class Landing { AtOnce, LikeADress };

    std::string GameManager::*record;  // ties the kind to its wardrobe category
    const char* tapSound;
    const char* container;
    const char* baseLayer;
    D::Object D::*templateItem;
    D::Object D::*placed;
    // Child indices walked from Char1_Body: {9, 11} means child 11 of child 9, {3} means child 3
    // itself. They depend on the order of the children in the rig, so reordering the rig breaks
    // them.
    std::vector<size_t> bodyLayer = {};  // child path under Char1_Body hidden by clear; empty: none
    Target target;
    Vec3 position = {};  // the fixed target
    double flight;
    double scaleTime;
    Ease scaleEase;
    int sortingOrder;
    // Runs separately from the tweens: the shoes' wait of 0.34 ends with their flight while they
    // still scale until 0.4, and the bag's wait of 0.34 ends shortly before its flight of 0.37.
    double arrivalWait;
    const char* arrivalSound;  // nullptr: none
    // Shoes and bag set this, so one tap on them adds two to countForAds: one in accessoryTap and
    // one on landing.
    bool arrivalCountsATap;
    Landing landing;
};

namespace {

using G = GameManager;
using K = AccessoryKind;

// The order of the rows matters: the handlers and routines below pick their row by index, and
// accessoryTap turns a row's address back into that index. The array is built on the first call
// and then stays at one address, so references and pointers to its rows can be kept across calls
// and waits.
const std::array<AccessoryKind, 7>& kinds() {
    static const std::array<AccessoryKind, 7> all{{
        {
            .record = &G::Hair_Save,
            .tapSound = "HairSound",
            .container = "Hair_Container",
            .baseLayer = "Hair",
            .templateItem = &D::Hair_Instantiate,
            .placed = &D::Hair_Obj,
            .target = K::Target::Fixed,
            .position = {0.41f, -1.18f, 0},
            .flight = 0.28,
            .scaleTime = 0.28,
            .scaleEase = Ease::InBack,
            .sortingOrder = 10,
            .arrivalWait = 0.28,
            .arrivalSound = nullptr,
            .arrivalCountsATap = false,
            .landing = K::Landing::LikeADress,
        },
        {
            .record = &G::Earing_Save,
            .tapSound = "PanelSound1",
            .container = "Earing_Container",
            .baseLayer = "Earings",
            .templateItem = &D::Earing_Instantiate,
            .placed = &D::Earing_Obj,
            .bodyLayer = {9, 11},
            .target = K::Target::Fixed,
            .position = {-0.01f, 0.81f, 0},
            .flight = 0.34,
            .scaleTime = 0.4,
            .scaleEase = Ease::InBack,
            .sortingOrder = 12,
            .arrivalWait = 0.4,
            .arrivalSound = "ObjectPaste",
            .arrivalCountsATap = false,
            .landing = K::Landing::AtOnce,
        },
        {
            .record = &G::Necklace_Save,
            .tapSound = "PanelSound1",
            .container = "Necklace_Container",
            .baseLayer = "Necklace",
            .templateItem = &D::Necklace_Instantiate,
            .placed = &D::Necklace_Obj,
            .bodyLayer = {9, 12},
            .target = K::Target::Fixed,
            .position = {0, 0, 0},
            .flight = 0.3,
            .scaleTime = 0.34,
            .scaleEase = Ease::InQuint,
            .sortingOrder = 7,
            .arrivalWait = 0.34,
            .arrivalSound = "ObjectPaste",
            .arrivalCountsATap = false,
            .landing = K::Landing::AtOnce,
        },
        {
            .record = &G::Shoes_Save,
            .tapSound = "PanelSound1",
            .container = "Shoes_Container",
            .baseLayer = "Shoes",
            .templateItem = &D::Shoes_Instantiate,
            .placed = &D::Shoes_Obj,
            .bodyLayer = {3},
            .target = K::Target::ShoesPos,
            .flight = 0.34,
            .scaleTime = 0.4,
            .scaleEase = Ease::InBack,
            .sortingOrder = 4,
            .arrivalWait = 0.34,
            .arrivalSound = "ObjectPaste",
            .arrivalCountsATap = true,
            .landing = K::Landing::AtOnce,
        },
        {
            .record = &G::Bag_Save,
            .tapSound = "PanelSound1",
            .container = "Bag_Container",
            .baseLayer = "Bag",
            .templateItem = &D::Bag_Instantiate,
            .placed = &D::Bag_Obj,
            .bodyLayer = {4},
            .target = K::Target::BagPos,
            .flight = 0.37,
            .scaleTime = 0.4,
            .scaleEase = Ease::InBack,
            .sortingOrder = 8,
            .arrivalWait = 0.34,
            .arrivalSound = "ObjectPaste",
            .arrivalCountsATap = true,
            .landing = K::Landing::AtOnce,
        },
        {
            .record = &G::Mask_Save,
            .tapSound = "PanelSound1",
            .container = "Mask_Container",
            .baseLayer = "Mask",
            .templateItem = &D::Mask_Instantiate,
            .placed = &D::Mask_Obj,
            .bodyLayer = {9, 9},
            .target = K::Target::Fixed,
            .position = {0.23f, 0.87f, 0},
            .flight = 0.4,
            .scaleTime = 0.5,
            .scaleEase = Ease::InBack,
            .sortingOrder = 19,
            .arrivalWait = 0.4,
            .arrivalSound = "ObjectPaste",
            .arrivalCountsATap = false,
            .landing = K::Landing::AtOnce,
        },
        {
            .record = &G::Bands_Save,
            .tapSound = "PanelSound1",
            .container = "Band_Container",
            .baseLayer = "Band",
            .templateItem = &D::Band_Instantiate,
            .placed = &D::Band_Obj,
            .bodyLayer = {9, 10},
            .target = K::Target::Fixed,
            .position = {0.23f, 2.92f, 0},
            .flight = 0.4,
            .scaleTime = 0.5,
            .scaleEase = Ease::InBack,
            .sortingOrder = 12,
            .arrivalWait = 0.4,
            .arrivalSound = "ObjectPaste",
            .arrivalCountsATap = false,
            .landing = K::Landing::AtOnce,
        },
    }};
    return all;
}

const AccessoryKind& kind(size_t i) { return kinds().at(i); }

}  // namespace

void DressUp_Script::describeAccessories(Binder<DressUp_Script>& b) {
    b.handler("Hair_Btn", &D::Hair_Btn)
        .handler("Earing_Btn", &D::Earing_Btn)
        .handler("Necklace_Btn", &D::Necklace_Btn)
        .handler("Shoes_Btn", &D::Shoes_Btn)
        .handler("Bag_Btn", &D::Bag_Btn)
        .handler("Mask_Btn", &D::Mask_Btn)
        .handler("Band_Btn", &D::Band_Btn);
}

// Finds the row by the GameManager field it saves to. The records differ from row to row, so at
// most one matches; a field that belongs to no accessory, such as Dress_Save, gives nullptr, which
// the caller has to expect.
const AccessoryKind* DressUp_Script::accessoryKind(std::string GameManager::*record) {
    for (const AccessoryKind& k : kinds())
        if (k.record == record) return &k;
    return nullptr;
}

void DressUp_Script::Hair_Btn() { accessoryTap(kind(0)); }
void DressUp_Script::Earing_Btn() { accessoryTap(kind(1)); }
void DressUp_Script::Necklace_Btn() { accessoryTap(kind(2)); }
void DressUp_Script::Shoes_Btn() { accessoryTap(kind(3)); }
void DressUp_Script::Bag_Btn() { accessoryTap(kind(4)); }
void DressUp_Script::Mask_Btn() { accessoryTap(kind(5)); }
void DressUp_Script::Band_Btn() { accessoryTap(kind(6)); }

// Each routine repeats the index of its tap handler; a mismatch would land the item with another
// category's container, sorting order and record.
Routine DressUp_Script::Hair_Wait(Object d, Object s) { return accessoryWait(kind(0), d, s); }
Routine DressUp_Script::Earing_Wait(Object d, Object s) { return accessoryWait(kind(1), d, s); }
Routine DressUp_Script::Necklace_Wait(Object d, Object s) { return accessoryWait(kind(2), d, s); }
Routine DressUp_Script::Shoes_Wait(Object d, Object s) { return accessoryWait(kind(3), d, s); }
Routine DressUp_Script::Bag_Wait(Object d, Object s) { return accessoryWait(kind(4), d, s); }
Routine DressUp_Script::Mask_Wait(Object d, Object s) { return accessoryWait(kind(5), d, s); }
Routine DressUp_Script::Band_Wait(Object d, Object s) { return accessoryWait(kind(6), d, s); }

// Gives the landing point as a local position. Shoes and bags take it from the chooser's anchors
// by the number in the sprite name: a name such as Shoes_3 gives number 3 and so anchors[2].
Vec3 DressUp_Script::accessoryTarget(const AccessoryKind& k, const std::string& spriteName) {
    if (k.target == K::Target::Fixed) return k.position;
    auto* chooser = engine().findInstance<BGRandom_Script>();
    if (!chooser) throw MissingObject("BGRandom_Script in the scene");
    const std::vector<Vec2>& anchors = k.target == K::Target::ShoesPos ? chooser->Shoes_Pos : chooser->Bag_Pos;
    const int number = numberOr0(namePart(spriteName, 1));
    // Numbers count from 1, so the 0 that numberOr0 gives for a missing or unreadable number falls
    // through to the built-in item's place, as does a number past the last anchor.
    if (number >= 1 && static_cast<size_t>(number) <= anchors.size()) {
        const Vec2 at = anchors[static_cast<size_t>(number) - 1];
        return {at.x, at.y, 0};
    }
    // A number without an anchor sits where the built-in item does.
    return engine().require(k.baseLayer).localPosition();
}

// Handles a tap on an item button or on the category's clear button. A new item is created at the
// pointer, tweened to its target and handed to the category's wait routine, which records it or
// offers it as a try-on and removes its predecessor.
void DressUp_Script::accessoryTap(const AccessoryKind& k) {
    SceneObject* tapped = engine().input().lastTapped();
    if (!tapped) return;
    Object button = tapped->handle();
    Selected_Save = button;
    engine::playSound(engine(), k.tapSound);
    dressup::plainFrames(*button);
    const std::string name = iconName(*button);
    if (name == "clear") {
        // With an empty container the placed field may never have been set, and takeOffAccessory
        // dereferences it.
        if (!accessoryPlaced(k)) return;
        endTryOn();
        takeOffAccessory(k);
        return;
    }
    const Wardrobe* category = dressup::categoryOf(engine(), button->name());
    if (!category) throw MissingObject("the wardrobe category of " + button->name());

    const Vec2 pointer = engine().input().pointerPosition();
    curScreenPoint = {pointer.x, pointer.y, screenPoint.z};
    const Vec3 w = MainCamera->screenToWorld(curScreenPoint + offset);
    SceneObject& item = engine().instantiate(*(this->*k.templateItem));
    // The field now points at the new item, while the previous one stays in the container until
    // accessoryWait destroys it as child 0.
    this->*k.placed = item.handle();
    item.setPosition({w.x, w.y, 0});
    item.setParent(&engine().require(k.container), true);
    auto& renderer = item.component<SpriteRenderer>();
    renderer.sprite = engine().resources().sprite(std::string(category->folder) + name);
    renderer.setEnabled(true);

    engine().tweens().moveLocal(item, accessoryTarget(k, name), k.flight);
    // The burst played on landing takes its shape from this renderer, so it has to be set again
    // for each new item.
    Particles->child(1).component<ParticleSystem>().shape = renderer.handleAs<SpriteRenderer>();
    engine().tweens().scale(item, {1, 1, 0}, k.scaleTime, eased(k.scaleEase));
    dressup::setFrame(*button, "UI/BoxIconColored");
    using Wait = Routine (DressUp_Script::*)(Object, Object);
    // Must list the routines in the order of kinds(). The pointer subtraction below gives the
    // row's index: shoes are row 3, so entry 3, Shoes_Wait, is started. k must therefore be a row
    // of kinds() itself, since a copy would have no valid index.
    static constexpr std::array<Wait, 7> kWaits{
        &D::Hair_Wait, &D::Earing_Wait, &D::Necklace_Wait, &D::Shoes_Wait, &D::Bag_Wait, &D::Mask_Wait, &D::Band_Wait,
    };
    startRoutine((this->*kWaits.at(static_cast<size_t>(&k - kinds().data())))(this->*k.placed, button));
    countForAds += 1;
}

// Counts children whether they are visible or not: takeOffAccessory hides the item or changes its
// sprite but leaves it in the container, so a clear does not by itself make this false.
bool DressUp_Script::accessoryPlaced(const AccessoryKind& k) { return engine().require(k.container).childCount() > 0; }

// What clear does, and what the lock clean-up does to an unbought try-on.
void DressUp_Script::takeOffAccessory(const AccessoryKind& k) {
    GameManager& record = GameManager::Instance();
    Object& placed = this->*k.placed;
    // Hair goes back to the default sprite on the same item. The built-in hair layer was hidden by
    // accessoryWait, so hiding this item as well would leave no hair showing.
    if (k.landing == K::Landing::LikeADress) {
        placed->component<SpriteRenderer>().sprite = engine().resources().sprite("HairDefault");
        (record.*k.record).clear();
        return;
    }
    SceneObject* layer = Char1_Body.get();
    if (!layer) throw MissingObject("Char1_Body");
    // For the mask, {9, 9} steps to child 9 and then to that child's own child 9. An empty path
    // would end on Char1_Body itself; hair, the one row without a path, has already returned.
    for (size_t child : k.bodyLayer) layer = &layer->child(child);
    layer->component<SpriteRenderer>().setEnabled(false);
    (record.*k.record).clear();
    placed->component<SpriteRenderer>().setEnabled(false);
}

// k is a reference held across the waits, which works because the rows live in a static array; a
// temporary row would be gone by the time the coroutine resumes.
Routine DressUp_Script::accessoryWait(const AccessoryKind& k, Object item, Object button) {
    const Wardrobe* category = dressup::categoryOf(engine(), button->name());
    if (!category) throw MissingObject("the wardrobe category of " + button->name());
    recordOrTryOn(*category, *button, spriteNameOf(*(this->*k.placed)));

    if (k.landing == K::Landing::AtOnce) {
        SceneObject& container = engine().require(k.container);
        engine().require(k.baseLayer).component<SpriteRenderer>().setEnabled(false);
        item->component<SpriteRenderer>().sortingOrder = k.sortingOrder;
        // The new item is already a child here, so a count of 1 means it has no predecessor.
        // Without the check the first item of a category would be destroyed on its own arrival.
        if (container.childCount() > 1) engine().destroy(container.child(0));
        co_await wait(k.arrivalWait);

        if (k.arrivalSound) engine::playSound(engine(), k.arrivalSound);
        Particles->child(1).component<ParticleSystem>().play();
        if (k.arrivalCountsATap) countForAds += 1;
        co_return;
    }
    co_await wait(k.arrivalWait);

    Particles->child(1).component<ParticleSystem>().play();
    item->component<SpriteRenderer>().sortingOrder = k.sortingOrder;
    SceneObject& container = engine().require(k.container);
    if (container.childCount() > 1) engine().destroy(container.child(0));
    // The new hair is in place a moment before the built-in layer disappears, so the head is not
    // bare in between.
    co_await wait(0.02);

    engine().require(k.baseLayer).component<SpriteRenderer>().setEnabled(false);
}
