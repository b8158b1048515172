#pragma once
// The one game clock: seconds of game time since launch, the frame's delta
// and the frame count. Headless runs advance it by a fixed 1/60 s.
//
// Game time stands still while the game is paused (a full-screen ad covers
// it, as a phone pauses an app under an ad's own screen); the run's own time
// goes on, for what lives outside the game: the ad's countdown and buttons,
// watchdogs of bots and scripts.
namespace engine {

struct Clock {
    double now = 0;        // game time
    double deltaTime = 0;  // of game time this frame: 0 while paused
    double runNow = 0;     // time of the run, paused or not
    long long frame = 0;
    bool paused = false;
    void advance(double dt, bool pause = false) {
        paused = pause;
        deltaTime = pause ? 0 : dt;
        now += deltaTime;
        runNow += dt;
        ++frame;
    }
};

constexpr double kFixedStep = 1.0 / 60.0;

}  // namespace engine
