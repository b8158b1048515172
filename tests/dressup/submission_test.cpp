// Submitting a look: the dress check, the countdown with the opponent
// dressed at "four", her reveal, the judges and the whole judging show up
// to the next button; the not-dressed pop-up; home, next and rate-us.
#include "studio_fixture.h"

#include <algorithm>
#include <functional>
#include <map>
#include <string>

#include "ads/ad_layer.h"
#include "ads/networks/ad_sdk_hub.h"
#include "ads/velmora_ads.h"
#include "engine/particles.h"
#include "engine/widgets.h"
#include "state/stored_keys.h"
#include "state/wardrobe_catalogue.h"

#include "support/lookups.h"

using namespace engine;
using namespace studio_test;

namespace {

struct Submission : Studio {
    double tappedAt = 0;

    // Goes through the preview, as a player does, because the submit button is reached from there.
    // Whether the look has a dress is left to the caller.
    void submit() {
        tap("PreviewBtn");
        t->run(1.5);
        tap("SubmitBtn");
        tappedAt = e().clock().now - kFrame;  // the release frame
    }
    double sinceTap() const { return t->engine->clock().now - tappedAt; }
    // timeUntil answers in time since the studio opened, so only its failure is passed on and a
    // success is measured again from the tap.
    double untilSinceTap(const std::function<bool()>& holds, double limit) {
        return timeUntil(holds, limit) < 0 ? -1 : sinceTap();
    }
    // A routine's step runs on the first frame after its wait, so each wait
    // of a chain may end up to a frame late.
    static void expectAfterWaits(double measured, double nominal, int waits, const char* what) {
        EXPECT_GE(measured, nominal - kFrame) << what;
        EXPECT_LE(measured, nominal + waits * kFrame) << what;
    }
    // A snapshot of the stored numbers that dressing the opponent changes. Tests compare two of
    // them: different maps mean she was dressed in between, equal maps that she was not.
    std::map<std::string, int> storedDraws() {
        std::map<std::string, int> out;
        for (std::string_view key : {StoredKeys::RandomSkin, StoredKeys::Selection})
            out[std::string(key)] = e().prefs().getInt(key);
        const WardrobeCatalogue& catalogue = WardrobeCatalogue::of(e());
        for (const Wardrobe& w : catalogue.categories()) out[w.draw.key] = e().prefs().getInt(w.draw.key);
        // Inside this loop t is a theme and hides the fixture's engine of the same name; e() still
        // reaches the engine.
        for (const Theme& t : catalogue.themes()) out[t.dresses.draw.key] = e().prefs().getInt(t.dresses.draw.key);
        for (auto k : {StoredKeys::DressUp_Score_Char1, StoredKeys::Makeup_Score_Char2})
            out[std::string(k)] = e().prefs().getInt(k);
        return out;
    }
    int stars(const DressUp_Script::Object& row) {
        int n = 0;
        // Children 3 to 5 of a row are the won stars and 0 to 2 the outlines of the empty slots,
        // so only the enabled ones among the last three count.
        for (size_t i = 3; i < 6; ++i) n += row->child(i).component<SpriteRenderer>().enabled();
        return n;
    }
};

TEST_F(Submission, ADressedLookRunsThroughCountdownRevealAndJudgingToTheNextButton) {
    // Stored before the studio opens, for the single vibration that is expected at the end of the
    // show.
    e().prefs().setString(StoredKeys::VibrationState, "on");
    openStudio("Wedding");
    tap("WeddingDress_3");
    t->run(0.5);
    submit();
    EXPECT_FALSE(object("SubmitBtn").component<Button>().interactable);

    // The opponent is dressed in the frame that shows "four", not before.
    const auto before = storedDraws();
    const double four = untilSinceTap(
        [&] {
            // Looks among inactive objects too and allows for none, because the digit is not on
            // show for the first seconds of the wait.
            SceneObject* digit = e().findAny("Digit");
            return digit && testing_support::spriteName(digit->component<SpriteRenderer>().sprite) == "four";
        },
        12);
    expectAfterWaits(four, 7.83, 8, "opponent dressed");
    EXPECT_NE(storedDraws(), before);
    EXPECT_FALSE(studio().Char2->activeSelf());
    // The camera has already moved to the close judging framing at "four", while the opponent is
    // still hidden.
    EXPECT_NEAR(studio().MainCamera->orthographicSize, 5.1f, 1e-6);
    EXPECT_NEAR(studio().MainCamera->object().localPosition().y, 0.39f, 1e-6);
    EXPECT_EQ(studio().MainCamera->object().name(), "MainCamera");  // named after its field

    std::vector<std::string> digits;
    while (sinceTap() < 12.6) {
        const std::string digit =
            testing_support::spriteName(testing_support::anyObject(e(), "Digit").component<SpriteRenderer>().sprite);
        // A digit is noted only when it differs from the last one, so the many frames that show
        // the same digit give one entry and the list is the order of the countdown.
        if (digits.empty() || digits.back() != digit) digits.push_back(digit);
        t->frames(1);
    }
    EXPECT_EQ(digits, (std::vector<std::string>{"four", "three", "two", "one", "zero"}));

    const double revealed = untilSinceTap([&] { return studio().Char2->activeSelf(); }, 5);
    expectAfterWaits(revealed, 14.01, 14, "opponent revealed");
    // Lets her fade-in finish, so that body and dress must both be fully opaque.
    t->run(2.42);
    EXPECT_NEAR(studio().Char2->component<SpriteRenderer>().color().a, 1, 1e-6);
    EXPECT_NEAR(testing_support::anyObject(e(), "Dress_Char2").component<SpriteRenderer>().color().a, 1, 1e-6);

    const double judging = untilSinceTap([&] { return studio().Char1_ProgressBar->activeSelf(); }, 5);
    expectAfterWaits(judging, 17.21, 17, "judging starts");
    EXPECT_EQ(studio().Judges->localPosition(), (Vec3{-0.18f, -3.94f, 0}));

    const double next = untilSinceTap([&] { return studio().NextBtn->activeSelf(); }, 40);
    ASSERT_GT(next, 0) << "the next button never came";
    const bool lost = record().Char1_Score < record().Char2_Score;
    // Taking off the start of the judging leaves the length of the show alone, free of any
    // lateness before it. The show is 0.27 seconds longer when the player loses.
    expectAfterWaits(next - judging, lost ? 26.28 : 26.01, 60, "the judging show");

    // Every stage scored 5 to 9 without a tie; the totals are their sums.
    const DressUp_Script& s = studio();
    const int stages[3][2] = {{s.Char1_DressScore, s.Char2_DressScore},
                              {s.Char1_MakeupScore, s.Char2_MakeupScore},
                              {s.Char1_JewelleryScore, s.Char2_JewelleryScore}};
    int wins = 0;
    for (auto& stage : stages) {
        // A tie would leave a stage without a winner, and the star counts below rely on each of
        // the three stages having one.
        EXPECT_NE(stage[0], stage[1]);
        EXPECT_TRUE(stage[0] >= 5 && stage[0] <= 9 && stage[1] >= 5 && stage[1] <= 9);
        wins += stage[0] > stage[1];
    }
    EXPECT_EQ(s.TotalScore_Char1, stages[0][0] + stages[1][0] + stages[2][0]);
    EXPECT_EQ(s.TotalScore_Char2, stages[0][1] + stages[1][1] + stages[2][1]);

    // The two-stage winner holds the stars, the higher final score and the front.
    const bool playerWon = wins >= 2;
    EXPECT_EQ(stars(studio().Char1_Star), wins);
    EXPECT_EQ(stars(studio().Char2_Star), 3 - wins);
    // The final score follows the stages won, not the totals. With stages of 6:5, 6:5 and 5:9 the
    // player has 17 points against 19 but wins two stages, so the player's final score must be the
    // higher one.
    EXPECT_EQ(record().Char1_Score > record().Char2_Score, playerWon);
    EXPECT_NE(record().Char1_Score, record().Char2_Score);
    // Every layer of the loser draws under the winner's body.
    int loserTop = -1000;
    // Held in a std::function because the lambda calls itself for the children, which a lambda
    // stored in a plain auto variable cannot do by name.
    std::function<void(const SceneObject&)> highest = [&](const SceneObject& o) {
        if (auto* r = o.getComponent<SpriteRenderer>()) loserTop = std::max(loserTop, r->sortingOrder);
        for (auto& c : o.children()) highest(*c);
    };
    highest(playerWon ? *s.Char2 : *s.Char1_Body);
    // The winner's body is compared, not the winner's top layer: if even the body lies above the
    // loser's highest sprite, the two figures cannot interleave.
    const SceneObject& winnerBody = playerWon ? *s.Char1_Body : s.Char2->child(5);
    EXPECT_GT(winnerBody.component<SpriteRenderer>().sortingOrder, loserTop);
    EXPECT_EQ(s.checkChar1, playerWon);
    EXPECT_EQ(s.checkChar2, !playerWon);
    // The bar's fill is scaled by tenths of the final score, so a score of 7 gives a width of 0.7.
    EXPECT_FLOAT_EQ(s.Char1_ProgressBar->child(5).child(0).localScale().x, record().Char1_Score / 10.0f);
    EXPECT_FLOAT_EQ(s.Char2_ProgressBar->child(5).child(0).localScale().x, record().Char2_Score / 10.0f);
    EXPECT_EQ(spriteName("Char1_ProgressBar_FinalScore"), "ScorePlate");
    EXPECT_EQ(object("Char1_ProgressBar_FinalScore_Word").component<Text>().text,
              std::to_string(record().Char1_Score) + "/10");
    EXPECT_EQ(object("Char2_ProgressBar_FinalScore_Word").component<Text>().text,
              std::to_string(record().Char2_Score) + "/10");
    EXPECT_EQ(e().app().vibrations(), 1);
    // Live particles count as well, because the emitter may already have stopped while its last
    // particles are still in the air.
    EXPECT_TRUE(object("WinParticles").component<ParticleSystem>().isPlaying() ||
                object("WinParticles").component<ParticleSystem>().liveCount() > 0);

    tap("NextBtn");
    t->run(0.2);
    // The next scene is only named in the record at this point; the loading scene is the one that
    // is current.
    EXPECT_EQ(record().SceneChange, "ScreenShotScene");
    EXPECT_EQ(e().scenes().current(), "Loading");
}

// After each stage the two cards show that stage's own scores, and each
// star a character wins lands in its row's next free slot, first to third.
TEST_F(Submission, TheCardsShowEachStagesScoresAndEachStarTakesTheNextSlot) {
    openStudio("Wedding");
    tap("WeddingDress_3");
    t->run(0.5);
    submit();
    // A card whose text is switched off reads as "nothing", so the right number in a hidden word
    // does not pass.
    const auto cardSays = [&](const char* name) {
        const Text& word = object(name).component<Text>();
        return word.enabled() ? word.text : std::string("nothing");
    };
    // Slots fill from the left. With one star won, child 3 is on and outline 0 off, while children
    // 4 and 5 are off and outlines 1 and 2 still show.
    const auto expectStars = [&](const DressUp_Script::Object& row, int won, const char* who) {
        for (size_t slot = 0; slot < 3; ++slot) {
            SCOPED_TRACE(std::string(who) + ", slot " + std::to_string(slot + 1));
            const bool filled = slot < static_cast<size_t>(won);
            EXPECT_EQ(row->child(3 + slot).component<SpriteRenderer>().enabled(), filled);
            if (filled) {
                // An enabled star can still be too small to see, so its size is checked too.
                EXPECT_GT(row->child(3 + slot).localScale().x, 0.8f);
            }
            EXPECT_EQ(row->child(slot).component<SpriteRenderer>().enabled(), !filled) << "the empty slot's outline";
        }
    };
    using S = DressUp_Script;
    // Pointers to members let one loop read the player's and the opponent's score of each stage
    // from the live script.
    const std::pair<int S::*, int S::*> stages[] = {{&S::Char1_DressScore, &S::Char2_DressScore},
                                                    {&S::Char1_MakeupScore, &S::Char2_MakeupScore},
                                                    {&S::Char1_JewelleryScore, &S::Char2_JewelleryScore}};
    int playerStars = 0, opponentStars = 0;
    // Runs one pass more than there are stages. The extra pass waits for the next button and
    // checks the stars that the last stage gave.
    for (size_t stage = 0; stage <= std::size(stages); ++stage) {
        SCOPED_TRACE("stage " + std::to_string(stage + 1));
        // The next stage's scores, or after the last stage the next button.
        const bool reached = timeUntil(
                                 [&] {
                                     // A stage's score stays 0 until that stage is judged, so the
                                     // first value other than 0 marks the moment its scores are
                                     // out.
                                     return stage < std::size(stages) ? studio().*(stages[stage].first) != 0
                                                                      : studio().NextBtn->activeSelf();
                                 },
                                 40) >= 0;
        ASSERT_TRUE(reached);
        // The stage just reached has not given its star yet, so the counts here are those of the
        // earlier stages. They go up only at the end of the pass.
        expectStars(studio().Char1_Star, playerStars, "player");
        expectStars(studio().Char2_Star, opponentStars, "opponent");
        if (stage == std::size(stages)) break;
        const int mine = studio().*(stages[stage].first), theirs = studio().*(stages[stage].second);
        ASSERT_TRUE(mine >= 5 && mine <= 9 && theirs >= 5 && theirs <= 9);
        EXPECT_EQ(cardSays("ScoreChar1"), std::to_string(mine));
        EXPECT_EQ(cardSays("ScoreChar2"), std::to_string(theirs));
        ++(mine > theirs ? playerStars : opponentStars);
    }
    EXPECT_TRUE(playerStars >= 2 || opponentStars >= 2);
}

TEST_F(Submission, WithoutADressThePopUpFollowsTheLoadingOverlayAndOkReturnsToPreview) {
    openStudio("Beach");
    const auto before = storedDraws();
    submit();
    // Five seconds outlast the loading overlay but end before the pop-up begins to grow, which
    // shows that the two come one after the other.
    t->run(5.0);
    EXPECT_FALSE(studio().LoadingObj->activeSelf());
    EXPECT_EQ(studio().PU_NotDressed->localScale(), (Vec3{0, 0, 0}));
    // The 0.05 is slack on top of the 1.3 seconds in which the pop-up comes to full size.
    t->run(0.35 + 0.95 + 0.05);
    EXPECT_EQ(studio().PU_NotDressed->localScale(), (Vec3{1, 1, 1}));
    EXPECT_TRUE(studio().DimScreen->activeSelf());
    EXPECT_FALSE(studio().SubmitBtnObject->activeSelf());

    tap("OkBtn");
    t->run(0.9);
    EXPECT_EQ(studio().PU_NotDressed->localScale(), (Vec3{0, 0, 0}));
    EXPECT_FALSE(studio().DimScreen->activeSelf());
    EXPECT_TRUE(studio().SubmitBtnObject->activeSelf());
    // The dummy marks the place where the back button rests while the preview is open.
    EXPECT_FLOAT_EQ(studio().BackBtn->position().x, studio().DummyBackBtn->position().x);
    EXPECT_TRUE(object("SubmitBtn").component<Button>().interactable);
    // Longer than the 17.21 seconds a dressed submission needs to reach the judging, so a
    // countdown left running behind the pop-up would show in the checks below.
    t->run(20);
    EXPECT_EQ(storedDraws(), before);
    EXPECT_FALSE(studio().Char2->activeSelf());
    EXPECT_FALSE(studio().Char1_ProgressBar->activeSelf());
    // The studio's own framing, not the 5.1 of the judging.
    EXPECT_EQ(studio().MainCamera->orthographicSize, 9.6f);
}

// The loading overlay gives the buttons their taps back about a second
// before the submit button hides or the store opens; a second tap then
// starts nothing again, and a refused (undressed) submission can be retried.
TEST_F(Submission, ASecondTapWhileASubmissionOrTheStoreOpensStartsNothingAgain) {
    enum class What { DressedSubmit, UndressedSubmit, Store };
    struct Case {
        const char* name;
        What what;
    };
    const Case cases[] = {
        {"dressed submit", What::DressedSubmit}, {"undressed submit", What::UndressedSubmit}, {"store", What::Store}};
    for (const Case& c : cases) {
        // Each case gets a new engine, since the one before leaves its studio in the middle of a
        // show, a pop-up or the store.
        SetUp();
        // Offline, or no network fills: no interstitial covers the second.
        VelmoraStudio::ensureAdLayer(e());
        adsdk::BehaviourProfile noFill;
        // Both networks are set to fill nothing before the studio opens, so the second tap reaches
        // the button itself.
        noFill.admob.fillRate = noFill.unity.fillRate = 0;
        VelmoraStudio::VelmoraAds::Instance(e())->hub()->setProfile(noFill);
        openStudio("Wedding");
        if (c.what == What::DressedSubmit) {
            tap("WeddingDress_3");
            t->run(0.5);
        }
        const char* button = c.what == What::Store ? "StoreOpenBtn" : "SubmitBtn";
        if (c.what == What::Store) tap(button);
        else submit();

        // Every frame from here on: how often the overlay came up, and the countdown's digits.
        int overlays = 1;
        bool overlayWasUp = true;
        std::vector<std::string> digits;
        auto watch = [&] {
            const bool up = studio().LoadingObj->activeSelf();
            // Counts only the change from hidden to shown, so an overlay that stays up for many
            // frames counts once.
            overlays += up && !overlayWasUp;
            overlayWasUp = up;
            const Sprite* digit = e().findAny("Digit")->component<SpriteRenderer>().sprite;
            // The digit is read only while the countdown is up, because its sprite may hold a
            // value when nothing is shown.
            if (studio().CountDownPU->activeSelf() && digit && (digits.empty() || digits.back() != digit->name))
                digits.push_back(digit->name);
        };
        auto runWatching = [&](double seconds) {
            for (double end = e().clock().now + seconds; e().clock().now < end;) {
                t->frames(1);
                watch();
            }
        };
        // On success timeUntil returns the time since the studio opened, which is well above 0 by
        // now, so the comparison fails only on a timeout.
        ASSERT_GT(timeUntil([&] { return studio().LoadingObj->activeSelf(); }, 1), 0) << c.name;
        ASSERT_GT(timeUntil([&] { return !studio().LoadingObj->activeSelf(); }, 5), 0) << c.name;
        // Six frames lie well inside the short stretch in which the button takes taps again but
        // has not yet hidden.
        t->frames(6);
        // The first overlay went away unwatched, so the flag is still set. Left that way, an
        // overlay raised by the second tap in its first frames would be missed.
        overlayWasUp = false;
        ASSERT_TRUE(e().find(button)) << c.name << ": the button is back before it hides";
        tap(button);
        watch();

        if (c.what == What::Store) {
            runWatching(8);
            EXPECT_TRUE(studio().Store_Panel->activeSelf()) << c.name;
            EXPECT_EQ(overlays, 1) << c.name << ": no second overlay over the open store";
            continue;
        }
        if (c.what == What::UndressedSubmit) {
            runWatching(8);
            EXPECT_EQ(overlays, 1) << c.name;
            EXPECT_EQ(studio().PU_NotDressed->localScale(), (Vec3{1, 1, 1})) << c.name;
            tap("OkBtn");
            t->run(0.9);
            // The refusal must also clear whatever blocks a repeated submission. The overlay
            // coming up within the next second is the sign that it did.
            tap("SubmitBtn");
            runWatching(1);
            EXPECT_EQ(overlays, 2) << c.name << ": after the refusal a submission starts again";
            continue;
        }
        ASSERT_GT(untilSinceTap(
                      [&] {
                          // The wait steps the frames itself, so watch runs inside its condition,
                          // which is evaluated once before each step. That way no digit and no
                          // overlay goes by unseen.
                          watch();
                          return studio().NextBtn->activeSelf();
                      },
                      60),
                  0)
            << c.name;
        EXPECT_EQ(overlays, 1) << c.name;
        // Were a second countdown started by the second tap, digits would repeat in this list or
        // come out of order.
        EXPECT_EQ(digits, (std::vector<std::string>{"four", "three", "two", "one", "zero"})) << c.name;
        // One star for each of the three stages, whoever wins them.
        EXPECT_EQ(stars(studio().Char1_Star) + stars(studio().Char2_Star), 3) << c.name;
        for (int score : {record().Char1_Score, record().Char2_Score}) {
            EXPECT_GE(score, 5) << c.name;
            EXPECT_LE(score, 9) << c.name;
        }
        EXPECT_EQ(object("Char1_ProgressBar_FinalScore_Word").component<Text>().text,
                  std::to_string(record().Char1_Score) + "/10")
            << c.name;
    }
}

TEST_F(Submission, HomeLeavesForTheMenuBehindTheLoadingOverlayAndTapsOnce) {
    openStudio("Egypt");
    tap("HomeBtn");
    EXPECT_FALSE(object("HomeBtn").component<Button>().interactable);
    // Still in the studio after these five seconds and in the menu a tenth of a second later: the
    // two checks pin the change of scene from both sides.
    t->run(5.0);
    EXPECT_EQ(e().scenes().current(), "DressUpScene");
    t->run(0.1);
    EXPECT_EQ(e().scenes().current(), "MainMenu");
}

TEST_F(Submission, RateUsOpensTheStorePageOfThisApp) {
    openStudio("Office");
    // Called on the script directly, so this covers the link that is opened and not the button
    // that leads to it.
    studio().Rateus();
    ASSERT_FALSE(e().app().openedUrls().empty());
    EXPECT_EQ(e().app().openedUrls().back(), "https://store.example/details?id=" + e().app().packageId);
}

// Needs no engine or scene, because the framing is computed from the screen's width and height
// alone.
TEST(JudgingCamera, CloseOnNarrowAndCommonScreensWideElsewhere) {
    struct Case {
        float w, h, size, y;
    };
    // Width alone does not decide: 1080 x 1920 is framed close but 1080 x 2340 wide, and 1440 x
    // 2560 close but 1440 x 3200 wide. 640 x 1136 and 641 x 960 differ by one pixel in width and
    // fall on different sides.
    const Case cases[] = {{540, 960, 5.1f, 0.39f},   {640, 1136, 5.1f, 0.39f},  {720, 1280, 5.1f, 0.39f},
                          {1080, 1920, 5.1f, 0.39f}, {1440, 2560, 5.1f, 0.39f}, {1200, 1920, 5.1f, 0.39f},
                          {1080, 2340, 6, 1.04f},    {641, 960, 6, 1.04f},      {1440, 3200, 6, 1.04f}};
    for (const Case& c : cases) {
        const auto f = dressup::judgingFraming(c.w, c.h);
        EXPECT_EQ(f.orthographicSize, c.size) << c.w << " x " << c.h;
        EXPECT_EQ(f.localY, c.y) << c.w << " x " << c.h;
    }
}

}  // namespace
