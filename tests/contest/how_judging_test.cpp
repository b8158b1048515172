// "How judging works" on the results screen: the "?" opens a panel that
// tells the rules and what a win and a loss pay, from the economy itself;
// the close button and the back key (Escape) close it; its text stays in
// its box at the largest text size.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/back_key.h"
#include "contest/how_judging.h"
#include "contest/judges_remarks.h"
#include "engine/renderer.h"
#include "engine/sdl/software_renderer.h"
#include "results_fixture.h"
#include "state/economy.h"
#include "state/wardrobe_catalogue.h"
#include "support/taps.h"
#include "support/temp_dir.h"

using nlohmann::json;
using results_test::Results;

namespace {

std::string range(const json& r, const char* unit) {
    if (r.is_number()) return std::to_string(r.get<int>()) + " " + unit;
    if (r[0] == r[1]) return std::to_string(r[0].get<int>()) + " " + unit;
    return std::to_string(r[0].get<int>()) + " to " + std::to_string(r[1].get<int>()) + " " + unit;
}

// What the panel must say, with the amounts read from an economy file as plain JSON.
void expectTheRulesAndPay(const std::string& text, const json& economy) {
    for (const char* rule : {"three stages", "the dress, the makeup and the jewellery", "higher score", "a star",
                             "Win two of the three stages", "judges' draws", "from 5 to 9", "never equal"})
        EXPECT_NE(text.find(rule), std::string::npos) << "says nothing of \"" << rule << "\":\n" << text;
    const json& reward = economy.at("contestReward");
    const std::string win = "A win pays " + range(reward.at("win").at("coins"), "coins") + " and " +
                            range(reward.at("win").at("diamonds"), "gems") + ".";
    const std::string loss = "A loss pays " + range(reward.at("loss").at("coins"), "coins") + " and " +
                             range(reward.at("loss").at("diamonds"), "gems") + ".";
    EXPECT_NE(text.find(win), std::string::npos) << win << "\n" << text;
    EXPECT_NE(text.find(loss), std::string::npos) << loss << "\n" << text;
}

TEST(HowJudging, TellsTheRulesAndThePayOfTheEconomyItIsGiven) {
    const WardrobeCatalogue catalogue = WardrobeCatalogue::read(testing_support::shippedConfig("wardrobe.json"));
    const JudgesRemarks stages = JudgesRemarks::read(testing_support::shippedConfig("judges.json"), catalogue);
    json economy = json::parse(testing_support::readFile(testing_support::shippedConfig("economy.json")));
    expectTheRulesAndPay(howJudgingText(stages, Economy::read(testing_support::shippedConfig("economy.json"))),
                         economy);
    // Other amounts are told as they are: the words are not written beside the economy.
    economy["contestReward"]["win"]["coins"] = {1200, 1200};
    economy["contestReward"]["loss"]["coins"] = {10, 20};
    economy["contestReward"]["loss"]["diamonds"] = 0;
    testing_support::TempDir dir;
    testing_support::writeFile(dir / "economy.json", economy.dump(2));
    const std::string text = howJudgingText(stages, Economy::read(dir / "economy.json"));
    EXPECT_NE(text.find("A win pays 1200 coins"), std::string::npos) << text;
    expectTheRulesAndPay(text, economy);
}

using HowJudgingPanel = Results;

TEST_F(HowJudgingPanel, OpensFromTheQuestionMarkAndClosesByItsButtonOrTheBackKey) {
    openAndSettle(8, 6);
    ASSERT_FALSE(object("HowJudgingPanel").activeSelf());
    ASSERT_EQ(testing_support::tapThroughInput(e(), "HowJudgingBtn"), "");
    ASSERT_TRUE(object("HowJudgingPanel").activeSelf());
    // Laid out in lines: a break inside a paragraph reads as a space.
    std::string said = text("HowJudgingText");
    for (std::size_t i = 1; i + 1 < said.size(); ++i)
        if (said[i] == '\n' && said[i - 1] != '\n' && said[i + 1] != '\n') said[i] = ' ';
    expectTheRulesAndPay(said, json::parse(testing_support::readFile(testing_support::shippedConfig("economy.json"))));
    EXPECT_NE(testing_support::tapThroughInput(e(), "Home_Btn"), "") << "the panel covers the screen below";
    ASSERT_EQ(testing_support::tapThroughInput(e(), "HowJudgingClose"), "");
    EXPECT_FALSE(object("HowJudgingPanel").activeSelf());

    ASSERT_EQ(testing_support::tapThroughInput(e(), "HowJudgingBtn"), "");
    EXPECT_EQ(pressBack(e()), "HowJudgingClose");
    t->frames(1);
    EXPECT_FALSE(object("HowJudgingPanel").activeSelf()) << "Escape closes it";
    EXPECT_TRUE(object("Home_Btn").activeSelf()) << "and leaves the screen as it was";
}

// At the largest text size the words are drawn inside their box, which lies
// inside the panel's frame.
TEST_F(HowJudgingPanel, ItsTextStaysInItsBoxAtTheLargestTextSize) {
    e().presentation().textStep = 2;
    openAndSettle(6, 7);
    ASSERT_EQ(testing_support::tapThroughInput(e(), "HowJudgingBtn"), "");
    auto renderer = engine::sdl::SoftwareRenderer::create();
    ASSERT_TRUE(renderer);
    renderer->draw(engine::buildDrawList(e()));
    const std::string shown = text("HowJudgingText");
    bool found = false;
    for (const auto& label : renderer->drawnLabels()) {
        if (label.text != shown) continue;
        found = true;
        const SDL_FRect d = label.drawn, b = label.box;
        EXPECT_GE(d.x, b.x - 1);
        EXPECT_GE(d.y, b.y - 1);
        EXPECT_LE(d.x + d.w, b.x + b.w + 1);
        EXPECT_LE(d.y + d.h, b.y + b.h + 1) << "drawn " << d.h << " high in a box of " << b.h;
    }
    EXPECT_TRUE(found) << "the panel's text was not drawn";
}

}  // namespace
