#include "state/look_code.h"

#include <cstdint>

#include "state/wardrobe_catalogue.h"

namespace LookCode {
namespace {

// Crockford's letters and digits: nothing that reads as another (I, L, O, U left out).
constexpr std::string_view kSymbols = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";
constexpr int kBase = 32;

int valueOf(char c) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    const std::size_t at = kSymbols.find(c);
    return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

// A whole number of any size as base-32 digits, lowest first: the looks of a
// large wardrobe need more than 64 bits.
struct BigNumber {
    std::vector<int> digits;

    void multiplyAdd(int factor, int add) {
        int carry = add;
        for (int& d : digits) {
            const int next = d * factor + carry;
            d = next % kBase;
            carry = next / kBase;
        }
        while (carry > 0) {
            digits.push_back(carry % kBase);
            carry /= kBase;
        }
    }
    // Divides in place, returning the remainder.
    int divide(int divisor) {
        int rest = 0;
        for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
            const int here = rest * kBase + *it;
            *it = here / divisor;
            rest = here % divisor;
        }
        return rest;
    }
    bool isZero() const {
        for (int d : digits)
            if (d != 0) return false;
        return true;
    }
};

// Every place of a theme's looks: which theme, then each wardrobe.
std::vector<int> radices(const WardrobeCatalogue& catalogue, const Theme& theme) {
    std::vector<int> all{static_cast<int>(catalogue.themes().size())};
    for (const Wardrobe* w : wardrobesOf(theme, catalogue)) all.push_back(w->count + 1);
    return all;
}

// The payload's length: the digits of the largest number of looks any theme
// has, so every code of a version is as long.
std::size_t payloadLength(const WardrobeCatalogue& catalogue) {
    std::size_t longest = 1;
    for (const Theme& theme : catalogue.themes()) {
        BigNumber looks{{1}};
        for (int radix : radices(catalogue, theme)) looks.multiplyAdd(radix, 0);
        longest = std::max(longest, looks.digits.size());
    }
    return longest;
}

// Odd weights make every change of one character change the sum mod 32.
char checkOf(std::string_view symbols) {
    int sum = 0;
    for (std::size_t i = 0; i < symbols.size(); ++i) sum += static_cast<int>(2 * i + 1) * valueOf(symbols[i]);
    return kSymbols[static_cast<std::size_t>(sum % kBase)];
}

Reading refused(std::string why) { return {std::nullopt, std::move(why)}; }

}  // namespace

std::vector<const Wardrobe*> wardrobesOf(const Theme& theme, const WardrobeCatalogue& catalogue) {
    std::vector<const Wardrobe*> all{&theme.dresses};
    for (const Wardrobe& category : catalogue.categories()) all.push_back(&category);
    return all;
}

std::string encode(const Look& look, const WardrobeCatalogue& catalogue) {
    const auto& themes = catalogue.themes();
    std::size_t themeIndex = 0;
    while (themeIndex < themes.size() && themes[themeIndex].name != look.theme) ++themeIndex;
    if (themeIndex == themes.size()) return {};
    const Theme& theme = themes[themeIndex];
    const std::vector<int> places = radices(catalogue, theme);
    if (look.items.size() + 1 != places.size()) return {};
    // The theme is the lowest place, so a reader knows it, and with it the
    // sizes of the other places, before reading them.
    BigNumber value{{0}};
    for (std::size_t i = 0; i < look.items.size(); ++i) {
        if (look.items[i] < 0 || look.items[i] >= places[i + 1]) return {};
        value.multiplyAdd(places[i + 1], look.items[i]);
    }
    value.multiplyAdd(places[0], static_cast<int>(themeIndex));
    value.digits.resize(payloadLength(catalogue), 0);
    std::string code(1, kSymbols[kVersion]);
    for (auto it = value.digits.rbegin(); it != value.digits.rend(); ++it) code += kSymbols[static_cast<std::size_t>(*it)];
    code += checkOf(code);
    return code;
}

Reading decode(std::string_view typed, const WardrobeCatalogue& catalogue) {
    if (typed.size() > kLongestTyped) return refused("That is too long for a look code");
    std::string code;
    for (char c : typed) {
        if (c == ' ' || c == '-') continue;
        if (valueOf(c) < 0) return refused("A look code has only letters and digits, without I, L, O or U");
        code += kSymbols[static_cast<std::size_t>(valueOf(c))];
    }
    if (code.empty()) return refused("Type a look code first");
    const std::size_t length = payloadLength(catalogue) + 2;
    if (code.size() != length)
        return refused("A look code has " + std::to_string(length) + " characters; this one has " +
                       std::to_string(code.size()));
    if (checkOf(std::string_view(code).substr(0, length - 1)) != code.back())
        return refused("This look code is mistyped or damaged");
    if (valueOf(code.front()) != kVersion) return refused("This look code is from another version of the game");

    BigNumber value;
    for (std::size_t i = length - 2; i >= 1; --i) value.digits.push_back(valueOf(code[i]));
    const auto& themes = catalogue.themes();
    const std::size_t themeIndex = static_cast<std::size_t>(value.divide(static_cast<int>(themes.size())));
    const Theme& theme = themes[themeIndex];
    const std::vector<int> places = radices(catalogue, theme);
    std::vector<int> items(places.size() - 1);
    for (std::size_t i = places.size() - 1; i >= 1; --i) items[i - 1] = value.divide(places[i]);
    if (!value.isZero()) return refused("This look code is mistyped or damaged");
    return {Look{theme.name, std::move(items)}, {}};
}

}  // namespace LookCode
