#pragma once
// The game window: portrait, resizable, letterboxed to 9:16, high-DPI aware,
// drawn by SDL's hardware renderer with vsync (the software one where no
// accelerated renderer exists). Mouse and touch become the one pointer.
#include <SDL.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "engine/backends.h"
#include "engine/sdl/rasterizer.h"
#include "engine/sdl/software_renderer.h"

namespace engine::sdl {

class SdlWindow final : public Window {
public:
    // nullptr with a log line when there is no display. With a sizeFile the
    // window opens at the size it last had as a normal window (no larger than
    // the display's usable area), and keeps it there when it closes.
    static std::unique_ptr<SdlWindow> open(int width, int height, const std::string& title,
                                           std::filesystem::path sizeFile = {});
    ~SdlWindow() override;
    // The size a window closed with, as kept in sizeFile: nothing when the
    // file is missing or does not hold a size a window can have.
    static std::optional<std::pair<int, int>> rememberedSize(const std::filesystem::path& sizeFile);

    bool pumpEvents(Engine& engine) override;
    Renderer& renderer() override { return renderer_; }
    Vec2 windowPointOf(Vec2 viewportPixel) const override;
    bool presentedAFrame() const override { return renderer_.presented(); }

    // The canvas area of the drawable, in pixels.
    PixelRect viewport() const;
    SDL_Window* sdlWindow() const { return window_; }
    SDL_Renderer* sdlRenderer() const { return sdlRenderer_; }

private:
    // Where the field that takes text is, in the window's points.
    std::optional<Rect> textFieldInWindow(Engine& engine) const;
    // Draws to the window every frame; screenshots go through the software
    // renderer from the same list, so they match headless ones exactly.
    class WindowRenderer final : public Renderer {
    public:
        explicit WindowRenderer(SdlWindow& w) : window_(w) {}
        void draw(const DrawList& list) override;
        bool screenshot(const std::filesystem::path& file) override;
        bool drawsEveryFrame() const override { return true; }
        bool presented() const { return presented_; }

    private:
        SdlWindow& window_;
        DrawList last_;
        bool drawn_ = false;
        bool presented_ = false;
        std::unique_ptr<SoftwareRenderer> offscreen_;
    };

    SdlWindow(SDL_Window* window, SDL_Renderer* renderer);
    void handle(const SDL_Event& e, Engine& engine);
    void handleKey(const SDL_KeyboardEvent& key, Engine& engine);
    void toggleFullscreen();
    void noteNormalSize();
    static constexpr Uint32 kNotNormal = SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MAXIMIZED | SDL_WINDOW_MINIMIZED;
    Vec2 toViewport(float pointX, float pointY) const;

    SDL_Window* window_;
    SDL_Renderer* sdlRenderer_;
    std::unique_ptr<Rasterizer> rasterizer_;
    WindowRenderer renderer_{*this};
    std::optional<SDL_FingerID> finger_;
    bool mouseHeld_ = false;
    bool closed_ = false;
    bool cursorShown_ = true;
    std::filesystem::path sizeFile_;
    std::pair<int, int> normalSize_{0, 0};
    bool fullScreen_ = false;
};

}  // namespace engine::sdl
