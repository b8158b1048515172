/*
 * Plays the splash, first-run loading and hub scenes on a test engine and checks where each leads,
 * what it stores and which music, notices and log lines it produces. A test first sets a
 * preference or the game manager's SceneChange, then loads a scene, and lets time pass with run()
 * or frames() before looking at the current scene and its objects. Each fixture works on its own
 * copy of the assets, while the game manager is shared by the whole process and is made fresh in
 * SetUp. The last two tests check PersistentSingleton by itself, through a small component whose
 * stored instance is static.
 */
#include <gtest/gtest.h>

#include "engine/audio.h"
#include "engine/binding.h"
#include "engine/graphics.h"
#include "engine/persistent_singleton.h"
#include "engine/widgets.h"
#include "scenes/bg_sound_script.h"
#include "scenes/loading_script.h"
#include "state/game_manager.h"
#include "state/stored_keys.h"
#include "support/fresh_record.h"
#include "support/log_capture.h"
#include "support/taps.h"
#include "support/test_engine.h"

using namespace engine;
using namespace testing_support;

namespace {

// The real scenes plus empty stand-ins for the screens later in the chain.
struct SceneChainTest : ::testing::Test {
    // Declared before the engine, so the directory is still there while the engine shuts down.
    TempDir dir;
    std::unique_ptr<TestEngine> t;
    void SetUp() override {
        std::filesystem::copy(sourceAssets(), dir.path(), std::filesystem::copy_options::recursive);
        // Written only where the copied assets have no such scene, so a real one is never
        // replaced.
        for (const char* name : {"PlayerSelection", "VS_Scene", "ScreenShotScene", "MainMenu"})
            if (!std::filesystem::exists(dir.path() / "scenes" / (std::string(name) + ".json")))
                writeScene(dir, name, R"({"objects": [{"name": "Stand-in"}]})");
        t = std::make_unique<TestEngine>(dir.path());
        // GameManager::Instance() takes no engine, so a SceneChange set by one test would
        // otherwise carry over into the next.
        testing_support::freshGameManager();
    }
    // The first * opens the unique_ptr, the second the TestEngine. It looks up t on each call, so
    // it follows when a test replaces the engine; a kept reference would not.
    Engine& e() { return **t; }
    // Call it only while the splash is up: the result of find is used without a null check.
    float splashFill() { return e().find("LoadingFill")->component<Image>().fillAmount(); }
};

TEST_F(SceneChainTest, FirstLaunchWaitsOnThePolicyPanel) {
    ASSERT_TRUE(e().scenes().loadNow("Splash"));
    t->run(20);
    EXPECT_EQ(e().scenes().current(), "Splash");
    EXPECT_NE(e().find("PolicyPanel"), nullptr);
    // Still exactly 0 after a run of 20, so the bar is held back by the panel and not merely slow.
    EXPECT_EQ(splashFill(), 0);
}

TEST_F(SceneChainTest, TheSplashBarEndsExactlyFullThenTheLoadingSceneOpens) {
    e().prefs().setInt(StoredKeys::accept, 1);
    for (uint64_t seed : {1u, 2u, 3u, 99u}) {
        // A fixed seed makes the run repeatable, and several seeds show that the full bar is not
        // the luck of one sequence.
        e().random().reseed(seed);
        ASSERT_TRUE(e().scenes().loadNow("Splash"));
        t->frames(1);
        EXPECT_EQ(e().find("PolicyPanel"), nullptr);  // accepted before: hidden at once
        float last = 0;
        // The fill is read before each frame because that frame may leave the splash and take the
        // bar with it; last is thus the final value shown. The limit of 3600 frames turns a splash
        // that never ends into a failure instead of a hang.
        for (int frame = 0; frame < 60 * 60 && e().scenes().current() == "Splash"; ++frame) {
            last = splashFill();
            t->frames(1);
        }
        EXPECT_EQ(last, 1.0f) << "seed " << seed;
        EXPECT_EQ(e().scenes().current(), "SplashLoading") << "seed " << seed;
    }
}

TEST_F(SceneChainTest, PolicyButtonOpensTheLinkAndKeepsThePanel) {
    ASSERT_TRUE(e().scenes().loadNow("Splash"));
    t->frames(1);
    e().find("Policy")->component<Button>().onClick.invoke();
    ASSERT_EQ(e().app().openedUrls().size(), 1u);
    EXPECT_EQ(e().app().openedUrls()[0], "https://www.velmorastudio.com/privacy-policy");
    EXPECT_NE(e().find("PolicyPanel"), nullptr);
}

// With no browser to take the privacy policy the player is told so for a
// moment; with one, nothing covers the panel.
TEST_F(SceneChainTest, PolicySaysOnScreenWhenNoBrowserOpensTheLink) {
    for (bool browser : {false, true}) {
        // A new engine for each pass, so neither the opener nor a notice from the pass before
        // remains.
        t = std::make_unique<TestEngine>(dir.path());
        e().app().setUrlOpener([browser](const std::string&) { return browser; });
        ASSERT_TRUE(e().scenes().loadNow("Splash"));
        t->run(1);
        // An empty string means the tap got through. Going through input, unlike invoking onClick,
        // also shows that nothing covers the button.
        ASSERT_EQ(tapThroughInput(e(), "Policy"), "");
        t->frames(1);
        SceneObject* notice = e().find("ScreenNoticeText");
        // Checks both directions: with no browser the notice must be there, with one it must not.
        ASSERT_EQ(notice != nullptr, !browser) << browser;
        if (notice) {
            EXPECT_EQ(notice->component<Text>().text, "No browser could open this page");
        }
        t->run(5);
        EXPECT_EQ(e().find("ScreenNoticeText"), nullptr) << "gone after a moment";
        EXPECT_NE(e().find("PolicyPanel"), nullptr);
    }
}

TEST_F(SceneChainTest, SplashLoadingWritesTheDefaultsOnceAndLastsItsTimePlusPointFour) {
    // Emptied first, so the "on" found below can only come from the scene's own defaults.
    e().prefs().setString(StoredKeys::MusicState, "");
    ASSERT_TRUE(e().scenes().loadNow("SplashLoading"));
    t->frames(1);
    EXPECT_EQ(e().prefs().getInt(StoredKeys::StartVal), 1);
    EXPECT_EQ(e().prefs().getString(StoredKeys::MusicState), "on");
    e().prefs().setString(StoredKeys::MusicState, "off");  // a later change is not overwritten
    // The change of scene has to fall between 3.3 and 3.5 after the first frame, which pins the
    // duration from both sides.
    t->run(3.3);
    EXPECT_EQ(e().scenes().current(), "SplashLoading");
    t->run(0.2);
    EXPECT_EQ(e().scenes().current(), "MainMenu");
    EXPECT_EQ(e().prefs().getString(StoredKeys::MusicState), "off");
}

TEST_F(SceneChainTest, TheHubLoadsEachDestinationAndStaysPutOnAnUnknownOne) {
    const struct {
        const char* code;
        const char* scene;
        int index;
    } rows[] = {
        {"Home", "MainMenu", 0},
        {"PlayerScene", "PlayerSelection", 1},
        {"VS_Scene", "VS_Scene", 2},
        {"ScreenShotScene", "ScreenShotScene", 3},
    };
    for (auto& row : rows) {
        auto d = loadingDestination(row.code);
        ASSERT_TRUE(d) << row.code;
        EXPECT_EQ(d->adSceneIndex, row.index);
        GameManager::Instance().SceneChange = row.code;
        ASSERT_TRUE(e().scenes().loadNow("Loading"));
        t->run(2.5);  // 0.15 + time 2 + 0.2 + 0.2, less a little
        // The sum above is 2.55, so the hub must still be up at 2.5 and be gone by 2.7.
        EXPECT_EQ(e().scenes().current(), "Loading") << row.code;
        t->run(0.2);
        EXPECT_EQ(e().scenes().current(), row.scene) << row.code;
    }
    EXPECT_FALSE(loadingDestination("Nowhere"));
    GameManager::Instance().SceneChange = "Nowhere";
    ASSERT_TRUE(e().scenes().loadNow("Loading"));
    t->run(10);
    EXPECT_EQ(e().scenes().current(), "Loading");
}

TEST_F(SceneChainTest, TheHubActivatesObjBgAndStartsTheMenuMusic) {
    e().prefs().setString(StoredKeys::MusicState, "on");
    GameManager::Instance().SceneChange = "Home";
    ASSERT_TRUE(e().scenes().loadNow("Loading"));
    t->frames(2);
    EXPECT_TRUE(e().find("ObjBg")->child(0).activeSelf());
    auto* music = e().find("BG_Sound")->getComponent<AudioSource>();
    ASSERT_NE(music, nullptr);
    ASSERT_NE(music->clip, nullptr);
    EXPECT_TRUE(music->isPlaying());
}

// A music object that starts while its music already plays (a screen that
// starts it on awake) obeys the stored switch.
TEST_F(SceneChainTest, AMusicObjectStartingWithMusicOffStopsItsMusic) {
    for (const char* state : {"off", "on"}) {
        e().prefs().setString(StoredKeys::MusicState, state);
        auto& holder = e().createObject("BG_Sound");
        auto& music = holder.addComponent<AudioSource>();
        music.clip = e().resources().clip("Sounds/MenuMusic");
        ASSERT_NE(music.clip, nullptr);
        // Playing before the script is added is the case under test: the script meets music that
        // is already running. The "on" pass shows that it does not simply stop everything.
        music.play();
        holder.addComponent<BgSoundScript>();
        t->frames(1);
        EXPECT_EQ(music.isPlaying(), std::string(state) == "on") << "MusicState " << state;
        e().destroy(holder);
        t->frames(1);
    }
}

// An unknown destination keeps the hub on screen, and its medium rectangle
// still goes when the hub's time is over.
TEST_F(SceneChainTest, AnUnknownDestinationStillTakesTheHubsBannerDown) {
    testing_support::LogCapture log;
    GameManager::Instance().SceneChange = "Nowhere";
    ASSERT_TRUE(e().scenes().loadNow("Loading"));
    // 1.0 lies inside the hub's time of about 2.55 and the total of 4.0 lies past it, so the two
    // log lines are told apart by when they appear.
    t->run(1.0);
    EXPECT_TRUE(log.contains("Showing Large Banner ad..."));
    EXPECT_FALSE(log.contains("Destroying Large Banner ad..."));
    t->run(3.0);
    EXPECT_EQ(e().scenes().current(), "Loading");
    EXPECT_TRUE(log.contains("Destroying Large Banner ad..."));
}

TEST_F(SceneChainTest, OneMenuMusicObjectSurvivesThroughTheChain) {
    e().prefs().setString(StoredKeys::MusicState, "on");
    GameManager::Instance().SceneChange = "Home";
    ASSERT_TRUE(e().scenes().loadNow("Loading"));
    t->run(3);  // to MainMenu, which brings its own copy
    ASSERT_EQ(e().scenes().current(), "MainMenu");
    // Gives the copy that came with MainMenu time to remove itself before the count.
    t->frames(2);
    size_t copies = 0;
    e().forEachObject([&](SceneObject& o) { copies += o.name() == "BG_Sound" ? 1 : 0; });
    EXPECT_EQ(copies, 1u);
}

// The smallest component that can be a persistent singleton: it binds no fields, and stored()
// gives the tests access to the inherited handle so that they can clear it.
struct Service : PersistentSingleton<Service> {
    static void describe(Binder<Service>&) {}
    static Handle<Service>& stored() { return _instance; }
};
REGISTER_COMPONENT(Service)

TEST(PersistentSingleton, TheFirstWinsAndLaterCopiesRemoveThemselves) {
    TestEngine t;
    auto& first = t->createObject("First").addComponent<Service>();
    auto& second = t->createObject("Second").addComponent<Service>();
    EXPECT_EQ(Service::Instance(*t), &first);
    EXPECT_TRUE(first.object().survivesLoads());
    EXPECT_TRUE(second.object().destroyed());
    // load() takes effect with the next frame, unlike loadNow(). The first service must come
    // through this change of scene as the same object.
    t->scenes().load("Splash");
    t.frames(1);
    EXPECT_EQ(Service::Instance(*t), &first);
}

TEST(PersistentSingleton, AskingFirstMakesOne) {
    TestEngine t;
    // The handle is static and outlives the engine of an earlier test. Clearing it makes the next
    // call start with no instance, whatever order the tests run in.
    Service::stored().reset();
    Service* made = Service::Instance(*t);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(Service::Instance(*t), made);
    EXPECT_TRUE(made->object().survivesLoads());
}

}  // namespace
