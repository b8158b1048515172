/*
 * Runs timed changes of values, one step a tick. Each property method gives valueTween a getter
 * and a setter; valueTween wraps them in a begin function that reads the start value and returns a
 * setter for the progress. The add method stores the tween, or finishes it at once when it has
 * neither delay nor duration, and tick advances the stored ones and drops the dead. The alive
 * flag, shared with TweenRef, ends a tween when cleared. The lambdas hold their objects by
 * reference, so the target's token is checked before each begin or step.
 */
#include "engine/tween.h"

#include "engine/graphics.h"
#include "engine/handle.h"
#include "engine/scene_object.h"

namespace engine {

TweenRef TweenManager::add(std::weak_ptr<bool> target, double duration, TweenOptions options, Begin begin) {
    auto t = std::make_unique<Tween>();
    t->target = std::move(target);
    t->duration = duration < 0 ? 0 : duration;
    t->options = std::move(options);
    t->begin = std::move(begin);
    t->createdFrame = frame_;
    // The ref watches the flag weakly, so once the tween is freed running() is false and kill()
    // does nothing. That also covers the early returns below, where the tween is never stored.
    TweenRef ref(t->alive);
    if (t->options.delay <= 0 && t->duration <= 0) {
        // Lands at once, inside the call.
        startAndApply(*t);
        return ref;
    }
    if (t->options.delay <= 0) {
        if (!tokenAlive(t->target)) return ref;
        t->apply = t->begin();  // the start value is the value now
        t->started = true;
    }
    tweens_.push_back(std::move(t));
    return ref;
}

// Runs a tween's whole life inside add, so onComplete is called before the caller has received the
// ref.
bool TweenManager::startAndApply(Tween& t) {
    if (!*t.alive || !tokenAlive(t.target)) return false;
    t.apply = t.begin();
    t.started = true;
    t.apply(1.0f);
    *t.alive = false;
    if (t.options.onComplete) t.options.onComplete();
    return false;
}

bool TweenManager::advance(Tween& t, double dt) {
    if (!*t.alive || !tokenAlive(t.target)) return false;
    // Since tick sets frame_ before advancing, a tween made by a callback carries that tick's
    // number and is not stepped until a later one.
    if (t.createdFrame == frame_) return true;  // made this frame: first step next frame
    t.elapsed += dt;
    if (!t.started) {
        // The tolerance absorbs rounding in the summed steps: ten steps of 0.1 add up to just
        // under 1, and a delay of 1 would otherwise last a frame longer.
        if (t.elapsed + 1e-9 < t.options.delay) return true;
        t.apply = t.begin();
        t.started = true;
    }
    // Time beyond the delay counts towards the movement. With delay 0.5, duration 1 and elapsed
    // 0.6, the first step is already at progress 0.1.
    double run = t.elapsed - t.options.delay;
    // A delayed tween of zero duration gets here, so the division must be avoided.
    double progress = t.duration <= 0 ? 1.0 : run / t.duration;
    if (progress >= 1.0 - 1e-9) {
        // The last step passes 1 itself, not an eased value, so the end does not depend on the
        // ease.
        t.apply(1.0f);
        *t.alive = false;
        // The flag is already cleared, so a callback that asks the ref finds the tween no longer
        // running.
        if (t.options.onComplete) t.options.onComplete();
        return false;
    }
    t.apply(evaluate(t.options.ease, static_cast<float>(progress)));
    return true;
}

void TweenManager::tick(double dt, long long frame) {
    frame_ = frame;
    // Callbacks may add tweens and make the vector reallocate, hence indexes and a fixed count
    // instead of iterators. The tween being advanced stays put, as the vector holds only pointers
    // to them.
    const size_t count = tweens_.size();  // tweens made meanwhile start next frame
    for (size_t i = 0; i < count; ++i)
        if (tweens_[i] && !advance(*tweens_[i], dt)) *tweens_[i]->alive = false;
    // Erasing waits until the loop is over so that indexes stay valid, and it keeps the order of
    // the rest, which decides which of two tweens on one property writes last. Killed tweens go
    // here too.
    std::erase_if(tweens_, [](const std::unique_ptr<Tween>& t) { return !*t->alive; });
}

namespace {

// A tween of one value read through get when it starts and written through set.
template <class V> TweenRef valueTween(TweenManager& m, std::weak_ptr<bool> target, V to, double d, TweenOptions opt,
                                       std::function<V()> get, std::function<void(V)> set) {
    // The start value is copied when begin runs, so later outside changes to the property do not
    // shift the path; the next step overwrites them.
    return m.add(std::move(target), d, std::move(opt), [to, get = std::move(get), set = std::move(set)] {
        V from = get();
        return std::function<void(float)>([from, to, set](float k) { set(lerp(from, to, k)); });
    });
}

Vec3 withX(Vec3 v, float x) {
    v.x = x;
    return v;
}
Vec3 withY(Vec3 v, float y) {
    v.y = y;
    return v;
}

}  // namespace

TweenRef TweenManager::moveLocal(SceneObject& o, Vec3 to, double d, TweenOptions opt) {
    return valueTween<Vec3>(
        *this, o.token(), to, d, std::move(opt), [&o] { return o.localPosition(); },
        [&o](Vec3 v) { o.setLocalPosition(v); });
}
TweenRef TweenManager::moveLocalX(SceneObject& o, float x, double d, TweenOptions opt) {
    // Each step reads the whole position afresh and replaces one axis, so separate tweens can
    // drive x and y of the same object together.
    return valueTween<float>(
        *this, o.token(), x, d, std::move(opt), [&o] { return o.localPosition().x; },
        [&o](float v) { o.setLocalPosition(withX(o.localPosition(), v)); });
}
TweenRef TweenManager::moveLocalY(SceneObject& o, float y, double d, TweenOptions opt) {
    return valueTween<float>(
        *this, o.token(), y, d, std::move(opt), [&o] { return o.localPosition().y; },
        [&o](float v) { o.setLocalPosition(withY(o.localPosition(), v)); });
}
TweenRef TweenManager::move(SceneObject& o, Vec3 to, double d, TweenOptions opt) {
    return valueTween<Vec3>(
        *this, o.token(), to, d, std::move(opt), [&o] { return o.position(); }, [&o](Vec3 v) { o.setPosition(v); });
}
TweenRef TweenManager::moveX(SceneObject& o, float x, double d, TweenOptions opt) {
    return valueTween<float>(
        *this, o.token(), x, d, std::move(opt), [&o] { return o.position().x; },
        [&o](float v) { o.setPosition(withX(o.position(), v)); });
}
TweenRef TweenManager::moveY(SceneObject& o, float y, double d, TweenOptions opt) {
    return valueTween<float>(
        *this, o.token(), y, d, std::move(opt), [&o] { return o.position().y; },
        [&o](float v) { o.setPosition(withY(o.position(), v)); });
}
TweenRef TweenManager::scale(SceneObject& o, Vec3 to, double d, TweenOptions opt) {
    return valueTween<Vec3>(
        *this, o.token(), to, d, std::move(opt), [&o] { return o.localScale(); }, [&o](Vec3 v) { o.setLocalScale(v); });
}
TweenRef TweenManager::scaleX(SceneObject& o, float x, double d, TweenOptions opt) {
    return valueTween<float>(
        *this, o.token(), x, d, std::move(opt), [&o] { return o.localScale().x; },
        [&o](float v) { o.setLocalScale(withX(o.localScale(), v)); });
}
TweenRef TweenManager::scaleY(SceneObject& o, float y, double d, TweenOptions opt) {
    return valueTween<float>(
        *this, o.token(), y, d, std::move(opt), [&o] { return o.localScale().y; },
        [&o](float v) { o.setLocalScale(withY(o.localScale(), v)); });
}
TweenRef TweenManager::rotateLocal(SceneObject& o, Vec3 euler, double d, TweenOptions opt) {
    // The angles are blended as plain numbers, not along the shortest turn: going from 350 to 10
    // passes through 180.
    return valueTween<Vec3>(
        *this, o.token(), euler, d, std::move(opt), [&o] { return o.localEuler(); },
        [&o](Vec3 v) { o.setLocalEuler(v); });
}
TweenRef TweenManager::fade(Graphic& g, float alpha, double d, TweenOptions opt) {
    // The lifetime is tied to the graphic's own token, as the lambdas refer to the graphic.
    return valueTween<float>(
        *this, g.token(), alpha, d, std::move(opt), [&g] { return g.color().a; }, [&g](float a) { g.setAlpha(a); });
}
TweenRef TweenManager::fill(Image& image, float amount, double d, TweenOptions opt) {
    return valueTween<float>(
        *this, image.token(), amount, d, std::move(opt), [&image] { return image.fillAmount(); },
        [&image](float f) { image.setFillAmount(f); });
}
TweenRef TweenManager::value(std::weak_ptr<bool> target, float from, float to, double d,
                             std::function<void(float)> setter, TweenOptions opt) {
    // Nothing is read at the start, so from is not written on its own: unless the tween lands at
    // once, the setter is first called by a later tick. Whatever the setter touches must live as
    // long as target.
    return valueTween<float>(
        *this, std::move(target), to, d, std::move(opt), [from] { return from; }, std::move(setter));
}

}  // namespace engine
