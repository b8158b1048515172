#pragma once
// The splash loading scene: writes the first-run defaults, applies the
// switches, fills its bar, preloads a rewarded video and opens the menu.
#include "engine/binder_fwd.h"
#include "engine/component.h"
#include "engine/handle.h"

namespace engine {
class Image;
}

class SplashLoading_Script : public engine::Component {
public:
    engine::Handle<engine::Image> fillImage;
    float time = 0;

    void start() override;
    engine::Routine routine();
    static void describe(engine::Binder<SplashLoading_Script>& b);
};

// Writes the defaults of a first run (when "StartVal" is still 0).
void writeFirstRunDefaults(engine::Engine& engine);
