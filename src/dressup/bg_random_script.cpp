#include "dressup/bg_random_script.h"

#include <array>
#include <string>

#include "dressup/dressup_script.h"
#include "platform/binding.h"
#include "platform/engine.h"
#include "platform/graphics.h"
#include "state/no_repeat_draw.h"
#include "state/stored_keys.h"

using namespace engine;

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
    for (const char* theme : {"Wedding", "Beach", "Egypt", "Prom", "Halloween", "Office", "Casual"}) {
        const ThemeOps* ops = opsFor(theme);
        b.handler("Random" + std::string(theme) + "Bg_fun", ops->random);
        b.handler(std::string(ops->buttonName), ops->button);
    }
}
REGISTER_COMPONENT(BGRandom_Script)

const BGRandom_Script::ThemeOps* BGRandom_Script::opsFor(std::string_view theme) {
    using B = BGRandom_Script;
    static const std::array<ThemeOps, 7> table{{
        {"Wedding", &B::RandomWeddingBg_fun, &B::BGWedding_Btn, "BGWedding_Btn"},
        {"Beach", &B::RandomBeachBg_fun, &B::BGBeach_Btn, "BGBeach_Btn"},
        {"Egypt", &B::RandomEgyptBg_fun, &B::BGEgypt_Btn, "BGEgypt_Btn"},
        {"Prom", &B::RandomPromBg_fun, &B::BGProm_Btn, "BGProm_Btn"},
        {"Halloween", &B::RandomHalloweenBg_fun, &B::BGHalloween_Btn, "BGHalloween_Btn"},
        {"Office", &B::RandomOfficeBg_fun, &B::BGOffice_Btn, "BGOffice_Btn"},
        {"Casual", &B::RandomCasualBg_fun, &B::BGCasual_Btn, "BGCasual_Btn"},
    }};
    for (auto& ops : table)
        if (ops.theme == theme) return &ops;
    return nullptr;
}

void BGRandom_Script::randomBackground(std::string_view theme, std::string_view pathPrefix) {
    for (auto& draw : StoredKeys::Draws::Background) {
        if (draw.theme != theme) continue;
        const int n = drawNoRepeat(engine().random(), engine().prefs(), draw.range);
        auto& bg = engine().require("Bg").component<SpriteRenderer>();
        bg.sprite = engine().resources().sprite(std::string(pathPrefix) + std::to_string(n));
        return;
    }
}

void BGRandom_Script::RandomWeddingBg_fun() { randomBackground("Wedding", "weddingBg/BGWedding_"); }
void BGRandom_Script::RandomBeachBg_fun() { randomBackground("Beach", "beachBg/BGBeach_"); }
void BGRandom_Script::RandomEgyptBg_fun() { randomBackground("Egypt", "egyptBg/BGEgypt_"); }
void BGRandom_Script::RandomPromBg_fun() { randomBackground("Prom", "promNightBg/BGProm_"); }
void BGRandom_Script::RandomHalloweenBg_fun() { randomBackground("Halloween", "halloweenBg/BGHalloween_"); }
void BGRandom_Script::RandomOfficeBg_fun() { randomBackground("Office", "officeBg/BGOffice_"); }
void BGRandom_Script::RandomCasualBg_fun() { randomBackground("Casual", "casualBg/BGCasual_"); }

void BGRandom_Script::stepBackground(const std::vector<const Sprite*>& backgrounds, int& index) {
    engine::playSound(engine(), "PanelSound2");
    const int count = static_cast<int>(backgrounds.size());
    if (index >= 0 && index < count) {
        engine().require("Bg").component<SpriteRenderer>().sprite = backgrounds[index];
        ++index;
    }
    if (index == count) index = 0;
}

void BGRandom_Script::BGWedding_Btn() { stepBackground(WeddingBG, WeddingBG_No); }
void BGRandom_Script::BGBeach_Btn() { stepBackground(BeachBG, BeachBG_No); }
void BGRandom_Script::BGEgypt_Btn() { stepBackground(EgyptBG, EgyptBG_No); }
void BGRandom_Script::BGProm_Btn() { stepBackground(PromBG, PromBG_No); }
void BGRandom_Script::BGHalloween_Btn() { stepBackground(HalloweenBG, HalloweenBG_No); }
void BGRandom_Script::BGOffice_Btn() { stepBackground(OfficeBG, OfficeBG_No); }
void BGRandom_Script::BGCasual_Btn() { stepBackground(CasualBG, CasualBG_No); }
