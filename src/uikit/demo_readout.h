#pragma once
// Writes a live value into the text label on its object, so a person (or a
// script's `expect text`) can read what a widget did: an object's local
// position ("bg 2.49 1.06") or a scroll view's vertical position
// ("scroll 0.90").
#include <string>

#include "engine/binder_fwd.h"
#include "engine/component.h"
#include "engine/handle.h"

namespace engine {
class ScrollView;
class SceneObject;
}  // namespace engine

class DemoReadout : public engine::Component {
public:
    std::string prefix;
    engine::Handle<engine::SceneObject> target;  // shows its local x and y
    engine::Handle<engine::ScrollView> scroll;   // shows its vertical position

    void update(float dt) override;
    static void describe(engine::Binder<DemoReadout>& b);
};
