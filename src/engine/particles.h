#pragma once
// A CPU particle system: bursts and a steady rate of sprites that fly,
// fall, shrink and fade. Particles live in world units on world objects and
// in canvas units on UI objects. The emission shape is a circle, or the
// bounds of a sprite renderer (so sparkles hug the item just placed).
#include <optional>
#include <vector>

#include "engine/component.h"
#include "engine/handle.h"
#include "engine/math.h"
#include "engine/renderer.h"

namespace engine {

template <class C> class Binder;
class SpriteRenderer;
class Camera;
struct Sprite;

class ParticleSystem final : public Component {
public:
    // One system never has more particles alive than this, whatever its
    // burst and rate; a scene file asking for more in one burst is refused.
    static constexpr int kMostLiveParticles = 2000;

    const Sprite* sprite = nullptr;
    int burst = 20;      // particles at each play
    float rate = 0;      // particles per second while playing
    float duration = 1;  // seconds of emission per play (rate)
    bool loop = false;
    bool playOnAwake = false;
    float lifetime = 1;
    float speedMin = 1, speedMax = 3;
    float sizeStart = 0.3f, sizeEnd = 0.05f;
    float gravity = -1;
    float radius = 0.5f;  // circle shape
    float spin = 180;     // degrees per second, random sign
    Color colorStart{1, 1, 1, 1};
    Color colorEnd{1, 1, 1, 0};
    int sortingOrder = 20;
    Handle<SpriteRenderer> shape;  // emit from this renderer's bounds when set

    void play();
    void stop();  // stops emitting; live particles finish
    void clear();
    bool isPlaying() const { return playing_; }
    size_t liveCount() const { return particles_.size(); }

    void start() override;
    void update(float dt) override;
    void appendDrawItems(DrawList& out, const Camera* camera, std::optional<Rect> clip) const;
    static void describe(Binder<ParticleSystem>& b);

private:
    struct Particle {
        Vec2 pos, vel;
        float age = 0, life = 1, rotation = 0, spin = 0;
    };
    void emit(int count);
    Vec2 emissionPoint();

    std::vector<Particle> particles_;
    bool playing_ = false;
    float emitted_ = 0;
    float playTime_ = 0;
};

}  // namespace engine
