#pragma once
// What the bare programs of the window memory benchmark share: the window
// the game opens (same size, flags and renderer request) and their own
// resident memory as /proc/self/status gives it.
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace bare_window {

// The kB figure of one /proc/self/status field, or -1.
inline long statusKb(const char* field) {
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

// The game's window and renderer; false (said on stderr, named by `program`) when either does not open.
inline bool open(const char* program, SDL_Window*& window, SDL_Renderer*& renderer) {
    window = nullptr;
    renderer = nullptr;
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "%s: %s\n", program, SDL_GetError());
        return false;
    }
    window = SDL_CreateWindow("bare SDL", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 540, 960,
                              SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC) : nullptr;
    if (!renderer) {
        std::fprintf(stderr, "%s: %s\n", program, SDL_GetError());
        return false;
    }
    return true;
}

// The closing line both print: "renderer NAME VmRSS N kB VmHWM M kB".
inline void printClosingLine(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    std::printf("renderer %s VmRSS %ld kB VmHWM %ld kB\n", info.name ? info.name : "?", statusKb("VmRSS"),
                statusKb("VmHWM"));
    std::fflush(stdout);
}

}  // namespace bare_window
