/*
 * Runs timed changes of values, most often of a scene object's position, scale or colour. Each
 * builder wraps its target in a begin function, which reads the start value and returns the
 * function that applies a fraction of the way. The manager calls begin once, when the delay is
 * over, then applies eased progress on each tick until the end. A shared alive flag and the
 * target's token decide whether a tween may still run, and finished ones are removed after the
 * tick's loop.
 */
#include "platform/tween.h"

#include "platform/graphics.h"
#include "platform/handle.h"
#include "platform/scene_object.h"

namespace engine {

// Without a delay begin runs here, so later changes to the target do not alter the start value;
// with one it waits for advance. Nothing is applied yet unless the duration is zero as well.
TweenRef TweenManager::add(std::weak_ptr<bool> target, double duration, TweenOptions options, Begin begin) {
    auto t = std::make_unique<Tween>();
    t->target = std::move(target);
    t->duration = duration < 0 ? 0 : duration;
    t->options = std::move(options);
    t->begin = std::move(begin);
    t->createdFrame = frame_;
    TweenRef ref(t->alive);
    if (t->options.delay <= 0 && t->duration <= 0) {
        // Lands at once, inside the call.
        startAndApply(*t);
        return ref;
    }
    if (t->options.delay <= 0) {
        // begin may use a raw pointer to the target, so the token has to be checked first.
        if (!tokenAlive(t->target)) return ref;
        t->apply = t->begin();  // the start value is the value now
        t->started = true;
    }
    tweens_.push_back(std::move(t));
    return ref;
}

// The flag is cleared before onComplete, so the callback already finds the tween finished. If the
// target is gone, neither the end value nor the callback happens.
bool TweenManager::startAndApply(Tween& t) {
    if (!*t.alive || !tokenAlive(t.target)) return false;
    t.apply = t.begin();
    t.started = true;
    t.apply(1.0f);
    *t.alive = false;
    if (t.options.onComplete) t.options.onComplete();
    return false;
}

// Returns true while the tween should stay in the list. The token is checked on every step,
// because the stored functions hold raw pointers that a destroyed target would leave dangling.
bool TweenManager::advance(Tween& t, double dt) {
    if (!*t.alive || !tokenAlive(t.target)) return false;
    if (t.createdFrame == frame_) return true;  // made this frame: first step next frame
    t.elapsed += dt;
    if (!t.started) {
        // The slack absorbs rounding in the summed steps: ten steps of 0.1 add up to just under
        // 1.0, yet must end a delay of 1.0 on the tenth.
        if (t.elapsed + 1e-9 < t.options.delay) return true;
        t.apply = t.begin();
        t.started = true;
    }
    // Time past the delay counts towards the run: with a delay of 0.5 and a duration of 1, an
    // elapsed 0.6 gives progress 0.1.
    double run = t.elapsed - t.options.delay;
    double progress = t.duration <= 0 ? 1.0 : run / t.duration;
    if (progress >= 1.0 - 1e-9) {
        // The end is applied as exactly 1, without the easing curve, so the value lands on its
        // target however the last step fell.
        t.apply(1.0f);
        *t.alive = false;
        if (t.options.onComplete) t.options.onComplete();
        return false;
    }
    t.apply(evaluate(t.options.ease, static_cast<float>(progress)));
    return true;
}

void TweenManager::tick(double dt, long long frame) {
    frame_ = frame;
    const size_t count = tweens_.size();  // tweens made meanwhile start next frame
    // Callbacks may add tweens and make the vector reallocate, so the loop goes by index; the
    // Tween itself stays put behind its unique_ptr. Erasing waits until after the loop so that the
    // indices hold.
    for (size_t i = 0; i < count; ++i)
        if (tweens_[i] && !advance(*tweens_[i], dt)) *tweens_[i]->alive = false;
    std::erase_if(tweens_, [](const std::unique_ptr<Tween>& t) { return !*t->alive; });
}

namespace {
std::function<void(float)> lerpVec(Vec3 from, Vec3 to, std::function<void(Vec3)> set) {
    return [=](float k) { set(lerp(from, to, k)); };
}
} // namespace

// The captured pointer does not keep the object alive; the token passed to add is what stops the
// tween once the object is gone. All three coordinates are written on each step.
TweenRef TweenManager::moveLocal(SceneObject& o, Vec3 to, double d, TweenOptions opt) {
    auto* obj = &o;
    return add(o.token(), d, std::move(opt), [obj, to] {
        return lerpVec(obj->localPosition(), to, [obj](Vec3 v) { obj->setLocalPosition(v); });
    });
}
// The position is read afresh on each step and only x replaced, so a tween of y can run on the
// same object at the same time.
TweenRef TweenManager::moveLocalX(SceneObject& o, float x, double d, TweenOptions opt) {
    auto* obj = &o;
    return add(o.token(), d, std::move(opt), [obj, x] {
        float from = obj->localPosition().x;
        return std::function<void(float)>([obj, from, x](float k) {
            Vec3 p = obj->localPosition(); p.x = lerp(from, x, k); obj->setLocalPosition(p);
        });
    });
}
TweenRef TweenManager::moveLocalY(SceneObject& o, float y, double d, TweenOptions opt) {
    auto* obj = &o;
    return add(o.token(), d, std::move(opt), [obj, y] {
        float from = obj->localPosition().y;
        return std::function<void(float)>([obj, from, y](float k) {
            Vec3 p = obj->localPosition(); p.y = lerp(from, y, k); obj->setLocalPosition(p);
        });
    });
}
TweenRef TweenManager::move(SceneObject& o, Vec3 to, double d, TweenOptions opt) {
    auto* obj = &o;
    return add(o.token(), d, std::move(opt), [obj, to] {
        return lerpVec(obj->position(), to, [obj](Vec3 v) { obj->setPosition(v); });
    });
}
TweenRef TweenManager::moveX(SceneObject& o, float x, double d, TweenOptions opt) {
    auto* obj = &o;
    return add(o.token(), d, std::move(opt), [obj, x] {
        float from = obj->position().x;
        return std::function<void(float)>([obj, from, x](float k) {
            Vec3 p = obj->position(); p.x = lerp(from, x, k); obj->setPosition(p);
        });
    });
}
TweenRef TweenManager::moveY(SceneObject& o, float y, double d, TweenOptions opt) {
    auto* obj = &o;
    return add(o.token(), d, std::move(opt), [obj, y] {
        float from = obj->position().y;
        return std::function<void(float)>([obj, from, y](float k) {
            Vec3 p = obj->position(); p.y = lerp(from, y, k); obj->setPosition(p);
        });
    });
}
TweenRef TweenManager::scale(SceneObject& o, Vec3 to, double d, TweenOptions opt) {
    auto* obj = &o;
    return add(o.token(), d, std::move(opt), [obj, to] {
        return lerpVec(obj->localScale(), to, [obj](Vec3 v) { obj->setLocalScale(v); });
    });
}
TweenRef TweenManager::scaleX(SceneObject& o, float x, double d, TweenOptions opt) {
    auto* obj = &o;
    return add(o.token(), d, std::move(opt), [obj, x] {
        float from = obj->localScale().x;
        return std::function<void(float)>([obj, from, x](float k) {
            Vec3 s = obj->localScale(); s.x = lerp(from, x, k); obj->setLocalScale(s);
        });
    });
}
TweenRef TweenManager::scaleY(SceneObject& o, float y, double d, TweenOptions opt) {
    auto* obj = &o;
    return add(o.token(), d, std::move(opt), [obj, y] {
        float from = obj->localScale().y;
        return std::function<void(float)>([obj, from, y](float k) {
            Vec3 s = obj->localScale(); s.y = lerp(from, y, k); obj->setLocalScale(s);
        });
    });
}
// The Euler values are interpolated as they stand, with no search for the shorter turn: from 350
// to 10 goes back through 180.
TweenRef TweenManager::rotateLocal(SceneObject& o, Vec3 euler, double d, TweenOptions opt) {
    auto* obj = &o;
    return add(o.token(), d, std::move(opt), [obj, euler] {
        return lerpVec(obj->localEuler(), euler, [obj](Vec3 v) { obj->setLocalEuler(v); });
    });
}
// Only alpha is replaced in the current colour, so a change of red, green or blue made during the
// fade is kept.
TweenRef TweenManager::fade(Graphic& g, float alpha, double d, TweenOptions opt) {
    auto* gr = &g;
    return add(g.token(), d, std::move(opt), [gr, alpha] {
        float from = gr->color().a;
        return std::function<void(float)>([gr, from, alpha](float k) {
            Color c = gr->color(); c.a = lerp(from, alpha, k); gr->setColor(c);
        });
    });
}
TweenRef TweenManager::fill(Image& image, float amount, double d, TweenOptions opt) {
    auto* im = &image;
    return add(image.token(), d, std::move(opt), [im, amount] {
        float from = im->fillAmount();
        return std::function<void(float)>([im, from, amount](float k) { im->setFillAmount(lerp(from, amount, k)); });
    });
}
// The start is given by the caller, not read from the target, which serves only to end the tween.
// The setter is not called with the start value on adding; its first call comes from a later tick,
// or at once with the end value if delay and duration are both zero.
TweenRef TweenManager::value(std::weak_ptr<bool> target, float from, float to, double d,
                             std::function<void(float)> setter, TweenOptions opt) {
    return add(std::move(target), d, std::move(opt), [from, to, setter] {
        return std::function<void(float)>([=](float k) { setter(lerp(from, to, k)); });
    });
}

} // namespace engine
