#pragma once
// The device backends, behind factories so the game loop does not care
// which exist: an SDL window with the hardware renderer, the software
// renderer for screenshots (no display needed), and SDL_mixer audio.
#include <filesystem>
#include <memory>
#include <string>

#include "engine/audio.h"
#include "engine/renderer.h"

namespace engine {

class Engine;

class Window {
public:
    virtual ~Window() = default;
    // Handles pending window, pointer and focus events (pointer positions go
    // to engine.input() in viewport pixels, focus to engine.app()); returns
    // false once the window was closed.
    virtual bool pumpEvents(Engine& engine) = 0;
    // Draws and presents each frame; its screenshots come from the software
    // renderer, so they match headless ones pixel for pixel.
    virtual Renderer& renderer() = 0;
    // Where a point of the engine's viewport (pixels, y up) is in the window's
    // own coordinates (points, y down): what a pointer would report there.
    virtual Vec2 windowPointOf(Vec2 viewportPixel) const = 0;
    // Whether a frame has reached the screen yet (a minimised window draws
    // nothing).
    virtual bool presentedAFrame() const = 0;
};

// Opens a portrait window (resizable, letterboxed to 9:16, high-DPI aware,
// vsync); nullptr with a log line when no display is available (SDL's dummy
// video driver counts as none). Keys: F11 and Alt+Enter switch full screen,
// Escape is the device's back button (engine.app().back()), arrows and Tab
// move the focus ring, Enter and Space tap it (engine.keyboard()). With a sizeFile
// the window reopens at the size it had when it last closed.
std::unique_ptr<Window> openWindow(int width, int height, const std::string& title,
                                   const std::filesystem::path& sizeFile = {});
// Draws offscreen into a 1080 x 1920 surface and writes PNG screenshots.
std::unique_ptr<Renderer> makeScreenshotRenderer();
// Draws `list` offscreen onto a picture of width x height pixels, the 1080 x
// 1920 canvas placed with its top edge `canvasTop` pixels above the picture's
// (a card cut from the canvas's middle), and writes it as a PNG whole or not
// at all. False, with the reason in `error`, when nothing was written.
bool writeDrawingPng(const DrawList& list, int width, int height, int canvasTop, const std::filesystem::path& file,
                     std::string& error);
// SDL_mixer when a device opens (SDL's dummy driver counts), else silent.
std::unique_ptr<AudioDevice> makeAudioDevice();

}  // namespace engine
