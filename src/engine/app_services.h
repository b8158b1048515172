#pragma once
// What the game asks of the device: open a link, the app's identity, the
// local time, focus changes, one vibration pulse and a word for the screen
// reader.
#include <ctime>
#include <functional>
#include <string>
#include <vector>

namespace engine {

class AppServices {
public:
    std::string packageId = "com.velmorastudio.styleduel";
    std::string version = "1.0";

    // Opens a link in the system browser (never through a shell). Headless
    // runs only log it. Every request is recorded for tests and scripts.
    // False when no browser took it.
    bool openUrl(const std::string& url);
    void setUrlOpener(std::function<bool(const std::string&)> opener) { opener_ = std::move(opener); }
    const std::vector<std::string>& openedUrls() const { return opened_; }

    // One pulse: a log line, and the motor where a device has one.
    void vibrate();
    void setMotor(std::function<void()> motor) { motor_ = std::move(motor); }
    int vibrations() const { return vibrations_; }

    // A short text for the player's screen reader: the page's live region
    // reads it out; SDL2 has no such channel in a window, so there it is a
    // log line. The latest is kept for tests and scripts.
    void announce(const std::string& text);
    const std::string& lastAnnounced() const { return announced_; }

    // Local wall-clock time; tests can pin it.
    std::tm localTime() const;
    void setTimeSource(std::function<std::time_t()> source) { timeSource_ = std::move(source); }
    std::time_t now() const;

    // The device's back button (Escape on a desktop): the game decides what
    // it does; with no handler it does nothing.
    void setBackHandler(std::function<void()> handler) { backHandler_ = std::move(handler); }
    void back() {
        if (backHandler_) backHandler_();
    }

    using FocusListener = std::function<void(bool focused)>;
    int addFocusListener(FocusListener listener);
    void removeFocusListener(int id);
    void notifyFocus(bool focused);

private:
    std::function<bool(const std::string&)> opener_;
    std::vector<std::string> opened_;
    int vibrations_ = 0;
    std::function<void()> motor_;
    std::string announced_;
    std::function<std::time_t()> timeSource_;
    std::function<void()> backHandler_;
    std::vector<std::pair<int, FocusListener>> focusListeners_;
    int nextListener_ = 1;
};

}  // namespace engine
