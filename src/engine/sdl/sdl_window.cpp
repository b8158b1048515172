/*
 * Opens the game's window through SDL, feeds its events to the engine and draws each frame into
 * the letterboxed viewport. open() brings up the video subsystem, window and renderer in that
 * order, and the destructor takes them down in reverse. pumpEvents() refreshes the screen size,
 * then passes events to handle(), which turns mouse and finger positions into viewport pixels and
 * sends keys on to handleKey(). WindowRenderer::draw() keeps a copy of the list so that
 * screenshot() can draw it again offscreen. fullScreen_ and normalSize_ together hold the size to
 * restore after full screen and to write at close.
 */
#include "engine/sdl/sdl_window.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <optional>
#include <string_view>
#include <tuple>
#include <utility>

#include "engine/engine.h"
#include "engine/input.h"
#include "engine/layout_math.h"
#include "engine/log.h"
#include "engine/page_text_entry.h"
#include "engine/sdl/window_size_file.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

// What the page's text entry takes (a phone's keyboard; Backspace as '\b')
// joins SDL's queue as text input, so it comes in order with the keys'.
extern "C" EMSCRIPTEN_KEEPALIVE void styleduel_page_typed(const char* text) {
    std::string_view rest = text ? text : "";
    while (!rest.empty()) {
        SDL_Event e{};
        e.type = SDL_TEXTINPUT;
        // A piece fits the event, cut before a character's continuation byte.
        std::size_t n = std::min(rest.size(), sizeof e.text.text - 1);
        while (n < rest.size() && n > 0 && (static_cast<unsigned char>(rest[n]) & 0xC0) == 0x80) --n;
        // A run of nothing but continuation bytes, longer than a piece, backs n down to 0; the
        // rest is dropped, as the loop would otherwise never advance.
        if (n == 0) break;
        // The event was zeroed and n leaves at least one byte of the buffer, so the text stays
        // terminated.
        std::memcpy(e.text.text, rest.data(), n);
        SDL_PushEvent(&e);
        rest.remove_prefix(n);
    }
}
#endif

namespace engine::sdl {

namespace {

// These drivers initialise without error though nothing can be seen, so open() has to ask for the
// name after SDL_InitSubSystem succeeds. No driver at all counts the same.
bool driverHasNoDisplay(const char* driver) {
    return !driver || std::strcmp(driver, "dummy") == 0 || std::strcmp(driver, "offscreen") == 0;
}

}  // namespace

std::optional<std::pair<int, int>> SdlWindow::rememberedSize(const std::filesystem::path& file) {
    return readWindowSize(file);
}

namespace {

// A size larger than the display's usable area (a phone's small screen, or a
// remembered size from another screen or written by hand) shrinks to fit it,
// keeping its portrait shape.
std::pair<int, int> fitToDisplay(int width, int height) {
    SDL_Rect usable{};
    // Without usable bounds the size is left as asked. Only the first display is measured.
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0) return {width, height};
    if (width <= usable.w && height <= usable.h) return {width, height};
    // The tighter side sets the scale for both: 1080x1920 on a usable 1280x720 gives min(1.185,
    // 0.375), so 405x720.
    const double scale = std::min(double(usable.w) / width, double(usable.h) / height);
    const int fittedW = std::max(1, static_cast<int>(width * scale));
    const int fittedH = std::max(1, static_cast<int>(height * scale));
    Log::write("window: " + std::to_string(width) + "x" + std::to_string(height) +
               " does not fit the display's usable area; opening at " + std::to_string(fittedW) + "x" +
               std::to_string(fittedH));
    return {fittedW, fittedH};
}

}  // namespace

