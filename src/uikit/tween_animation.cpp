#include "uikit/tween_animation.h"

#include "engine/binding.h"
#include "engine/engine.h"
#include "engine/log.h"

using namespace engine;

void TweenAnimation::describe(Binder<TweenAnimation>& b) {
    b.field("id", &TweenAnimation::id)
        .field("to", &TweenAnimation::to)
        .field("duration", &TweenAnimation::duration)
        .field("ease", &TweenAnimation::ease)
        .field("yoyo", &TweenAnimation::yoyo);
}
REGISTER_COMPONENT(TweenAnimation)

// An idle pulse is decoration: with reduced motion it does not start, and
// one running when the switch turns on settles at its rest scale.
void TweenAnimation::play() {
    running_.kill();
    if (engine().presentation().reducedMotion) return;
    rest_ = object().localScale();
    leg(to, rest_);
}

// One way of the loop; a yoyo turns round at each end. A zero duration
// would turn round for ever within one frame, so it plays once.
void TweenAnimation::leg(Vec3 target, Vec3 back) {
    TweenOptions options = eased(ease);
    if (yoyo && duration > 0) {
        Handle<TweenAnimation> self = handleAs<TweenAnimation>();
        options.onComplete = [self, target, back] {
            if (!self) return;
            if (self->engine().presentation().reducedMotion) self->object().setLocalScale(self->rest_);
            else self->leg(back, target);
        };
    }
    running_ = engine().tweens().scale(object(), target, duration, options);
}

bool TweenAnimation::play(Engine& engine, std::string_view id) {
    bool found = false;
    for (auto* t : engine.findAll<TweenAnimation>())
        if (t->id == id && t->isActiveAndEnabled()) {
            t->play();
            found = true;
        }
    if (!found) Log::write("no tween with the identifier " + std::string(id));
    return found;
}
