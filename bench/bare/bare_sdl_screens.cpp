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
#include <cstdlib>
#include <cstring>
#include <fstream>

#include "../bare_screens.h"
#include "../bare_sdl_frame.h"

namespace {

// The kB figure of one /proc/self/status field, or -1.
long statusKb(const char* field) {
    FILE* f = std::fopen("/proc/self/status", "r");
    if (!f) return -1;
    char line[256];
    long kb = -1;
    size_t n = std::strlen(field);
    while (std::fgets(line, sizeof line, f))
        if (std::strncmp(line, field, n) == 0 && line[n] == ':') kb = std::strtol(line + n + 1, nullptr, 10);
    std::fclose(f);
    return kb;
}

}  // namespace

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
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "bare_sdl_screens: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow("bare SDL", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 540, 960,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* renderer =
        window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC) : nullptr;
    if (!renderer) {
        std::fprintf(stderr, "bare_sdl_screens: %s\n", SDL_GetError());
        return 1;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    bool open = true;
    for (size_t s = 0; s < screens.size() && open; ++s) {
        {
            bare_sdl::Frame frame(renderer, std::move(screens[s].frames), screens[s].clear, bare_sdl::Images::Prepared);
            for (size_t f = 0; f < frame.frames() && open; ++f) {
                SDL_Event e;
                while (SDL_PollEvent(&e))
                    if (e.type == SDL_QUIT) open = false;
                frame.draw(f);
                SDL_RenderPresent(renderer);
            }
            std::printf("screen %s VmRSS %ld kB\n", screens[s].name.c_str(), statusKb("VmRSS"));
        }
    }
    std::printf("renderer %s VmRSS %ld kB VmHWM %ld kB\n", info.name ? info.name : "?", statusKb("VmRSS"),
                statusKb("VmHWM"));
    std::fflush(stdout);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return open ? 0 : 1;
}
