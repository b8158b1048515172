#pragma once
// A list of calls made when something happens (a button's taps). Entries
// come from scene files (bound by handler name) or from code. A listener
// that hits a missing object ends with one log line; the others still run.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Event {
public:
    void addListener(std::function<void()> call, std::weak_ptr<bool> owner, std::string label);
    // Removes every call added with this owner token.
    void removeListeners(const std::weak_ptr<bool>& owner);
    void removeAllListeners() { listeners_.clear(); }
    void invoke() const;
    size_t listenerCount() const { return listeners_.size(); }
    // Labels of the bound calls, e.g. "SplashManager.Accept".
    std::vector<std::string> labels() const;

private:
    struct Listener {
        std::function<void()> call;
        std::weak_ptr<bool> owner;
        std::string label;
    };
    std::vector<Listener> listeners_;
};

// Runs one handler the way every dispatcher does: a missing object ends it
// with one log line naming the handler.
void runHandler(const std::string& label, const std::function<void()>& call);

}  // namespace engine
