// The six makeup handlers: a tap paints one fixed layer of the face (its
// sprite, and for some kinds its position) within the tap, recorded unless
// the item is locked and not bought. Clear puts the kind's default back.
#include <array>
#include <optional>
#include <string>

#include "dressup/dressup_script.h"
#include "dressup/dressup_wardrobe.h"
#include "engine/audio.h"
#include "engine/binding.h"
#include "engine/engine.h"
#include "engine/graphics.h"
#include "state/game_manager.h"

using namespace engine;
using dressup::iconName;
using dressup::namePart;
using dressup::numberOr0;
using D = DressUp_Script;

// Paints makeup from a table: each handler passes its own row of kinds() to makeupTap, which loads
// the tapped icon's sprite into that row's face layer and leaves recordOrTryOn to record it or
// open the purchase offer. A tap on clear goes to takeOffMakeup instead, which the lock clean-up
// also reaches after finding the row through makeupKind. The record member is the key that rows
// share with the wardrobe categories, so a row and its category must point at the same GameManager
// string.
struct MakeupKind {
    enum class SpriteName { Whole, FirstTwoParts };

    std::string GameManager::*record;  // ties the kind to its wardrobe category
    const char* layer;
    SpriteName spriteName = SpriteName::Whole;
    std::vector<Vec2> D::*positions = nullptr;  // nullptr: the layer keeps its position
    bool shownOnlyWhenWorn = false;             // a tap turns the layer on, clear turns it off
    // A complete resource path, used as it stands; a tap's sprite has the category's folder put in
    // front instead.
    const char* clearSprite;
    // Left empty, clear keeps the layer where the last tap put it, as with the lips, which have
    // positions but no clear position.
    std::optional<Vec3> clearPosition = {};
};

namespace {

using G = GameManager;
using M = MakeupKind;

const std::array<MakeupKind, 6>& kinds() {
    // The button handlers pick rows by index, so a row moved or inserted here needs its number
    // changed there as well. The table is static, which keeps the pointers from makeupKind valid
    // after the call.
    static const std::array<MakeupKind, 6> all{{
        {.record = &G::Lipstick_Save,
         .layer = "Lips",
         .spriteName = M::SpriteName::FirstTwoParts,
         .positions = &D::Lipstick_Pos,
         .clearSprite = "LipsDefault"},
        {.record = &G::Lense_Save, .layer = "Lense", .clearSprite = "LensesFolder/Lense_5"},
        {.record = &G::BlushOn_Save,
         .layer = "BlushOn",
         .shownOnlyWhenWorn = true,
         .clearSprite = "BlushOnFolder/BlushOn_1"},
        {.record = &G::Eyebrow_Save,
         .layer = "EyeBrows",
         .spriteName = M::SpriteName::FirstTwoParts,
         .positions = &D::EyeBrow_Pos,
         .clearSprite = "EyeBrowDefault",
         .clearPosition = Vec3{0.08f, 1.47f, 0}},
        {.record = &G::Mascara_Save,
         .layer = "EyesFrontMascara",
         .spriteName = M::SpriteName::FirstTwoParts,
         .positions = &D::Mascara_Pos,
         .clearSprite = "MascaraDefault",
         .clearPosition = Vec3{0.129f, 0.909f, 0}},
        {.record = &G::EyeShadow_Save,
         .layer = "EyeShadow",
         .spriteName = M::SpriteName::FirstTwoParts,
         .shownOnlyWhenWorn = true,
         .clearSprite = "EyeShadowFolder/EyeShadow_1"},
    }};
    return all;
}

const MakeupKind& kind(size_t i) { return kinds().at(i); }

}  // namespace

void DressUp_Script::describeMakeup(Binder<DressUp_Script>& b) {
    b.handler("Lipstick_btn", &D::Lipstick_btn)
        .handler("Lense_btn", &D::Lense_btn)
        .handler("BlushOn_btn", &D::BlushOn_btn)
        .handler("EyeBrows_btn", &D::EyeBrows_btn)
        .handler("MascaraEyeFront_btn", &D::MascaraEyeFront_btn)
        .handler("EyeShadow_btn", &D::EyeShadow_btn);
}

