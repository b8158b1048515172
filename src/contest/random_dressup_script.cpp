/*
 * Dresses the opponent piece by piece: a number is drawn, completed to a sprite path and shown on
 * one of her scene layers. The wardrobe categories go through wear(), which asks opponent_wardrobe
 * for the range, path and layer and gets its number from draw(). Skin and dress set several layers
 * and so do their own work, while mascara and eyebrows also move their layer after wear(). The
 * draws share the deck in GameManager and the engine's random streams and preferences.
 */
#include "contest/random_dressup_script.h"

#include <string>
#include <vector>

#include "contest/opponent_wardrobe.h"
#include "dressup/dressup_script.h"
#include "engine/binding.h"
#include "engine/engine.h"
#include "engine/graphics.h"
#include "engine/log.h"
#include "state/game_manager.h"
#include "state/no_repeat_draw.h"
#include "uikit/blink_animation.h"

using namespace engine;
using opponent::Category;

void RandomDressup_Script::describe(Binder<RandomDressup_Script>& b) {
    using R = RandomDressup_Script;
    // RandomDress_fun is not among these handlers: it needs a theme, so code has to call it with
    // one.
    b.handler("RandomSkin_fun", &R::RandomSkin_fun)
        .handler("RandomShoes_fun", &R::RandomShoes_fun)
        .handler("RandomBagBandMask_fun", &R::RandomBagBandMask_fun)
        .handler("RandomBag_fun", &R::RandomBag_fun)
        .handler("RandomBand_fun", &R::RandomBand_fun)
        .handler("RandomMask_fun", &R::RandomMask_fun)
        .handler("RandomHair_fun", &R::RandomHair_fun)
        .handler("RandomLipstick_fun", &R::RandomLipstick_fun)
        .handler("RandomEyeShadow_fun", &R::RandomEyeShadow_fun)
        .handler("RandomBlushOn_fun", &R::RandomBlushOn_fun)
        .handler("RandomLense_fun", &R::RandomLense_fun)
        .handler("RandomMascara_fun", &R::RandomMascara_fun)
        .handler("RandomEyeBrows_fun", &R::RandomEyeBrows_fun)
        .handler("RandomNecklace_fun", &R::RandomNecklace_fun)
        .handler("RandomEaring_fun", &R::RandomEaring_fun);
}
REGISTER_COMPONENT(RandomDressup_Script)

namespace {

// The opponent is dressed before she is shown, while her rig is still
// switched off, so her layers are looked up in any state.
SceneObject& opponentLayer(Engine& e, std::string_view name) {
    // A missing layer throws with its name, so callers can use the reference without a check.
    if (SceneObject* found = e.findAny(name)) return *found;
    throw MissingObject(std::string(name));
}

SpriteRenderer& layer(Engine& e, std::string_view name) { return opponentLayer(e, name).component<SpriteRenderer>(); }

// Mascara and eyebrows sit where the studio's table puts sprite n. A table
// too short for n (a broken scene file) leaves the layer where it is.
void placeAt(SceneObject& o, const std::vector<Vec2>& positions, int n, std::string_view table) {
    // Sprite numbers start at 1 and the table at 0, so sprite 3 takes entry 2. Testing n < 1 first
    // also keeps a negative number from turning into a huge index in the cast.
    if (n < 1 || static_cast<size_t>(n) > positions.size()) {
        Log::write(std::string(table) + " has no entry " + std::to_string(n) + "; the layer keeps its place");
        return;
    }
    const Vec2 p = positions[static_cast<size_t>(n - 1)];
    o.setLocalPosition({p.x, p.y, 0});
}

DressUp_Script& studio(Engine& e) {
    auto* found = e.findInstance<DressUp_Script>();
    if (!found) throw MissingObject("DressUp_Script in the scene");
    return *found;
}

}  // namespace

// Her face was drawn when she was introduced: the stage shows that one (kept
// on the contest's deck as the draw it stands for); anything else is drawn now.
int RandomDressup_Script::draw(const StoredKeys::DrawRange& range) {
    GameManager& record = GameManager::Instance();
    // RivalFace is keyed by the same stored key as the draw, so only the pieces fixed at her
    // introduction are found here.
    if (auto face = record.RivalFace.find(range.key); face != record.RivalFace.end()) {
        const int value = face->second;
        // The value is copied out first because erasing ends the iterator's life. Once erased, the
        // entry serves a single draw, and the next one for this key is a fresh no-repeat draw.
        record.RivalFace.erase(face);
        return record.Draws.take(range.key, engine().random(), engine().decorRandom(), [value] { return value; });
    }
    return drawNoRepeat(record.Draws, engine().random(), engine().decorRandom(), engine().prefs(), range);
}

