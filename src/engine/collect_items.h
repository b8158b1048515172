#pragma once
// The collect-item effect: pooled copies of an item's picture (a coin, a
// diamond) fly from a point on screen to that item's counter. Each item kind
// is one CollectItems component on a UI object; its copies are that object's
// children, made once, and a launch sends only the free ones.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/component.h"
#include "engine/handle.h"
#include "engine/math.h"

namespace engine {

template <class C> class Binder;
class SceneObject;
struct Sprite;

// How the copies set off: scattered in a ring first, tossed up first, or
// straight away one after another.
enum class CollectStyle : int32_t { BurstFirst = 0, JumpAwayFirst = 1, FlyAway = 2 };
const std::vector<std::pair<std::string_view, CollectStyle>>& enumEntries(CollectStyle*);

class CollectItems final : public Component {
public:
    std::string itemName;  // the kind a request names ("coin")
    const Sprite* sprite = nullptr;
    Handle<SceneObject> destination;  // UI object the copies fly to
    float itemSize = 72;              // canvas units
    float spread = 220;               // how far a burst or a toss throws a copy
    float outTime = 0.35f;            // seconds of the burst or toss
    float flyTime = 0.55f;            // seconds of the flight to the destination
    float stagger = 0.012f;           // seconds between two copies setting off

    CollectItems() = default;
    // A copy takes the settings and makes a pool of its own.
    CollectItems(const CollectItems& o);

    // Launches up to `count` free copies of the kind named `kind` from a
    // screen point (pixels, origin bottom left) to its destination.
    // onArrive runs once for every copy that arrives. Returns how many set
    // off; a kind with no pool in the scene logs one line and sends none.
    static int launch(Engine& engine, std::string_view kind, int count, Vec2 screenPoint, CollectStyle style,
                      std::function<void()> onArrive = {});
    // The same from a canvas point, on this pool.
    int launchFrom(Vec2 canvasPoint, int count, CollectStyle style, std::function<void()> onArrive = {});

    // At most kMaxPoolSize copies, whatever the scene file asks.
    static constexpr int kMaxPoolSize = 200;
    void setPoolSize(int size);
    int poolSize() const { return poolSize_; }
    int freeCount() const;
    int poolCount() const { return static_cast<int>(pool_.size()); }

    void start() override;
    static void describe(Binder<CollectItems>& b);

private:
    void fly(SceneObject& copy, int order, Vec2 from, Vec2 to, CollectStyle style,
             const std::function<void()>& onArrive);
    Vec2 toLocal(Vec2 canvasPoint) const;
    // Once, at start or at the first launch, whichever comes first.
    void makePool();

    int poolSize_ = 24;
    bool poolMade_ = false;
    std::vector<Handle<SceneObject>> pool_;
};

}  // namespace engine
