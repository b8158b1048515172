#pragma once
// Timed routines as C++20 coroutines:
//
//     Routine Hair_Wait() { ...; co_await wait(0.25); ...; co_await nextFrame(); }
//
// Starting one runs its first step at once. A wait of t seconds resumes at
// the first frame at which at least t seconds of game time have passed;
// routines interleave frame by frame in the order they were started.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>
#include "engine/coroutine_support.h"

namespace engine {

class RoutineScheduler;

struct RoutineState {
    bool done = false;
    bool cancelled = false;
};

class Routine {
public:
    struct promise_type {
        enum class Until { Time, NextFrame, Condition } until = Until::NextFrame;
        double resumeAt = 0;
        long long suspendedFrame = 0;
        std::function<bool()> condition;
        std::shared_ptr<RoutineState> state = std::make_shared<RoutineState>();
        RoutineScheduler* scheduler = nullptr;
        std::weak_ptr<bool> owner;
        std::string ownerLabel;

        Routine get_return_object() { return Routine(co::coroutine_handle<promise_type>::from_promise(*this)); }
        co::suspend_always initial_suspend() noexcept { return {}; }
        co::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using CoHandle = co::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(CoHandle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept;
    Routine(const Routine&) = delete;
    ~Routine();
    CoHandle release() { return std::exchange(handle_, {}); }
    bool valid() const { return bool(handle_); }

    // co_await another routine: starts it (first step at once) and resumes
    // the caller once it has finished.
    struct ChildAwaiter;
    ChildAwaiter operator co_await() &&;

private:
    CoHandle handle_;
};

struct Routine::ChildAwaiter {
    Routine child;
    bool await_ready() const noexcept { return false; }
    bool await_suspend(CoHandle parent);
    void await_resume() const noexcept {}
};

inline Routine::ChildAwaiter Routine::operator co_await() && { return ChildAwaiter{std::move(*this)}; }

// A reference to a started routine, to stop it or ask whether it still runs.
class RoutineRef {
public:
    RoutineRef() = default;
    explicit RoutineRef(std::weak_ptr<RoutineState> s) : state_(std::move(s)) {}
    bool running() const {
        auto s = state_.lock();
        return s && !s->done && !s->cancelled;
    }
    void stop() {
        if (auto s = state_.lock()) s->cancelled = true;
    }

private:
    std::weak_ptr<RoutineState> state_;
};

struct WaitSeconds {
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::CoHandle h) const;
    void await_resume() const noexcept {}
};
struct WaitNextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::CoHandle h) const;
    void await_resume() const noexcept {}
};
struct WaitUntil {
    std::function<bool()> condition;
    bool await_ready() const { return condition(); }
    void await_suspend(Routine::CoHandle h) const;
    void await_resume() const noexcept {}
};

inline WaitSeconds wait(double seconds) { return {seconds}; }
inline WaitNextFrame nextFrame() { return {}; }
inline WaitUntil waitUntil(std::function<bool()> condition) { return {std::move(condition)}; }

class RoutineScheduler {
public:
    ~RoutineScheduler();
    RoutineRef start(Routine routine, std::weak_ptr<bool> owner, std::string ownerLabel);
    // Resumes every routine whose wait is over, in start order.
    void tick(double now, long long frame);
    double now() const { return now_; }
    long long frame() const { return frame_; }
    size_t activeCount() const { return entries_.size(); }
    void setNow(double now, long long frame) {
        now_ = now;
        frame_ = frame;
    }

private:
    bool ready(Routine::promise_type& p) const;
    void resume(Routine::CoHandle h);

    std::vector<Routine::CoHandle> entries_;
    double now_ = 0;
    long long frame_ = 0;
};

}  // namespace engine
