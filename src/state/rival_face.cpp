#include "state/rival_face.h"

#include "state/game_manager.h"
#include "state/no_repeat_draw.h"
#include "state/wardrobe_catalogue.h"

namespace RivalFace {

std::vector<Part> parts(const WardrobeCatalogue& catalogue) {
    using G = GameManager;
    std::vector<Part> out{{StoredKeys::Draws::RandomSkin, "SkinTone", "Skin_"}};
    for (auto field : {&G::Hair_Save, &G::Lipstick_Save, &G::EyeShadow_Save, &G::BlushOn_Save, &G::Lense_Save,
                       &G::Mascara_Save, &G::Eyebrow_Save})
        for (const Wardrobe& w : catalogue.categories())
            if (w.record == field) out.push_back({w.draw.range(), w.recordName, w.sprite});
    return out;
}

void draw(engine::Random& random, engine::Prefs& prefs, const WardrobeCatalogue& catalogue, GameManager& record) {
    record.RivalFace.clear();
    for (const Part& part : parts(catalogue))
        record.RivalFace[std::string(part.range.key)] = drawNoRepeat(random, prefs, part.range);
}

std::vector<std::pair<std::string, std::string>> asLookFields(const WardrobeCatalogue& catalogue,
                                                              const GameManager& record) {
    std::vector<std::pair<std::string, std::string>> out;
    for (const Part& part : parts(catalogue))
        if (auto it = record.RivalFace.find(part.range.key); it != record.RivalFace.end())
            out.emplace_back(part.record, part.sprite + std::to_string(it->second));
    return out;
}

}  // namespace RivalFace
