#pragma once
// One-shot tilts: when their object starts they turn it about the z axis
// once and do nothing afterwards.
#include "engine/binder_fwd.h"
#include "engine/component.h"

// Turns its object by `degrees` about z, once, at start.
void tiltOnce(engine::Component& c, float degrees);

class ButtonEffect : public engine::Component {
public:
    void start() override { tiltOnce(*this, 5); }
    static void describe(engine::Binder<ButtonEffect>&) {}
};

class Rotation : public engine::Component {
public:
    void start() override { tiltOnce(*this, 5); }
    static void describe(engine::Binder<Rotation>&) {}
};

class Rotstion : public engine::Component {
public:
    float rotationvalue = 0;  // degrees, turned clockwise
    float time = 0.5f;
    void start() override { tiltOnce(*this, -rotationvalue); }
    static void describe(engine::Binder<Rotstion>& b);
};