// Null means there is no usable window, with the reason logged. Each failure after the video
// subsystem is up undoes what was made before it, since no SdlWindow exists yet whose destructor
// would.
std::unique_ptr<SdlWindow> SdlWindow::open(int width, int height, const std::string& title,
                                           std::filesystem::path sizeFile) {
    const auto remembered = rememberedSize(sizeFile);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::write(std::string("window: no display (") + SDL_GetError() + ")");
        return nullptr;
    }
    if (driverHasNoDisplay(SDL_GetCurrentVideoDriver())) {
        Log::write(std::string("window: no display (video driver ") + SDL_GetCurrentVideoDriver() + ")");
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    // A remembered size wins over the one passed in, and is fitted to the display like any other.
    if (remembered) std::tie(width, height) = *remembered;
    std::tie(width, height) = fitToDisplay(width, height);
    SDL_Window* window =
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, std::max(1, width),
                         std::max(1, height), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) {
        Log::write(std::string("window: cannot open a window: ") + SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    SDL_SetWindowMinimumSize(window, 90, 160);
    // Hardware with vsync is tried first; the software renderer is the fallback, and only when
    // both fail is the window given up.
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) {
        Log::write(std::string("window: no hardware renderer (") + SDL_GetError() + "); drawing in software");
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!renderer) {
        Log::write(std::string("window: cannot make a renderer: ") + SDL_GetError());
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    Log::write(std::string("window: ") + std::to_string(width) + "x" + std::to_string(height) + " on " +
               SDL_GetCurrentVideoDriver() + ", renderer " + (info.name ? info.name : "?") +
               ((info.flags & SDL_RENDERER_PRESENTVSYNC) ? " with vsync" : ""));
    // From here the object owns the window, the renderer and the video subsystem, so its
    // destructor releases them.
    std::unique_ptr<SdlWindow> opened(new SdlWindow(window, renderer));
    opened->sizeFile_ = std::move(sizeFile);
    // Asks SDL for the size rather than reusing width and height, as the system may have opened
    // the window at another one.
    SDL_GetWindowSize(window, &opened->normalSize_.first, &opened->normalSize_.second);
    return opened;
}

SdlWindow::SdlWindow(SDL_Window* window, SDL_Renderer* renderer)
    : window_(window), sdlRenderer_(renderer), rasterizer_(std::make_unique<Rasterizer>(renderer)) {
    // Off the web create() gives null, and the rasterizer then goes on drawing black bars.
    rasterizer_->showBackdropInPage(PageBackdrop::create());
}

// The size kept is the last one the window had as a normal window: full
// screen, maximised and minimised sizes are the display's, not the player's.
SdlWindow::~SdlWindow() {
    // Needs the window alive, so it comes before the teardown. In full screen it changes nothing
    // and the size noted earlier is written; an empty path writes none.
    noteNormalSize();
    if (!sizeFile_.empty()) writeWindowSize(sizeFile_, normalSize_);
    rasterizer_.reset();  // its textures belong to the renderer
    SDL_DestroyRenderer(sdlRenderer_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// Measured in renderer output pixels, which on a high-density display outnumber the window's
// points.
PixelRect SdlWindow::viewport() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(sdlRenderer_, &w, &h);
    return letterbox(w, h);
}

Vec2 SdlWindow::toViewport(float pointX, float pointY) const {
    int ww = 1, wh = 1, pw = 1, ph = 1;
    SDL_GetWindowSize(window_, &ww, &wh);
    SDL_GetRendererOutputSize(sdlRenderer_, &pw, &ph);
    // Mouse positions come in window points and the viewport is in output pixels: a 450-point-wide
    // window with 900 pixels of output passes a ratio of 2. The max keeps a zero-sized window from
    // dividing by zero.
    return pointToViewport({pointX, pointY}, float(pw) / std::max(1, ww), float(ph) / std::max(1, wh), viewport());
}

// The way back from toViewport(), with the same ratios, for placing things of the page or system
// over the canvas.
Vec2 SdlWindow::windowPointOf(Vec2 viewportPixel) const {
    int ww = 1, wh = 1, pw = 1, ph = 1;
    SDL_GetWindowSize(window_, &ww, &wh);
    SDL_GetRendererOutputSize(sdlRenderer_, &pw, &ph);
    return viewportToPoint(viewportPixel, float(pw) / std::max(1, ww), float(ph) / std::max(1, wh), viewport());
}

std::optional<Rect> SdlWindow::textFieldInWindow(Engine& engine) const {
    SceneObject* field = engine.input().textField();
    const std::optional<Rect> r = field ? screenRect(engine, *field) : std::nullopt;
    if (!r) return std::nullopt;
    // Two opposite corners are converted and the rectangle rebuilt from them; fabs keeps its size
    // positive whichever way an axis runs.
    const Vec2 a = windowPointOf(r->center - r->size * 0.5f), b = windowPointOf(r->center + r->size * 0.5f);
    return Rect{(a + b) * 0.5f, {std::fabs(b.x - a.x), std::fabs(b.y - a.y)}};
}

bool SdlWindow::pumpEvents(Engine& engine) {
    int surfaceW = 0, surfaceH = 0;
    SDL_GetRendererOutputSize(sdlRenderer_, &surfaceW, &surfaceH);
    // The sizes are refreshed before the events, so input is handled against the current window. A
    // zero size, as when minimised, leaves the last good one in place.
    if (surfaceW > 0 && surfaceH > 0) {
        engine.screen().surfaceWidth = float(surfaceW);
        engine.screen().surfaceHeight = float(surfaceH);
    }
    PixelRect vp = viewport();
    if (vp.w > 0 && vp.h > 0) {
        engine.screen().width = float(vp.w);
        engine.screen().height = float(vp.h);
    }
    // The system's text input (a phone's keyboard) is on while a field asks.
    if (engine.input().textAsked() != (SDL_IsTextInputActive() == SDL_TRUE)) {
        if (engine.input().textAsked()) SDL_StartTextInput();
        else SDL_StopTextInput();
    }
    // Called on every pump, also with no rectangle when no field is active or it has no place on
    // screen.
    placePageTextEntry(textFieldInWindow(engine));
    SDL_Event e;
    while (SDL_PollEvent(&e)) handle(e, engine);
    // Read after the events, so a change they cause shows in the same call; SDL is told only when
    // the wish differs from the current state.
    bool wantCursor = engine.input().cursorVisible();
    if (wantCursor != cursorShown_) {
        SDL_ShowCursor(wantCursor ? SDL_ENABLE : SDL_DISABLE);
        cursorShown_ = wantCursor;
    }
    return !closed_;
}

// Touch drives the pointer through finger events; SDL's mouse events made
// from touches are skipped so one touch is not seen twice. Only the first
// finger down moves the pointer until it lifts. In a browser the finger
// positions SDL reports are off away from the canvas centre, while the mouse
// events it makes from the same touches are right, so there those are used.
#ifdef __EMSCRIPTEN__
constexpr bool kFingersDrive = false;
#else
// With fingers driving, handle() drops the mouse events SDL marks with SDL_TOUCH_MOUSEID; without,
// it drops the finger events.
constexpr bool kFingersDrive = true;
#endif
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
            else if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) noteNormalSize();
            break;
        case SDL_KEYDOWN:
            // Backspace brings no text event of its own, so the key is turned into the character,
            // repeats included. Space does bring one, and passing the key on as well would also
            // tap the focused item.
            if (input.textAsked() && e.key.keysym.sym == SDLK_BACKSPACE) input.typeText("\b");
            else if (input.textAsked() && e.key.keysym.sym == SDLK_SPACE) break;  // typed as text
            else handleKey(e.key, engine);
            break;
        case SDL_TEXTINPUT:
            input.typeText(e.text.text);
            break;
        case SDL_MOUSEBUTTONDOWN:
            // Mouse and finger shut each other out: a press is ignored while a finger is down, and
            // fingers are ignored while mouseHeld_ is set.
            if ((kFingersDrive && e.button.which == SDL_TOUCH_MOUSEID) || e.button.button != SDL_BUTTON_LEFT || finger_)
                break;
            mouseHeld_ = true;
            input.pointerDown(toViewport(float(e.button.x), float(e.button.y)));
            break;
        case SDL_MOUSEMOTION:
            // Movement is passed on with no button held too.
            if ((kFingersDrive && e.motion.which == SDL_TOUCH_MOUSEID) || finger_) break;
            input.pointerMove(toViewport(float(e.motion.x), float(e.motion.y)));
            break;
        case SDL_MOUSEBUTTONUP:
            // A release counts only after a press that was accepted, so pointerDown and pointerUp
            // stay paired.
            if ((kFingersDrive && e.button.which == SDL_TOUCH_MOUSEID) || e.button.button != SDL_BUTTON_LEFT ||
                !mouseHeld_)
                break;
            mouseHeld_ = false;
            input.pointerUp(toViewport(float(e.button.x), float(e.button.y)));
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            if (!kFingersDrive || mouseHeld_) break;
            // Only a finger going down can claim the pointer. A second finger already resting on
            // the screen does not take over when the first lifts; it has to be put down again.
            if (e.type == SDL_FINGERDOWN && !finger_) finger_ = e.tfinger.fingerId;
            if (!finger_ || *finger_ != e.tfinger.fingerId) break;
            int ww = 1, wh = 1;
            SDL_GetWindowSize(window_, &ww, &wh);
            // SDL gives finger positions as fractions of the window, so they are scaled to points
            // first: 0.5 across a 450-point window is 225.
            Vec2 p = toViewport(e.tfinger.x * ww, e.tfinger.y * wh);
            if (e.type == SDL_FINGERDOWN) input.pointerDown(p);
            else if (e.type == SDL_FINGERMOTION) input.pointerMove(p);
            else {
                input.pointerUp(p);
                finger_.reset();
            }
            break;
        }
        default:
            break;
    }
}

