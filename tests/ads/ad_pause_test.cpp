// Game time under a full-screen ad: while an interstitial or the app-open ad
// covers the game nothing of it moves (routines, tweens, scene changes), the
// ad's own countdown still offers its close button, and the game goes on
// from where it stood once the ad is closed.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

#include "ads/ad_layer.h"
#include "ads/ad_test_assets.h"
#include "ads/networks/ad_sdk_hub.h"
#include "ads/velmora_ads.h"
#include "engine/graphics.h"
#include "engine/layout_math.h"
#include "state/game_manager.h"
#include "state/stored_keys.h"
#include "support/fresh_record.h"
#include "support/run_game.h"
#include "support/test_engine.h"

namespace {

using namespace engine;
using testing_support::TestEngine;

struct Pose {
    bool active;
    Vec3 position, scale, rotation;
    float alpha;
    bool operator==(const Pose&) const = default;
};

// Where every object of the current scene stands (the ad layer aside).
std::map<std::string, Pose> poses(Engine& e) {
    std::map<std::string, Pose> out;
    std::function<void(SceneObject&, const std::string&)> visit = [&](SceneObject& o, const std::string& path) {
        const std::string here = path + "/" + o.name() + "#" + std::to_string(out.size());
        const Image* image = o.getComponent<Image>();
        out[here] =
            Pose{o.activeSelf(), o.localPosition(), o.localScale(), o.localEuler(), image ? image->color().a : 1.0f};
        for (auto& child : o.children()) visit(*child, here);
    };
    for (auto& root : e.sceneRoots()) visit(*root, "");
    return out;
}

// A person at the game: ads always fill and stay until their close button is tapped.
void personAtTheGame(Engine& e) {
    VelmoraStudio::ensureAdLayer(e);
    adsdk::BehaviourProfile profile;
    profile.viewer = adsdk::ViewerAction::Person;
    profile.admob.fillRate = profile.unity.fillRate = 1.0;
    VelmoraStudio::VelmoraAds::Instance(e)->hub()->setProfile(profile);
}

bool runUntilAdShows(TestEngine& t, double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60) && !t->find("AdFullScreen"); ++i) t.frames(1);
    return t->find("AdFullScreen") != nullptr;
}

void tapAt(TestEngine& t, const char* name) {
    auto centre = screenCentre(*t, t->require(name));
    ASSERT_TRUE(centre) << name;
    t->input().pointerDown(*centre);
    t.frames(1);
    t->input().pointerUp(*centre);
    t.frames(1);
}

TEST(AdPause, GameTimeStandsStillUnderAFullScreenAdAndGoesOnAfterIt) {
    struct Case {
        const char* name;
        const char* title;
        std::function<void(TestEngine&)> bringTheAd;
        const char* sceneAfter;  // the scene the game reaches once the ad is closed
    };
    const Case cases[] = {
        {"the hub's interstitial before the versus intro", "Interstitial ad",
         [](TestEngine& t) {
             GameManager::Instance().SceneChange = "VS_Scene";
             t->scenes().loadNow("Loading");
         },
         "VS_Scene"},
        {"the app-open ad over the menu's entrance", "App-open ad",
         [](TestEngine& t) { t->scenes().loadNow(t->scenes().buildOrder().front()); }, "MainMenu"},
    };
    for (const Case& c : cases) {
        testing_support::freshGameManager();
        TestEngine t;
        t->prefs().setInt(StoredKeys::accept, 1);
        personAtTheGame(*t);
        c.bringTheAd(t);
        ASSERT_TRUE(runUntilAdShows(t, 40)) << c.name;
        EXPECT_EQ(t->require("AdTitle").component<Text>().text, c.title) << c.name;

        const double shownAt = t->clock().now;
        const std::string scene = t->scenes().current();
        const auto before = poses(*t);
        t.frames(10 * 60);
        EXPECT_EQ(t->clock().now, shownAt) << c.name << ": game time ran under the ad";
        EXPECT_EQ(t->scenes().current(), scene) << c.name << ": the game moved on under the ad";
        EXPECT_TRUE(poses(*t) == before) << c.name << ": something moved under the ad";

        ASSERT_TRUE(t->find("AdCloseButton")) << c.name << ": the ad's countdown runs on its own clock";
        tapAt(t, "AdCloseButton");
        EXPECT_FALSE(t->find("AdFullScreen")) << c.name;
        t.run(3);
        EXPECT_NEAR(t->clock().now, shownAt + 3, 0.1) << c.name << ": game time goes on after the ad";
        EXPECT_EQ(t->scenes().current(), c.sceneAfter) << c.name;
        EXPECT_FALSE(poses(*t) == before) << c.name << ": the screen plays on after the ad";
    }
    testing_support::freshGameManager();
}

// The game binary with a person at it: the loading hub's interstitial stays
// until its close button is tapped, and the hub goes on only after that, so
// the versus intro is not played away under the ad.
TEST(AdPause, TheGameBinaryWaitsUnderAnAdThatAPersonCloses) {
    testing_support::TempDir dir;
    const auto assets = adtest::adTestAssets(dir, nullptr, "Person");
    const auto run = testing_support::runGameScript(dir.path(), R"(
set pref accept = 1
set record SceneChange = VS_Scene
load scene Loading
until active AdFullScreen within 5
until active AdCloseButton within 3.5
expect scene Loading
tap AdCloseButton
expect inactive AdFullScreen
wait 0.1
expect scene Loading
until scene VS_Scene within 1
)",
                                                    dir.path() / "prefs.db", {"--assets", assets.string()});
    EXPECT_EQ(run.exitCode, 0) << run.output;
}

}  // namespace
