#pragma once
// Tweens: a property moves from the value it has when the tween starts
// (after its delay) to a target over a duration. Tweens update in the order
// they were made, so when two drive one property the later one wins each
// frame. Duration 0 lands at once; a tween dies with its target.
#include <functional>
#include <memory>
#include <vector>

#include "engine/ease.h"
#include "engine/math.h"

namespace engine {

class SceneObject;
class Graphic;
class Image;

struct TweenOptions {
    Ease ease = kDefaultEase;
    double delay = 0;
    std::function<void()> onComplete = {};
};

// Options with only the ease set, the common case of a one-line tween.
inline TweenOptions eased(Ease ease) {
    TweenOptions options;
    options.ease = ease;
    return options;
}
// A steady tween, the most common of the game's moves.
inline const TweenOptions kLinear = eased(Ease::Linear);

class TweenRef {
public:
    TweenRef() = default;
    explicit TweenRef(std::weak_ptr<bool> alive) : alive_(std::move(alive)) {}
    bool running() const {
        auto a = alive_.lock();
        return a && *a;
    }
    void kill() {
        if (auto a = alive_.lock()) *a = false;
    }

private:
    std::weak_ptr<bool> alive_;
};

class TweenManager {
public:
    // begin() runs when the tween starts and returns the setter for an
    // eased progress in 0..1 (it captures the start value).
    using Begin = std::function<std::function<void(float)>()>;
    TweenRef add(std::weak_ptr<bool> target, double duration, TweenOptions options, Begin begin);

    TweenRef moveLocal(SceneObject& o, Vec3 to, double duration, TweenOptions options = {});
    TweenRef moveLocalX(SceneObject& o, float x, double duration, TweenOptions options = {});
    TweenRef moveLocalY(SceneObject& o, float y, double duration, TweenOptions options = {});
    TweenRef move(SceneObject& o, Vec3 to, double duration, TweenOptions options = {});
    TweenRef moveX(SceneObject& o, float x, double duration, TweenOptions options = {});
    TweenRef moveY(SceneObject& o, float y, double duration, TweenOptions options = {});
    TweenRef scale(SceneObject& o, Vec3 to, double duration, TweenOptions options = {});
    TweenRef scaleX(SceneObject& o, float x, double duration, TweenOptions options = {});
    TweenRef scaleY(SceneObject& o, float y, double duration, TweenOptions options = {});
    TweenRef rotateLocal(SceneObject& o, Vec3 euler, double duration, TweenOptions options = {});
    TweenRef fade(Graphic& g, float alpha, double duration, TweenOptions options = {});
    TweenRef fill(Image& image, float amount, double duration, TweenOptions options = {});
    TweenRef value(std::weak_ptr<bool> target, float from, float to, double duration, std::function<void(float)> setter,
                   TweenOptions options = {});

    void tick(double dt, long long frame);
    void setFrame(long long frame) { frame_ = frame; }
    size_t activeCount() const { return tweens_.size(); }

private:
    struct Tween {
        std::weak_ptr<bool> target;
        std::shared_ptr<bool> alive = std::make_shared<bool>(true);
        double duration = 0;
        TweenOptions options;
        Begin begin;
        std::function<void(float)> apply;
        double elapsed = 0;
        long long createdFrame = 0;
        bool started = false;
    };
    // Advances one tween; returns false once it is finished or dead.
    bool advance(Tween& t, double dt);
    bool startAndApply(Tween& t);

    std::vector<std::unique_ptr<Tween>> tweens_;
    long long frame_ = 0;
};

}  // namespace engine
