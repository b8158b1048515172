// styleduel in a web page: the same game on the browser's animation frames.
// The stored preferences are read from the browser's store before the game
// starts; the page's loader puts the scenes, settings, art and fonts on the
// file system, screen by screen (web/pack_loader.js).
#include <emscripten.h>

#include <chrono>
#include <iostream>
#include <memory>
#include <string>

#include "app/command_line.h"
#include "app/game_session.h"
#include "app/pointer_taps.h"
#include "engine/browser_storage.h"
#include "engine/engine.h"
#include "engine/graphics.h"
#include "engine/keyboard_focus.h"
#include "engine/log.h"
#include "engine/page_files.h"
#include "engine/scene_object.h"
#include "state/game_manager.h"
#include "state/stored_keys.h"

namespace {

constexpr double kLongestFrame = 0.1;  // a hidden tab is not a time jump

struct WebRun {
    Options options;
    std::unique_ptr<GameSession> session;
    std::chrono::steady_clock::time_point last;
    engine::Vec2 lastPoint;
    double frameMsSum = 0;  // time spent in the game's own frames, for the page's measurements
    int frameCount = 0;
};

WebRun& run() {
    static WebRun r;
    return r;
}

// A phone hides the tab when the player switches away: the page's shell
// suspends the sound then (web/shell.html), the browser stops the animation
// frames, and on its return the game's clock goes on where it stood rather
// than jumping by the time away.
bool wasHiddenSinceLastFrame() {
    return EM_ASM_INT({
               var was = !!Module.styleduelWasHidden;
               Module.styleduelWasHidden = false;
               return was ? 1 : 0;
           }) != 0;
}

void frame() {
    WebRun& r = run();
    if (wasHiddenSinceLastFrame()) r.last = std::chrono::steady_clock::now();
    if (!r.session) {
        if (!engine::browserStorageReady()) return;  // still reading the stored preferences
        std::string error;
        r.session = GameSession::create(r.options, error);
        if (!r.session) {
            std::cerr << "styleduel: " << error << std::endl;
            emscripten_cancel_main_loop();
            return;
        }
        r.last = std::chrono::steady_clock::now();
    }
    auto now = std::chrono::steady_clock::now();
    double dt = std::min(kLongestFrame, std::chrono::duration<double>(now - r.last).count());
    r.last = now;
    const bool goOn = r.session->frame(dt);
    r.frameMsSum += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - now).count();
    ++r.frameCount;
    if (!goOn) emscripten_cancel_main_loop();
}

}  // namespace

// What a page's test (or its own scripts) may ask the running game: the
// scene on screen, whether an object is active, and where on the canvas, in
// CSS pixels, a finger would touch its centre. Taps themselves go through
// the browser's own events, as a player's do.
extern "C" {

EMSCRIPTEN_KEEPALIVE const char* styleduel_scene() {
    static std::string name;
    name = run().session ? run().session->engine().scenes().current() : "";
    return name.c_str();
}

EMSCRIPTEN_KEEPALIVE int styleduel_coins() {
    return run().session ? run().session->engine().prefs().getInt(StoredKeys::CoinsTotal) : -1;
}

// A stored whole number, read and set as a script's "set pref" does (the
// page's test).
EMSCRIPTEN_KEEPALIVE int styleduel_pref_int(const char* key) {
    return run().session && key ? run().session->engine().prefs().getInt(key) : -1;
}
EMSCRIPTEN_KEEPALIVE void styleduel_set_pref_int(const char* key, int value) {
    if (run().session && key) run().session->engine().prefs().setInt(key, value);
}

EMSCRIPTEN_KEEPALIVE double styleduel_game_time() { return run().session ? run().session->engine().clock().now : -1; }

// The mean time of the game's frames since the last call, in milliseconds.
EMSCRIPTEN_KEEPALIVE double styleduel_take_frame_ms() {
    WebRun& r = run();
    const double mean = r.frameCount ? r.frameMsSum / r.frameCount : 0;
    r.frameMsSum = 0;
    r.frameCount = 0;
    return mean;
}

// Opens the studio for a theme directly, as a script's "load scene" does.
EMSCRIPTEN_KEEPALIVE void styleduel_open_studio(const char* theme) {
    if (!run().session) return;
    GameManager::Instance().Theme_Selection = theme;
    engine::choosePageFileGroup(theme);
    run().session->engine().scenes().load("DressUpScene");
}

// The name of what the keyboard's focus ring holds; empty while it is hidden.
EMSCRIPTEN_KEEPALIVE const char* styleduel_focused() {
    static std::string name;
    const engine::SceneObject* held = run().session ? run().session->engine().keyboard().focused() : nullptr;
    name = held ? held->name() : "";
    return name.c_str();
}

// Why a finger on the object would not tap it (missing, shrunk to nothing,
// covered, not tappable); empty when a tap would land.
EMSCRIPTEN_KEEPALIVE const char* styleduel_tap_failure(const char* objectName) {
    static std::string failure;
    failure = !run().session ? "no game yet"
              : !objectName  ? "no name"
                             : planTap(run().session->engine(), objectName).failure;
    return failure.c_str();
}

// The words a label on screen shows; empty when there is no such label.
EMSCRIPTEN_KEEPALIVE const char* styleduel_text_of(const char* objectName) {
    static std::string text;
    engine::SceneObject* o = run().session && objectName ? run().session->engine().find(objectName) : nullptr;
    const engine::Text* label = o ? o->getComponent<engine::Text>() : nullptr;
    text = label ? label->text : "";
    return text.c_str();
}

EMSCRIPTEN_KEEPALIVE int styleduel_is_active(const char* objectName) {
    return run().session && run().session->engine().find(objectName) ? 1 : 0;
}

// Finds where a finger would touch the object; 0 when it is not on screen.
// The point is read with styleduel_point_x() and styleduel_point_y().
EMSCRIPTEN_KEEPALIVE int styleduel_find_point(const char* objectName) {
    auto point = run().session ? run().session->windowPointOf(objectName) : std::nullopt;
    if (point) run().lastPoint = *point;
    return point ? 1 : 0;
}
EMSCRIPTEN_KEEPALIVE float styleduel_point_x() { return run().lastPoint.x; }
EMSCRIPTEN_KEEPALIVE float styleduel_point_y() { return run().lastPoint.y; }
}

int main() {
    Options& options = run().options;
    options.prefsPath = std::string(engine::kBrowserPrefsFolder) + "/prefs.db";
    options.assetsDir = "/data/assets";
    options.artDir = "/data/art";
    engine::startBrowserStorage();
    emscripten_set_main_loop(frame, 0, true);
    return 0;
}
