#pragma once
// The first screen: the privacy-policy panel until the player accepts it,
// then a progress bar that fills in random steps and opens the splash
// loading scene.
#include <string>

#include "engine/binder_fwd.h"
#include "engine/component.h"
#include "engine/handle.h"

class SplashManager : public engine::Component {
public:
    engine::Handle<engine::SceneObject> loading;
    engine::Handle<engine::SceneObject> policyPanel;
    std::string url;  // the policy page; links.json's when left out

    void start() override;
    void Accept();
    void Policy();
    engine::Routine routine();
    static void describe(engine::Binder<SplashManager>& b);

private:
    void hidePanelAndFill();
};
