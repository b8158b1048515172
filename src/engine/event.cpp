/*
 * Keeps labelled calls and runs them in the order they were added, skipping those whose owner
 * token is no longer alive and logging a handler's ordinary exceptions.
 */
#include "engine/event.h"

#include <stdexcept>

#include "engine/errors.h"
#include "engine/handle.h"
#include "engine/log.h"

namespace engine {

void Event::addListener(std::function<void()> call, std::weak_ptr<bool> owner, std::string label) {
    listeners_.push_back({std::move(call), std::move(owner), std::move(label)});
}

void Event::removeListeners(const std::weak_ptr<bool>& owner) {
    // Two weak pointers have the same owner when neither orders before the other. This also
    // matches after the owner has expired, when lock would give only null.
    std::erase_if(listeners_,
                  [&](const Listener& l) { return !l.owner.owner_before(owner) && !owner.owner_before(l.owner); });
}

void Event::invoke() const {
    // Copy: a handler may add listeners or destroy this event's owner.
    auto listeners = listeners_;
    // A listener added by a handler first runs at the next invoke.
    for (auto& l : listeners)
        if (tokenAlive(l.owner)) runHandler(l.label, l.call);
}

std::vector<std::string> Event::labels() const {
    std::vector<std::string> out;
    for (auto& l : listeners_) out.push_back(l.label);
    return out;
}

void runHandler(const std::string& label, const std::function<void()>& call) {
    try {
        call();
    } catch (const std::logic_error&) {
        throw;  // a broken invariant: fail loudly
    } catch (const std::exception& e) {
        Log::write(label + ": " + e.what());
    }
}

}  // namespace engine
