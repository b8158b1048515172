#pragma once
// The name of the item under the pointer in the studio's strips, in a small
// plate above its button: shown while a mouse rests over the item, or while
// a finger holds it (a long press); gone once the pointer leaves it. The
// names are the wardrobe catalogue's.
#include "engine/binder_fwd.h"
#include "engine/component.h"
#include "engine/handle.h"

namespace engine {
class SceneObject;
}

class ItemNameTip : public engine::Component {
public:
    engine::Handle<engine::SceneObject> tip;     // the plate, hidden while no name shows
    engine::Handle<engine::SceneObject> label;   // its text
    static constexpr double kHoldSeconds = 0.5;  // a press held this long shows the name

    void update(float dt) override;
    static void describe(engine::Binder<ItemNameTip>& b);

private:
    // The item button the pointer names now, or nullptr.
    engine::SceneObject* named(float dt);
    double held_ = 0;
};
