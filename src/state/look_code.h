#pragma once
// Look codes: a look of the studio (its theme, the dress and the item of
// every category) as a short code a player can read out or type, e.g.
// "1K7QZ3M0D9RWA4". Letters and digits without look-alikes (no I, L, O, U),
// a version first and a check character last, so a mistyped or damaged code
// is known as such; the same length for every look of a version.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class WardrobeCatalogue;
struct Theme;
struct Wardrobe;

namespace LookCode {

inline constexpr int kVersion = 1;
// Typed text past this many characters is no code of any version.
inline constexpr std::size_t kLongestTyped = 64;

struct Look {
    std::string theme;
    // The item number worn from each wardrobe of the theme, in the order of
    // wardrobesOf (0: nothing from it).
    std::vector<int> items;
    friend bool operator==(const Look&, const Look&) = default;
};

// The theme's dresses, then every category, as a code holds them.
std::vector<const Wardrobe*> wardrobesOf(const Theme& theme, const WardrobeCatalogue& catalogue);

// The code of a look; empty for an unknown theme or an item beyond its strip.
std::string encode(const Look& look, const WardrobeCatalogue& catalogue);

struct Reading {
    std::optional<Look> look;
    std::string error;  // one line for the player when there is no look
};
// Reads a typed code (any case; spaces and dashes ignored). A look of any
// theme comes back: the studio says when it is another theme's.
Reading decode(std::string_view typed, const WardrobeCatalogue& catalogue);

}  // namespace LookCode
