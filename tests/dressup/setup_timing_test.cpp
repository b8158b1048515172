// When the studio's set-up, its loading overlay and its scroll hints do
// what they do, on the simulated clock.
#include "studio_fixture.h"

#include "engine/audio.h"
#include "engine/widgets.h"
#include "support/log_capture.h"
#include "support/lookups.h"

using namespace engine;
using namespace studio_test;

namespace {

// The tests below time the studio on the game clock. Where timeUntil is used, the expected numbers
// count from the studio's first frame, not from the previous event.
struct SetUpTiming : Studio {};

TEST_F(SetUpTiming, TheIntroFliesApartThenTheMusicStartsThenTheCoverAndContainerGo) {
    // This stops one frame into the studio scene, while the whole set-up still lies ahead.
    // openStudio would run 2.2 seconds further, past every moment measured here.
    openThroughIntro("Wedding");
    SceneObject& container = object("ContainerVsScene");
    // Handles are needed because the container is destroyed while the test still watches it. A
    // handle then tests false, whereas the plain reference above would dangle.
    Handle<SceneObject> halfUp = container.findChild("PartUp_Objects")->child(0).handle();
    const Vec3 restUp = halfUp->localPosition();
    Handle<SceneObject> containerHandle = container.handle();
    AudioSource& studioMusic = object("BG_Sound1").component<AudioSource>();

    const double flies = timeUntil([&] { return !(halfUp->localPosition() == restUp); });
    EXPECT_NEAR(flies, 0.3, 2 * kFrame);
    EXPECT_FALSE(containerHandle->findChild("Object_Cont")->activeSelf()) << "the title group hides as the halves fly";

    const double musicStarts = timeUntil([&] { return studioMusic.isPlaying(); });
    // Measured from the studio's first frame like the other times, so the music starts 1.05
    // seconds after the halves fly (1.35 - 0.3), not 1.35 seconds after.
    EXPECT_NEAR(musicStarts, 1.35, 2 * kFrame);

    // The cover is reached through its parent, because the check must still read it once it is
    // inactive.
    const double coverGone = timeUntil([&] { return !object("PopupCanvas").findChild("DS")->activeSelf(); });
    EXPECT_NEAR(coverGone, 1.9, 2 * kFrame);
    EXPECT_TRUE(containerHandle) << "the container outlives the cover by a moment";

    const double destroyed = timeUntil([&] { return !containerHandle; });
    EXPECT_NEAR(destroyed, 1.95, 2 * kFrame);
    EXPECT_EQ(e().find("ContainerVsScene"), nullptr);
}

TEST_F(SetUpTiming, MusicOffKeepsTheStudioSilentButStillStopsTheMenuMusic) {
    openThroughIntro("Beach");
    ASSERT_TRUE(object("BG_Sound").component<AudioSource>().isPlaying()) << "the intro's menu music plays on";
    // Switched off only after the intro, because the check above needs the menu music playing. The
    // two seconds that follow run past 1.35, the moment at which the studio music would start.
    e().prefs().setString("MusicState", "off");
    t->run(2);
    EXPECT_FALSE(object("BG_Sound1").component<AudioSource>().isPlaying());
    EXPECT_EQ(e().find("BG_Sound"), nullptr) << "the menu music object is switched off";
}

TEST_F(SetUpTiming, WalletBarsShowTheStoredTotalsAndTheOpponentPortraitIsLoaded) {
    // The totals are stored before the studio opens, since the bars are read right after its first
    // frame with no further time to refresh.
    e().prefs().setInt("CoinsTotal", 1250);
    e().prefs().setInt("DiamondsTotal", 37);
    openThroughIntro("Egypt");
    EXPECT_EQ(object("CoinsBar").child(1).component<Text>().text, "1250");
    EXPECT_EQ(object("DiamondBar").child(1).component<Text>().text, "37");
    EXPECT_EQ(testing_support::spriteName(studio().Char2_ProgressBar->child(0).component<SpriteRenderer>().sprite),
              "Opponent_4");
    EXPECT_GE(studio().maxOfCount, 8);
    EXPECT_LE(studio().maxOfCount, 11);
}

TEST_F(SetUpTiming, OpenedWithoutTheIntroTheStudioStillBecomesUsable) {
    record().Theme_Selection = "Office";
    ASSERT_TRUE(e().scenes().loadNow("DressUpScene"));
    // Without the intro openedAt is never set, so this test runs a plain length of time instead of
    // using timeUntil. The length covers the cover's end at 1.9 seconds.
    t->run(2.1);
    EXPECT_EQ(e().find("DS"), nullptr);
    EXPECT_TRUE(object("BG_Sound1").component<AudioSource>().isPlaying());
}

TEST_F(SetUpTiming, AnUnknownThemeShowsNoStripAndNoBackgroundButTheRestRuns) {
    openThroughIntro("Space");
    t->run(2.1);
    for (size_t k = 0; k < 7; ++k) EXPECT_FALSE(studio().Dress_Panel->child(k).activeSelf()) << "strip " << k;
    EXPECT_EQ(spriteName("Bg"), "StudioBG");
    EXPECT_EQ(object("BGBtn").component<Button>().onClick.listenerCount(), 0u);
    EXPECT_EQ(e().find("DS"), nullptr);
}

TEST_F(SetUpTiming, TheLoadingOverlayFillsHalfThenFullThenResetsAndFreesSubmit) {
    openStudio("Wedding");
    DressUp_Script& s = studio();
    Image& bar = s.BarLoading->component<Image>();
    Button& submit = object("SubmitBtn").component<Button>();
    // Disabled by hand, so that finding it tappable at the end shows that the overlay gave it
    // back.
    submit.interactable = false;
    testing_support::LogCapture log;
    const double start = e().clock().now;
    s.startRoutine(s.Loading_fun());
    // Turns a time since the start into the game time still to run: after at(0.3), at(1.76) runs
    // about 1.46 seconds more. The moments must therefore be given in rising order. Game time is
    // what counts because it stands still under a full-screen ad.
    auto at = [&](double seconds) { testing_support::runGameTime(e(), start + seconds - e().clock().now); };

    at(0.2);
    EXPECT_FALSE(s.LoadingObj->activeSelf());
    at(0.3);
    EXPECT_TRUE(s.LoadingObj->activeSelf());
    at(1.76);
    EXPECT_NEAR(bar.fillAmount(), 0.5f, 0.01f);
    at(3.7);
    EXPECT_EQ(log.count("Showing interstitial ad"), 0u) << "not before the bar is full";
    at(3.76);
    EXPECT_NEAR(bar.fillAmount(), 1.0f, 0.001f);
    EXPECT_FALSE(submit.tappable());
    at(4.2);
    EXPECT_FALSE(s.LoadingObj->activeSelf());
    EXPECT_EQ(bar.fillAmount(), 0.0f);
    EXPECT_TRUE(submit.tappable());
    // The overlay's full bar is where the interstitial of ad scene 3 plays.
    EXPECT_EQ(log.count("Showing interstitial ad"), 1u);
    EXPECT_TRUE(log.contains("at scene index 3"));
}

TEST_F(SetUpTiming, AScrollHintLandsExactlyOnItsEndAtAnyFrameRate) {
    openStudio("Casual");
    DressUp_Script& s = studio();
    Handle<ScrollView> strip = s.Main_Panelscroll[0];
    // The coarse steps do not divide the hint's length evenly, so its last frame overshoots the
    // end. The exact comparison with 0 holds only if the routine finishes on the end value itself.
    for (double step : {1.0 / 60, 1.0 / 23, 0.1, 0.33}) {
        // Halfway is neither end of the hint, so an early first move would show.
        strip->setHorizontalNormalizedPosition(0.5f);
        s.startRoutine(s.AutoScroll(strip, 1, 0, 0.8f));
        EXPECT_EQ(strip->horizontalNormalizedPosition(), 0.5f) << "the hint waits half a second first";
        // Runs at least 1.5 seconds whatever the step: with 0.33 it takes five frames, 1.65
        // seconds in all.
        for (double elapsed = 0; elapsed < 1.5; elapsed += step) e().step(step);
        EXPECT_EQ(strip->horizontalNormalizedPosition(), 0.0f) << "frame step " << step;
    }
}

}  // namespace
