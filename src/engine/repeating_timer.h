#pragma once
// A call repeated every `interval` seconds of game time, the first after
// `firstDelay`, until it is cancelled or the component that owns it goes
// away. A missing object inside the call ends the timer with one log line.
#include <functional>

#include "engine/routine.h"

namespace engine {

class Component;

class RepeatingTimer {
public:
    // Starting again replaces the schedule that was running.
    void start(Component& owner, double firstDelay, double interval, std::function<void()> call);
    void cancel() { routine_.stop(); }
    bool running() const { return routine_.running(); }

private:
    RoutineRef routine_;
};

}  // namespace engine
