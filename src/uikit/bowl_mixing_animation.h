#pragma once
// The mixing bowl: its frames are put one by one on the sprite of the
// object named `NameOfSprite`, each with a left-right flip-flop, on a
// repeating timer; once every frame was shown the bowl can be sent away.
#include <string>
#include <vector>

#include "engine/binder_fwd.h"
#include "engine/component.h"
#include "engine/repeating_timer.h"
#include "engine/resources.h"

class BowlMixingAnimation : public engine::Component {
public:
    std::vector<const engine::Sprite*> animArray;
    int limit = 0;
    bool Flag = true;  // true while no timer runs
    int counterOfLimit = 0;
    float waitInSeconds = 1;
    std::string NameOfSprite;

    void start() override;
    void StartAnimation();
    void StopAnimation();
    void ShakeLayer();
    void CompleteAnimation(const std::string& outObj, const std::string& inObj, float inObjPosX, float inObjPosY,
                           float moveDuration);
    void Animate();

    static void describe(engine::Binder<BowlMixingAnimation>& b);

private:
    engine::Routine layerFlip();
    engine::RepeatingTimer timer_;
};
