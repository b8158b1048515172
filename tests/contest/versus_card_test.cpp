// The versus card drawn from a known look on the results screen: a PNG of
// 1080 x 1350 whose halves show both contestants and whose score and reward
// lines follow the look; saving never replaces an earlier card, and a
// folder that cannot be made says so in one line.
#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <utility>

#include "contest/versus_card.h"
#include "engine/log.h"
#include "results_fixture.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

namespace {

using namespace results_test;
namespace fs = std::filesystem;

struct Picture {
    SDL_Surface* surface = nullptr;
    explicit Picture(const fs::path& file) {
        if (SDL_Surface* loaded = IMG_Load(file.c_str())) {
            surface = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
            SDL_FreeSurface(loaded);
        }
    }
    ~Picture() { SDL_FreeSurface(surface); }
    Uint32 at(int x, int y) const { return static_cast<const Uint32*>(surface->pixels)[y * surface->pitch / 4 + x]; }
    // Pixels of the box (card pixels, y down) unlike the card's paper at its corner.
    int inked(int x0, int y0, int x1, int y1) const {
        int count = 0;
        for (int y = y0; y < y1; y += 2)
            for (int x = x0; x < x1; x += 2) count += at(x, y) != at(4, kPaperRow);
        return count;
    }
    // Pixels of the box that differ from the same box of another picture.
    int differing(const Picture& other, int x0, int y0, int x1, int y1) const {
        int count = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) count += at(x, y) != other.at(x, y);
        return count;
    }
    static constexpr int kPaperRow = 400;
};

struct Card : Results {
    testing_support::TempDir dir;

    fs::path saveCard(int mine, int theirs, ContestReward::Reward reward) {
        record().Char1_Score = mine;
        record().Char2_Score = theirs;
        const Lookbook::Look look = Lookbook::fromRecord(record(), reward, "2027-01-02 06:30");
        const VersusCard::Saved saved =
            VersusCard::save(VersusCard::draw(e(), look, &object("Body"), e().findAny("RivalFigure")), dir.path());
        EXPECT_TRUE(saved.ok) << saved.message;
        return saved.file;
    }
};

TEST_F(Card, ShowsBothContestantsAndFollowsTheScoresAndTheReward) {
    record().Theme_Selection = "Wedding";
    record().RandomChar = "Opponent_4";
    record().Hair_Save = "Hair_3";
    openAndSettle(91, 87);
    const fs::path first = saveCard(91, 87, {250, 1});
    // A copy to look at: STYLEDUEL_KEEP_CARD=FILE.
    if (const char* keep = std::getenv("STYLEDUEL_KEEP_CARD"))
        fs::copy_file(first, keep, fs::copy_options::overwrite_existing);
    const Picture card(first);
    ASSERT_TRUE(card.surface) << IMG_GetError();
    EXPECT_EQ(card.surface->w, 1080);
    EXPECT_EQ(card.surface->h, 1350);
    // The middle band of each half, where the character and the portrait stand.
    EXPECT_GT(card.inked(60, 300, 480, 900), 5000) << "the player's character is missing";
    EXPECT_GT(card.inked(600, 300, 1020, 900), 5000) << "the rival's portrait is missing";

    // The player's score, then the reward, changed: only their own lines change.
    const Picture lowerScore(saveCard(12, 87, {250, 1}));
    const Picture otherReward(saveCard(91, 87, {7, 0}));
    ASSERT_TRUE(lowerScore.surface && otherReward.surface);
    const int scoreTop = 1350 / 2 + 675 - 300 - 80, scoreBottom = scoreTop + 150;  // the score line, y down
    EXPECT_GT(card.differing(lowerScore, 0, scoreTop, 540, scoreBottom), 200)
        << "the player's score is not on the card";
    EXPECT_EQ(card.differing(lowerScore, 540, scoreTop, 1080, scoreBottom), 0) << "the rival's score moved with it";
    const int rewardTop = 675 + 675 - 300 + 190 - 40, rewardBottom = rewardTop + 80;
    EXPECT_GT(card.differing(otherReward, 0, rewardTop, 1080, rewardBottom), 200) << "the reward is not on the card";
    EXPECT_EQ(card.differing(otherReward, 0, scoreTop, 1080, scoreBottom), 0);
}

TEST_F(Card, ASecondSaveKeepsTheFirstAndAnUnmakeableFolderSaysSoInOneLine) {
    openAndSettle(91, 87);
    const fs::path first = saveCard(91, 87, {250, 1});
    const std::string firstBytes = testing_support::readFile(first);
    const fs::path second = saveCard(12, 3, {1, 0});
    EXPECT_NE(first, second);
    EXPECT_EQ(testing_support::readFile(first), firstBytes) << "the first card was overwritten";
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 2)
        << "a part-written file was left behind";

    // A plain file where the folder should be: no folder can be made under it, as root or not.
    testing_support::writeFile(dir / "taken", "x");
    testing_support::LogCapture log;
    const Lookbook::Look look = Lookbook::fromRecord(record(), {1, 0}, "d");
    const VersusCard::Saved saved =
        VersusCard::save(VersusCard::draw(e(), look, nullptr, nullptr), dir / "taken" / "Pictures");
    EXPECT_FALSE(saved.ok);
    EXPECT_TRUE(saved.message.starts_with("Card not saved: ")) << saved.message;
    EXPECT_EQ(log.count("card: not saved in "), 1u);
    EXPECT_EQ(log.lines().size(), 1u);
}

