/*
 * Keeps the rival's face values in record.RivalFace under their draw keys and turns them into look
 * fields. parts supplies the list the other functions walk: draw fills the map with fresh
 * no-repeat numbers, fromTape fills it from a kept tape, and the two asLookFields overloads share
 * fieldsOf and differ in where a value is looked up.
 */
#include "state/rival_face.h"

#include <optional>
#include <string_view>

#include "state/game_manager.h"
#include "state/no_repeat_draw.h"
#include "state/wardrobe_catalogue.h"

namespace RivalFace {

std::vector<Part> parts(const WardrobeCatalogue& catalogue) {
    using G = GameManager;
    std::vector<Part> out{{StoredKeys::Draws::RandomSkin, "SkinTone", "Skin_"}};
    // The order of this list, not the catalogue's, fixes the order of the fields, and so the order
    // in which draw uses up random numbers. A field that no category matches adds no part.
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

void fromTape(const WardrobeCatalogue& catalogue, const ContestTape::Tape& tape, GameManager& record) {
    record.RivalFace.clear();
    for (const Part& part : parts(catalogue))
        if (const std::optional<int> value = ContestTape::valueOf(tape, part.range.key))
            record.RivalFace[std::string(part.range.key)] = *value;
}

namespace {
// valueOf returns nothing for a key it does not hold, and that part is then left out.
template <class ValueOf>
std::vector<std::pair<std::string, std::string>> fieldsOf(const WardrobeCatalogue& catalogue, ValueOf valueOf) {
    std::vector<std::pair<std::string, std::string>> out;
    for (const Part& part : parts(catalogue))
        if (const std::optional<int> value = valueOf(part.range.key))
            out.emplace_back(part.record, part.sprite + std::to_string(*value));
    return out;
}
}  // namespace

std::vector<std::pair<std::string, std::string>> asLookFields(const WardrobeCatalogue& catalogue,
                                                              const GameManager& record) {
    // The return type is spelled out because an int and nullopt would not deduce to one type.
    return fieldsOf(catalogue, [&](std::string_view key) -> std::optional<int> {
        if (auto it = record.RivalFace.find(key); it != record.RivalFace.end()) return it->second;
        return std::nullopt;
    });
}

std::vector<std::pair<std::string, std::string>> asLookFields(const WardrobeCatalogue& catalogue,
                                                              const ContestTape::Tape& tape) {
    return fieldsOf(catalogue, [&](std::string_view key) { return ContestTape::valueOf(tape, key); });
}

}  // namespace RivalFace
