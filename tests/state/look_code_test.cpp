// Look codes: every item of every wardrobe of every theme comes back from its
// code, and a damaged code is refused with one line rather than misread.
#include "state/look_code.h"

#include <gtest/gtest.h>

#include <set>

#include "state/wardrobe_catalogue.h"
#include "support/test_engine.h"

namespace {

using LookCode::Look;

// Checks look codes by round trip and by damage. A Look is a theme name with one item number per
// wardrobe; encode turns it into a short string, and decode gives a Reading that holds either the
// look or an error line. The tests start from fullLook, encode it against the shared catalogue,
// then alter the text or the numbers. Item numbers stand in the order in which wardrobesOf lists
// the wardrobes, so an index into one list fits the other.
const WardrobeCatalogue& catalogue() {
    // Read once on first use and kept until the process ends, so the loops below do not parse the
    // file again and the Wardrobe pointers they hold stay valid.
    static const WardrobeCatalogue shipped =
        WardrobeCatalogue::read(testing_support::sourceAssets() / "config/wardrobe.json");
    return shipped;
}

// The look of a theme wearing the last item of every wardrobe.
Look fullLook(const Theme& theme) {
    Look look{theme.name, {}};
    for (const Wardrobe* w : LookCode::wardrobesOf(theme, catalogue())) look.items.push_back(w->count);
    return look;
}

// Thirty-two symbols, the digits and the capitals without I, L, O and U, so one character can
// carry five bits.
constexpr std::string_view kSymbols = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";

TEST(LookCode, EveryItemOfEveryWardrobeInEveryThemeComesBack) {
    std::set<std::string> codes;
    for (const Theme& theme : catalogue().themes()) {
        const std::vector<const Wardrobe*> wardrobes = LookCode::wardrobesOf(theme, catalogue());
        ASSERT_EQ(wardrobes.size(), 14u) << "the dresses and the thirteen categories";
        for (std::size_t w = 0; w < wardrobes.size(); ++w) {
            // Both ends are included: a wardrobe with a count of 5 gives the six values 0 to 5.
            for (int n = 0; n <= wardrobes[w]->count; ++n) {
                // The item among a full look and alone, so no place leans on another.
                for (const int others : {0, 1}) {
                    Look look = fullLook(theme);
                    // Multiplying by 0 clears the look and by 1 leaves it full. The tested place
                    // is set afterwards, so it survives the clearing.
                    for (int& item : look.items) item *= others;
                    look.items[w] = n;
                    const std::string code = LookCode::encode(look, catalogue());
                    ASSERT_GE(code.size(), 12u);
                    ASSERT_LE(code.size(), 20u);
                    ASSERT_EQ(code.find_first_not_of(kSymbols), std::string::npos) << code;
                    const LookCode::Reading reading = LookCode::decode(code, catalogue());
                    ASSERT_TRUE(reading.look) << theme.name << " " << wardrobes[w]->prefix << " " << n << ": "
                                              << reading.error;
                    ASSERT_EQ(*reading.look, look) << code;
                    codes.insert(code);
                }
            }
        }
    }
    // The set holds distinct codes, fewer than the looks tried, as the full look and the all-zero
    // look come up once for every wardrobe.
    EXPECT_GT(codes.size(), 1000u) << "different looks have different codes";
}

TEST(LookCode, ATypedCodeMayBeLowerCaseAndGrouped) {
    const Look look = fullLook(catalogue().themes().back());
    std::string code = LookCode::encode(look, catalogue());
    std::string typed;
    for (std::size_t i = 0; i < code.size(); ++i) {
        // Index 4 adds a space, 8 a hyphen and 12 a space, so ABCDEFGHJKMNP is typed as abcd
        // efgh-jkmn p.
        if (i > 0 && i % 4 == 0) typed += i % 8 == 0 ? "-" : " ";
        typed += static_cast<char>(std::tolower(static_cast<unsigned char>(code[i])));
    }
    const LookCode::Reading reading = LookCode::decode(typed, catalogue());
    ASSERT_TRUE(reading.look) << typed << ": " << reading.error;
    EXPECT_EQ(*reading.look, look);
}

TEST(LookCode, EveryCodeWithOneCharacterChangedOrDroppedIsRefused) {
    for (const Theme& theme : catalogue().themes()) {
        const std::string code = LookCode::encode(fullLook(theme), catalogue());
        for (std::size_t at = 0; at < code.size(); ++at) {
            for (char other : kSymbols) {
                // The same character would give the valid code back; the other 31 symbols are
                // tried at every place.
                if (other == code[at]) continue;
                std::string changed = code;
                changed[at] = other;
                const LookCode::Reading reading = LookCode::decode(changed, catalogue());
                ASSERT_FALSE(reading.look) << changed << " (from " << code << ")";
                ASSERT_FALSE(reading.error.empty());
            }
            std::string dropped = code;
            dropped.erase(at, 1);
            EXPECT_FALSE(LookCode::decode(dropped, catalogue()).look) << dropped;
        }
    }
}

TEST(LookCode, OtherDamagedTextIsRefusedWithALineSayingWhy) {
    const std::string code = LookCode::encode(fullLook(catalogue().themes().front()), catalogue());
    // Putting O in place of the sixth character keeps the length right, so the alphabet is what
    // must be blamed. A doubled code has at least 24 characters, past the 20 a code may reach.
    const struct {
        std::string typed;
        const char* says;
    } cases[] = {
        {"", "Type a look code first"},
        {"   ", "Type a look code first"},
        {code + code, "characters; this one has"},
        {std::string(100000, 'A'), "too long"},
        {code.substr(0, 5) + "O" + code.substr(6), "without I, L, O or U"},
        {code.substr(0, 5) + "\xc3\xa9" + code.substr(6), "without I, L, O or U"},
        {code.substr(0, code.size() - 1), "characters; this one has"},
    };
    for (const auto& c : cases) {
        const LookCode::Reading reading = LookCode::decode(c.typed, catalogue());
        EXPECT_FALSE(reading.look) << c.typed.substr(0, 40);
        EXPECT_NE(reading.error.find(c.says), std::string::npos) << reading.error;
    }
}

TEST(LookCode, AnotherThemesCodeReadsAsThatTheme) {
    // decode is given no theme, so the name it returns must come from the code itself.
    const Theme& other = catalogue().themes()[2];
    const LookCode::Reading reading = LookCode::decode(LookCode::encode(fullLook(other), catalogue()), catalogue());
    ASSERT_TRUE(reading.look);
    EXPECT_EQ(reading.look->theme, other.name);
}

TEST(LookCode, ALookThatCannotBeCodedGivesNoCode) {
    Look look = fullLook(catalogue().themes().front());
    // One past the count, the first number that the wardrobe at index 3 does not have.
    look.items[3] += 1;
    EXPECT_EQ(LookCode::encode(look, catalogue()), "") << "an item beyond its strip";
    EXPECT_EQ(LookCode::encode(Look{"Moon", look.items}, catalogue()), "");
}

}  // namespace
