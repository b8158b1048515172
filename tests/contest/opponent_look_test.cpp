// The opponent's random look and the judges' stage draws, on the real
// dress-up scene: every stored draw differs from the one before it, across
// contests and across a restart of the game.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "contest/comparison_script.h"
#include "contest/random_dressup_script.h"
#include "dressup/dressup_script.h"
#include "engine/engine.h"
#include "engine/graphics.h"
#include "engine/prefs.h"
#include "state/game_manager.h"
#include "state/stored_keys.h"
#include "state/wardrobe_catalogue.h"
#include "support/fresh_record.h"
#include "support/temp_dir.h"
#include "support/test_engine.h"
#include "uikit/blink_animation.h"

#include "support/lookups.h"

using namespace engine;
using testing_support::anyObject;
namespace K = StoredKeys;

namespace {

// Every key a contest draws: the opponent's (the bag, band and mask are
// checked apart, since a contest draws only one of them) and the stages'.
const std::vector<std::string_view> kEveryContestKeys{K::RandomSkin,
                                                      "RandomShoes",
                                                      K::Selection,
                                                      "RandomHair",
                                                      "RandomLipstick",
                                                      "RandomEyeShadow",
                                                      "RandomBlushOn",
                                                      "RandomLense",
                                                      "RandomMascara",
                                                      "RandomEyebrow",
                                                      "RandomNecklace",
                                                      "RandomEaring",
                                                      "RWeddingDress",
                                                      K::DressUp_Score_Char1,
                                                      K::DressUp_Score_Char2,
                                                      K::Makeup_Score_Char1,
                                                      K::Makeup_Score_Char2,
                                                      K::Jewellery_Score_Char1,
                                                      K::Jewellery_Score_Char2};
// A contest moves one of these numbers on and leaves the other two at the value of some earlier
// contest, so they cannot go through the plain comparison with the contest just before.
const std::vector<std::string_view> kOneOfKeys{"RandomBag", "RandomBand", "RandomMask"};

// One run of the game on a given store. It owns the engine, and through it the store, so
// destroying a Contest ends that run and only what the store kept passes on to the next one.
struct Contest {
    std::unique_ptr<Engine> e;

    explicit Contest(std::unique_ptr<Prefs> prefs, uint64_t seed) {
        EngineConfig cfg;
        cfg.assetsDir = testing_support::sourceAssets();
        cfg.artDir = testing_support::buildArt();
        cfg.seed = seed;
        e = std::make_unique<Engine>(cfg, std::move(prefs));
        e->scenes().readBuildOrder();
        // The record is one object shared by the whole test program and outlives any engine.
        // Resetting it here means that a second Contest can learn about earlier draws only from
        // the store, as after a real restart.
        testing_support::freshGameManager();
        // The theme and the opponent go into the record before the scene loads, so that scripts
        // reading them while the scene starts find them set.
        GameManager::Instance().Theme_Selection = "Wedding";
        GameManager::Instance().RandomChar = "Opponent_3";
        // A throw, because the fatal gtest assertions return from the function and cannot be used
        // in a constructor. It ends the test instead of letting it go on without a scene.
        if (!e->scenes().loadNow("DressUpScene")) throw std::runtime_error("the dress-up scene did not load");
        e->step(kFixedStep);
    }
    RandomDressup_Script& look() { return testing_support::instanceOf<RandomDressup_Script>(*e); }
    SpriteRenderer& layer(const std::string& name) { return anyObject(*e, name).component<SpriteRenderer>(); }
    // A layer without a sprite gives "none", so a comparison fails with a readable name instead of
    // following a null pointer.
    std::string spriteOf(const std::string& name) {
        const Sprite* s = layer(name).sprite;
        return s ? s->name : "none";
    }

