#pragma once
// The wardrobe catalogue: every fact about the themes and the wardrobe
// categories, read once from assets/config/wardrobe.json. Code looks a theme
// up by `Theme_Selection` and a wardrobe by an item button's prefix, and
// never spells a theme or category name of its own.
//
//   const WardrobeCatalogue& catalogue = WardrobeCatalogue::of(engine());
//   const Theme* theme = catalogue.theme(GameManager::Instance().Theme_Selection);  // nullptr: none of them
//   const Wardrobe* w = catalogue.wardrobeOfButton("Shoes_7");   // the shoes
//   if (const LockedItem* lock = w->lockOf("7")) ... lock->price ...
//   catalogue.itemName("Shoes_7")        // the name of the item that button shows, "" for none
//   catalogue.wornItemName("Lip_3")      // the same from the sprite a look record holds
//
// Order is not: the studio's handler families find their theme by the
// dress handler it names (`handler`), so themes and categories may be listed
// in any order.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "state/game_manager.h"
#include "state/stored_keys.h"
#include "state/wallet.h"

namespace engine {
class Engine;
}

// A locked item: sold for its price; the bought flag releases it.
struct LockedItem {
    int number;
    Price price;
};

// A no-repeat draw of the catalogue (kept as text of its own, since the
// stored keys' ranges only point at their key).
struct CatalogueDraw {
    std::string key;
    int first = 0;
    int last = 0;

    StoredKeys::DrawRange range() const { return {key, first, last}; }
};

// One kind of item with its own strip: a theme's dresses or a category.
struct Wardrobe {
    std::string strip;    // the strip object's name ("Shoes_Strip")
    std::string prefix;   // item buttons are prefix + "_" + n
    std::string handler;  // the DressUp_Script handler its item buttons call
    std::string folder;   // item n's sprite lies at folder + sprite + n
    std::string sprite;
    int count = 0;                               // items 1 to count on the strip
    std::string recordName;                      // the GameManager field that records the choice
    std::string GameManager::*record = nullptr;  // that field
    CatalogueDraw draw;                          // the opponent's no-repeat draw
    std::vector<LockedItem> locks;               // ascending by number
    std::vector<int> videoItems;                 // unlocked by a rewarded video, ascending
    std::vector<std::string> names;              // what a player calls item n: names[n - 1]

    // The item's name, or "" for a number off the strip.
    std::string_view itemName(int number) const;
    std::string buttonName(int number) const { return prefix + "_" + std::to_string(number); }
    std::string spritePath(int number) const { return folder + sprite + std::to_string(number); }
    // The item number as text, compared as text: "07" is no item.
    const LockedItem* lockOf(std::string_view numberText) const;
    bool isVideoItem(std::string_view numberText) const;
};

struct Backgrounds {
    std::string folder;  // background n lies at folder + sprite + n, n from 1 to count
    std::string sprite;
    int count = 0;
    CatalogueDraw draw;  // the scene's opening background, 1 to count

    std::string spritePath(int number) const { return folder + sprite + std::to_string(number); }
};

// A piece a few of a theme's dresses come with. The studio's dresses and the
// opponent's are drawn apart, so each side lists its own.
struct DressExtra {
    enum class Piece { None, Back, Wings };
    Piece piece = Piece::None;
    std::vector<int> dresses;          // the player's dresses that wear it
    std::vector<int> opponentDresses;  // the opponent's

    // The item number as text, compared as text, as the lock lists do.
    bool worn(std::string_view numberText) const;
    bool worn(int number) const;
    bool wornByOpponent(int number) const;
};

struct Theme {
    std::string name;  // as held in Theme_Selection
    Wardrobe dresses;
    Backgrounds backgrounds;
    DressExtra extra;
};

class WardrobeCatalogue {
public:
    // The studio's handlers come in families of this many themes and categories.
    static constexpr std::size_t kThemes = 7;
    static constexpr std::size_t kCategories = 13;

    // Reads and validates the file; a refusal is a DataError of one line
    // naming the file and the JSON path.
    static WardrobeCatalogue read(const std::filesystem::path& file);
    // The catalogue of this run, kept by the engine: read from the assets'
    // config/wardrobe.json at the first call (the game calls it at start).
    static const WardrobeCatalogue& of(engine::Engine& engine);

    const std::vector<Theme>& themes() const { return themes_; }
    const std::vector<Wardrobe>& categories() const { return categories_; }
    const Theme* theme(std::string_view name) const;
    // The theme whose dress buttons call that handler.
    const Theme* themeOfHandler(std::string_view dressHandler) const;
    // A theme's dresses or a category, by button prefix or by item button name.
    const Wardrobe* wardrobe(std::string_view prefix) const;
    const Wardrobe* wardrobeOfButton(std::string_view buttonName) const;
    // The name of the item an item button ("Shoes_7", "WeddingDress_3") shows;
    // "" for a button of no wardrobe or a number off its strip.
    std::string_view itemName(std::string_view buttonName) const;
    // The name of the item whose sprite a look record holds ("Wedding_Dress_3",
    // "Lip_2"); "" for an empty record or a sprite of no item.
    std::string_view wornItemName(std::string_view spriteName) const;
    // The wardrobe whose items' sprites are named so, and the item's number.
    const Wardrobe* wardrobeOfSprite(std::string_view spriteName, int* number = nullptr) const;

private:
    std::vector<Theme> themes_;
    std::vector<Wardrobe> categories_;
};
