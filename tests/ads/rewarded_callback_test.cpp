// A rewarded video pays its caller once when watched to the end, and never
// otherwise, on either network.
#include <stdexcept>
#include <string>

#include "ads/facade_fixture.h"

using namespace VelmoraStudio;
using adtest::FacadeTest;
using adtest::readyProfile;

namespace {

// One value steers the whole case: whether videos fill, whether showing fails, and what the viewer
// does.
enum class Ending { Watched, ClosedEarly, Skipped, ShowFails, NeverLoaded };

struct RewardCase {
    const char* name;
    RewardedVideoAdNetwork network;
    Ending ending;
    int expectedPayments;
};

// Both networks go through the same five endings, and Watched is the one that pays. The names
// become test names, so they must be unique and made of letters, digits or underscores.
const RewardCase kRewardCases[] = {
    {"AdmobWatched", RewardedVideoAdNetwork::Admob, Ending::Watched, 1},
    {"AdmobClosedEarly", RewardedVideoAdNetwork::Admob, Ending::ClosedEarly, 0},
    {"AdmobSkipped", RewardedVideoAdNetwork::Admob, Ending::Skipped, 0},
    {"AdmobShowFails", RewardedVideoAdNetwork::Admob, Ending::ShowFails, 0},
    {"AdmobNeverLoaded", RewardedVideoAdNetwork::Admob, Ending::NeverLoaded, 0},
    {"UnityWatched", RewardedVideoAdNetwork::Unity, Ending::Watched, 1},
    {"UnityClosedEarly", RewardedVideoAdNetwork::Unity, Ending::ClosedEarly, 0},
    {"UnitySkipped", RewardedVideoAdNetwork::Unity, Ending::Skipped, 0},
    {"UnityShowFails", RewardedVideoAdNetwork::Unity, Ending::ShowFails, 0},
    {"UnityNeverLoaded", RewardedVideoAdNetwork::Unity, Ending::NeverLoaded, 0},
};

// GoogleTest finds this by argument-dependent lookup and prints the case name instead of the raw
// bytes of the struct.
void PrintTo(const RewardCase& c, std::ostream* os) { *os << c.name; }

class RewardedCallback : public FacadeTest, public ::testing::WithParamInterface<RewardCase> {};

TEST_P(RewardedCallback, PaysOnlyForAVideoWatchedToTheEnd) {
    const auto& c = GetParam();
    for (auto& scene : ads.scenes) {
        // Leaves one network in the sequence and no fail-over; otherwise the other network could
        // step in and pay in a case that expects 0.
        scene.rewardedVideoAdSequence = {c.network};
        scene.failOverRewardedAd = RewardedVideoAdNetwork::None;
    }
    const bool fills = c.ending != Ending::NeverLoaded;
    auto profile = readyProfile(fills, fills);
    // A rate of 1.0 makes each show fail, so the video is loaded but does not play.
    if (c.ending == Ending::ShowFails) profile.admob.showFailureRate = profile.unity.showFailureRate = 1.0;
    start(profile);

    int payments = 0;
    ads.ShowRewardedVideo(0, [&] { ++payments; });
    advance(0.5);
    // ShowFails and NeverLoaded also end up at CloseEarly; their outcome was already fixed by the
    // profile above.
    const auto choice = c.ending == Ending::Watched   ? adsdk::ViewerChoice::WatchToEnd
                        : c.ending == Ending::Skipped ? adsdk::ViewerChoice::Skip
                                                      : adsdk::ViewerChoice::CloseEarly;
    finishShownAd(choice);
    // Leaves time for a late payment to turn up before the count is checked, and for the next
    // video to load.
    advance(10.0);
    EXPECT_EQ(payments, c.expectedPayments);

    // Whatever happened, the next video pays its own caller and no earlier one.
    if (c.ending != Ending::NeverLoaded && c.ending != Ending::ShowFails) {
        // A separate counter tells the two callbacks apart. Had the first one been kept, payments
        // would rise when the second video ends.
        int next = 0;
        ads.ShowRewardedVideo(0, [&] { ++next; });
        finishShownAd(adsdk::ViewerChoice::WatchToEnd);
        advance(10.0);
        EXPECT_EQ(next, 1);
        EXPECT_EQ(payments, c.expectedPayments);
    }
}

// The suffix comes from the case, giving names such as
// Table/RewardedCallback.PaysOnlyForAVideoWatchedToTheEnd/AdmobWatched.
INSTANTIATE_TEST_SUITE_P(Table, RewardedCallback, ::testing::ValuesIn(kRewardCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FacadeTest, WithoutACallbackTheRewardGoesToTheCompletionEvent) {
    int completed = 0, shown = 0;
    VelmoraAds::OnRewardedVideoComplete.add([&] { ++completed; });
    VelmoraAds::OnRewardedAdShown.add([&] { ++shown; });
    start();
    ads.ShowRewardedVideo(0, nullptr);
    // Checked with no time advanced, so the shown event has to fire within the call that shows the
    // video.
    EXPECT_EQ(shown, 1);
    finishShownAd(adsdk::ViewerChoice::WatchToEnd);
    EXPECT_EQ(completed, 1);
}

TEST_F(FacadeTest, ARewardCallbackThatFailsIsLoggedAndTheGameGoesOn) {
    start();
    ads.ShowRewardedVideo(0, [] { throw std::runtime_error("'Canvas/Lock' is missing"); });
    finishShownAd(adsdk::ViewerChoice::WatchToEnd);
    // The logged line is a fixed prefix followed by the exception's what() text. The second video
    // then proves that the thrown exception left the ads usable.
    EXPECT_TRUE(log.has("ad network event failed: 'Canvas/Lock' is missing"));
    int paid = 0;
    ads.ShowRewardedVideo(0, [&] { ++paid; });
    finishShownAd(adsdk::ViewerChoice::WatchToEnd);
    EXPECT_EQ(paid, 1);
}

TEST_F(FacadeTest, AutomaticViewerFollowsTheProfile) {
    auto profile = readyProfile();
    profile.viewer = adsdk::ViewerAction::WatchToEnd;
    // The checks stand on either side of this length: at 3.9 the video is still on screen and
    // unpaid, and at 3.9 + 0.2 = 4.1 it has closed and paid. No finishShownAd is needed, as the
    // profile makes the choice.
    profile.videoLength = 4.0;
    start(profile);
    int payments = 0;
    ads.ShowRewardedVideo(0, [&] { ++payments; });
    advance(3.9);
    EXPECT_EQ(payments, 0);
    EXPECT_TRUE(hub.fullScreen());
    advance(0.2);
    EXPECT_FALSE(hub.fullScreen());
    EXPECT_EQ(payments, 1);
}

}  // namespace
