#pragma once
// The loading hub: shows a banner and a filling bar, then an interstitial
// and the destination written into GameManager.SceneChange.
#include <optional>
#include <string>
#include <string_view>

#include "engine/binder_fwd.h"
#include "engine/component.h"
#include "engine/handle.h"

namespace engine {
class Image;
}

struct LoadingDestination {
    int adSceneIndex;
    std::string scene;
    std::string opensNext;  // the screen the destination opens by itself, if any
};

// "Home", "PlayerScene", "VS_Scene", "ScreenShotScene"; anything else has none.
std::optional<LoadingDestination> loadingDestination(std::string_view sceneChange);

class Loading_Script : public engine::Component {
public:
    engine::Handle<engine::Image> fillImage;
    float time = 0;

    void start() override;
    engine::Routine routine();
    static void describe(engine::Binder<Loading_Script>& b);
};
