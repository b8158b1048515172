// The lookbook screen on a headless engine: kept looks newest first, each
// cell's thumbnail drawn from its own look (and only as it comes into view),
// a tap opens that contest's card, the cross closes it, Back leads home; an
// empty lookbook says so.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "contest/lookbook_screen.h"
#include "engine/drawing_image.h"
#include "engine/engine.h"
#include "engine/graphics.h"
#include "engine/prefs.h"
#include "engine/widgets.h"
#include "state/game_manager.h"
#include "state/lookbook.h"
#include "support/fresh_record.h"
#include "support/taps.h"
#include "support/test_engine.h"

namespace {

using engine::DrawItem;

Lookbook::Look look(const std::string& theme, const std::string& hair, int mine, int theirs) {
    Lookbook::Look l;
    l.fields = {{"Theme_Selection", theme},
                {"Hair_Save", hair},
                {"SkinTone", "Skin_2"},
                {"RandomChar", "Opponent_3"},
                {"Shoes_Save", "Shoes_4"}};
    l.playerScore = mine;
    l.rivalScore = theirs;
    l.won = mine > theirs;
    l.reward = {300, mine > theirs ? 15 : 6};
    l.date = "2027-01-02 07:10";
    return l;
}

struct LookbookScreen : ::testing::Test {
    std::unique_ptr<testing_support::TestEngine> t;

    void SetUp() override {
        testing_support::freshGameManager();
        t = std::make_unique<testing_support::TestEngine>();
    }
    engine::Engine& e() { return **t; }
    // Keeps the looks oldest first, as contests would have, and opens the screen.
    void open(const std::vector<Lookbook::Look>& kept) {
        e().prefs().update([&](engine::PrefsChange& change) {
            for (const auto& l : kept) change.append(Lookbook::kList, Lookbook::encode(l), Lookbook::kKept);
            return true;
        });
        ASSERT_TRUE(e().scenes().loadNow("Lookbook"));
        t->frames(1);
    }
    engine::SceneObject* cell(int n) { return e().findAny("Look_" + std::to_string(n)); }
    std::string text(engine::SceneObject& cell, const char* child) {
        return cell.findChild(child)->component<engine::Text>().text;
    }
    const std::vector<DrawItem>& thumbnail(int n) {
        return cell(n)->findChild("Figure")->component<engine::DrawingImage>().drawing();
    }
    static bool shows(const std::vector<DrawItem>& items, const std::string& spriteName) {
        return std::any_of(items.begin(), items.end(),
                           [&](const DrawItem& d) { return d.sprite && d.sprite->name == spriteName; });
    }
    static bool writes(const std::vector<DrawItem>& items, const std::string& text) {
        return std::any_of(items.begin(), items.end(), [&](const DrawItem& d) { return d.text == text; });
    }
};

TEST_F(LookbookScreen, ShowsTheKeptLooksNewestFirstEachDrawnFromItsOwnLook) {
    open({look("Wedding", "Hair_2", 7, 8), look("Beach", "Hair_5", 9, 6), look("Egypt", "Hair_7", 6, 6)});
    t->run(0.5);
    ASSERT_TRUE(cell(3));
    EXPECT_FALSE(cell(4));
    const struct {
        int n;
        const char* theme;
        const char* scores;
        const char* hair;
    } rows[] = {{1, "Egypt", "6 : 6  Lost", "Hair_7"},
                {2, "Beach", "9 : 6  Won", "Hair_5"},
                {3, "Wedding", "7 : 8  Lost", "Hair_2"}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.n);
        EXPECT_EQ(text(*cell(row.n), "Theme"), row.theme);
        EXPECT_EQ(text(*cell(row.n), "Scores"), row.scores);
        EXPECT_EQ(text(*cell(row.n), "Date"), "2027-01-02");
        // The thumbnail wears the look's own hair, skin and shoes, and no other cell's hair.
        EXPECT_TRUE(shows(thumbnail(row.n), row.hair));
        EXPECT_TRUE(shows(thumbnail(row.n), "Skin_2"));
        EXPECT_TRUE(shows(thumbnail(row.n), "Shoes_4"));
        for (const auto& other : rows)
            if (other.n != row.n) {
                EXPECT_FALSE(shows(thumbnail(row.n), other.hair));
            }
    }
    EXPECT_FALSE(e().findAny("LookbookEmpty")->activeSelf());
}

TEST_F(LookbookScreen, AnEmptyLookbookSaysSoAndOffersNothingToScroll) {
    open({});
    EXPECT_TRUE(e().findAny("LookbookEmpty")->activeInHierarchy());
    for (const char* hidden : {"LookbookScroll", "BtnUp", "BtnDown"}) EXPECT_FALSE(e().findAny(hidden)->activeSelf());
    EXPECT_FALSE(cell(1));
    EXPECT_EQ(testing_support::tapThroughInput(e(), "BackBtn"), "");
    t->run(0.5);
    EXPECT_EQ(e().scenes().current(), "MainMenu");
}

