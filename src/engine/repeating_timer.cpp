/*
 * Repeats a call through a routine that the owner starts; start() stops the routine before it, so
 * a timer keeps one schedule at a time.
 */
#include "engine/repeating_timer.h"

#include "engine/component.h"

namespace engine {

namespace {
Routine repeat(double firstDelay, double interval, std::function<void()> call) {
    co_await wait(firstDelay);
    for (;;) {
        call();
        co_await wait(interval);
    }
}
}  // namespace

void RepeatingTimer::start(Component& owner, double firstDelay, double interval, std::function<void()> call) {
    routine_.stop();
    routine_ = owner.startRoutine(repeat(firstDelay, interval, std::move(call)));
}

}  // namespace engine