// Compares the pointers to members, not the strings they lead to. A record that belongs to no
// makeup kind gives nullptr, and takeOffTryOn then takes nothing off.
const MakeupKind* DressUp_Script::makeupKind(std::string GameManager::*record) {
    for (const MakeupKind& k : kinds())
        if (k.record == record) return &k;
    return nullptr;
}

void DressUp_Script::Lipstick_btn() { makeupTap(kind(0)); }
void DressUp_Script::Lense_btn() { makeupTap(kind(1)); }
void DressUp_Script::BlushOn_btn() { makeupTap(kind(2)); }
void DressUp_Script::EyeBrows_btn() { makeupTap(kind(3)); }
void DressUp_Script::MascaraEyeFront_btn() { makeupTap(kind(4)); }
void DressUp_Script::EyeShadow_btn() { makeupTap(kind(5)); }

// What clear does, and what the lock clean-up does to an unbought try-on.
void DressUp_Script::takeOffMakeup(const MakeupKind& k) {
    SceneObject& layer = engine().require(k.layer);
    auto& renderer = layer.component<SpriteRenderer>();
    renderer.sprite = engine().resources().sprite(k.clearSprite);
    // Kinds without this flag stay visible and show their default sprite.
    if (k.shownOnlyWhenWorn) renderer.setEnabled(false);
    if (k.clearPosition) engine().tweens().moveLocal(layer, *k.clearPosition, 0);
    (GameManager::Instance().*k.record).clear();
}

void DressUp_Script::makeupTap(const MakeupKind& k) {
    SceneObject* tapped = engine().input().lastTapped();
    if (!tapped) return;
    Object button = tapped->handle();
    // Set before the offer can open, because buy_item and Check_Wait work on the button held here.
    Selected_Save = button;
    engine::playSound(engine(), "ObjectPaste");
    dressup::plainFrames(*button);
    const std::string name = iconName(*button);
    if (name == "clear") {
        // Clear returns before the category lookup and the counter, so it needs no wardrobe entry
        // and adds nothing to countForAds.
        endTryOn();
        takeOffMakeup(k);
        return;
    }
    const Wardrobe* category = dressup::categoryOf(engine(), button->name());
    if (!category) throw MissingObject("the wardrobe category of " + button->name());

    SceneObject& layer = engine().require(k.layer);
    auto& renderer = layer.component<SpriteRenderer>();
    // An icon named "A_3_B" loads "A_3" for a FirstTwoParts kind and "A_3_B" for a Whole one.
    const std::string sprite =
        k.spriteName == M::SpriteName::Whole ? name : namePart(name, 0) + "_" + namePart(name, 1);
    renderer.sprite = engine().resources().sprite(std::string(category->folder) + sprite);
    if (k.shownOnlyWhenWorn) renderer.setEnabled(true);
    if (k.positions) {
        // A number without an entry keeps the layer where it is.
        const std::vector<Vec2>& positions = this->*k.positions;
        // The "3" in "A_3_B" picks positions[2]; a part that is no number becomes 0 and fails the
        // range test.
        const int number = numberOr0(namePart(name, 1));
        if (number >= 1 && static_cast<size_t>(number) <= positions.size()) {
            const Vec2 at = positions[static_cast<size_t>(number) - 1];
            layer.setLocalPosition({at.x, at.y, 0});
        }
    }
    dressup::setFrame(*button, "UI/BoxIconColored");
    // The face is already painted by now: for a locked, unbought item this call clears the record
    // and opens the offer, but leaves the paint on.
    recordOrTryOn(*category, *button, renderer.sprite ? renderer.sprite->name : std::string());
    countForAds += 1;
}
