// The bare side of the window memory benchmark: a plain SDL program that
// opens the window the game opens (same size, flags and renderer request),
// clears and presents for a few seconds, then prints its own resident
// memory and peak from /proc/self/status. It links SDL alone.
//   bare_sdl_window [SECONDS]
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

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
    double seconds = argc > 1 ? std::atof(argv[1]) : 5;
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "bare_sdl_window: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow("bare SDL", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 540, 960,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* renderer =
        window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC) : nullptr;
    if (!renderer) {
        std::fprintf(stderr, "bare_sdl_window: %s\n", SDL_GetError());
        return 1;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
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
    std::printf("renderer %s VmRSS %ld kB VmHWM %ld kB\n", info.name ? info.name : "?", statusKb("VmRSS"),
                statusKb("VmHWM"));
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
