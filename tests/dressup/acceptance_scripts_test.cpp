// Whole runs of the game binary on scripts: a contest of every theme opened
// through the versus intro, dressed, and looked at.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "support/run_game.h"
#include "support/test_engine.h"

using namespace testing_support;

namespace {

// Builds scripts as text, runs the game binary on them and judges the run by its exit code, so the
// checks are largely the expect lines inside the scripts. The scripts are put together around
// opening(), which takes a theme from the versus intro into the dress-up scene; joining several
// openings plays several contests in one run. The fixture gives each test a temporary folder, and
// runs that share its prefs file see each other's purchases and unlocks. Two tests need more than
// a script: one compares screenshots pixel by pixel, the other runs on altered copies of the
// assets.
struct ThemeScript {
    std::string name;
    std::string freeButton;
    std::string dressSprite;
};

const ThemeScript kThemes[] = {
    {"Wedding", "WeddingDress_3", "Wedding_Dress_3"},
    {"Beach", "BeachDress_1", "Beach_Dress_1"},
    {"Egypt", "EgyptDress_2", "Egypt_Dress_2"},
    {"Prom", "PromDress_3", "Prom_Dress_3"},
    {"Halloween", "HalloweenDress_2", "Halloween_Dress_2"},
    {"Office", "OfficeDress_3", "Office_Dress_3"},
    {"Casual", "CasualDress_1", "Casual_Dress_1"},
};

// Returns the first lines of a script, ending in a line break so that steps can be appended
// directly. Because it loads the versus scene itself, it can also stand in the middle of a script
// to begin another contest. The wait and the last check make sure the versus overlay is gone
// before a test taps anything.
std::string opening(const std::string& theme) {
    return "set record Theme_Selection = " + theme +
           "\n"
           "set record RandomChar = Opponent_5\n"
           "set record RandomName = Name2\n"
           "load scene VS_Scene\n"
           "until scene DressUpScene within 10\n"
           "wait 2.5\n"
           "expect inactive ContainerVsScene\n";
}

// Share of pixels that differ between two screenshots inside a canvas rect.
double changedShare(const std::filesystem::path& a, const std::filesystem::path& b, SDL_Rect area) {
    // A picture that can't be loaded gives -1, which is below any share a caller asks for, so a
    // missing screenshot fails the comparison instead of passing as unchanged.
    SDL_Surface* first = IMG_Load(a.c_str());
    SDL_Surface* second = IMG_Load(b.c_str());
    if (!first || !second) {
        if (first) SDL_FreeSurface(first);
        if (second) SDL_FreeSurface(second);
        return -1;
    }
    // Both pictures are brought to the same 32-bit format, so that one integer comparison covers
    // all four channels of a pixel whatever format the files load in.
    SDL_Surface* x = SDL_ConvertSurfaceFormat(first, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_Surface* y = SDL_ConvertSurfaceFormat(second, SDL_PIXELFORMAT_ARGB8888, 0);
    long changed = 0, total = 0;
    // The rectangle is clipped to the first picture only, so the second has to be at least as
    // large. Both come from the same run here.
    for (int row = area.y; row < area.y + area.h && row < x->h; ++row)
        for (int col = area.x; col < area.x + area.w && col < x->w; ++col) {
            // The pitch is in bytes and may include padding, so it is divided by the four bytes of
            // a pixel to step from row to row.
            auto px = [&](SDL_Surface* s) { return static_cast<uint32_t*>(s->pixels)[row * (s->pitch / 4) + col]; };
            changed += px(x) != px(y);
            ++total;
        }
    for (SDL_Surface* s : {first, second, x, y}) SDL_FreeSurface(s);
    // For the dress check the area is 330 by 600, or 198,000 pixels, so a share above 0.05 means
    // more than 9,900 changed pixels. An area wholly outside the picture counts no pixels and
    // gives -1 rather than dividing by zero.
    return total ? double(changed) / total : -1;
}

// GoogleTest builds a new fixture for each test, so the prefs start empty in every test but carry
// over between the runs inside one.
struct StudioScripts : ::testing::Test {
    TempDir dir;
    std::filesystem::path prefs() const { return dir.path() / "prefs.db"; }
};

TEST_F(StudioScripts, EveryThemeOpensItsStripAndAFreeDressIsRecordedAndWorn) {
    for (const ThemeScript& theme : kThemes) {
        const auto before = dir.path() / (theme.name + "_before.png");
        const auto after = dir.path() / (theme.name + "_after.png");
        // The first screenshot has to come before the tap, as it is the undressed picture the
        // second is measured against. The record is checked straight after the tap, while the
        // picture waits 0.6 seconds for the dress to show on the character.
        const std::string script = opening(theme.name) + "expect active " + theme.name +
                                   "_Strip\n"
                                   "screenshot " +
                                   before.string() +
                                   "\n"
                                   "tap " +
                                   theme.freeButton +
                                   "\n"
                                   "expect record Dress_Save == " +
                                   theme.dressSprite +
                                   "\n"
                                   "wait 0.6\n"
                                   "screenshot " +
                                   after.string() + "\n";
        GameRun run = runGameScript(dir.path(), script, prefs());
        // Stops at the first theme that fails, because without a finished run there may be no
        // screenshots to compare.
        ASSERT_EQ(run.exitCode, 0) << theme.name << "\n" << run.output;
        // The torso and skirt of the character, between the side controls.
        EXPECT_GT(changedShare(before, after, {380, 560, 330, 600}), 0.05) << theme.name << ": the dress is worn";
    }
}

TEST_F(StudioScripts, LockedDressesClearAndTheDressExtras) {
    // Three contests in one run. In the first, a tap on dress 7 must record nothing, and of
    // dresses 5 and 6 tapped without a wait between them the later one must stay recorded. The
    // other two follow the extra parts: Prom dress 8 brings a back piece that dress 6 takes away
    // again, and Halloween dress 5 records wings but no dress. The drags move the strip so that
    // the next button can be reached.
    const std::string script = opening("Wedding") +
                               "drag WeddingDress_3 by -150 0\n"
                               "wait 2\n"
                               "tap WeddingDress_7\n"
                               "expect record Dress_Save == unset\n"
                               "tap WeddingDress_6\n"
                               "expect record Dress_Save == Wedding_Dress_6\n"
                               "tap WeddingDress_5\n"
                               "tap WeddingDress_6\n"
                               "wait 0.5\n"
                               "expect record Dress_Save == Wedding_Dress_6\n"
                               "drag WeddingDress_5 by 600 0\n"
                               "wait 2\n"
                               "tap WeddingDress_Clear\n"
                               "expect record Dress_Save == unset\n" +
                               opening("Prom") +
                               "drag PromDress_3 by -150 0\n"
                               "wait 2\n"
                               "tap PromDress_8\n"
                               "wait 0.4\n"
                               "expect record PromDress_Back == PromBack_Dress_8\n"
                               "tap PromDress_6\n"
                               "wait 0.4\n"
                               "expect record PromDress_Back == unset\n" +
                               opening("Halloween") +
                               "tap HalloweenDress_4\n"
                               "wait 0.4\n"
                               "expect record Dress_Wing == WingsHalloween_Dress_4\n"
                               "tap HalloweenDress_5\n"
                               "wait 0.4\n"
                               "expect record Dress_Wing == WingsHalloween_Dress_5\n"
                               "expect record Dress_Save == unset\n"
                               "tap HalloweenDress_2\n"
                               "wait 0.4\n"
                               "expect record Dress_Wing == unset\n";
    GameRun run = runGameScript(dir.path(), script, prefs());
    EXPECT_EQ(run.exitCode, 0) << run.output;
}

TEST_F(StudioScripts, ModesPreviewAndBack) {
    // Switching to makeup has to open the hair panel and close the earring panel that was open
    // before. Back from the preview has to return to makeup, not to dresses, and the coin bar is
    // checked twice on the way: still hidden after 5 seconds, shown 1.5 seconds later. Going back
    // to dresses opens the theme's strip rather than the earring panel used last.
    const std::string script = opening("Office") +
                               "tap Earing_Panel_Button\n"
                               "tap MakeUpIcon_Btn\n"
                               "wait 1.5\n"
                               "expect active Hair_Panel\n"
                               "expect inactive Earing_Panel\n"
                               "expect sprite Hair_Panel_Button == CircleIconColored\n"
                               "tap PreviewBtn\n"
                               "wait 1.5\n"
                               "expect inactive CoinsBar\n"
                               "tap BackBtn\n"
                               "wait 5\n"
                               "expect inactive CoinsBar\n"
                               "wait 1.5\n"
                               "expect active CoinsBar\n"
                               "expect active Make_UpPanel\n"
                               "tap DressUpIcon_Btn\n"
                               "wait 1.5\n"
                               "expect active Dress_Panel\n"
                               "expect active Office_Strip\n";
    GameRun run = runGameScript(dir.path(), script, prefs());
    EXPECT_EQ(run.exitCode, 0) << run.output;
}

TEST_F(StudioScripts, SkinTonesAndTheThemesBackgrounds) {
    std::string script = opening("Beach");
    // The expected tones start at 2 because the character already wears tone 1. The fourth tap
    // wraps round to 1, and the fifth shows that the cycle goes on from there.
    for (int tone : {2, 3, 4, 1, 2}) {
        script += "tap SkinBGBtn\n";
        // The sprite and the record are checked separately, since the character could change its
        // look without the choice being kept for later scenes.
        script += "expect sprite bodyChar1 == Skin_" + std::to_string(tone) + "\n";
        script += "expect record SkinTone == Skin_" + std::to_string(tone) + "\n";
    }
    // The first tap shows background 1, so the theme's six backgrounds take six taps and the
    // seventh is back at 1.
    for (int n = 1; n <= 7; ++n) {
        script += "tap BGBtn\n";
        script += "expect sprite Bg == BGBeach_" + std::to_string(n == 7 ? 1 : n) + "\n";
    }
    GameRun run = runGameScript(dir.path(), script, prefs());
    EXPECT_EQ(run.exitCode, 0) << run.output;
}

}  // namespace

namespace {

TEST_F(StudioScripts, AccessoriesAndMakeupAreWornRecordedTriedOnAndCleared) {
    // Shoes 3 can be worn at once, but shoes 1 have to be bought: tapping them opens the purchase
    // panel and leaves the record unset, so the earlier pair is no longer recorded either. With
    // lipstick, clearing has two effects to check, as the record becomes unset while the lips go
    // back to their default sprite instead of to none.
    const std::string script = opening("Wedding") +
                               "tap Shoes_Panel_Button\n"
                               "wait 1.6\n"
                               "tap Shoes_3\n"
                               "expect record Shoes_Save == Shoes_3\n"
                               "wait 0.5\n"
                               "tap Shoes_1\n"
                               "expect record Shoes_Save == unset\n"
                               "expect active PurchaseItemPanel\n"
                               "wait 0.7\n"
                               "tap CrossBtn\n"
                               "wait 0.7\n"
                               "tap Shoes_Clear\n"
                               "expect record Shoes_Save == unset\n"
                               "tap MakeUpIcon_Btn\n"
                               "wait 2\n"
                               "tap Lipstick_Panel_Button\n"
                               "wait 1.6\n"
                               "tap Lipstick_1\n"
                               "expect record Lipstick_Save == Lip_1\n"
                               "expect sprite Lips == Lip_1\n"
                               "tap Lipstick_Clear\n"
                               "expect sprite Lips == LipsDefault\n"
                               "expect record Lipstick_Save == unset\n";
    GameRun run = runGameScript(dir.path(), script, prefs());
    EXPECT_EQ(run.exitCode, 0) << run.output;
}

TEST_F(StudioScripts, ABoughtItemIsRecordedPaidForAndStaysBoughtInTheNextContest) {
    // The balance is set first so that the purchase can go through. Its price is not pinned down;
    // the script only asks that the balance has changed. The second opening is the real test of
    // ownership: the coin tag has to be hidden from the start, and a tap has to record the dress
    // without opening the purchase panel.
    const std::string script = "set pref CoinsTotal = 100000\n" + opening("Wedding") +
                               "tap WeddingDress_1\n"
                               "wait 0.7\n"
                               "tap BuyBtn\n"
                               "expect record Dress_Save == Wedding_Dress_1\n"
                               "expect pref WeddingDress_1_buy == 1\n"
                               "expect pref CoinsTotal != 100000\n"
                               "expect inactive PurchaseItemPanel\n"
                               "expect inactive WeddingDress_1_Coin\n" +
                               opening("Wedding") +
                               "expect inactive WeddingDress_1_Coin\n"
                               "tap WeddingDress_1\n"
                               "expect record Dress_Save == Wedding_Dress_1\n"
                               "expect inactive PurchaseItemPanel\n";
    GameRun run = runGameScript(dir.path(), script, prefs());
    EXPECT_EQ(run.exitCode, 0) << run.output;
}

TEST_F(StudioScripts, AWatchedVideoUnlocksItsItemForGoodAcrossARestart) {
    // Kept apart from the video steps because both runs need it: the first to reach the locked
    // hair, the second to find it unlocked.
    const std::string toHair = opening("Wedding") +
                               "tap MakeUpIcon_Btn\n"
                               "wait 2\n";
    // The splash loading scene preloads the rewarded videos, as at launch.
    const std::string watch =
        "load scene SplashLoading\n"
        "until scene MainMenu within 30\n" +
        toHair +
        "tap Hair_4_Video\n"
        "wait 8\n"
        "expect pref Hair_4 == 1\n"
        "expect inactive Hair_4_Video\n"
        "tap Hair_4\n"
        "expect record Hair_Save == Hair_4\n";
    GameRun first = runGameScript(dir.path(), watch, prefs());
    ASSERT_EQ(first.exitCode, 0) << first.output;
    // A new process that shares nothing with the first but the prefs file. It never goes through
    // the splash scene or a video, so the hair can only be free because the unlock was stored.
    GameRun restarted = runGameScript(dir.path(),
                                      toHair +
                                          "expect inactive Hair_4_Video\n"
                                          "tap Hair_4\n"
                                          "expect record Hair_Save == Hair_4\n",
                                      prefs());
    EXPECT_EQ(restarted.exitCode, 0) << restarted.output;
}

TEST_F(StudioScripts, TheStorePanelsPacksCreditTheWalletAndBothBars) {
    // The wallet starts empty, which lets the checks use plain totals. The first pack makes 10000
    // coins; the second adds another 10000 and 400 diamonds. Each total is checked in the prefs
    // and in the bar on screen, since either could be updated without the other. The long drag
    // scrolls the list to reach the second pack.
    const std::string script = opening("Beach") +
                               "tap StoreOpenBtn\n"
                               "wait 5.3\n"
                               "expect active Store_Panel\n"
                               "wait 1.2\n"
                               "tap Coins_10000\n"
                               "expect pref CoinsTotal == 10000\n"
                               "expect text CoinsBar_Text == 10000\n"
                               "drag Diamonds_70 by 0 900\n"
                               "wait 1\n"
                               "tap MostPopular\n"
                               "expect pref CoinsTotal == 20000\n"
                               "expect pref DiamondsTotal == 400\n"
                               "expect text CoinsBar_Text == 20000\n"
                               "expect text DiamondBar_Text == 400\n"
                               "tap StoreBack_Btn\n"
                               "expect inactive Store_Panel\n";
    GameRun run = runGameScript(dir.path(), script, prefs());
    EXPECT_EQ(run.exitCode, 0) << run.output;
}

}  // namespace

namespace {

// The game's assets with the ad networks' behaviour changed and no ad server.
std::filesystem::path assetsWithAds(const TempDir& dir, double fillRate, const char* viewer) {
    using nlohmann::json;
    const auto assets = dir.path() / "assets";
    // The changes below go into a copy, so the source assets stay as they are for the other tests.
    // The copy fails if the files already exist, so a folder can be used for one call only.
    std::filesystem::copy(sourceAssets(), assets, std::filesystem::copy_options::recursive);
    json settings = json::parse(std::ifstream(sourceAssets() / "config" / "ads.json"));
    settings["LINK_BASE"] = "";
    // The unnamed stream is closed at the end of the statement, so the file is complete before the
    // game reads it.
    std::ofstream(assets / "config" / "ads.json") << settings.dump(2);
    json profile = json::parse(std::ifstream(sourceAssets() / "config" / "ads-sdk.json"));
    // Both networks get the same rate; with only one at 0, the other could still supply an ad.
    profile["admob"]["fillRate"] = profile["unity"]["fillRate"] = fillRate;
    profile["viewer"] = viewer;
    std::ofstream(assets / "config" / "ads-sdk.json") << profile.dump(2);
    return assets;
}

// A second tap on SUBMIT in the second after the loading overlay, with no ad
// or once a person has closed the ad (the game's clock stands still under
// it), lands and must start nothing.
TEST_F(StudioScripts, ASecondSubmitTapNeverJudgesTwice) {
    struct Ads {
        const char* name;
        double fillRate;
        const char* viewer;
        const char* closeTheAd;
        const char* closeTheHubsAd;  // the loading hub's interstitial before the results
    };
    // The cases differ in when the second tap lands. Without ads it comes 3.6 + 0.8 = 4.4 seconds
    // after the first. With an ad the script waits for the close button, closes the ad, and taps
    // 0.45 seconds later. The last field is empty where no second ad has to be closed before the
    // results.
    const Ads cases[] = {
        {"ads never fill", 0, "WatchToEnd", "wait 0.8\n", ""},
        {"a person closes the ad", 1, "Person", "until active AdCloseButton within 10\ntap AdCloseButton\nwait 0.45\n",
         "until active AdCloseButton within 15\ntap AdCloseButton\n"},
    };
    for (const Ads& ads : cases) {
        // A folder for each case rather than the fixture's, because the assets can be copied into
        // a folder only once and the second case should not start with the first one's prefs.
        TempDir run_dir;
        const auto assets = assetsWithAds(run_dir, ads.fillRate, ads.viewer);
        // After the second tap the contest has to run on as usual: the next button appears, the
        // final score has a sprite, and the results screen shows its style score.
        const std::string script = opening("Wedding") +
                                   "tap WeddingDress_3\n"
                                   "wait 0.5\n"
                                   "tap PreviewBtn\n"
                                   "wait 1.5\n"
                                   "tap SubmitBtn\n"
                                   "wait 3.6\n" +
                                   std::string(ads.closeTheAd) +
                                   "tap SubmitBtn\n"
                                   "until active NextBtn within 60\n"
                                   "expect sprite Char1_ProgressBar_FinalScore != none\n"
                                   "tap NextBtn\n" +
                                   std::string(ads.closeTheHubsAd) +
                                   "until scene ScreenShotScene within 30\n"
                                   "wait 3\n"
                                   "expect sprite StyleScore != none\n";
        GameRun run = runGameScript(run_dir.path(), script, run_dir.path() / "prefs.db", {"--assets", assets.string()});
        // Does not stop the loop, so the other case still runs and is reported under its own name.
        EXPECT_EQ(run.exitCode, 0) << ads.name << "\n" << run.output;
    }
}

}  // namespace