// Desktop habits: F11 and Alt+Enter switch full screen; Escape is the
// phone's back button; arrows and Tab move the focus ring (held, they
// repeat), Enter and Space tap what it holds (once per press).
void SdlWindow::handleKey(const SDL_KeyboardEvent& key, Engine& engine) {
    const SDL_Keycode k = key.keysym.sym;
    const bool enter = k == SDLK_RETURN || k == SDLK_KP_ENTER;
    std::optional<NavKey> nav;
    switch (k) {
        case SDLK_TAB:
            nav = (key.keysym.mod & KMOD_SHIFT) ? NavKey::Previous : NavKey::Next;
            break;
        case SDLK_UP:
            nav = NavKey::Up;
            break;
        case SDLK_DOWN:
            nav = NavKey::Down;
            break;
        case SDLK_LEFT:
            nav = NavKey::Left;
            break;
        case SDLK_RIGHT:
            nav = NavKey::Right;
            break;
        default:
            break;
    }
    // Comes before the repeat check below, which is what lets held arrows and Tab repeat.
    if (nav) {
        engine.keyboard().press(*nav);
        return;
    }
    if (key.repeat) return;
    // Alt+Enter is tested ahead of plain Enter, or switching full screen would tap the focused
    // item instead.
    if (k == SDLK_F11 || (enter && (key.keysym.mod & KMOD_ALT))) toggleFullscreen();
    else if (enter || k == SDLK_SPACE || k == SDLK_KP_SPACE) engine.keyboard().press(NavKey::Activate);
    else if (k == SDLK_ESCAPE || k == SDLK_AC_BACK) engine.keyboard().press(NavKey::Back);
}

