#pragma once
// The name of the item under the pointer in the studio's strips, in a small
// plate above its button: shown while a mouse rests over the item, while a
// finger holds it (a long press) or while the keyboard's ring is on it; gone
// once the pointer or the ring leaves it. The names are the wardrobe
// catalogue's; each newly shown name also goes to the screen reader.
#include <string>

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
    struct Named {
        engine::SceneObject* button = nullptr;
        bool byRing = false;  // the keyboard's ring, not the pointer
    };
    // The button the pointer names now, else the one in the keyboard's ring.
    Named named(float dt);
    double held_ = 0;
    std::string said_;  // the name last handed to the screen reader
};
