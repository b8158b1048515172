#pragma once
// Plays an array of sprites frame by frame on a sprite renderer: the
// characters' eye blinks and the opponent icon's shuffle.
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/resources.h"

namespace engine {
template <class C> class Binder;
}

class BlinkAnimation : public engine::Component {
public:
    std::vector<const engine::Sprite*> animArray;
    float time = 0.5f;  // how long each frame waits before it is shown
    bool loop = false;

    void start() override;
    // Another forward playback alongside any already running.
    void statCardAnimation();
    // Plays the frames last to first onto the renderer of the object named `name`.
    void repeatAnimation(const std::string& name);

    static void describe(engine::Binder<BlinkAnimation>& b);

private:
    engine::Routine waitforAnim();
    engine::Routine repeatAnimation2(std::string name);
};
