// The judges' remarks: on the real dress-up scene, each stage's judge names
// what the player wears in the stage's family, or says nothing was worn,
// with a line of the outcome the cards show; the remarks file is refused
// with one line when a line could name nothing, or praise a loss.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <array>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "contest/comparison_script.h"
#include "contest/judges_remarks.h"
#include "dressup/dressup_script.h"
#include "engine/engine.h"
#include "engine/errors.h"
#include "engine/graphics.h"
#include "engine/prefs.h"
#include "engine/random.h"
#include "state/game_manager.h"
#include "state/wardrobe_catalogue.h"
#include "support/fresh_record.h"
#include "support/lookups.h"
#include "support/temp_dir.h"
#include "support/test_engine.h"

using namespace engine;
using nlohmann::json;
using testing_support::anyObject;

namespace {

// Parsed as plain JSON rather than through JudgesRemarks or WardrobeCatalogue, so what a test
// expects does not rest on the readers it tests.
json shippedJson(const char* file) {
    return json::parse(testing_support::readFile(testing_support::shippedConfig(file)));
}

// A name as a judge says it mid-sentence.
std::string spoken(std::string name) {
    // The cast matters because std::tolower is undefined for a negative char, which a byte beyond
    // ASCII can be. Only the first letter changes: "Gold star studs" becomes "gold star studs".
    name[0] = char(std::tolower(static_cast<unsigned char>(name[0])));
    return name;
}

// The lines a table of the shipped remarks can give, the item's name put in.
std::set<std::string> linesOf(const json& stage, const char* outcome, const std::string& item) {
    // An empty item picks the "bare" table, any other the "worn" one. The result is the set of
    // finished sentences, so a remark can be looked up in it whole, whichever line was drawn.
    std::set<std::string> out;
    for (const json& line : stage.at(outcome).at(item.empty() ? "bare" : "worn")) {
        std::string text = line.get<std::string>();
        // 6 is the length of "{item}". One replacement is enough, since a worn line holds the mark
        // exactly once and a bare line holds none.
        if (const auto at = text.find("{item}"); at != std::string::npos) text.replace(at, 6, spoken(item));
        out.insert(text);
    }
    return out;
}

// One item of each stage's family, named as the shipped catalogue names it.
struct Worn {
    // The record's field that wears the item. The field is set to the sprite's name, such as
    // "Lip_2", while the judge speaks the catalogue's name for it.
    GameManager::Field field;
    std::string sprite;
    std::string name;
};

// Finds the owner, a theme or a category, by its prefix. Numbers count from 1 as in the sprite
// names, so 3 reads names[2]; the number must lie within the list. An unknown prefix gives an
// empty string, which the caller has to check.
std::string nameIn(const json& owners, const std::string& prefix, int number) {
    for (const json& o : owners)
        if (o.at("prefix") == prefix) return o.at("names")[std::size_t(number - 1)].get<std::string>();
    return {};
}

// The dress-up scene on its own engine, ready for the score methods to be called directly. The
// seed decides the draws, so the same seed and record give the same judging. The record must be
// reset and its theme set before this is built, because the constructor writes the rival into it
// and loads the scene.
struct Judging {
    std::unique_ptr<Engine> e;