TEST_F(LookbookScreen, AFullLookbookDrawsThumbnailsOnlyAsTheyComeIntoView) {
    std::vector<Lookbook::Look> kept;
    for (int i = 0; i < Lookbook::kKept; ++i)
        kept.push_back(look(i % 2 ? "Prom" : "Office", "Hair_" + std::to_string(1 + i % 9), i % 10, 5));
    open(kept);
    // A few a frame, never the whole book at once.
    auto drawnCount = [&] {
        int n = 0;
        for (int i = 1; i <= Lookbook::kKept; ++i) n += !thumbnail(i).empty();
        return n;
    };
    EXPECT_LE(drawnCount(), Lookbook_Script::kThumbnailsPerFrame);
    t->run(1);
    EXPECT_FALSE(thumbnail(1).empty());
    EXPECT_TRUE(thumbnail(Lookbook::kKept).empty()) << "the oldest look, far out of view, was drawn ahead";
    EXPECT_LT(drawnCount(), 30);

    // Scrolled to the end, the oldest look is drawn from its own record.
    e().findAny("LookbookScroll")->component<engine::ScrollView>().setVerticalNormalizedPosition(0);
    t->run(1);
    EXPECT_TRUE(shows(thumbnail(Lookbook::kKept), "Hair_1"));
}

TEST_F(LookbookScreen, ATapShowsThatContestsCardAndTheCrossClosesIt) {
    open({look("Wedding", "Hair_2", 7, 8), look("Beach", "Hair_5", 9, 6)});
    t->run(0.5);
    ASSERT_EQ(testing_support::tapThroughInput(e(), "Look_2"), "");
    t->frames(1);
    auto* screen = e().findInstance<Lookbook_Script>();
    EXPECT_EQ(screen->openCard(), 1);
    ASSERT_TRUE(e().findAny("CardView")->activeSelf());
    const auto& card = e().findAny("CardPicture")->component<engine::DrawingImage>().drawing();
    // The card of the older contest: its theme, its scores, its reward and its figure.
    for (const char* line : {"Wedding", "7", "8", "Rival won", "+300 coins   +6 diamonds"})
        EXPECT_TRUE(writes(card, line)) << line;
    EXPECT_TRUE(shows(card, "Hair_2"));
    EXPECT_FALSE(shows(card, "Hair_5"));
    // The cells under the card take no taps.
    EXPECT_NE(testing_support::tapThroughInput(e(), "Look_1"), "");

    ASSERT_EQ(testing_support::tapThroughInput(e(), "CrossBtn"), "");
    t->frames(1);
    EXPECT_FALSE(e().findAny("CardView")->activeSelf());
    EXPECT_EQ(screen->openCard(), -1);
}

TEST_F(LookbookScreen, TheMenuButtonOpensTheLookbook) {
    ASSERT_TRUE(e().scenes().loadNow("MainMenu"));
    // In full size after the entrance, before the flash deal may slide over it.
    t->run(2.4);
    ASSERT_EQ(testing_support::tapThroughInput(e(), "LookbookBtn"), "");
    t->run(0.5);
    EXPECT_EQ(e().scenes().current(), "Lookbook");
}

TEST_F(LookbookScreen, WearAgainStartsTheNextContestInTheLooksThemeWithTheLookWaiting) {
    const Lookbook::Look older = look("Wedding", "Hair_2", 7, 8);
    open({older, look("Beach", "Hair_5", 9, 6)});
    t->run(0.5);
    ASSERT_EQ(testing_support::tapThroughInput(e(), "Look_2"), "");
    t->frames(1);
    ASSERT_EQ(testing_support::tapThroughInput(e(), "WearAgain_Btn"), "");
    t->run(0.5);
    EXPECT_EQ(e().scenes().current(), "PlayerSelection");
    EXPECT_EQ(GameManager::Instance().WearAgain_Look, older.fields);
    EXPECT_EQ(GameManager::Instance().Theme_Selection, "Wedding");
    // The rival is met as ever; the theme is the look's, so no theme screen comes.
    t->run(4);
    ASSERT_EQ(testing_support::tapThroughInput(e(), "Start"), "");
    t->run(1);
    EXPECT_EQ(e().scenes().current(), "Loading");
    EXPECT_EQ(GameManager::Instance().SceneChange, "VS_Scene");
    EXPECT_EQ(GameManager::Instance().Theme_Selection, "Wedding");
}

}  // namespace
