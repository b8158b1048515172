#pragma once
// A class-wide event: handlers are added and removed by the token add()
// returns, and raising runs a snapshot, so a handler may unsubscribe itself.
#include <functional>
#include <utility>
#include <vector>

namespace VelmoraStudio {

class MulticastEvent {
public:
    using Handler = std::function<void()>;
    int add(Handler handler) {
        handlers_.emplace_back(++lastToken_, std::move(handler));
        return lastToken_;
    }
    void remove(int token) {
        std::erase_if(handlers_, [token](const auto& h) { return h.first == token; });
    }
    void raise() const {
        const auto snapshot = handlers_;
        for (const auto& [token, handler] : snapshot)
            if (handler) handler();
    }
    bool empty() const { return handlers_.empty(); }
    void clear() { handlers_.clear(); }

private:
    std::vector<std::pair<int, Handler>> handlers_;
    int lastToken_ = 0;
};

}  // namespace VelmoraStudio
