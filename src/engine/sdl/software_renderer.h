#pragma once
// SDL's software renderer onto an offscreen 1080 x 1920 surface: needs no
// display, so every run (headless included) can write PNG screenshots.
#include <SDL.h>

#include <memory>

#include "engine/renderer.h"
#include "engine/sdl/rasterizer.h"

namespace engine::sdl {

class SoftwareRenderer final : public Renderer {
public:
    // nullptr with a log line if SDL cannot make the surface or renderer.
    static std::unique_ptr<SoftwareRenderer> create();
    ~SoftwareRenderer() override;

    void draw(const DrawList& list) override;
    bool screenshot(const std::filesystem::path& file) override;
    bool drawsEveryFrame() const override { return false; }

    // The last frame drawn (tests read its pixels).
    const SDL_Surface& surface() const { return *surface_; }
    const std::vector<Rasterizer::DrawnLabel>& drawnLabels() const { return rasterizer_->drawnLabels(); }

private:
    SoftwareRenderer(SDL_Surface* surface, SDL_Renderer* renderer);
    SDL_Surface* surface_;
    SDL_Renderer* renderer_;
    std::unique_ptr<Rasterizer> rasterizer_;
    bool drawn_ = false;
};

// Reads a pixel of an ARGB8888 surface as straight RGBA bytes.
SDL_Color pixelAt(const SDL_Surface& surface, int x, int y);

}  // namespace engine::sdl
