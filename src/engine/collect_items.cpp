/*
 * Flies pooled pictures from a point to a counter. launch() finds the active pool of the requested
 * kind and converts the screen point to canvas units; launchFrom() picks idle copies, and fly()
 * chains tweens that carry each one to the destination. A copy's active flag doubles as its pool
 * state: active means in flight, inactive means free. The arrival callback switches the copy off
 * again, which returns it to the pool.
 */
#include "engine/collect_items.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/binding.h"
#include "engine/engine.h"
#include "engine/graphics.h"
#include "engine/log.h"

namespace engine {

// The pointer parameter is never read; it only selects the overload for this enum.
const std::vector<std::pair<std::string_view, CollectStyle>>& enumEntries(CollectStyle*) {
    static const std::vector<std::pair<std::string_view, CollectStyle>> entries{
        {"burstFirst", CollectStyle::BurstFirst},
        {"jumpAwayFirst", CollectStyle::JumpAwayFirst},
        {"flyAway", CollectStyle::FlyAway},
    };
    return entries;
}

void CollectItems::describe(Binder<CollectItems>& b) {
    b.field("itemName", &CollectItems::itemName)
        .field("sprite", &CollectItems::sprite)
        .field("destination", &CollectItems::destination)
        .setter("poolSize", &CollectItems::setPoolSize)
        .field("itemSize", &CollectItems::itemSize)
        .field("spread", &CollectItems::spread)
        .field("outTime", &CollectItems::outTime)
        .field("flyTime", &CollectItems::flyTime)
        .field("stagger", &CollectItems::stagger);
}
REGISTER_COMPONENT(CollectItems)

CollectItems::CollectItems(const CollectItems& o)
    : Component(o),
      itemName(o.itemName),
      sprite(o.sprite),
      destination(o.destination),
      itemSize(o.itemSize),
      spread(o.spread),
      outTime(o.outTime),
      flyTime(o.flyTime),
      stagger(o.stagger),
      poolSize_(o.poolSize_) {}

// Out-of-range sizes are clamped, not refused: -5 becomes 0 and 500 becomes 200. A change after
// the pool is made does not resize it.
void CollectItems::setPoolSize(int size) { poolSize_ = std::clamp(size, 0, kMaxPoolSize); }

void CollectItems::start() { makePool(); }

void CollectItems::makePool() {
    // A launch can come before start(), so both call this and the flag makes the second call do
    // nothing.
    if (poolMade_) return;
    poolMade_ = true;
    for (int i = 0; i < poolSize_; ++i) {
        SceneObject& copy = engine().createObject(itemName + "_" + std::to_string(i + 1), &object());
        copy.setSize({itemSize, itemSize});
        auto& image = copy.addComponent<Image>();
        image.sprite = sprite;
        // The flying pictures must not catch taps meant for the UI beneath them.
        image.raycastTarget = false;
        image.preserveAspect = true;
        copy.setActive(false);
        pool_.push_back(copy.handle());
    }
}

// Copies whose object is gone are skipped, so this can be lower than poolCount() with nothing in
// flight.
int CollectItems::freeCount() const {
    int free = 0;
    for (auto& copy : pool_)
        if (copy && !copy->activeSelf()) ++free;
    return free;
}

int CollectItems::launch(Engine& engine, std::string_view kind, int count, Vec2 screenPoint, CollectStyle style,
                         std::function<void()> onArrive) {
    for (CollectItems* pool : engine.findAll<CollectItems>())
        if (pool->itemName == kind && pool->isActiveAndEnabled())
            return pool->launchFrom(engine.screen().screenToCanvas(screenPoint), count, style, std::move(onArrive));
    Log::write("collect items: no pool for '" + printable(kind, 60) + "'");
    return 0;
}

int CollectItems::launchFrom(Vec2 canvasPoint, int count, CollectStyle style, std::function<void()> onArrive) {
    makePool();
    // With no destination set the copies return to the point they started from.
    const Vec2 to = destination ? destination->position().xy() : canvasPoint;
    int sent = 0;
    for (auto& copy : pool_) {
        // Running out of free copies ends the launch early: a request for 30 from an idle pool of
        // 24 sends 24, and onArrive then runs for those, not for 30.
        if (sent >= count) break;
        if (!copy || copy->activeSelf()) continue;
        fly(*copy, sent, toLocal(canvasPoint), toLocal(to), style, onArrive);
        ++sent;
    }
    return sent;
}

// The copies are children of this object, so their tweens need positions in its local space.
Vec2 CollectItems::toLocal(Vec2 canvasPoint) const { return object().worldMatrix().inverse().apply(canvasPoint); }

void CollectItems::fly(SceneObject& copy, int order, Vec2 from, Vec2 to, CollectStyle style,
                       const std::function<void()>& onArrive) {
    Engine& e = engine();
    Random& random = e.decorRandom();
    TweenManager& tweens = e.tweens();
    // With reduced motion the items arrive in the same order, soon.
    const float flight = float(e.presentation().decorative(flyTime));
    // Each copy waits its order times this gap: at 0.012 s the third copy, order 2, waits 0.024 s.
    const float gap = float(e.presentation().decorative(stagger));
    const float burst = float(e.presentation().decorative(outTime));
    copy.setLocalPosition({from.x, from.y, 0});
    copy.setLocalScale({0.4f, 0.4f, 1});
    copy.setActive(true);

    Handle<SceneObject> h = copy.handle();
    TweenOptions home;
    home.ease = Ease::InQuad;
    home.delay = order * gap;
    home.onComplete = [h, onArrive] {
        // The copy is freed before onArrive runs, so a launch made from the callback can use it
        // again. The handle is tested because the object may be gone by then.
        if (h) h->setActive(false);
        if (onArrive) onArrive();
    };
    // Captures home by value while its ease is still InQuad; the FlyAway branch changes its own
    // copy later. The scale shares the delay so that shrinking and moving start together.
    auto flyHome = [&tweens, h, to, home, duration = flight] {
        if (!h) return;
        tweens.moveLocal(*h, {to.x, to.y, 0}, duration, home);
        tweens.scale(*h, {0.7f, 0.7f, 1}, duration, TweenOptions{Ease::InQuad, home.delay});
    };

    if (style == CollectStyle::FlyAway) {
        // The growth starts at once for every copy; only the flight is staggered.
        tweens.scale(copy, {1, 1, 1}, burst, eased(Ease::OutBack));
        home.ease = Ease::InOutSine;
        tweens.moveLocal(copy, {to.x, to.y, 0}, flight, home);
        return;
    }
    Vec2 out = from;
    if (style == CollectStyle::BurstFirst) {
        const float angle = random.range(0.0f, 2 * std::numbers::pi_v<float>);
        // With a spread of 220 a copy lands 77 to 220 units away, so none stays at the centre of
        // the ring.
        const float reach = random.range(0.35f, 1.0f) * spread;
        out = from + Vec2{std::cos(angle) * reach, std::sin(angle) * reach};
    } else {
        // With a spread of 220 this is up to 110 units to either side and 99 to 220 units upward.
        out = from + Vec2{random.range(-0.5f, 0.5f) * spread, random.range(0.45f, 1.0f) * spread};
    }
    tweens.scale(copy, {1, 1, 1}, burst, eased(Ease::OutBack));
    TweenOptions away = eased(style == CollectStyle::BurstFirst ? Ease::OutCubic : Ease::OutQuad);
    // The first leg has no delay, so copies burst together and the stagger applies on the way
    // home. At the default times the third copy arrives after 0.35 + 0.024 + 0.55 = 0.924 s.
    away.onComplete = flyHome;
    tweens.moveLocal(copy, {out.x, out.y, 0}, burst, away);
}

}  // namespace engine
