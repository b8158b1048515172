#include "engine/sdl/text_textures.h"

#include <algorithm>
#include <string_view>

#include "engine/log.h"
#include "engine/sdl/font_locator.h"

namespace engine::sdl {

namespace {
constexpr size_t kKeepAtMost = 256;
// A label under a scale tween asks for a new size every frame; fonts reopen
// cheaply, so past this many sizes they are all closed.
constexpr size_t kFontsAtMost = 48;
constexpr int kLargestFont = 512;
// No label texture is made larger than this: a long text at a large size
// would otherwise ask for a surface of gigabytes. A label that would not fit
// is cut where it stops fitting (one log line).
constexpr int kWidestLabel = 4096;
constexpr int kTallestLabel = 4096;

// Bytes of the first `characters` UTF-8 characters of text.
std::size_t bytesOfCharacters(std::string_view text, int characters) {
    std::size_t at = 0;
    for (int n = 0; at < text.size(); ++at) {
        if ((static_cast<unsigned char>(text[at]) & 0xC0) != 0x80 && n++ == characters) break;
    }
    return at;
}

// The part of text that renders within the largest label, line by line: a
// line takes a row, or with wrapping as many rows of wrapWidth as its width
// fills. Returns the whole text when it fits.
std::string_view fittingPart(TTF_Font* font, std::string_view text, int wrapWidth) {
    int rowsLeft = std::max(1, kTallestLabel / std::max(1, TTF_FontLineSkip(font)));
    std::size_t start = 0;
    while (start <= text.size()) {
        if (rowsLeft <= 0) return text.substr(0, start > 0 ? start - 1 : 0);
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        const std::string line(text.substr(start, end - start));
        const int room = wrapWidth > 0 ? wrapWidth * rowsLeft : kWidestLabel;
        int extent = 0, characters = 0;
        if (TTF_MeasureUTF8(font, line.c_str(), room, &extent, &characters) != 0) return text;
        const std::size_t fits = bytesOfCharacters(line, characters);
        if (fits < line.size()) return text.substr(0, start + fits);
        rowsLeft -= wrapWidth > 0 ? std::max(1, (extent + wrapWidth - 1) / wrapWidth) : 1;
        start = end + 1;
    }
    return text;
}

// A rendered label past the largest size (a wrap that took more rows than
// measured) keeps its top left part.
SDL_Surface* croppedToLargest(SDL_Surface* surface) {
    if (surface->w <= kWidestLabel && surface->h <= kTallestLabel) return surface;
    SDL_Surface* part = SDL_CreateRGBSurfaceWithFormat(
        0, std::min(surface->w, kWidestLabel), std::min(surface->h, kTallestLabel), 32, surface->format->format);
    if (part) {
        SDL_SetSurfaceBlendMode(surface, SDL_BLENDMODE_NONE);
        SDL_BlitSurface(surface, nullptr, part, nullptr);
    }
    SDL_FreeSurface(surface);
    return part;
}
}  // namespace

TextTextures::TextTextures(SDL_Renderer* renderer) : renderer_(renderer) {
    ttfReady_ = TTF_Init() == 0;
    if (!ttfReady_) Log::write(std::string("text: SDL_ttf failed to start: ") + TTF_GetError());
}

TextTextures::~TextTextures() {
    for (auto& [key, e] : labels_)
        if (e.label.texture) SDL_DestroyTexture(e.label.texture);
    for (auto& [key, f] : fonts_)
        if (f) TTF_CloseFont(f);
    if (ttfReady_) TTF_Quit();
}

TTF_Font* TextTextures::font(int pixelSize, bool bold) {
    auto key = std::make_pair(pixelSize, bold);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    TTF_Font* f = nullptr;
    const auto& file = labelFontFile(bold);
    if (ttfReady_ && !file.empty()) {
        f = TTF_OpenFont(file.c_str(), pixelSize);
        if (!f) Log::write("text: cannot open " + file.generic_string() + ": " + TTF_GetError());
    }
    fonts_.emplace(key, f);
    return f;
}

const TextTextures::Label* TextTextures::get(const std::string& text, int pixelSize, bool bold, int wrapWidth,
                                             Align align) {
    pixelSize = std::clamp(pixelSize, 1, kLargestFont);
    Key key{text, pixelSize, bold, std::max(0, wrapWidth), align};
    if (auto it = labels_.find(key); it != labels_.end()) {
        it->second.lastFrame = frame_;
        return it->second.label.texture ? &it->second.label : nullptr;
    }
    Label label;
    label.pixelSize = pixelSize;
    if (TTF_Font* f = font(pixelSize, bold)) {
        TTF_SetFontWrappedAlign(f, align == Align::Left    ? TTF_WRAPPED_ALIGN_LEFT
                                   : align == Align::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                           : TTF_WRAPPED_ALIGN_CENTER);
        SDL_Color white{255, 255, 255, 255};
        const int wrap = std::clamp(wrapWidth, 0, kWidestLabel);
        const std::string_view fitting = fittingPart(f, text, wrap);
        if (fitting.size() < text.size())
            Log::write("text: the label \"" + printable(text, 60) + "\" (" + std::to_string(text.size()) +
                       " bytes) at " + std::to_string(pixelSize) + " px is larger than " +
                       std::to_string(kWidestLabel) + " x " + std::to_string(kTallestLabel) +
                       " px; showing its first " + std::to_string(fitting.size()) + " bytes");
        // The wrapped renderer also honours line breaks in the text itself.
        SDL_Surface* s = TTF_RenderUTF8_Blended_Wrapped(f, std::string(fitting).c_str(), white, wrap);
        if (s) s = croppedToLargest(s);
        if (s) {
            label.texture = SDL_CreateTextureFromSurface(renderer_, s);
            label.w = s->w;
            label.h = s->h;
            SDL_FreeSurface(s);
            if (label.texture) {
                SDL_SetTextureBlendMode(label.texture, SDL_BLENDMODE_BLEND);
                SDL_SetTextureScaleMode(label.texture, SDL_ScaleModeLinear);
            }
        }
    }
    auto& e = labels_[key];
    e.label = label;
    e.lastFrame = frame_;
    return label.texture ? &e.label : nullptr;
}

void TextTextures::endFrame() {
    if (labels_.size() > kKeepAtMost) {
        for (auto it = labels_.begin(); it != labels_.end();) {
            if (it->second.lastFrame != frame_) {
                if (it->second.label.texture) SDL_DestroyTexture(it->second.label.texture);
                it = labels_.erase(it);
            } else {
                ++it;
            }
        }
    }
    if (fonts_.size() > kFontsAtMost) {
        for (auto& [key, f] : fonts_)
            if (f) TTF_CloseFont(f);
        fonts_.clear();
    }
    ++frame_;
}

}  // namespace engine::sdl
