#pragma once
// The last step of the bowl scene: stamps a copy of "DepthMask" where the
// player touched, with the eating sound.
#include "engine/binder_fwd.h"
#include "engine/component.h"

class FinalScene : public engine::Component {
public:
    void AddMask(float x, float y);
    static void describe(engine::Binder<FinalScene>& b);
};
