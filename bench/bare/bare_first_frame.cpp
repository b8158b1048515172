// The bare SDL side of bench_first_frame: what the game's first screen does
// on screen, with no game around it. Opens SDL's video, a 540x960 window
// and a renderer as the game's window does, loads the images, draws them
// (each centred at half its pixel size, as a 1080x1920 canvas shows in the
// window) and one label, presents, prints "first frame presented" and exits.
// Its font is looked up as the game looks up its own, with the same code
// (the font packages' folders, then fontconfig), so both sides do that work.
//
//   bare_first_frame bold|regular PIXELS TEXT IMAGE...
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/sdl/font_locator.h"

namespace {

constexpr int kWidth = 540, kHeight = 960;

int fail(const char* what) {
    std::fprintf(stderr, "bare_first_frame: %s: %s\n", what, SDL_GetError());
    return 1;
}

void drawCentred(SDL_Renderer* renderer, SDL_Texture* texture, int w, int h) {
    SDL_Rect to{(kWidth - w) / 2, (kHeight - h) / 2, w, h};
    SDL_RenderCopy(renderer, texture, nullptr, &to);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: bare_first_frame bold|regular PIXELS TEXT IMAGE...\n");
        return 2;
    }
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return fail("SDL_Init");
    SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth, kHeight,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) return fail("SDL_CreateWindow");
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) return fail("SDL_CreateRenderer");
    SDL_RenderClear(renderer);
    for (int i = 4; i < argc; ++i) {
        SDL_Texture* image = IMG_LoadTexture(renderer, argv[i]);
        if (!image) return fail(argv[i]);
        int w = 0, h = 0;
        SDL_QueryTexture(image, nullptr, nullptr, &w, &h);
        drawCentred(renderer, image, w / 2, h / 2);
    }
    if (TTF_Init() != 0) return fail("TTF_Init");
    const std::string fontFile = engine::sdl::labelFontFile(std::string(argv[1]) == "bold").string();
    TTF_Font* font = TTF_OpenFont(fontFile.c_str(), std::atoi(argv[2]));
    if (!font) return fail(fontFile.c_str());
    SDL_Surface* text = TTF_RenderUTF8_Blended_Wrapped(font, argv[3], SDL_Color{255, 255, 255, 255}, 0);
    if (!text) return fail("TTF_RenderUTF8_Blended_Wrapped");
    SDL_Texture* label = SDL_CreateTextureFromSurface(renderer, text);
    drawCentred(renderer, label, text->w, text->h);
    SDL_RenderPresent(renderer);
    std::printf("first frame presented\n");
    std::fflush(stdout);
    return 0;
}
