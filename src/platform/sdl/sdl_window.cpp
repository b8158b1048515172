/*
 * Runs the game's window on SDL: it opens the window, feeds its events to the engine and draws
 * into it. pumpEvents first sets the engine's screen size from the letterboxed viewport, then
 * turns mouse and finger events into one pointer in viewport coordinates. mouseHeld_ and finger_
 * keep a press with the device that began it. WindowRenderer draws through the window's rasterizer
 * and keeps the last draw list, from which a screenshot is drawn again offscreen.
 */
#include "platform/sdl/sdl_window.h"

#include <algorithm>
#include <cstring>

#include "platform/engine.h"
#include "platform/log.h"

namespace engine::sdl {

namespace {

// These drivers start up successfully but show nothing, so a successful SDL_InitSubSystem alone
// does not prove there is a display.
bool driverHasNoDisplay(const char* driver) {
    return !driver || std::strcmp(driver, "dummy") == 0 || std::strcmp(driver, "offscreen") == 0;
}

}  // namespace

// Returns null when no window can be shown. Each failing step undoes the earlier ones in reverse
// order, so the video subsystem is not left running.
std::unique_ptr<SdlWindow> SdlWindow::open(int width, int height, const std::string& title) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::write(std::string("window: no display (") + SDL_GetError() + ")");
        return nullptr;
    }
    if (driverHasNoDisplay(SDL_GetCurrentVideoDriver())) {
        Log::write(std::string("window: no display (video driver ") + SDL_GetCurrentVideoDriver() + ")");
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    // With high DPI allowed, the renderer's output can have more pixels than the window has
    // points; toViewport makes up for the difference.
    SDL_Window* window =
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, std::max(1, width),
                         std::max(1, height), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) {
        Log::write(std::string("window: cannot open a window: ") + SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    SDL_SetWindowMinimumSize(window, 90, 160);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) {
        Log::write(std::string("window: no hardware renderer (") + SDL_GetError() + "); drawing in software");
        // The second try drops vsync along with acceleration.
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!renderer) {
        Log::write(std::string("window: cannot make a renderer: ") + SDL_GetError());
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    // Zeroed first, so that a failed query leaves the name null and the log shows "?".
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    Log::write(std::string("window: ") + std::to_string(width) + "x" + std::to_string(height) + " on " +
               SDL_GetCurrentVideoDriver() + ", renderer " + (info.name ? info.name : "?") +
               ((info.flags & SDL_RENDERER_PRESENTVSYNC) ? " with vsync" : ""));
    return std::unique_ptr<SdlWindow>(new SdlWindow(window, renderer));
}

SdlWindow::SdlWindow(SDL_Window* window, SDL_Renderer* renderer)
    : window_(window), sdlRenderer_(renderer), rasterizer_(std::make_unique<Rasterizer>(renderer)) {}

SdlWindow::~SdlWindow() {
    rasterizer_.reset();  // its textures belong to the renderer
    SDL_DestroyRenderer(sdlRenderer_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// Worked out anew from the current output size, so a resize takes effect without any stored state.
// If the query fails, the size stays 0 by 0.
PixelRect SdlWindow::viewport() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(sdlRenderer_, &w, &h);
    return letterbox(w, h);
}

Vec2 SdlWindow::toViewport(float pointX, float pointY) const {
    int ww = 1, wh = 1, pw = 1, ph = 1;
    SDL_GetWindowSize(window_, &ww, &wh);
    SDL_GetRendererOutputSize(sdlRenderer_, &pw, &ph);
    // Events arrive in window points, while the viewport is in output pixels. A window 400 points
    // wide with an 800 pixel output has a scale of 2, so point 100 lies at pixel 200. The lower
    // bound of 1 avoids dividing by zero.
    return pointToViewport({pointX, pointY}, float(pw) / std::max(1, ww), float(ph) / std::max(1, wh), viewport());
}

bool SdlWindow::pumpEvents(Engine& engine) {
    PixelRect vp = viewport();
    // An empty viewport, as in a minimised window, leaves the engine with its last real size. The
    // size is set before the events are handled.
    if (vp.w > 0 && vp.h > 0) {
        engine.screen().width = float(vp.w);
        engine.screen().height = float(vp.h);
    }
    SDL_Event e;
    while (SDL_PollEvent(&e)) handle(e, engine);
    bool wantCursor = engine.input().cursorVisible();
    // SDL is called only when the wish changes, not every frame.
    if (wantCursor != cursorShown_) {
        SDL_ShowCursor(wantCursor ? SDL_ENABLE : SDL_DISABLE);
        cursorShown_ = wantCursor;
    }
    return !closed_;
}

// Touch drives the pointer through finger events; SDL's mouse events made
// from touches are skipped so one touch is not seen twice. Only the first
// finger down moves the pointer until it lifts.
void SdlWindow::handle(const SDL_Event& e, Engine& engine) {
    Input& input = engine.input();
    switch (e.type) {
        case SDL_QUIT:
            closed_ = true;
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) engine.app().notifyFocus(true);
            else if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) engine.app().notifyFocus(false);
            else if (e.window.event == SDL_WINDOWEVENT_CLOSE) closed_ = true;
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || finger_) break;
            mouseHeld_ = true;
            input.pointerDown(toViewport(float(e.button.x), float(e.button.y)));
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID || finger_) break;
            input.pointerMove(toViewport(float(e.motion.x), float(e.motion.y)));
            break;
        case SDL_MOUSEBUTTONUP:
            // Only a press accepted above can be released, so a button-up whose press was ignored
            // during a touch is dropped.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || !mouseHeld_) break;
            mouseHeld_ = false;
            input.pointerUp(toViewport(float(e.button.x), float(e.button.y)));
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // A touch that starts while the mouse button is held is ignored.
            if (mouseHeld_) break;
            if (e.type == SDL_FINGERDOWN && !finger_) finger_ = e.tfinger.fingerId;
            // Events from further fingers stop here, as do moves and lifts of a finger whose press
            // was not accepted.
            if (!finger_ || *finger_ != e.tfinger.fingerId) break;
            int ww = 1, wh = 1;
            SDL_GetWindowSize(window_, &ww, &wh);
            // Finger positions run from 0 to 1 across the window, so they are scaled to points
            // first: 0.5 in a window 400 points wide is 200.
            Vec2 p = toViewport(e.tfinger.x * ww, e.tfinger.y * wh);
            if (e.type == SDL_FINGERDOWN) input.pointerDown(p);
            else if (e.type == SDL_FINGERMOTION) input.pointerMove(p);
            else {
                input.pointerUp(p);
                // Only now can another finger take over the pointer.
                finger_.reset();
            }
            break;
        }
        default:
            break;
    }
}

