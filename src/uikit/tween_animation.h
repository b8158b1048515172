#pragma once
// A tween configured on a scene object and played by its identifier: the
// object scales to `to` and, with `yoyo`, back to where it started, for
// ever. Nothing starts it but a call to play().
#include <string>
#include <string_view>

#include "engine/binder_fwd.h"
#include "engine/component.h"
#include "engine/ease.h"
#include "engine/math.h"
#include "engine/tween.h"

namespace engine {
class Engine;
}

class TweenAnimation : public engine::Component {
public:
    std::string id;
    engine::Vec3 to{1, 1, 1};  // a scale
    float duration = 0.5f;
    engine::Ease ease = engine::Ease::InOutSine;
    bool yoyo = true;

    void play();
    bool playing() const { return running_.running(); }
    // Plays every active tween with this identifier; false when there is none.
    static bool play(engine::Engine& engine, std::string_view id);
    static void describe(engine::Binder<TweenAnimation>& b);

private:
    void leg(engine::Vec3 target, engine::Vec3 back);
    engine::TweenRef running_;
    engine::Vec3 rest_{1, 1, 1};  // the scale the pulse started from
};