    explicit Judging(uint64_t seed) {
        EngineConfig cfg;
        cfg.assetsDir = testing_support::sourceAssets();
        cfg.artDir = testing_support::buildArt();
        cfg.seed = seed;
        e = std::make_unique<Engine>(cfg, std::make_unique<MemoryPrefs>());
        e->scenes().readBuildOrder();
        GameManager::Instance().RandomChar = "Opponent_3";
        // Thrown rather than asserted: the ASSERT macros return from the function, which a
        // constructor does not allow.
        if (!e->scenes().loadNow("DressUpScene")) throw std::runtime_error("the dress-up scene did not load");
        e->step(1.0 / 60);
        auto& studio = testing_support::instanceOf<DressUp_Script>(*e);
        // The test calls the score methods itself instead of playing up to the judging, so both
        // cards are made active by hand.
        studio.Card_Char1->setActive(true);
        studio.Card_Char2->setActive(true);
    }
    DressUp_Script& studio() { return testing_support::instanceOf<DressUp_Script>(*e); }
    // The bubble's words as one line, as the judge says them.
    std::string remark() {
        std::string text = anyObject(*e, "JudgeRemarkText").component<Text>().text;
        // The bubble's text is broken into lines to fit, while the lines of the remarks file hold
        // no breaks. With spaces put back the two can be compared whole.
        for (char& c : text)
            if (c == '\n') c = ' ';
        return text;
    }
};

// Three stages, won and lost, with the family worn and not: the remark names
// the worn item or says none was worn, from the table of the outcome the
// cards show, never from the other outcome's.
TEST(JudgesRemarks, EachStageNamesTheWornItemOrItsAbsenceAndFollowsTheScore) {
    const json remarks = shippedJson("judges.json");
    const json wardrobe = shippedJson("wardrobe.json");
    const std::array<Worn, 3> worn{{
        {&GameManager::Dress_Save, "Wedding_Dress_3", nameIn(wardrobe.at("themes"), "WeddingDress", 3)},
        {&GameManager::Lipstick_Save, "Lip_2", nameIn(wardrobe.at("categories"), "Lipstick", 2)},
        {&GameManager::Necklace_Save, "Necklace_5", nameIn(wardrobe.at("categories"), "Necklace", 5)},
    }};
    // An empty name would be found in every remark, since searching for an empty string succeeds
    // at once, and the naming checks below would mean nothing.
    for (const Worn& w : worn) ASSERT_FALSE(w.name.empty()) << w.sprite;
    std::set<std::string> seen;  // stage, outcome, worn
    // Who wins follows from the seed and cannot be chosen, so seeds are tried until all 12
    // combinations (3 stages, won or lost, worn or not) were met, at most 40 of them.
    for (uint64_t seed = 1; seed <= 40 && seen.size() < 12; ++seed) {
        for (const bool wearing : {true, false}) {
            SCOPED_TRACE("seed " + std::to_string(seed) + (wearing ? ", worn" : ", not worn"));
            // The record is a single shared instance, so each run starts from a fresh one;
            // otherwise the last run's clothes and scores would carry over.
            testing_support::freshGameManager();
            GameManager& record = GameManager::Instance();
            record.Theme_Selection = "Wedding";
            Judging judging(seed);
            // What she wears as the judging begins. Shoes are no stage's family, and
            // the necklace comes before the earrings: neither is named.
            record.Shoes_Save = "Shoes_4";
            // Taken off together with the necklace, so that the jewellery stage has nothing left
            // to name in the "not worn" run. The shoes stay on in both runs.
            record.Earing_Save = wearing ? "Earing_9" : "";
            for (const Worn& w : worn) record.*std::get<std::string GameManager::*>(w.field) = wearing ? w.sprite : "";
            const std::string notNamed[] = {spoken(nameIn(wardrobe.at("categories"), "Shoes", 4)),
                                            spoken(nameIn(wardrobe.at("categories"), "Earing", 9))};
            auto& judges = testing_support::instanceOf<Comparison_Script>(*judging.e);
            // The order dress, makeup, jewellery is shared by this array, the cards, the worn
            // items and the file's stages: one index serves them all.
            const std::array<std::function<void()>, 3> score{
                [&] { judges.DressUp_Score(); }, [&] { judges.MakeUp_Score(); }, [&] { judges.Jewellery_Score(); }};
            const std::array<std::pair<int DressUp_Script::*, int DressUp_Script::*>, 3> cards{{
                {&DressUp_Script::Char1_DressScore, &DressUp_Script::Char2_DressScore},
                {&DressUp_Script::Char1_MakeupScore, &DressUp_Script::Char2_MakeupScore},
                {&DressUp_Script::Char1_JewelleryScore, &DressUp_Script::Char2_JewelleryScore},
            }};
            for (int stage = 0; stage < 3; ++stage) {
                score[stage]();
                DressUp_Script& s = judging.studio();
                // Read from the cards after scoring, so the remark is held to what the player
                // sees. Equal scores would count as lost.
                const bool won = s.*(cards[stage].first) > s.*(cards[stage].second);
                const std::string item = wearing ? worn[stage].name : "";
                const std::string said = judging.remark();
                const json& table = remarks.at("stages")[stage];
                SCOPED_TRACE("stage " + std::to_string(stage + 1) + (won ? " won: " : " lost: ") + said);
                EXPECT_TRUE(linesOf(table, won ? "won" : "lost", item).count(said)) << "not a line of its table";
                // Checked as well as the line above, because a sentence standing in both tables
                // would pass that one alone.
                EXPECT_FALSE(linesOf(table, won ? "lost" : "won", item).count(said)) << "says the opposite";
                if (wearing) {
                    EXPECT_NE(said.find(spoken(item)), std::string::npos) << "does not name " << item;
                }
                // Just the current stage's item may be named, and only when worn. In the makeup
                // stage the lipstick must appear, the dress and the necklace must not.
                for (const Worn& w : worn)
                    EXPECT_EQ(said.find(spoken(w.name)) != std::string::npos, &w == &worn[stage] && wearing) << w.name;
                for (const std::string& other : notNamed) EXPECT_EQ(said.find(other), std::string::npos) << other;
                EXPECT_TRUE(anyObject(*judging.e, "JudgeRemark").activeSelf());
                // Judges count from 1 and stages from 0: in stage 0 only the tail of judge 1
                // shows.
                for (int judge = 1; judge <= 3; ++judge)
                    EXPECT_EQ(anyObject(*judging.e, "JudgeRemarkTail_" + std::to_string(judge)).activeSelf(),
                              judge == stage + 1)
                        << "judge " << judge << "'s tail";
                // For example "0W+" is the first stage, won, with the item worn.
                seen.insert(std::to_string(stage) + (won ? "W" : "L") + (wearing ? "+" : "-"));
            }
        }
    }
    // Fewer than 12 means that some combination never came up, so the checks above never ran for
    // it.
    EXPECT_EQ(seen.size(), 12u) << "every stage, outcome and worn or not was met";
}

// A table never gives the same line twice running, and gives every line.
TEST(JudgesRemarks, ATableGivesEveryLineAndNeverOneTwiceRunning) {
    const JudgesRemarks remarks =
        JudgesRemarks::read(testing_support::shippedConfig("judges.json"),
                            WardrobeCatalogue::read(testing_support::shippedConfig("wardrobe.json")));
    // One store serves all draws, since a table's draw is kept there between calls.
    MemoryPrefs prefs;
    Random random(5);
    for (std::size_t stage = 0; stage < JudgesRemarks::kStages; ++stage)
        for (const bool won : {true, false}) {
            const auto& lines = won ? remarks.stages()[stage].won.worn : remarks.stages()[stage].lost.worn;
            std::set<std::string> said;
            // Starts empty for each table. No line is empty, so the first draw passes the
            // comparison.
            std::string previous;
            // A table holds at most 8 lines, so 40 draws go through the longest one five times
            // over.
            for (int i = 0; i < 40; ++i) {
                // The item is the same in every draw, so two different remarks can only come from
                // two different lines of the table.
                const std::string line = remarks.draw(stage, won, "Gold star studs", random, random, prefs);
                EXPECT_NE(line, previous) << "stage " << stage << " said twice running";
                previous = line;
                said.insert(line);
            }
            EXPECT_EQ(said.size(), lines.size()) << "stage " << stage;
        }
}

// One way to spoil the shipped file. The change edits a parsed copy, and the expected text is the
// entire rest of the message, not a part of it.
struct BadRemarks {
    const char* name;
    std::function<void(json&)> change;
    const char* expected;  // what follows the file name
};

// Places in the messages count from 0 like JSON indexes, but "the judging's stage 1" counts from
// 1. The win-and-loss case quotes a line of the shipped file, so rewording that line means
// changing it here too. The too long table has 9 lines, one above the limit.
const BadRemarks kBadRemarks[] = {
    {"a worn line without the item", [](json& d) { d["stages"][0]["won"]["worn"][0] = "Lovely!"; },
     ": $.stages[0].won.worn[0]: a line about a worn item holds {item} once, not at its start"},
    {"a worn line that starts with the item", [](json& d) { d["stages"][1]["lost"]["worn"][1] = "{item} lost."; },
     ": $.stages[1].lost.worn[1]: a line about a worn item holds {item} once, not at its start"},
    {"a worn line naming the item twice", [](json& d) { d["stages"][2]["won"]["worn"][0] = "The {item}, the {item}!"; },
     ": $.stages[2].won.worn[0]: a line about a worn item holds {item} once, not at its start"},
    {"a bare line naming an item", [](json& d) { d["stages"][2]["lost"]["bare"][0] = "No {item}."; },
     ": $.stages[2].lost.bare[0]: a line about no item holds no {item}"},
    {"a line said after a win and a loss",
     [](json& d) { d["stages"][1]["lost"]["bare"][0] = d["stages"][1]["won"]["bare"][1]; },
     ": $.stages[1].lost: \"A bare face won me over!\" is said after a win and after a loss"},
    {"an empty table", [](json& d) { d["stages"][0]["lost"]["bare"] = json::array(); },
     ": $.stages[0].lost.bare: expected a list of 1 to 8 lines"},
    {"a table longer than its stored draw",
     [](json& d) { d["stages"][0]["lost"]["bare"] = json(std::vector<std::string>(9, "x")); },
     ": $.stages[0].lost.bare: expected a list of 1 to 8 lines"},
    {"a line with a control byte", [](json& d) { d["stages"][0]["won"]["bare"][0] = "No\x1b[31m dress"; },
     ": $.stages[0].won.bare[0]: a line is 1 to 80 printable characters"},
    {"stages out of order", [](json& d) { std::swap(d["stages"][0], d["stages"][1]); },
     ": $.stages[0].stage: expected \"dress\", the judging's stage 1"},
    {"a family the catalogue lacks", [](json& d) { d["stages"][2]["wears"][1] = "Earring"; },
     ": $.stages[2].wears[1]: \"Earring\" is no category of the catalogue"},
    {"a stage missing", [](json& d) { d["stages"].erase(2); }, ": $.stages: expected a list of 3 stages"},
};

TEST(JudgesRemarks, AWrongFileIsRefusedWithOneLineNamingFileAndPlace) {
    const json doc = shippedJson("judges.json");
    const WardrobeCatalogue catalogue = WardrobeCatalogue::read(testing_support::shippedConfig("wardrobe.json"));
    for (const BadRemarks& c : kBadRemarks) {
        SCOPED_TRACE(c.name);
        testing_support::TempDir dir;
        // A copy for each case, so changes do not pile up and every file has one fault.
        json changed = doc;
        c.change(changed);
        const auto file = dir / "judges.json";
        testing_support::writeFile(file, changed.dump(2));
        try {
            JudgesRemarks::read(file, catalogue);
            ADD_FAILURE() << "accepted";
        } catch (const engine::DataError& e) {
            // Compared whole, so a second complaint or a missing file name fails too. Another type
            // of exception is not caught here and ends the test before the remaining cases.
            EXPECT_EQ(std::string(e.what()), file.generic_string() + c.expected);
        }
    }
}

}  // namespace
