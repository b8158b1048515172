#pragma once
// Draws a DrawList through one SDL_Renderer: the window's hardware renderer
// and the offscreen software renderer share this code, so what a screenshot
// shows is what the window shows.
#include <SDL.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/renderer.h"
#include "engine/sdl/page_backdrop.h"
#include "engine/sdl/sprite_textures.h"
#include "engine/sdl/text_textures.h"
#include "engine/sdl/viewport.h"

namespace engine::sdl {

class Rasterizer {
public:
    explicit Rasterizer(SDL_Renderer* renderer);
    Rasterizer(const Rasterizer&) = delete;
    Rasterizer& operator=(const Rasterizer&) = delete;

    // Clears the whole output to black (the letterbox), then draws the list
    // into the viewport, whose size sets the scale.
    void draw(const DrawList& list, PixelRect viewport);
    // A window in a web page: the page shows the screen's background
    // beside the canvas instead of black bars (see PageBackdrop).
    void showBackdropInPage(std::unique_ptr<PageBackdrop> page) { pageBackdrop_ = std::move(page); }
    SDL_Renderer* renderer() const { return renderer_; }
    size_t cachedLabels() const { return texts_.size(); }
    // Every label of the last frame as drawn (its text's rect) and the box it
    // was laid into, in output pixels: what a layout check measures.
    struct DrawnLabel {
        std::string text;
        SDL_FRect drawn;
        SDL_FRect box;
    };
    const std::vector<DrawnLabel>& drawnLabels() const { return drawnLabels_; }
    size_t spriteTextureBytes() const { return sprites_.bytes(); }

private:
    // An item's rectangle on the output: centre and size in viewport pixels.
    struct Frame {
        Vec2 center;
        float w = 0, h = 0;
        float rotation = 0;  // degrees, counter-clockwise
        bool flipX = false, flipY = false;
    };
    bool setClip(const std::optional<Rect>& clip);
    void drawSprite(const DrawItem& item);
    void drawRect(const DrawItem& item);
    void drawText(const DrawItem& item);
    const TextTextures::Label* fittedLabel(const DrawItem& item, const Frame& frame, int wrap);
    void drawFan(SDL_Texture* texture, const std::vector<Vec2>& fan, const Frame& frame, SDL_Color color);
    Frame frameOf(const DrawItem& item) const;
    static Frame partOf(const Frame& frame, const SpriteTextures::Part& part);
    bool outOfSight(const Frame& frame) const;
    bool cropToViewport(const Frame& frame, int textureW, int textureH, SDL_Rect& src);

    SDL_Renderer* renderer_;
    SpriteTextures sprites_;
    TextTextures texts_;
    std::unique_ptr<PageBackdrop> pageBackdrop_;
    CanvasMapping mapping_{PixelRect{}};
    PixelRect viewport_;
    std::optional<PixelRect> clip_;
    bool warnedHuge_ = false;
    std::vector<SDL_Vertex> corners_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<DrawnLabel> drawnLabels_;
};

}  // namespace engine::sdl
