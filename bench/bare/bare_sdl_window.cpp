// The naive bare side of the window memory benchmark: a plain SDL program
// that opens the window the game opens, clears and presents for a few
// seconds, then prints its own resident memory and peak. It links SDL alone.
//   bare_sdl_window [SECONDS]
#include <SDL.h>

#include <cstdlib>

#include "bare_window.h"

int main(int argc, char** argv) {
    double seconds = argc > 1 ? std::atof(argv[1]) : 5;
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    if (!bare_window::open("bare_sdl_window", window, renderer)) return 1;
    Uint64 end = SDL_GetTicks64() + Uint64(seconds * 1000);
    bool open = true;
    while (open && SDL_GetTicks64() < end) {
        SDL_Event e;
        while (SDL_PollEvent(&e))
            if (e.type == SDL_QUIT) open = false;
        SDL_SetRenderDrawColor(renderer, 26, 20, 31, 255);
        SDL_RenderClear(renderer);
        SDL_RenderPresent(renderer);
    }
    bare_window::printClosingLine(renderer);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
