/*
 * Draws lists with SDL's software renderer into ARGB8888 surfaces in memory and hands those
 * surfaces to the PNG writer. SoftwareRenderer keeps one canvas-sized surface across frames, so a
 * screenshot holds whatever was drawn last and needs an earlier draw. writeDrawingPng instead
 * builds a surface and renderer for a single picture and frees both before returning.
 */
#include "engine/sdl/software_renderer.h"

#include "engine/sdl/png_file.h"

#include <SDL_image.h>

#include "engine/backends.h"
#include "engine/graphics.h"
#include "engine/log.h"

namespace engine::sdl {

std::unique_ptr<SoftwareRenderer> SoftwareRenderer::create() {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, int(kCanvasWidth), int(kCanvasHeight), 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) {
        Log::write(std::string("render: cannot make the screenshot surface: ") + SDL_GetError());
        return nullptr;
    }
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (!renderer) {
        Log::write(std::string("render: cannot start the software renderer: ") + SDL_GetError());
        SDL_FreeSurface(surface);
        return nullptr;
    }
    // The constructor is private, so make_unique could not call it; from here the object owns both
    // the surface and the renderer.
    return std::unique_ptr<SoftwareRenderer>(new SoftwareRenderer(surface, renderer));
}

SoftwareRenderer::SoftwareRenderer(SDL_Surface* surface, SDL_Renderer* renderer)
    : surface_(surface), renderer_(renderer), rasterizer_(std::make_unique<Rasterizer>(renderer)) {}

SoftwareRenderer::~SoftwareRenderer() {
    rasterizer_.reset();  // its textures belong to the renderer
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
}

void SoftwareRenderer::draw(const DrawList& list) {
    rasterizer_->draw(list, {0, 0, surface_->w, surface_->h});
    // SDL queues render commands; the flush runs them, so that the surface's pixels are up to date
    // for whoever reads them directly.
    SDL_RenderFlush(renderer_);
    drawn_ = true;
}

bool SoftwareRenderer::screenshot(const std::filesystem::path& file) {
    if (!drawn_) {
        Log::write("screenshot: nothing drawn yet; " + file.generic_string() + " not written");
        return false;
    }
    if (std::string error; !writePngWhole(surface_, file, error)) {
        Log::write("screenshot: cannot write " + printable(file.generic_string()) + ": " + printable(error));
        return false;
    }
    return true;
}

}  // namespace engine::sdl

namespace engine {

// The viewport keeps the full canvas size and is moved up by canvasTop, so the picture is a
// horizontal band of the canvas: with canvasTop 300 and height 400, canvas rows 300 to 699 land on
// rows 0 to 399.
bool writeDrawingPng(const DrawList& list, int width, int height, int canvasTop, const std::filesystem::path& file,
                     std::string& error) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    bool written = false;
    // Also reached when the surface failed, since renderer is then null too.
    if (!renderer) {
        error = std::string("cannot draw offscreen: ") + SDL_GetError();
    } else {
        {
            // The inner scope destroys the rasterizer, and the textures it holds, before the
            // renderer they belong to.
            sdl::Rasterizer rasterizer(renderer);
            rasterizer.draw(list, {0, -canvasTop, int(kCanvasWidth), int(kCanvasHeight)});
            SDL_RenderFlush(renderer);
        }
        written = sdl::writePngWhole(surface, file, error);
    }
    if (renderer) SDL_DestroyRenderer(renderer);
    if (surface) SDL_FreeSurface(surface);
    return written;
}

}  // namespace engine

namespace engine::sdl {

SDL_Color pixelAt(const SDL_Surface& s, int x, int y) {
    // The pitch counts bytes, so the row is found through a byte pointer before x steps in 32-bit
    // pixels. Neither coordinate is range-checked.
    auto* row = static_cast<const Uint8*>(s.pixels) + y * s.pitch;
    Uint32 v = reinterpret_cast<const Uint32*>(row)[x];
    Uint8 r, g, b, a;
    SDL_GetRGBA(v, s.format, &r, &g, &b, &a);
    return {r, g, b, a};
}

}  // namespace engine::sdl

namespace engine {

// The null renderer keeps a run going when SDL cannot draw offscreen at all.
std::unique_ptr<Renderer> makeScreenshotRenderer() {
    if (auto r = sdl::SoftwareRenderer::create()) return r;
    return std::make_unique<NullRenderer>();
}

}  // namespace engine
