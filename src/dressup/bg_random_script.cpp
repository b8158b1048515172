/*
 * Picks and changes the sprite of the scene object named Bg. One table ties a dress handler's name
 * to a theme's random opener and its background button, and describe() registers both from that
 * table. The openers share randomBackground, which asks the wardrobe catalogue for the theme,
 * while the buttons share stepBackground, which walks the sprite lists held by this component.
 */
#include "dressup/bg_random_script.h"

#include <array>
#include <string>

#include "dressup/dressup_script.h"
#include "engine/binding.h"
#include "engine/engine.h"
#include "engine/errors.h"
#include "engine/graphics.h"
#include "state/game_manager.h"
#include "state/no_repeat_draw.h"
#include "state/wardrobe_catalogue.h"

using namespace engine;

namespace {

using B = BGRandom_Script;
using Ops = BGRandom_Script::ThemeOps;

// A new theme needs a row here and a larger count in both array types. The table is static, so the
// pointers opsOf returns stay valid for the whole run.
const std::array<Ops, 7>& allOps() {
    static constexpr std::array<Ops, 7> table{{
        {"Wedding_Dresses_Btn", &B::RandomWeddingBg_fun, &B::BGWedding_Btn, "RandomWeddingBg_fun", "BGWedding_Btn"},
        {"Beach_Dresses_Btn", &B::RandomBeachBg_fun, &B::BGBeach_Btn, "RandomBeachBg_fun", "BGBeach_Btn"},
        {"Egypt_Dresses_Btn", &B::RandomEgyptBg_fun, &B::BGEgypt_Btn, "RandomEgyptBg_fun", "BGEgypt_Btn"},
        {"Prom_Dresses_Btn", &B::RandomPromBg_fun, &B::BGProm_Btn, "RandomPromBg_fun", "BGProm_Btn"},
        {"Halloween_Dresses_Btn", &B::RandomHalloweenBg_fun, &B::BGHalloween_Btn, "RandomHalloweenBg_fun",
         "BGHalloween_Btn"},
        {"Office_Dresses_Btn", &B::RandomOfficeBg_fun, &B::BGOffice_Btn, "RandomOfficeBg_fun", "BGOffice_Btn"},
        {"Casual_Dresses_Btn", &B::RandomCasualBg_fun, &B::BGCasual_Btn, "RandomCasualBg_fun", "BGCasual_Btn"},
    }};
    return table;
}

}  // namespace

void BGRandom_Script::describe(Binder<BGRandom_Script>& b) {
    b.field("WeddingBG", &BGRandom_Script::WeddingBG)
        .field("BeachBG", &BGRandom_Script::BeachBG)
        .field("EgyptBG", &BGRandom_Script::EgyptBG)
        .field("HalloweenBG", &BGRandom_Script::HalloweenBG)
        .field("PromBG", &BGRandom_Script::PromBG)
        .field("OfficeBG", &BGRandom_Script::OfficeBG)
        .field("CasualBG", &BGRandom_Script::CasualBG)
        .field("WeddingBG_No", &BGRandom_Script::WeddingBG_No)
        .field("BeachBG_No", &BGRandom_Script::BeachBG_No)
        .field("EgyptBG_No", &BGRandom_Script::EgyptBG_No)
        .field("HalloweenBG_No", &BGRandom_Script::HalloweenBG_No)
        .field("PromBG_No", &BGRandom_Script::PromBG_No)
        .field("OfficeBG_No", &BGRandom_Script::OfficeBG_No)
        .field("CasualBG_No", &BGRandom_Script::CasualBG_No)
        .field("Shoes_Pos", &BGRandom_Script::Shoes_Pos)
        .field("Bag_Pos", &BGRandom_Script::Bag_Pos);
    // Registering from the table keeps the bound names the same as those opsOf hands out.
    for (const ThemeOps& ops : allOps()) {
        b.handler(std::string(ops.randomName), ops.random);
        b.handler(std::string(ops.buttonName), ops.button);
    }
}
REGISTER_COMPONENT(BGRandom_Script)

const BGRandom_Script::ThemeOps* BGRandom_Script::opsOf(std::string_view dressHandler) {
    for (const ThemeOps& ops : allOps())
        if (ops.dressHandler == dressHandler) return &ops;
    return nullptr;
}

void BGRandom_Script::randomBackground(std::string_view dressHandler) {
    const Theme* theme = WardrobeCatalogue::of(engine()).themeOfHandler(dressHandler);
    // A handler without a theme in the catalogue stops here with an error that names it, before
    // anything is drawn or the background is touched.
    if (!theme) throw MissingObject("the catalogue's theme of " + std::string(dressHandler));
    const Backgrounds& backgrounds = theme->backgrounds;
    // The number comes from the theme's own range and goes straight into the sprite path. The
    // button's index is not touched, so stepping does not continue from the random background.
    const int n = drawNoRepeat(GameManager::Instance().Draws, engine().random(), engine().decorRandom(),
                               engine().prefs(), backgrounds.draw.range());
    engine().require("Bg").component<SpriteRenderer>().sprite = engine().resources().sprite(backgrounds.spritePath(n));
}

// Each opener passes the dress handler of its own row in allOps, and that name alone selects the
// theme.
void BGRandom_Script::RandomWeddingBg_fun() { randomBackground("Wedding_Dresses_Btn"); }
void BGRandom_Script::RandomBeachBg_fun() { randomBackground("Beach_Dresses_Btn"); }
void BGRandom_Script::RandomEgyptBg_fun() { randomBackground("Egypt_Dresses_Btn"); }
void BGRandom_Script::RandomPromBg_fun() { randomBackground("Prom_Dresses_Btn"); }
void BGRandom_Script::RandomHalloweenBg_fun() { randomBackground("Halloween_Dresses_Btn"); }
void BGRandom_Script::RandomOfficeBg_fun() { randomBackground("Office_Dresses_Btn"); }
void BGRandom_Script::RandomCasualBg_fun() { randomBackground("Casual_Dresses_Btn"); }

void BGRandom_Script::stepBackground(const std::vector<const Sprite*>& backgrounds, int& index) {
    engine::playSound(engine(), "PanelSound2");
    const int count = static_cast<int>(backgrounds.size());
    // The index names the next background to show, so it is used first and advanced afterwards. An
    // index outside the list leaves the picture as it is, though the sound has already played.
    if (index >= 0 && index < count) {
        engine().require("Bg").component<SpriteRenderer>().sprite = backgrounds[index];
        ++index;
    }
    // Wraps after the last one: with three backgrounds, index 2 shows the third, becomes 3 and
    // returns to 0. An empty list keeps index 0 and shows nothing new.
    if (index == count) index = 0;
}

// The index goes in by reference, so each theme remembers its own place between presses.
void BGRandom_Script::BGWedding_Btn() { stepBackground(WeddingBG, WeddingBG_No); }
void BGRandom_Script::BGBeach_Btn() { stepBackground(BeachBG, BeachBG_No); }
void BGRandom_Script::BGEgypt_Btn() { stepBackground(EgyptBG, EgyptBG_No); }
void BGRandom_Script::BGProm_Btn() { stepBackground(PromBG, PromBG_No); }
void BGRandom_Script::BGHalloween_Btn() { stepBackground(HalloweenBG, HalloweenBG_No); }
void BGRandom_Script::BGOffice_Btn() { stepBackground(OfficeBG, OfficeBG_No); }
void BGRandom_Script::BGCasual_Btn() { stepBackground(CasualBG, CasualBG_No); }
