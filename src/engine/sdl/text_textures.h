#pragma once
// Rendered label textures for one SDL_Renderer, in white so colour and
// alpha (and an outline colour) come from texture colour modulation and a
// fade does not render the label again. Cached per text, pixel size, weight,
// wrap width and alignment; labels unused for a frame are dropped once the
// cache grows large. No label texture is larger than 4096 x 4096 pixels: a
// text that would be is cut where it stops fitting, with one log line.
#include <SDL.h>
#include <SDL_ttf.h>

#include <map>
#include <string>
#include <tuple>

namespace engine::sdl {

class TextTextures {
public:
    struct Label {
        SDL_Texture* texture = nullptr;
        int w = 0, h = 0;
        int pixelSize = 0;  // the font size it was rendered at
    };
    enum class Align { Left, Center, Right };

    explicit TextTextures(SDL_Renderer* renderer);
    ~TextTextures();
    TextTextures(const TextTextures&) = delete;
    TextTextures& operator=(const TextTextures&) = delete;

    // nullptr when there is no font or the text renders to nothing.
    // wrapWidth 0 keeps the text on one line (but for its own line breaks).
    const Label* get(const std::string& text, int pixelSize, bool bold, int wrapWidth, Align align);
    void endFrame();
    size_t size() const { return labels_.size(); }

private:
    TTF_Font* font(int pixelSize, bool bold);
    using Key = std::tuple<std::string, int, bool, int, Align>;
    struct Entry {
        Label label;
        unsigned lastFrame = 0;
    };
    SDL_Renderer* renderer_;
    bool ttfReady_ = false;
    std::map<std::pair<int, bool>, TTF_Font*> fonts_;
    std::map<Key, Entry> labels_;
    unsigned frame_ = 0;
};

}  // namespace engine::sdl
