/*
 * Reads the local Euler angles, adds to z alone and writes them back: 5 degrees on an object at z
 * 10 gives 15.
 */
#include "uikit/tilt_effects.h"

#include "engine/binding.h"

void tiltOnce(engine::Component& c, float degrees) {
    engine::Vec3 euler = c.object().localEuler();
    euler.z += degrees;
    c.object().setLocalEuler(euler);
}

REGISTER_COMPONENT(ButtonEffect)
REGISTER_COMPONENT(Rotation)

void Rotstion::describe(engine::Binder<Rotstion>& b) {
    b.field("rotationvalue", &Rotstion::rotationvalue).field("time", &Rotstion::time);
}
REGISTER_COMPONENT(Rotstion)
