// The wardrobe catalogue: the shipped file's facts as the studio looks them
// up, and the refusal of a wrong file with one line naming file and place.
#include "state/wardrobe_catalogue.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>
#include <string>

#include "engine/errors.h"
#include "support/temp_dir.h"
#include "support/test_engine.h"

namespace {

using nlohmann::json;
using testing_support::TempDir;

std::filesystem::path shippedWardrobe() { return testing_support::sourceAssets() / "config/wardrobe.json"; }

TEST(WardrobeCatalogue, LooksUpThemesByNameAndWardrobesByButton) {
    const WardrobeCatalogue catalogue = WardrobeCatalogue::read(shippedWardrobe());
    const Theme* prom = catalogue.theme("Prom");
    ASSERT_TRUE(prom);
    EXPECT_EQ(catalogue.themeOfHandler("Prom_Dresses_Btn"), prom) << "the family of dress handlers finds its theme";
    EXPECT_EQ(prom->extra.piece, DressExtra::Piece::Back);
    EXPECT_TRUE(prom->extra.worn(8));
    EXPECT_FALSE(prom->extra.worn(9));
    EXPECT_TRUE(prom->extra.wornByOpponent(9)) << "the opponent's back piece is on another dress";
    EXPECT_FALSE(prom->extra.worn("08")) << "dress numbers compare as text";
    EXPECT_EQ(catalogue.theme("Wedding")->extra.piece, DressExtra::Piece::None);
    EXPECT_EQ(prom->dresses.spritePath(8), "PromNightTheme_Dresses/Prom_Dress_8");
    EXPECT_EQ(prom->backgrounds.spritePath(10), "promNightBg/BGProm_10");
    EXPECT_EQ(prom->backgrounds.draw.range().key, "RPromBG");
    EXPECT_FALSE(catalogue.theme("prom")) << "Theme_Selection is matched exactly";

    const Wardrobe* hair = catalogue.wardrobeOfButton("Hair_4");
    ASSERT_TRUE(hair);
    EXPECT_EQ(hair->recordName, "Hair_Save");
    EXPECT_EQ(hair->record, &GameManager::Hair_Save);
    EXPECT_TRUE(hair->isVideoItem("4"));
    // Item 4 is a video item, and the reader refuses one that is also sold, so it has no lock.
    EXPECT_FALSE(hair->lockOf("4"));
    ASSERT_TRUE(hair->lockOf("2"));
    EXPECT_FALSE(hair->lockOf("02")) << "item numbers compare as text";
    // Addresses are compared, not contents: the lookup must hand out the wardrobe inside the
    // catalogue, not a copy.
    EXPECT_EQ(catalogue.wardrobeOfButton("HalloweenDress_5"), &catalogue.theme("Halloween")->dresses);
    EXPECT_EQ(catalogue.wardrobeOfButton("HalloweenDress_5")->record, &GameManager::Dress_Save);
    EXPECT_FALSE(catalogue.wardrobeOfButton("Nothing_1"));
}

// Every opponent draw must be a range the strip's sprites cover, and every
// price payable: a wrong number here shows as a blank opponent or a free item.
TEST(WardrobeCatalogue, ShippedDrawsAndPricesFitTheirWardrobes) {
    const WardrobeCatalogue catalogue = WardrobeCatalogue::read(shippedWardrobe());
    // The pointers lead into the catalogue, which must stay alive while the list is used.
    std::vector<const Wardrobe*> all;
    for (const Theme& t : catalogue.themes()) all.push_back(&t.dresses);
    for (const Wardrobe& w : catalogue.categories()) all.push_back(&w);
    for (const Wardrobe* w : all) {
        SCOPED_TRACE(w->prefix);
        // Item numbers start at 1, so a draw of 0 would name no item. The reader's own check of
        // draw.last lets 0 through, as its message "from 0 to 5" in kBadCatalogues shows, so the
        // lower end is checked here.
        EXPECT_GE(w->draw.first, 1);
        EXPECT_LE(w->draw.last, w->count);
        for (const LockedItem& lock : w->locks) EXPECT_GT(lock.price.amount, 0) << lock.number;
    }
}

// Each item of the shipped file sells for its own currency and price: a
// diamond item read as a coin item would show a coin badge and sell for
// 20 coins instead of 20 diamonds.
TEST(WardrobeCatalogue, EveryShippedLockKeepsItsCurrencyAndPrice) {
    const WardrobeCatalogue catalogue = WardrobeCatalogue::read(shippedWardrobe());
    // The file is parsed a second time without the catalogue's reader, so the expected prices do
    // not depend on the code under test.
    const json shipped = json::parse(testing_support::readFile(shippedWardrobe()));
    std::vector<const json*> owners;
    for (const json& t : shipped.at("themes")) owners.push_back(&t);
    for (const json& c : shipped.at("categories")) owners.push_back(&c);
    int diamondItems = 0;
    for (const json* owner : owners) {
        const std::string prefix = owner->at("prefix").get<std::string>();
        SCOPED_TRACE(prefix);
        const Wardrobe* w = catalogue.wardrobe(prefix);
        ASSERT_TRUE(w);
        size_t listed = 0;
        // Ties each list in the file to the currency it must become. at() throws when a list is
        // missing, so an owner without one fails the test instead of being skipped.
        for (auto [key, currency] : {std::pair{"coins", Currency::Coins}, std::pair{"diamonds", Currency::Diamonds}}) {
            for (const auto& [number, price] : owner->at("locks").at(key).items()) {
                ++listed;
                if (currency == Currency::Diamonds) ++diamondItems;
                const LockedItem* lock = w->lockOf(number);
                ASSERT_TRUE(lock) << number;
                EXPECT_EQ(lock->price.currency, currency) << number << " is sold for " << key;
                EXPECT_EQ(lock->price.amount, price.get<int>()) << number;
            }
        }
        // The loops above go from the file to the catalogue; equal counts rule out locks the
        // catalogue has beyond the file's.
        EXPECT_EQ(w->locks.size(), listed);
    }
    // The count is tied to the shipped file, so adding or removing a diamond item there means
    // changing it here. It also fails if the loops ran over nothing.
    EXPECT_EQ(diamondItems, 70);
    // One item written out in full: a file with its two price lists swapped would still agree with
    // itself in the loops, but not here.
    const LockedItem* weddingDress4 = catalogue.theme("Wedding")->dresses.lockOf("4");
    ASSERT_TRUE(weddingDress4);
    EXPECT_EQ(weddingDress4->price.currency, Currency::Diamonds);
    EXPECT_EQ(weddingDress4->price.amount, 20);
}

// A row sets either change or raw and leaves the other null; the test looks at raw first. With
// change, the shipped document is edited and written out; with raw, the text is the whole file,
// for faults such as a key written twice that a parsed document cannot hold.
struct BadCatalogue {
    const char* name;
    std::function<void(json&)> change;  // applied to the shipped document
    const char* raw;                    // or a text of its own
    const char* expected;               // what follows the file name
};

// Places are indexes into the shipped file and the bounds are its strip lengths, so reordering
// themes or changing a count there changes the expected text. themes[0] has 28 items, so lock 29
// is the first off its strip; themes[2] has 21 names, and erase(20) takes the last. In the row
// that is not JSON the text is 12 characters long, so the fault is found at column 13, just past
// its end.
const BadCatalogue kBadCatalogues[] = {
    {"misspelt key", [](json& d) { d["themes"][1]["prefx"] = d["themes"][1]["prefix"]; }, nullptr,
     ": $.themes[1].prefx: unknown key"},
    {"price that is not whole", [](json& d) { d["categories"][0]["locks"]["coins"]["2"] = 150.5; }, nullptr,
     ": $.categories[0].locks.coins.2: expected a whole number, found a number"},
    {"price written as text", [](json& d) { d["categories"][0]["locks"]["diamonds"]["6"] = "20"; }, nullptr,
     ": $.categories[0].locks.diamonds.6: expected a whole number, found a string"},
    {"lock past the strip", [](json& d) { d["themes"][0]["locks"]["coins"]["29"] = 100; }, nullptr,
     ": $.themes[0].locks.coins.29: not an item number from 1 to 28"},
    {"lock number with a leading zero", [](json& d) { d["themes"][0]["locks"]["coins"]["03"] = 100; }, nullptr,
     ": $.themes[0].locks.coins.03: not an item number from 1 to 28"},
    {"item sold for both currencies", [](json& d) { d["categories"][0]["locks"]["diamonds"]["2"] = 10; }, nullptr,
     ": $.categories[0].locks.diamonds.2: item locked twice"},
    {"video item that is also sold", [](json& d) { d["categories"][0]["video"] = {2}; }, nullptr,
     ": $.categories[0].video: item 2 is also sold in \"locks\""},
    {"draw past the strip", [](json& d) { d["categories"][4]["draw"]["last"] = 6; }, nullptr,
     ": $.categories[4].draw.last: expected a whole number from 0 to 5"},
    {"record field GameManager lacks", [](json& d) { d["categories"][2]["record"] = "Necklaces_Save"; }, nullptr,
     ": $.categories[2].record: \"Necklaces_Save\" is no text field of GameManager"},
    {"two categories on one prefix", [](json& d) { d["categories"][1]["prefix"] = "Shoes"; }, nullptr,
     ": $.categories[1].prefix: \"Shoes\" is used twice"},
    {"two themes on one dress handler", [](json& d) { d["themes"][1]["handler"] = "Wedding_Dresses_Btn"; }, nullptr,
     ": $.themes[1].handler: \"Wedding_Dresses_Btn\" is used twice"},
    {"extra piece of no known kind", [](json& d) { d["themes"][3]["extra"]["piece"] = "cape"; }, nullptr,
     ": $.themes[3].extra.piece: expected \"back\" or \"wings\""},
    {"extra on a dress past the strip",
     [](json& d) {
         // 5 lies within 1 to 21 and 22 does not, so the place must name index 1, the second
         // entry, and not the list as a whole.
         d["themes"][4]["extra"]["opponentDresses"] = {5, 22};
     },
     nullptr, ": $.themes[4].extra.opponentDresses[1]: expected a whole number from 1 to 21"},
    {"item names missing", [](json& d) { d["categories"][3].erase("names"); }, nullptr,
     ": $.categories[3].names: missing"},
    {"one name short of the strip", [](json& d) { d["themes"][2]["names"].erase(20); }, nullptr,
     ": $.themes[2].names: expected a list of 21 names, one per item"},
    {"two items of a strip on one name",
     [](json& d) { d["categories"][0]["names"][5] = d["categories"][0]["names"][1]; }, nullptr,
     "NAMED_TWICE:$.categories[0].names[5]"},
    {"a dress and a bag on one name, in another letter case",
     [](json& d) {
         std::string name = d["themes"][0]["names"][0];
         // The cast matters because toupper is undefined for a negative char other than EOF. The
         // name goes from a theme to an item of a category, so the check has to span strips and
         // ignore case; the later place, names[40], is the one reported.
         for (char& c : name) c = char(std::toupper(static_cast<unsigned char>(c)));
         d["categories"][1]["names"][40] = name;
     },
     nullptr, "NAMED_TWICE:$.categories[1].names[40]"},
    {"an empty name", [](json& d) { d["categories"][6]["names"][0] = ""; }, nullptr,
     ": $.categories[6].names[0]: a name is 1 to 48 printable characters with no space at either end"},
    {"a name with a control byte", [](json& d) { d["categories"][6]["names"][1] = "Red\nbob"; }, nullptr,
     ": $.categories[6].names[1]: a name is 1 to 48 printable characters with no space at either end"},
    {"a name that is a number", [](json& d) { d["categories"][6]["names"][2] = 7; }, nullptr,
     ": $.categories[6].names[2]: expected a name"},
    {"a theme missing", [](json& d) { d["themes"].erase(6); }, nullptr, ": $.themes: expected a list of 7"},
    {"key written twice", nullptr, R"({"dressRecord": "Dress_Save", "themes": [], "dressRecord": "Dress_Save"})",
     ": $.dressRecord: key written twice"},
    {"nested past the limit", nullptr, R"({"themes": [[[[[[[[[[[[[[[[[[[[]]]]]]]]]]]]]]]]]]]]})",
     ": nested deeper than 16 levels"},
    {"not JSON", nullptr, R"({"themes": [)", ":1:13: not valid JSON"},
    {"control bytes in a key are escaped", nullptr, "{\"a\\u001b[31m\": 1}", ": $.a\\x1b[31m: unknown key"},
};

TEST(WardrobeCatalogue, AWrongFileIsRefusedWithOneLineNamingFileAndPlace) {
    const json shipped = json::parse(testing_support::readFile(shippedWardrobe()));
    for (const BadCatalogue& c : kBadCatalogues) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const auto file = dir / "wardrobe.json";
        if (c.raw) {
            testing_support::writeFile(file, c.raw);
        } else {
            // A fresh copy per row, so one row's damage does not reach the next.
            json doc = shipped;
            c.change(doc);
            testing_support::writeFile(file, doc.dump(2));
        }
        try {
            WardrobeCatalogue::read(file);
            // Reached when read() returns without throwing. An exception of another type than
            // DataError is not caught here and fails the test as well.
            ADD_FAILURE() << "accepted";
        } catch (const engine::DataError& e) {
            const std::string expected = c.expected;
            // A repeated name is quoted from the file, which the table does not spell out.
            if (expected.rfind("NAMED_TWICE:", 0) == 0) {
                const std::string what = e.what(), at = file.generic_string() + ": " + expected.substr(12) + ": \"";
                EXPECT_EQ(what.rfind(at, 0), 0u) << what;
                EXPECT_TRUE(what.ends_with("\" names two items")) << what;
                EXPECT_EQ(what.find('\n'), std::string::npos);
            } else {
                EXPECT_EQ(std::string(e.what()), file.generic_string() + c.expected);
            }
        }
    }
}

