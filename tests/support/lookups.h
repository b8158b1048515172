#pragma once
// Lookups for checks that must fail their case, not crash the suite, when
// what they look for is missing: a missing object or component throws (the
// case fails with its name), a missing sprite reads as "none".
#include <string>

#include "engine/engine.h"
#include "engine/errors.h"
#include "engine/resources.h"
#include "engine/scene_object.h"

namespace testing_support {

inline std::string spriteName(const engine::Sprite* sprite) { return sprite ? sprite->name : "none"; }

// The object of that name or path, active or not.
inline engine::SceneObject& anyObject(engine::Engine& engine, const std::string& name) {
    if (engine::SceneObject* o = engine.findAny(name)) return *o;
    throw engine::MissingObject(name);
}

// The single instance of T in the scene.
template <class T> T& instanceOf(engine::Engine& engine) {
    if (T* found = engine.findInstance<T>()) return *found;
    throw engine::MissingObject("an instance of a component type the test needs");
}

}  // namespace testing_support
