#include "uikit/blink_animation.h"

#include "engine/binding.h"
#include "engine/engine.h"
#include "engine/graphics.h"

using engine::Routine;
using engine::SpriteRenderer;
using engine::wait;

void BlinkAnimation::describe(engine::Binder<BlinkAnimation>& b) {
    b.field("animArray", &BlinkAnimation::animArray)
        .field("time", &BlinkAnimation::time)
        .field("loop", &BlinkAnimation::loop)
        .handler("statCardAnimation", &BlinkAnimation::statCardAnimation)
        .handler("repeatAnimation", &BlinkAnimation::repeatAnimation);
}
REGISTER_COMPONENT(BlinkAnimation)

void BlinkAnimation::start() { statCardAnimation(); }

void BlinkAnimation::statCardAnimation() { startRoutine(waitforAnim()); }

void BlinkAnimation::repeatAnimation(const std::string& name) { startRoutine(repeatAnimation2(name)); }

Routine BlinkAnimation::waitforAnim() {
    // Entries are read as they are shown: other screens swap frame 0 for the
    // current skin tone while the blink runs. An empty array never restarts,
    // or a looping blink would spin forever within one frame.
    do {
        for (size_t i = 0; i < animArray.size(); ++i) {
            co_await wait(time);
            if (i < animArray.size()) object().component<SpriteRenderer>().sprite = animArray[i];
        }
    } while (loop && !animArray.empty());
}

Routine BlinkAnimation::repeatAnimation2(std::string name) {
    for (size_t i = animArray.size(); i-- > 0;) {
        co_await wait(time);
        if (i < animArray.size()) engine().require(name).component<SpriteRenderer>().sprite = animArray[i];
    }
}
