#pragma once
// The bare SDL program of the render benchmark: the layout drawn straight
// through one SDL_Renderer, with the same calls the engine's rasteriser
// makes per sprite (colour and alpha mod, then a rotated, flipped copy) and
// nothing of the engine in between.
#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <vector>

#include "render_bench_scene.h"

namespace render_bench {

class BareSdlScene {
public:
    BareSdlScene(SDL_Renderer* renderer, const std::filesystem::path& dir, Scene scene = Scene::Mixed)
        : renderer_(renderer) {
        for (int i = 0; i < kImages; ++i) {
            SDL_Texture* t = IMG_LoadTexture(renderer, (dir / "Bench" / (imageName(i) + ".png")).c_str());
            SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
            textures_.push_back(t);
        }
        placements_ = layout(scene);
    }
    ~BareSdlScene() {
        for (auto* t : textures_) SDL_DestroyTexture(t);
    }
    BareSdlScene(const BareSdlScene&) = delete;
    BareSdlScene& operator=(const BareSdlScene&) = delete;

    // One frame into an output of width x height pixels (9:16, so canvas
    // units scale evenly).
    void draw(int width) {
        float s = width / 1080.0f;
        SDL_SetRenderDrawColor(renderer_, 26, 20, 31, 255);
        SDL_RenderClear(renderer_);
        for (const Placement& p : placements_) {
            SDL_Texture* t = textures_[size_t(p.image)];
            SDL_FRect dst{(540 + p.x - p.w / 2) * s, (960 - p.y - p.h / 2) * s, p.w * s, p.h * s};
            SDL_SetTextureColorMod(t, p.r, p.g, p.b);
            SDL_SetTextureAlphaMod(t, p.a);
            SDL_RenderCopyExF(renderer_, t, nullptr, &dst, -p.rotation, nullptr,
                              p.flipX ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
        }
    }

private:
    SDL_Renderer* renderer_;
    std::vector<SDL_Texture*> textures_;
    std::vector<Placement> placements_;
};

}  // namespace render_bench
