// A rewarded video watched in the studio: the studio stands still under it
// (game time, its strips and its character), the video runs its own length,
// and the item it unlocks is there once it has closed.
#include <gtest/gtest.h>

#include "ads/ad_layer.h"
#include "ads/networks/ad_sdk_hub.h"
#include "ads/velmora_ads.h"
#include "engine/layout_math.h"
#include "studio_fixture.h"

using namespace engine;
using namespace studio_test;

namespace {

struct RewardedPause : Studio {};

TEST_F(RewardedPause, TheStudioStandsStillWhileTheVideoPlays) {
    openStudio("Wedding");
    VelmoraStudio::ensureAdLayer(e());
    adsdk::BehaviourProfile profile;
    profile.viewer = adsdk::ViewerAction::Person;
    VelmoraStudio::VelmoraAds::Instance(e())->hub()->setProfile(profile);
    VelmoraStudio::VelmoraAds::Instance(e())->LoadRewardedVideo();
    t->run(3);
    openCategory("Hair_Panel_Button", true);
    scrollIntoView("Hair_4");
    tap("Hair_4_Video");
    ASSERT_TRUE(e().find("AdWatchButton")) << "the video is up";

    const double shownAt = e().clock().now;
    SceneObject& strip = *object("Hair_4").parent();
    const Vec3 stripAt = strip.localPosition();
    tap("AdWatchButton");
    t->frames(4 * 60);
    EXPECT_EQ(e().clock().now, shownAt) << "game time ran under the video";
    EXPECT_EQ(strip.localPosition(), stripAt);
    EXPECT_TRUE(e().find("AdFullScreen")) << "the video runs five seconds of its own";
    for (int i = 0; i < 2 * 60 && e().find("AdFullScreen"); ++i) t->frames(1);
    EXPECT_FALSE(e().find("AdFullScreen")) << "watched to the end, it closes";
    EXPECT_EQ(e().clock().now, shownAt);
    t->run(0.5);
    EXPECT_EQ(e().prefs().getInt("Hair_4"), 1) << "the reward once the game goes on";
    EXPECT_NEAR(e().clock().now, shownAt + 0.5, 0.02);
}

}  // namespace