int RandomDressup_Script::wear(Category category) {
    const opponent::CategoryDraw c = opponent::categoryDraw(engine(), category);
    const int n = draw(c.range);
    auto& renderer = layer(engine(), c.layer);
    // The number completes the path: a prefix ending in "Shoes_" and a 4 would load "Shoes_4". The
    // layer is switched on afterwards, as it may have been off until now.
    renderer.sprite = engine().resources().sprite(c.pathPrefix + std::to_string(n));
    renderer.setEnabled(true);
    return n;
}

void RandomDressup_Script::RandomSkin_fun() {
    // One number serves body, hand and closed eyes, so the three always show the same tone.
    // Drawing again for any of them would mix tones.
    const int n = draw(opponent::skinDraw());
    layer(engine(), "BodyChar2").sprite = engine().resources().sprite(opponent::skinSprite(n));
    layer(engine(), "RandomCharHand").sprite = engine().resources().sprite(opponent::handSprite(n));
    auto& blink = opponentLayer(engine(), "Char2EyeClose").component<BlinkAnimation>();
    // The closed-eyes sprite is frame 0 of the blink. An empty animation gets one slot first, so
    // the write below stays in bounds; further frames are left as they are.
    if (blink.animArray.empty()) blink.animArray.resize(1);
    blink.animArray[0] = engine().resources().sprite(opponent::closedEyesSprite(n));
}

void RandomDressup_Script::RandomShoes_fun() { wear(Category::Shoes); }

void RandomDressup_Script::RandomBagBandMask_fun() {
    // Two draws happen here: this one picks the kind of piece, then the chosen method draws the
    // item. This one calls drawNoRepeat directly, so it does not look in RivalFace. Any result
    // other than 0 or 1 means a mask.
    switch (drawNoRepeat(GameManager::Instance().Draws, engine().random(), engine().decorRandom(), engine().prefs(),
                         StoredKeys::Draws::Selection)) {
        case 0:
            RandomBag_fun();
            break;
        case 1:
            RandomBand_fun();
            break;
        default:
            RandomMask_fun();
            break;
    }
}

void RandomDressup_Script::RandomBag_fun() { wear(Category::Bag); }
void RandomDressup_Script::RandomBand_fun() { wear(Category::Band); }
void RandomDressup_Script::RandomMask_fun() { wear(Category::Mask); }
void RandomDressup_Script::RandomHair_fun() { wear(Category::Hair); }
void RandomDressup_Script::RandomLipstick_fun() { wear(Category::Lipstick); }
void RandomDressup_Script::RandomEyeShadow_fun() { wear(Category::EyeShadow); }
void RandomDressup_Script::RandomBlushOn_fun() { wear(Category::BlushOn); }
void RandomDressup_Script::RandomLense_fun() { wear(Category::Lense); }

void RandomDressup_Script::RandomMascara_fun() {
    const int n = wear(Category::Mascara);
    // categoryDraw is called again only for the layer's name and draws nothing, so n still belongs
    // to the sprite that wear() has just put on.
    placeAt(opponentLayer(engine(), opponent::categoryDraw(engine(), Category::Mascara).layer),
            studio(engine()).Mascara_Pos, n, "Mascara_Pos");
}

void RandomDressup_Script::RandomEyeBrows_fun() {
    // As with mascara, the place must come from the number wear() returned, or the brows would sit
    // where another sprite belongs.
    const int n = wear(Category::EyeBrows);
    placeAt(opponentLayer(engine(), opponent::categoryDraw(engine(), Category::EyeBrows).layer),
            studio(engine()).EyeBrow_Pos, n, "EyeBrow_Pos");
}

void RandomDressup_Script::RandomNecklace_fun() { wear(Category::Necklace); }
void RandomDressup_Script::RandomEaring_fun() { wear(Category::Earing); }

void RandomDressup_Script::RandomDress_fun(std::string_view theme) {
    const std::optional<opponent::DressDraw> dress = opponent::dressDraw(engine(), theme);
    // With a theme the catalogue does not know, nothing is drawn and her dress layer stays as it
    // was.
    if (!dress) return;
    const int n = drawNoRepeat(GameManager::Instance().Draws, engine().random(), engine().decorRandom(),
                               engine().prefs(), dress->range);
    auto& renderer = layer(engine(), "Dress_Char2");
    renderer.sprite = engine().resources().sprite(dress->pathPrefix + std::to_string(n));
    renderer.setEnabled(true);
    using Piece = DressExtra::Piece;
    // The extra piece depends on the dress number, so it is settled after the draw. It is switched
    // off as well as on, otherwise a piece shown earlier would stay with a dress that has none.
    const bool worn = dress->extra.wornByOpponent(n);
    if (dress->extra.piece == Piece::Back) layer(engine(), "Prom_DressBackChar2").setEnabled(worn);
    if (dress->extra.piece == Piece::Wings) {
        auto& wings = layer(engine(), "Char2Wings_Halloween");
        // The wings sprite is loaded only for a dress that wears it; for others the layer is just
        // switched off.
        if (worn) wings.sprite = engine().resources().sprite(opponent::wingsSprite(n));
        wings.setEnabled(worn);
    }
}
