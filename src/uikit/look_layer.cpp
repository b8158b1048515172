/*
 * Finds the recorded sprite name for one character layer and applies it to the object's renderer
 * and position. `rebuild` first picks a catalogue source, if there is one, then the record field,
 * and only then changes the object, so an early false return leaves it untouched. Folder and field
 * come from the source only where the layer's own are empty.
 */
#include "uikit/look_layer.h"

#include <charconv>
#include <string_view>
#include <variant>

#include "engine/binding.h"
#include "engine/engine.h"
#include "engine/graphics.h"
#include "engine/log.h"
#include "state/game_manager.h"
#include "state/wardrobe_catalogue.h"

using namespace engine;

void LookLayer::describe(Binder<LookLayer>& b) {
    b.field("wardrobe", &LookLayer::wardrobe)
        .field("themeDress", &LookLayer::themeDress)
        .field("record", &LookLayer::record)
        .field("folder", &LookLayer::folder)
        .field("suffix", &LookLayer::suffix)
        .field("loadSprite", &LookLayer::loadSprite)
        .field("turnOn", &LookLayer::turnOn)
        .field("positions", &LookLayer::positions);
}
REGISTER_COMPONENT(LookLayer)

namespace {

const std::string* stringField(const GameManager& state, std::string_view name) {
    // Gives a pointer into `state`, valid only as long as that record. A name that belongs to a
    // field of another type gives null, just like an unknown name.
    for (auto& [fieldName, field] : GameManager::fields())
        if (fieldName == name)
            if (auto* member = std::get_if<std::string GameManager::*>(&field)) return &(state.**member);
    return nullptr;
}

// Item n of a wardrobe is named stem + n, n written without leading zeros.
int itemNumber(std::string_view spriteName, std::string_view stem) {
    // Returns 0 for anything that is not an item name. With stem "Shoes", "Shoes12" gives 12,
    // while "Shoes", "Shoes07" and "Shoes3b" give 0, as does a number too large for int.
    if (!spriteName.starts_with(stem)) return 0;
    const std::string_view digits = spriteName.substr(stem.size());
    if (digits.empty() || digits.front() == '0') return 0;
    int n = 0;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
    return error == std::errc() && end == digits.data() + digits.size() ? n : 0;
}

}  // namespace

// The result is false every time, so `rebuild` can log and leave in one statement.
bool LookLayer::misconfigured(const std::string& why) const {
    Log::write("look layer '" + printable(object().name(), 60) + "': " + why);
    return false;
}

bool LookLayer::rebuild(const GameManager& state, const WardrobeCatalogue& catalogue) {
    const Wardrobe* source = nullptr;
    // The theme's dress takes precedence over `wardrobe` when both are set. An unknown theme ends
    // quietly, while an unknown wardrobe is logged as a setup mistake.
    if (themeDress) {
        const Theme* theme = catalogue.theme(state.Theme_Selection);
        if (!theme) return false;
        source = &theme->dresses;
    } else if (!wardrobe.empty()) {
        source = catalogue.wardrobe(wardrobe);
        if (!source) return misconfigured("no wardrobe '" + printable(wardrobe, 60) + "'");
    }
    // The layer's own `record` name wins; the source's field is used only when that name is empty
    // and the source has one.
    const std::string* value =
        source && record.empty() && source->record ? &(state.*(source->record)) : stringField(state, record);
    if (!value) return misconfigured("no record field '" + printable(record, 60) + "'");
    if (value->empty()) return false;

    auto& renderer = object().component<SpriteRenderer>();
    if (turnOn) renderer.setEnabled(true);
    // The parts are joined with nothing between them, so the folder needs its own trailing slash:
    // "SSSKins/", "Tone2" and "_Hand" give "SSSKins/Tone2_Hand".
    if (loadSprite)
        renderer.sprite =
            engine().resources().sprite((source && folder.empty() ? source->folder : folder) + *value + suffix);
    // Items count from 1 and `positions` from 0. With two positions, item 2 uses index 1 and item
    // 3 leaves the layer where it is.
    if (source)
        if (const int n = itemNumber(*value, source->sprite); n >= 1 && n <= static_cast<int>(positions.size())) {
            const Vec2 at = positions[static_cast<size_t>(n - 1)];
            object().setLocalPosition({at.x, at.y, 0});
        }
    return true;
}
