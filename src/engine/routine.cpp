/*
 * Runs coroutines frame by frame. An awaiter writes into the promise what the routine waits for
 * and the frame it stopped in; tick() resumes those whose wait is over, then frees the finished,
 * cancelled and ownerless ones. From start() on the scheduler owns the coroutine, while a
 * RoutineRef watches it through the shared state.
 */
#include "engine/routine.h"

#include <exception>
#include <stdexcept>

#include "engine/errors.h"
#include "engine/handle.h"
#include "engine/log.h"

namespace engine {

namespace {
constexpr double kTimeEpsilon = 1e-6;  // absorbs the rounding of summed 1/60 steps
}

// Throwing the current exception again sorts it by type. A logic_error goes on to whoever resumed
// the routine; another std::exception is logged, and the routine then counts as done.
void Routine::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::logic_error&) {
        throw;  // a broken invariant: fail loudly
    } catch (const std::exception& e) {
        Log::write(ownerLabel + ": routine ended: " + e.what());
    }
}

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        if (handle_) handle_.destroy();
        handle_ = std::exchange(o.handle_, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

// Returning false lets the parent go on at once, so a child that does not wait costs no frame.
// Otherwise the parent waits on the child's ref. The child takes over the parent's owner and
// label.
bool Routine::ChildAwaiter::await_suspend(CoHandle parent) {
    auto& pp = parent.promise();
    RoutineRef ref = pp.scheduler->start(std::move(child), pp.owner, pp.ownerLabel);
    if (!ref.running()) return false;  // finished within its first step
    pp.until = promise_type::Until::Condition;
    pp.condition = [ref] { return !ref.running(); };
    pp.suspendedFrame = pp.scheduler->frame();
    return true;
}

void WaitSeconds::await_suspend(Routine::CoHandle h) const {
    auto& p = h.promise();
    p.until = Routine::promise_type::Until::Time;
    p.resumeAt = p.scheduler->now() + seconds;
    p.suspendedFrame = p.scheduler->frame();
}

void WaitNextFrame::await_suspend(Routine::CoHandle h) const {
    auto& p = h.promise();
    p.until = Routine::promise_type::Until::NextFrame;
    p.suspendedFrame = p.scheduler->frame();
}

void WaitUntil::await_suspend(Routine::CoHandle h) const {
    auto& p = h.promise();
    p.until = Routine::promise_type::Until::Condition;
    p.condition = condition;
    p.suspendedFrame = p.scheduler->frame();
}

RoutineScheduler::~RoutineScheduler() {
    for (auto h : entries_) h.destroy();
}

RoutineRef RoutineScheduler::start(Routine routine, std::weak_ptr<bool> owner, std::string ownerLabel) {
    if (!routine.valid()) return {};
    auto h = routine.release();
    auto& p = h.promise();
    p.scheduler = this;
    p.owner = std::move(owner);
    p.ownerLabel = std::move(ownerLabel);
    RoutineRef ref(p.state);
    // Listed before its first step, so routines started within that step come after it in the
    // order.
    entries_.push_back(h);
    resume(h);
    return ref;
}

void RoutineScheduler::resume(Routine::CoHandle h) {
    h.resume();
    if (h.done()) h.promise().state->done = true;
}

bool RoutineScheduler::ready(Routine::promise_type& p) const {
    if (frame_ <= p.suspendedFrame) return false;  // never twice in one frame
    switch (p.until) {
        case Routine::promise_type::Until::Time:
            return now_ + kTimeEpsilon >= p.resumeAt;
        case Routine::promise_type::Until::NextFrame:
            return true;
        case Routine::promise_type::Until::Condition:
            return !p.condition || p.condition();
    }
    return false;
}

void RoutineScheduler::tick(double now, long long frame) {
    now_ = now;
    frame_ = frame;
    // Routines started during this tick already ran their first step.
    const size_t count = entries_.size();
    // Goes by index because a resumed routine may start others, and the vector may then move its
    // storage.
    for (size_t i = 0; i < count; ++i) {
        auto h = entries_[i];
        if (!h) continue;
        auto& p = h.promise();
        if (h.done() || p.state->cancelled || !tokenAlive(p.owner)) continue;
        if (ready(p)) resume(h);
    }
    // Free what finished or lost its owner; a routine that is running now
    // is never freed here because ticks do not nest.
    size_t out = 0;
    // Closes the gaps in place, which keeps the start order for the next tick.
    for (size_t i = 0; i < entries_.size(); ++i) {
        auto h = entries_[i];
        auto& p = h.promise();
        if (h.done() || p.state->cancelled || !tokenAlive(p.owner)) {
            p.state->done = true;
            h.destroy();
        } else {
            entries_[out++] = h;
        }
    }
    entries_.resize(out);
}

}  // namespace engine
