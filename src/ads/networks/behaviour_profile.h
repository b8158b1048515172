#pragma once
// What the stand-in ad networks do: how often a load fills, how long it takes,
// how it fails, and what the viewer does with a full-screen ad. The game sets
// it from its ad configuration file; tests set it directly.
#include <cstdint>
#include <string>
#include <vector>

namespace adsdk {

enum class ViewerAction {
    WatchToEnd,  // the ad runs to its end (a rewarded video earns its reward), then closes
    CloseEarly,  // the close button is used before the end
    Skip,        // the skip choice of a video
    Person,      // nothing automatic: someone taps the overlay's buttons
};

struct NetworkProfile {
    double initLatency = 0.2;  // seconds from initialise to its completion event
    bool initFails = false;
    double fillRate = 1.0;     // chance that a load delivers an ad
    double loadLatency = 0.5;  // seconds from a load request to its outcome
    // Error kinds a failed load reports, drawn in turn; "NullResult" delivers
    // neither an ad nor an error, as a misbehaving network can.
    std::vector<std::string> loadFailureKinds{"NoFill"};
    double showFailureRate = 0.0;  // chance that a show fails to present
};

struct BehaviourProfile {
    uint64_t seed = 1;
    NetworkProfile admob;
    NetworkProfile unity;
    ViewerAction viewer = ViewerAction::WatchToEnd;
    double viewerDelay = 1.0;     // seconds the automatic viewer takes to act
    double closeCountdown = 3.0;  // seconds before the overlay offers its close button
    double videoLength = 5.0;     // seconds a rewarded video runs when watched to the end
};

}  // namespace adsdk