// Every item carries the name the file gives it, found by its button; a
// button of no strip, or off its strip, has none rather than a neighbour's.
TEST(WardrobeCatalogue, NamesEveryItemAsTheFileDoes) {
    const WardrobeCatalogue catalogue = WardrobeCatalogue::read(shippedWardrobe());
    const json shipped = json::parse(testing_support::readFile(shippedWardrobe()));
    std::vector<const json*> owners;
    for (const json& t : shipped.at("themes")) owners.push_back(&t);
    for (const json& c : shipped.at("categories")) owners.push_back(&c);
    for (const json* owner : owners) {
        const std::string prefix = owner->at("prefix").get<std::string>();
        const int count = owner->at("count").get<int>();
        ASSERT_EQ(owner->at("names").size(), std::size_t(count)) << prefix;
        const std::string sprite = owner->at("sprite").get<std::string>();
        for (int n = 1; n <= count; ++n) {
            // Items count from 1 and the list from 0, so item 1 has names[0].
            const std::string name = owner->at("names")[std::size_t(n - 1)].get<std::string>();
            EXPECT_EQ(catalogue.itemName(prefix + "_" + std::to_string(n)), name) << prefix << " " << n;
            // A button joins prefix and number with an underscore, whereas a worn item is looked
            // up by its sprite text with the number put directly after it.
            EXPECT_EQ(catalogue.wornItemName(sprite + std::to_string(n)), name) << sprite << n;
        }
        // count + 1 has the right prefix but lies off the strip, so it must give an empty name and
        // not read past the list.
        EXPECT_EQ(catalogue.itemName(prefix + "_" + std::to_string(count + 1)), "") << prefix;
        EXPECT_EQ(catalogue.wornItemName(sprite + std::to_string(count + 1)), "") << sprite;
    }
    // Near misses of a valid button: number 0, a leading zero, no number, a minus sign, a trailing
    // letter. What follows the underscore must be an item number written plainly and nothing else.
    for (const char* none : {"Shoes_0", "Shoes_07", "Shoes_", "Shoes", "Nothing_1", "", "Shoes_-1", "Shoes_1x"})
        EXPECT_EQ(catalogue.itemName(none), "") << none;
    for (const char* none : {"", "Lip_", "Lip_0", "Lip_03", "LipsDefault", "Lip_2 ", "WeddingDress_3"})
        EXPECT_EQ(catalogue.wornItemName(none), "") << none;
    // Asked by number rather than by button, the wardrobe itself has to turn down a number off its
    // strip.
    EXPECT_EQ(catalogue.theme("Wedding")->dresses.itemName(29), "");
}

// The game reads it once and every later lookup gets that same catalogue.
TEST(WardrobeCatalogue, IsKeptByTheEngineOfTheRun) {
    testing_support::TestEngine t;
    const WardrobeCatalogue& first = WardrobeCatalogue::of(*t);
    // Equal addresses show that the second call did not build another catalogue; kept() must then
    // find that same object in the engine.
    EXPECT_EQ(&WardrobeCatalogue::of(*t), &first);
    EXPECT_EQ(t->kept<WardrobeCatalogue>(), &first);
}

}  // namespace