// The card shows the rival as the contest showed her: her face drawn from the
// kept draws of her skin, hair and makeup; a look kept without draws has only
// her icon to show.
TEST_F(Card, TheRivalsFaceComesFromTheKeptDrawsAndAnOlderLookShowsHerIcon) {
    record().RandomChar = "Opponent_4";
    record().Mask_Save = "Mask_2";  // the player's, which the screen dresses her character in
    openAndSettle(7, 8);
    Lookbook::Look look = Lookbook::fromRecord(record(), {250, 1}, "2027-01-02 06:30");
    look.tape = ContestTape::Tape{};
    const std::pair<const char*, int> face[] = {{"RandomSkin", 2},      {"RandomHair", 7},    {"RandomLipstick", 3},
                                                {"RandomEyeShadow", 4}, {"RandomBlushOn", 5}, {"RandomLense", 6},
                                                {"RandomMascara", 2},   {"RandomEyebrow", 3}};
    for (const auto& [what, value] : face) look.tape->draws.push_back({what, value, 0});
    auto spritesOf = [](const engine::DrawList& card) {
        std::set<std::string> names;
        for (const auto& d : card.items)
            if (d.sprite) names.insert(d.sprite->name);
        return names;
    };
    const std::set<std::string> drawn = spritesOf(VersusCard::draw(e(), look, nullptr, e().findAny("RivalFigure")));
    for (const char* sprite :
         {"Skin_2", "Hair_7", "Lip_3", "EyeShadow_4", "BlushOn_5", "Lense_6", "Mascara_2", "EyeBrow_3"})
        EXPECT_TRUE(drawn.count(sprite)) << "her face on the card lacks " << sprite;
    EXPECT_FALSE(drawn.count("Opponent_4")) << "the card shows her icon, not her face";
    EXPECT_FALSE(drawn.count("Mask_2")) << "her face wears the player's mask";

    look.tape.reset();
    const std::set<std::string> older = spritesOf(VersusCard::draw(e(), look, nullptr, e().findAny("RivalFigure")));
    EXPECT_TRUE(older.count("Opponent_4"));
    EXPECT_FALSE(older.count("Hair_7"));
}

// A look that kept its draws shows each stage's scores (a draw of 1 to 5 is
// a score of 5 to 9) with a star beside the stage's winner; one kept before
// draws were kept shows no stage rows.
TEST_F(Card, ShowsEachStagesScoresWithAStarForItsWinnerWhenTheLookKeptThem) {
    openAndSettle(7, 8);
    Lookbook::Look look = Lookbook::fromRecord(record(), {250, 1}, "2027-01-02 06:30");
    look.tape = ContestTape::Tape{};
    // Dress 9 : 5 to the player, makeup 6 : 8 and jewellery 5 : 7 to the rival.
    const std::pair<const char*, int> draws[] = {{"DressUp_Score_Char1", 5},   {"DressUp_Score_Char2", 1},
                                                 {"Makeup_Score_Char1", 2},    {"Makeup_Score_Char2", 4},
                                                 {"Jewellery_Score_Char1", 1}, {"Jewellery_Score_Char2", 3}};
    for (const auto& [what, value] : draws) look.tape->draws.push_back({what, value, 0});
    const engine::DrawList card = VersusCard::draw(e(), look, &object("Body"), e().findAny("RivalFigure"));
    auto rowOf = [&](const std::string& text) -> std::optional<float> {
        for (const auto& d : card.items)
            if (d.text == text) return d.center.y;
        return std::nullopt;
    };
    const struct {
        const char* stage;
        const char* mine;
        const char* theirs;
        bool mineWon;
    } rows[] = {{"Dress", "9", "5", true}, {"Makeup", "6", "8", false}, {"Jewellery", "5", "7", false}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.stage);
        const auto y = rowOf(row.stage);
        ASSERT_TRUE(y);
        int mineOnRow = 0, theirsOnRow = 0, stars = 0;
        float starX = 0;
        for (const auto& d : card.items) {
            if (d.center.y != *y) continue;
            if (d.text == row.mine && d.center.x < 0) ++mineOnRow;
            if (d.text == row.theirs && d.center.x > 0) ++theirsOnRow;
            if (d.sprite && d.sprite->name == "StarFull") ++stars, starX = d.center.x;
        }
        EXPECT_EQ(mineOnRow, 1);
        EXPECT_EQ(theirsOnRow, 1);
        EXPECT_EQ(stars, 1);
        EXPECT_EQ(starX < 0, row.mineWon) << "the star is on the loser's side";
    }

    look.tape.reset();
    const engine::DrawList older = VersusCard::draw(e(), look, &object("Body"), e().findAny("RivalFigure"));
    for (const auto& d : older.items) {
        EXPECT_NE(d.text, "Dress");
        EXPECT_FALSE(d.sprite && d.sprite->name == "StarFull");
    }
}

}  // namespace
