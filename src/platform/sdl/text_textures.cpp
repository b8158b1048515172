/*
 * Renders text with SDL_ttf into textures and caches them by text, size, weight, wrap width and
 * alignment, with the opened fonts cached apart by size and weight. Each request stamps its label
 * with the current frame number; the end of the frame uses that stamp to choose what to drop, then
 * moves the number on. Failures are cached as null in both caches, so they are not retried on each
 * request.
 */
#include "platform/sdl/text_textures.h"

#include <algorithm>

#include "platform/log.h"
#include "platform/sdl/font_locator.h"

namespace engine::sdl {

namespace {
constexpr size_t kKeepAtMost = 256;
// A label under a scale tween asks for a new size every frame; fonts reopen
// cheaply, so past this many sizes they are all closed.
constexpr size_t kFontsAtMost = 48;
constexpr int kLargestFont = 512;
}  // namespace

TextTextures::TextTextures(SDL_Renderer* renderer) : renderer_(renderer) {
    ttfReady_ = TTF_Init() == 0;
    if (!ttfReady_) Log::write(std::string("text: SDL_ttf failed to start: ") + TTF_GetError());
}

// Fonts must be closed while SDL_ttf is still running, so TTF_Quit comes last, and only if
// TTF_Init succeeded.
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
    // A null is stored too, so a font that will not open is logged once, until endFrame clears the
    // fonts.
    fonts_.emplace(key, f);
    return f;
}

const TextTextures::Label* TextTextures::get(const std::string& text, int pixelSize, bool bold, int wrapWidth,
                                             Align align) {
    pixelSize = std::clamp(pixelSize, 1, kLargestFont);
    // A negative wrap width becomes 0, so both share one entry; at 0 the text breaks only at its
    // own line breaks.
    Key key{text, pixelSize, bold, std::max(0, wrapWidth), align};
    if (auto it = labels_.find(key); it != labels_.end()) {
        it->second.lastFrame = frame_;
        return it->second.label.texture ? &it->second.label : nullptr;
    }
    Label label;
    if (TTF_Font* f = font(pixelSize, bold)) {
        // Alignment is a setting of the font, which labels of other alignments share, so it is set
        // before each render.
        TTF_SetFontWrappedAlign(f, align == Align::Left    ? TTF_WRAPPED_ALIGN_LEFT
                                   : align == Align::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                           : TTF_WRAPPED_ALIGN_CENTER);
        SDL_Color white{255, 255, 255, 255};
        // The wrapped renderer also honours line breaks in the text itself.
        SDL_Surface* s = TTF_RenderUTF8_Blended_Wrapped(f, text.c_str(), white, std::max(0, wrapWidth));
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
    // The limit is not a hard one: with 300 labels of which 280 were asked for this frame, 20 are
    // freed and 280 stay.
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
    // Labels hold finished textures, not fonts, so they can still be drawn after this.
    if (fonts_.size() > kFontsAtMost) {
        for (auto& [key, f] : fonts_)
            if (f) TTF_CloseFont(f);
        fonts_.clear();
    }
    ++frame_;
}

}  // namespace engine::sdl