void SdlWindow::noteNormalSize() {
    // Leaves normalSize_ untouched unless the window is in its normal state, so it can be called
    // at any moment.
    if (fullScreen_ || (SDL_GetWindowFlags(window_) & kNotNormal)) return;
    SDL_GetWindowSize(window_, &normalSize_.first, &normalSize_.second);
}

// Leaving full screen puts the window back at its normal size itself: without
// a window manager nobody else does.
void SdlWindow::toggleFullscreen() {
    const bool leaving = fullScreen_;
    // Noted before the switch, because afterwards the window has the display's size.
    if (!leaving) noteNormalSize();
    // On failure fullScreen_ keeps its value, so the next press tries the same switch again.
    if (SDL_SetWindowFullscreen(window_, leaving ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
        Log::write(std::string("window: cannot switch full screen: ") + SDL_GetError());
        return;
    }
    fullScreen_ = !leaving;
    if (leaving) SDL_SetWindowSize(window_, normalSize_.first, normalSize_.second);
}

void SdlWindow::WindowRenderer::draw(const DrawList& list) {
    // The list is copied even when the window is minimised and nothing is drawn, so a screenshot
    // still shows the latest frame.
    last_ = list;
    drawn_ = true;
    PixelRect vp = window_.viewport();
    if (vp.w <= 0 || vp.h <= 0) return;  // minimised
    window_.rasterizer_->draw(list, vp);
    SDL_RenderPresent(window_.sdlRenderer_);
    presented_ = true;
}

bool SdlWindow::WindowRenderer::screenshot(const std::filesystem::path& file) {
    if (!drawn_) {
        Log::write("screenshot: nothing drawn yet; " + file.generic_string() + " not written");
        return false;
    }
    // Made on the first screenshot and kept for later ones; if that fails, the next call tries
    // again.
    if (!offscreen_) offscreen_ = SoftwareRenderer::create();
    if (!offscreen_) {
        Log::write("screenshot: no offscreen renderer; " + file.generic_string() + " not written");
        return false;
    }
    // The last list is drawn afresh in software instead of reading the window back, so the picture
    // does not depend on the window's size or on its being visible.
    offscreen_->draw(last_);
    return offscreen_->screenshot(file);
}

}  // namespace engine::sdl

namespace engine {

// The engine's entry point to this window; it hands on the null that open() returns when there is
// no display.
std::unique_ptr<Window> openWindow(int width, int height, const std::string& title,
                                   const std::filesystem::path& sizeFile) {
    return sdl::SdlWindow::open(width, height, title, sizeFile);
}

}  // namespace engine
