#pragma once
// In the web page the canvas holds the 9:16 picture alone and the page
// around it shows the screen's background picture carried on (or its
// colour), drawn by the page itself (web/shell.html) rather than once more
// into the canvas each frame. This tells the page what to show whenever
// that changes. Off the web there is no page: create() gives nothing.
#include <SDL.h>

#include <memory>
#include <string>

namespace engine {
struct Sprite;
}

namespace engine::sdl {

class PageBackdrop {
public:
    static std::unique_ptr<PageBackdrop> create();
    // The screen's background picture (none: its colour alone).
    void show(const Sprite* picture, SDL_Color colour);

private:
    PageBackdrop() = default;
    std::string file_;
    SDL_Color colour_{};
    bool told_ = false;
};

}  // namespace engine::sdl
