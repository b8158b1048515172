/*
 * Emits, moves and draws short-lived sprites. play() resets the emission state and makes the
 * burst; update() then adds particles by rate, ages and moves the live ones and drops the expired.
 * appendDrawItems() changes nothing here: it works out size and colour from each particle's age.
 * Emission and movement are separate, so live particles finish after stop().
 */
#include "engine/particles.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/binding.h"
#include "engine/engine.h"
#include "engine/graphics.h"

namespace engine {

void ParticleSystem::describe(Binder<ParticleSystem>& b) {
    b.field("sprite", &ParticleSystem::sprite)
        .field("burst", &ParticleSystem::burst, 0, kMostLiveParticles)
        .field("rate", &ParticleSystem::rate, 0.0f, float(kMostLiveParticles))
        .field("duration", &ParticleSystem::duration, 0.0f, 3600.0f)
        .field("loop", &ParticleSystem::loop)
        .field("playOnAwake", &ParticleSystem::playOnAwake)
        .field("lifetime", &ParticleSystem::lifetime, 0.0f, 60.0f)
        .field("speedMin", &ParticleSystem::speedMin)
        .field("speedMax", &ParticleSystem::speedMax)
        .field("sizeStart", &ParticleSystem::sizeStart)
        .field("sizeEnd", &ParticleSystem::sizeEnd)
        .field("gravity", &ParticleSystem::gravity)
        .field("radius", &ParticleSystem::radius)
        .field("spin", &ParticleSystem::spin)
        .field("colorStart", &ParticleSystem::colorStart)
        .field("colorEnd", &ParticleSystem::colorEnd)
        .field("sortingOrder", &ParticleSystem::sortingOrder)
        .field("shape", &ParticleSystem::shape);
}
REGISTER_COMPONENT(ParticleSystem)

void ParticleSystem::start() {
    if (playOnAwake) play();
}

// Particles from an earlier play stay alive and count towards the limit; only the clock and the
// emission remainder start over.
void ParticleSystem::play() {
    playing_ = true;
    playTime_ = 0;
    emitted_ = 0;
    emit(burst);
}

void ParticleSystem::stop() { playing_ = false; }

void ParticleSystem::clear() { particles_.clear(); }

Vec2 ParticleSystem::emissionPoint() {
    auto& rnd = engine().decorRandom();
    if (auto* sr = shape.get(); sr && sr->sprite) {
        Affine m = sr->object().worldMatrix();
        Vec2 half{sr->sprite->worldWidth() / 2, sr->sprite->worldHeight() / 2};
        // The point is picked in the sprite's own space, centred on its origin, and then
        // transformed, so it follows the object's rotation and scale.
        return m.apply({rnd.range(-half.x, half.x), rnd.range(-half.y, half.y)});
    }
    float angle = rnd.range(0.0f, 2 * std::numbers::pi_v<float>);
    // The square root spreads points evenly over the disc's area; a plain random radius would
    // crowd the centre. A draw of 0.25 gives half the radius, which encloses a quarter of the
    // area.
    float r = radius * std::sqrt(rnd.range(0.0f, 1.0f));
    Vec3 c = object().position();
    return {c.x + r * std::cos(angle), c.y + r * std::sin(angle)};
}

void ParticleSystem::emit(int count) {
    // Particles are decoration only: with reduced motion none are made.
    if (engine().presentation().reducedMotion) return;
    auto& rnd = engine().decorRandom();
    // With 1990 alive, a request for 20 makes 10; at the limit the count is 0 and the loop does
    // not run.
    count = std::min(count, kMostLiveParticles - static_cast<int>(particles_.size()));
    for (int i = 0; i < count; ++i) {
        Particle p;
        p.pos = emissionPoint();
        float angle = rnd.range(0.0f, 2 * std::numbers::pi_v<float>);
        float speed = rnd.range(speedMin, speedMax);
        p.vel = {speed * std::cos(angle), speed * std::sin(angle)};
        p.life = lifetime * rnd.range(0.7f, 1.0f);
        p.rotation = rnd.range(0.0f, 360.0f);
        p.spin = rnd.range(-spin, spin);
        particles_.push_back(p);
    }
}

void ParticleSystem::update(float dt) {
    if (playing_) {
        playTime_ += dt;
        if (rate > 0) {
            // The fraction is carried over so that low rates still emit: 30 a second over 0.05 s
            // gives 1.5, so one particle now and 0.5 kept, then two in the next step.
            emitted_ += rate * dt;
            int whole = static_cast<int>(emitted_);
            emitted_ -= whole;
            emit(whole);
        }
        // Checked after emitting, so the step that reaches the duration still emits in full.
        if (!loop && playTime_ >= duration) playing_ = false;
    }
    // Particles emitted just above are aged and moved in this same step.
    for (auto& p : particles_) {
        p.age += dt;
        p.vel.y += gravity * dt;
        p.pos = p.pos + p.vel * dt;
        p.rotation += p.spin * dt;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.life; });
}

void ParticleSystem::appendDrawItems(DrawList& out, const Camera* camera, std::optional<Rect> clip) const {
    if (!sprite) return;
    float k = camera ? camera->canvasUnitsPerWorldUnit() : 1;
    for (auto& p : particles_) {
        // Runs from 0 at birth towards 1 at the end of life; a zero lifetime counts as ended
        // instead of dividing by zero.
        float t = p.life > 0 ? p.age / p.life : 1;
        DrawItem d;
        d.sprite = sprite;
        // Without a camera the positions are used as canvas units and the scale stays 1.
        d.center = camera ? camera->worldToCanvas({p.pos.x, p.pos.y, 0}) : p.pos;
        float size = lerp(sizeStart, sizeEnd, t) * k;
        d.size = {size, size};
        d.rotation = p.rotation;
        d.color = {lerp(colorStart.r, colorEnd.r, t), lerp(colorStart.g, colorEnd.g, t),
                   lerp(colorStart.b, colorEnd.b, t), lerp(colorStart.a, colorEnd.a, t)};
        d.clip = clip;
        out.items.push_back(d);
    }
}

}  // namespace engine