void SdlWindow::WindowRenderer::draw(const DrawList& list) {
    // Kept before the size check, so a screenshot also works while the window is minimised.
    last_ = list;
    drawn_ = true;
    PixelRect vp = window_.viewport();
    if (vp.w <= 0 || vp.h <= 0) return;  // minimised
    window_.rasterizer_->draw(list, vp);
    SDL_RenderPresent(window_.sdlRenderer_);
}

bool SdlWindow::WindowRenderer::screenshot(const std::filesystem::path& file) {
    if (!drawn_) {
        Log::write("screenshot: nothing drawn yet; " + file.generic_string() + " not written");
        return false;
    }
    // Made on the first screenshot and kept for later ones; if that fails, the next screenshot
    // tries again.
    if (!offscreen_) offscreen_ = SoftwareRenderer::create();
    if (!offscreen_) {
        Log::write("screenshot: no offscreen renderer; " + file.generic_string() + " not written");
        return false;
    }
    offscreen_->draw(last_);
    return offscreen_->screenshot(file);
}

}  // namespace engine::sdl

namespace engine {

// Passes on the null from SdlWindow::open, so the caller must be ready to run without a window.
std::unique_ptr<Window> openWindow(int width, int height, const std::string& title) {
    return sdl::SdlWindow::open(width, height, title);
}

}  // namespace engine
