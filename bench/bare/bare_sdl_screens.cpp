// The fair bare side of the window memory benchmark: a plain SDL program
// that opens the window the game opens (same size, flags and renderer
// request) and shows, screen after screen, the frames the game showed (a
// file from bench/bare_screens.h). Each screen's images are prepared as the
// engine prepares them (bench/bare_sdl_frame.h, Images::Prepared: shrunk at
// load to the size drawn, cut to the visible part), its frames drawn in
// turn, and its images freed before the next screen loads its own. Labels
// are not drawn (a plain program would need its own text code). After each
// screen it prints its resident memory, at the end its peak:
//   screen NAME VmRSS N kB
//   renderer NAME VmRSS N kB VmHWM M kB
// It links SDL and SDL_image alone.
//   bare_sdl_screens FILE
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <fstream>

#include "../bare_screens.h"
#include "../bare_sdl_frame.h"
#include "bare_window.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: bare_sdl_screens FILE\n");
        return 2;
    }
    std::vector<bare_sdl::Screen> screens;
    std::ifstream in(argv[1]);
    if (!in || !bare_sdl::readScreens(in, screens)) {
        std::fprintf(stderr, "bare_sdl_screens: cannot read the screens in %s\n", argv[1]);
        return 1;
    }
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    if (!bare_window::open("bare_sdl_screens", window, renderer)) return 1;
    bool open = true;
    for (size_t s = 0; s < screens.size() && open; ++s) {
        bare_sdl::Frame frame(renderer, std::move(screens[s].frames), screens[s].clear, bare_sdl::Images::Prepared);
        for (size_t f = 0; f < frame.frames() && open; ++f) {
            SDL_Event e;
            while (SDL_PollEvent(&e))
                if (e.type == SDL_QUIT) open = false;
            frame.draw(f);
            SDL_RenderPresent(renderer);
        }
        // Read with the screen's images still held, as the game's is when the next screen loads.
        std::printf("screen %s VmRSS %ld kB\n", screens[s].name.c_str(), bare_window::statusKb("VmRSS"));
    }
    bare_window::printClosingLine(renderer);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return open ? 0 : 1;
}
