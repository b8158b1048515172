#pragma once
// The one game clock: seconds since launch, the frame's delta and the
// frame count. Headless runs advance it by a fixed 1/60 s.
namespace engine {

struct Clock {
    double now = 0;
    double deltaTime = 0;
    long long frame = 0;
    void advance(double dt) {
        deltaTime = dt;
        now += dt;
        ++frame;
    }
};

constexpr double kFixedStep = 1.0 / 60.0;

}  // namespace engine
