/*
 * Carries the game's requests to the device through callbacks that may be left unset: a link
 * nobody opens is logged, and the clock falls back to the system's. Focus changes go out to
 * listeners held by id.
 */
#include "engine/app_services.h"

#include "engine/log.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace engine {

bool AppServices::openUrl(const std::string& url) {
    opened_.push_back(url);
    if (opener_ && opener_(url)) return true;
    Log::write("open url: " + printable(url, 600));  // a link's own bytes never start a line of their own
    return false;
}

void AppServices::vibrate() {
    ++vibrations_;
    Log::write("vibrate");
    if (motor_) motor_();
}

void AppServices::announce(const std::string& text) {
    announced_ = text;
    Log::write("say: " + printable(text, 200));
#ifdef __EMSCRIPTEN__
    EM_ASM(
        {
            if (Module.styleduelSay) Module.styleduelSay(UTF8ToString($0));
        },
        text.c_str());
#endif
}

std::time_t AppServices::now() const { return timeSource_ ? timeSource_() : std::time(nullptr); }

std::tm AppServices::localTime() const {
    std::time_t t = now();
    std::tm out{};
    localtime_r(&t, &out);
    return out;
}

// The id returned is what removeFocusListener needs; ids count up and are not reused after a
// removal.
int AppServices::addFocusListener(FocusListener listener) {
    focusListeners_.emplace_back(nextListener_, std::move(listener));
    return nextListener_++;
}

void AppServices::removeFocusListener(int id) {
    std::erase_if(focusListeners_, [id](auto& p) { return p.first == id; });
}

void AppServices::notifyFocus(bool focused) {
    // Calls go through a copy, so a listener may add or remove listeners meanwhile; one removed
    // midway is still called this time.
    auto listeners = focusListeners_;
    for (auto& [id, l] : listeners) l(focused);
}

}  // namespace engine
