// Which stored keys and values the game keeps: the one table the check at
// start and a backup's restore share.
#include "state/stored_key_ranges.h"

#include <gtest/gtest.h>

#include "engine/prefs.h"
#include "state/wardrobe_catalogue.h"
#include "support/log_capture.h"
#include "support/shipped_catalogue.h"
#include "support/test_engine.h"

namespace {

using testing_support::shippedCatalogue;

// kept is what the test expects of checkNumber(): true for an empty answer, false for a message.
// The key is a std::string because some rows build theirs from the catalogue.
struct NumberCase {
    std::string key;
    int value;
    bool kept;
};

TEST(StoredKeyRanges, NumbersAreKeptOnlyInTheirKeysRange) {
    const Wardrobe& shoes = shippedCatalogue().categories().front();
    const Theme& theme = shippedCatalogue().themes().front();
    // Several rows come in pairs about an edge: IconPP keeps 22 and refuses 23, a shoe's _buy key
    // is kept at count and refused at count + 1. FlashDealDay_ and ResultPaid_x have a known
    // beginning but no usable ending, so a match on the beginning alone would let them in.
    const NumberCase cases[] = {
        {"CoinsTotal", 2147483647, true},
        {"CoinsTotal", -1, false},
        {"StartVal", 2, false},
        {"IconPP", 22, true},
        {"IconPP", 23, false},
        {"DressUp_Score_Char1", 0, false},
        {"FlashDealDay_MainMenu", 20270102, true},
        {"FlashDealDay_", 20270102, false},
        {"ResultPaid_19", 1, true},
        {"ResultPaid_x", 1, false},
        {shoes.buttonName(shoes.count) + "_buy", 1, true},
        {shoes.buttonName(shoes.count + 1) + "_buy", 1, false},
        {shoes.prefix + "_07", 1, false},
        {theme.dresses.buttonName(1), 1, true},
        {theme.backgrounds.draw.key, theme.backgrounds.draw.last, true},
        {theme.backgrounds.draw.key, theme.backgrounds.draw.last + 1, false},
        {"MusicState", 1, false},
        {"Cheat", 0, false},
    };
    for (const NumberCase& c : cases)
        EXPECT_EQ(StoredKeys::checkNumber(c.key, c.value, shippedCatalogue()).empty(), c.kept)
            << c.key << " = " << c.value;
}

TEST(StoredKeyRanges, TextsAreKeptOnlyAmongTheirChoices) {
    EXPECT_EQ(StoredKeys::checkText("MusicState", "off", shippedCatalogue()), "");
    EXPECT_EQ(StoredKeys::checkText("VibrationState", "on", shippedCatalogue()), "");
    EXPECT_EQ(StoredKeys::checkText("SoundState", "o", shippedCatalogue()),
              "the value of 'SoundState' is neither \"on\" nor \"off\"");
    // The word is a valid choice for a switch, so it is the key that must be refused.
    EXPECT_EQ(StoredKeys::checkText("CoinsTotal", "on", shippedCatalogue()),
              "the key 'CoinsTotal' is no text the game keeps");
}

TEST(StoredKeyRanges, TheStartCheckSaysInOneLineWhatTheStoreHoldsBeyondTheTablesAndChangesNothing) {
    engine::MemoryPrefs prefs;
    prefs.setInt("CoinsTotal", 40);
    prefs.setString("MusicState", "on");
    testing_support::LogCapture quiet;
    StoredKeys::reportUnkeptValues(prefs, shippedCatalogue());
    // The streamed front() is evaluated only on failure, when there is a line to show; on an empty
    // list it would be undefined.
    EXPECT_TRUE(quiet.lines().empty()) << quiet.lines().front();

    prefs.setInt("StartVal", 7);
    // The line break in the key would split the report in two if printed raw; the text searched
    // for below holds a backslash and an n instead.
    prefs.setString("Later\nVersionKey", "x");
    testing_support::LogCapture log;
    StoredKeys::reportUnkeptValues(prefs, shippedCatalogue());
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].find("2 stored values"), std::string::npos) << log.lines()[0];
    EXPECT_NE(log.lines()[0].find("'Later\\nVersionKey'"), std::string::npos) << log.lines()[0];
    EXPECT_EQ(prefs.getInt("StartVal"), 7);
    EXPECT_EQ(prefs.getString("Later\nVersionKey"), "x");
}

}  // namespace