    // What submission and the three stages draw, in their order.
    void draw() {
        auto& l = look();
        l.RandomSkin_fun();
        l.RandomShoes_fun();
        l.RandomBagBandMask_fun();
        l.RandomHair_fun();
        l.RandomLipstick_fun();
        l.RandomEyeShadow_fun();
        l.RandomBlushOn_fun();
        l.RandomLense_fun();
        l.RandomMascara_fun();
        l.RandomEyeBrows_fun();
        l.RandomNecklace_fun();
        l.RandomEaring_fun();
        // The theme has to be Wedding: RWeddingDress is the only dress key in kEveryContestKeys,
        // and another theme would leave it unset.
        l.RandomDress_fun("Wedding");
        // The stages score onto the cards, which have flown in by then.
        auto& studio = testing_support::instanceOf<DressUp_Script>(*e);
        studio.Card_Char1->setActive(true);
        studio.Card_Char2->setActive(true);
        auto& judges = testing_support::instanceOf<Comparison_Script>(*e);
        judges.DressUp_Score();
        judges.MakeUp_Score();
        judges.Jewellery_Score();
    }
    // The map holds views and not copies of the keys, so the text behind them has to outlive it;
    // the constants and literals in the lists above do. A key that was never written reads as 0,
    // which the first test uses to tell that a draw was not stored.
    std::map<std::string_view, int> stored(const std::vector<std::string_view>& keys) {
        std::map<std::string_view, int> out;
        for (auto k : keys) out[k] = e->prefs().getInt(k);
        return out;
    }
};

// Plays 24 contests over 12 runs of the game that share one file. Even contests follow a restart
// and odd ones follow a contest in the same run, so the comparison with the contest before covers
// both ways a repeat could slip in.
TEST(OpponentLook, NoDrawRepeatsAcrossContestsAndRestarts) {
    testing_support::TempDir dir;
    const auto file = dir.path() / "prefs.db";
    std::map<std::string_view, int> previous;
    std::map<std::string_view, int> lastOfKind;  // bag, band, mask: the last contest that drew that kind
    std::unique_ptr<Contest> game;
    for (int contest = 0; contest < 24; ++contest) {
        // Every other contest starts a new game process on the same file.
        if (contest % 2 == 0) {
            // The old run has to end first. Without this line the new Contest would be built, and
            // would open the file, while the old engine still had it open, since the assignment
            // below destroys the old one last.
            game.reset();
            // The seed changes with each run (100, 102, up to 122), so a restart does not simply
            // replay the random sequence of the run before.
            game = std::make_unique<Contest>(openPrefs(file), 100 + contest);
        }
        // Taken before the draw, because the only sign of which kind was drawn is the number that
        // differs afterwards.
        const auto kinds = game->stored(kOneOfKeys);
        game->draw();
        const auto now = game->stored(kEveryContestKeys);
        for (auto key : kEveryContestKeys) {
            // The first contest has nothing to be compared with: previous is still empty, and at()
            // would throw.
            if (contest > 0) {
                EXPECT_NE(now.at(key), previous.at(key)) << key << " repeated in contest " << contest;
            }
            if (key != K::Selection) {  // 0 is one of the selector's values
                EXPECT_NE(now.at(key), 0) << key << " was not stored";
            }
        }
        const auto kindsAfter = game->stored(kOneOfKeys);
        int changed = 0;
        for (auto key : kOneOfKeys) {
            // An unchanged number counts as not drawn. If a bag went from 4 to 4 again, nothing
            // would seem to have changed, and the count after the loop would be 0 instead of 1, so
            // a repeat still fails the test.
            if (kindsAfter.at(key) == kinds.at(key)) continue;
            ++changed;
            if (lastOfKind.count(key)) {
                EXPECT_NE(kindsAfter.at(key), lastOfKind.at(key)) << key << " repeated";
            }
            lastOfKind[key] = kindsAfter.at(key);
        }
        EXPECT_EQ(changed, 1) << "exactly one of bag, band and mask is drawn";
        previous = now;
    }
}

// Repeats the first draw after an install sixty times in one run by putting the selector back each
// time. The seed is fixed, so the mix of bands and masks is the same on every run of the test.
TEST(OpponentLook, TheFirstContestAfterInstallNeverBringsABag) {
    Contest game(std::make_unique<MemoryPrefs>(), 5);
    int bands = 0, masks = 0;
    for (int i = 0; i < 60; ++i) {
        game.e->prefs().setInt(K::Selection, 0);  // as a fresh install reads it
        // All three layers start switched off, so one that is on afterwards was switched on by
        // this draw. Otherwise a mask from one round would still be counted in the next.
        for (const char* kind : {"Bag_Char2", "Band_Char2", "Mask_Char2"}) game.layer(kind).setEnabled(false);
        game.look().RandomBagBandMask_fun();
        ASSERT_FALSE(game.layer("Bag_Char2").enabled());
        bands += game.layer("Band_Char2").enabled();
        masks += game.layer("Mask_Char2").enabled();
        // The two flags add up as integers: 0 would mean that nothing was drawn, 2 that the band
        // and the mask are worn together.
        ASSERT_EQ(game.layer("Band_Char2").enabled() + game.layer("Mask_Char2").enabled(), 1);
    }
    // Both kinds must turn up, or the loop would also accept a selector that is stuck on one of
    // them.
    EXPECT_GT(bands, 0);
    EXPECT_GT(masks, 0);
}

// Draws a Prom and a Halloween dress in turn and checks the extra layers against the stored
// number. The record says Wedding throughout, so the theme passed in is what has to decide the
// dress.
TEST(OpponentLook, PromNineBringsTheBackPieceAndHalloweenFiveAndEightTheWings) {
    Contest game(std::make_unique<MemoryPrefs>(), 9);
    bool sawBack = false, sawWings = false;
    for (int i = 0; i < 300; ++i) {
        game.look().RandomDress_fun("Prom");
        const int prom = game.e->prefs().getInt("RPromDress");
        ASSERT_EQ(game.spriteOf("Dress_Char2"), "Prom_Dress_" + std::to_string(prom));
        // Compared in both directions: 9 must switch the back piece on and any other number must
        // switch it off, so one left over from an earlier round fails here too.
        ASSERT_EQ(game.layer("Prom_DressBackChar2").enabled(), prom == 9) << "Prom dress " << prom;
        sawBack |= prom == 9;

        game.look().RandomDress_fun("Halloween");
        const int halloween = game.e->prefs().getInt("RHalloweenDress");
        const bool wings = halloween == 5 || halloween == 8;
        ASSERT_EQ(game.layer("Char2Wings_Halloween").enabled(), wings) << "Halloween dress " << halloween;
        // The wings' sprite matters only while the layer is on. A stored 5, for example, must show
        // WingsHalloween_Dress_5.
        if (wings) {
            ASSERT_EQ(game.spriteOf("Char2Wings_Halloween"), "WingsHalloween_Dress_" + std::to_string(halloween));
        }
        sawWings |= wings;
    }
    // Without these two checks the test would pass even if the numbers with extra pieces had not
    // come up in 300 rounds.
    EXPECT_TRUE(sawBack);
    EXPECT_TRUE(sawWings);
}

// A theme outside the catalogue must have no effect at all: the sprite on the dress layer and the
// stored number of every catalogue theme are noted first and compared after the call.
TEST(OpponentLook, AnUnknownThemeDrawsNoDress) {
    Contest game(std::make_unique<MemoryPrefs>(), 3);
    const std::string before = game.spriteOf("Dress_Char2");
    std::map<std::string_view, int> keys;
    const auto& themes = WardrobeCatalogue::of(*game.e).themes();
    for (const auto& t : themes) keys[t.dresses.draw.key] = game.e->prefs().getInt(t.dresses.draw.key);
    game.look().RandomDress_fun("Space");
    EXPECT_EQ(game.spriteOf("Dress_Char2"), before);
    for (const auto& t : themes) EXPECT_EQ(game.e->prefs().getInt(t.dresses.draw.key), keys[t.dresses.draw.key]);
}

TEST(OpponentLook, SkinMascaraAndEyebrowsFollowTheDraw) {
    Contest game(std::make_unique<MemoryPrefs>(), 4);
    auto& studio = testing_support::instanceOf<DressUp_Script>(*game.e);
    // Each round draws afresh and reads the stored number back, so the layers are checked against
    // whatever was drawn and not against values fixed for this seed.
    for (int i = 0; i < 12; ++i) {
        game.look().RandomSkin_fun();
        // One number names three sprites: a stored 3 means Skin_3 on the body, Skin_3_Hand on the
        // hand and Skin_3_EyeClose as the first blink frame. If one of them lagged behind, the
        // opponent would have two skin tones.
        const std::string skin = "Skin_" + std::to_string(game.e->prefs().getInt(K::RandomSkin));
        EXPECT_EQ(game.spriteOf("BodyChar2"), skin);
        EXPECT_EQ(game.spriteOf("RandomCharHand"), skin + "_Hand");
        EXPECT_EQ(testing_support::spriteName(
                      anyObject(*game.e, "Char2EyeClose").component<BlinkAnimation>().animArray.at(0)),
                  skin + "_EyeClose");

        game.look().RandomMascara_fun();
        const int mascara = game.e->prefs().getInt("RandomMascara");
        // Item numbers start at 1 and the position list at 0, so mascara 3 uses entry 2. A stored
        // 0 would turn into a huge index, and at() would throw instead of reading outside the
        // list.
        const Vec2 m = studio.Mascara_Pos.at(static_cast<size_t>(mascara - 1));
        EXPECT_EQ(anyObject(*game.e, "EyesFrontMascara_Char2").localPosition(), (Vec3{m.x, m.y, 0}));
        EXPECT_EQ(game.spriteOf("EyesFrontMascara_Char2"), "Mascara_" + std::to_string(mascara));
        EXPECT_TRUE(game.layer("EyesFrontMascara_Char2").enabled());

        game.look().RandomEyeBrows_fun();
        const int brow = game.e->prefs().getInt("RandomEyebrow");
        // The same shift by one as for the mascara, here into the eyebrows' own list.
        const Vec2 b = studio.EyeBrow_Pos.at(static_cast<size_t>(brow - 1));
        EXPECT_EQ(anyObject(*game.e, "EyeBrows_Char2").localPosition(), (Vec3{b.x, b.y, 0}));
    }
}

}  // namespace
