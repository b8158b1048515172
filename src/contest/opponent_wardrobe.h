#pragma once
// What the opponent's random look needs to know of each wardrobe category:
// the no-repeat draw (stored key and range) and the sprite path before the
// drawn number, both from the wardrobe catalogue, and the opponent's layer.
// Every such lookup is made here.
#include <optional>
#include <string>
#include <string_view>

#include "state/stored_keys.h"
#include "state/wardrobe_catalogue.h"

namespace engine {
class Engine;
}

namespace opponent {

enum class Category {
    Shoes,
    Bag,
    Band,
    Mask,
    Hair,
    Lipstick,
    EyeShadow,
    BlushOn,
    Lense,
    Mascara,
    EyeBrows,
    Necklace,
    Earing
};

struct CategoryDraw {
    StoredKeys::DrawRange range;
    std::string pathPrefix;  // the sprite is pathPrefix + n
    std::string_view layer;  // the opponent's scene object
};

CategoryDraw categoryDraw(engine::Engine& engine, Category category);

// The skin: key and range of the tone, and the three sprites of tone n.
const StoredKeys::DrawRange& skinDraw();
std::string skinSprite(int n);
std::string handSprite(int n);
std::string closedEyesSprite(int n);

// A theme's dress, with the catalogue's extra piece that a few of the
// opponent's dresses wear (DressExtra::wornByOpponent).
struct DressDraw {
    StoredKeys::DrawRange range;
    std::string pathPrefix;
    DressExtra extra;
};
// Empty when the theme is none of the catalogue's.
std::optional<DressDraw> dressDraw(engine::Engine& engine, std::string_view theme);

// The wings of the opponent's dress n.
std::string wingsSprite(int halloweenDress);

}  // namespace opponent
