#pragma once
// Screens for a bare SDL program to show, as a plain text file: each screen
// a name, a clear colour and the frames shown on it, each frame its copies
// (bare_sdl::Copy) in drawing order. Written by a benchmark from the game's
// own frames, read by the bare program, which links SDL alone.
//
//   screen NAME R G B
//   frame
//   copy X Y W H ANGLE FLIP R G B A CLIPPED CX CY CW CH FILE
//
// FILE is the rest of the line (empty for a filled rectangle).
#include <SDL.h>

#include <istream>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "bare_sdl_frame.h"

namespace bare_sdl {

struct Screen {
    std::string name;
    SDL_Color clear{0, 0, 0, 255};
    std::vector<std::vector<Copy>> frames;
};

inline void writeCopy(std::ostream& out, const Copy& c) {
    const SDL_Rect clip = c.clip.value_or(SDL_Rect{});
    out << "copy " << c.dst.x << ' ' << c.dst.y << ' ' << c.dst.w << ' ' << c.dst.h << ' ' << c.angle << ' '
        << int(c.flip) << ' ' << int(c.color.r) << ' ' << int(c.color.g) << ' ' << int(c.color.b) << ' '
        << int(c.color.a) << ' ' << (c.clip ? 1 : 0) << ' ' << clip.x << ' ' << clip.y << ' ' << clip.w << ' ' << clip.h
        << ' ' << c.file << '\n';
}

inline void writeScreens(std::ostream& out, const std::vector<Screen>& screens) {
    out.precision(9);
    for (const Screen& s : screens) {
        out << "screen " << s.name << ' ' << int(s.clear.r) << ' ' << int(s.clear.g) << ' ' << int(s.clear.b) << '\n';
        for (const auto& frame : s.frames) {
            out << "frame\n";
            for (const Copy& c : frame) writeCopy(out, c);
        }
    }
}

// The screens of a file written by writeScreens; false at the first line
// it does not understand.
inline bool readScreens(std::istream& in, std::vector<Screen>& screens) {
    for (std::string line; std::getline(in, line);) {
        std::istringstream words(line);
        std::string kind;
        words >> kind;
        if (kind == "screen") {
            Screen s;
            int r = 0, g = 0, b = 0;
            if (!(words >> s.name >> r >> g >> b)) return false;
            s.clear = {Uint8(r), Uint8(g), Uint8(b), 255};
            screens.push_back(std::move(s));
        } else if (kind == "frame" && !screens.empty()) {
            screens.back().frames.emplace_back();
        } else if (kind == "copy" && !screens.empty() && !screens.back().frames.empty()) {
            Copy c;
            int flip = 0, r = 0, g = 0, b = 0, a = 0, clipped = 0;
            SDL_Rect clip{};
            if (!(words >> c.dst.x >> c.dst.y >> c.dst.w >> c.dst.h >> c.angle >> flip >> r >> g >> b >> a >> clipped >>
                  clip.x >> clip.y >> clip.w >> clip.h))
                return false;
            c.flip = SDL_RendererFlip(flip);
            c.color = {Uint8(r), Uint8(g), Uint8(b), Uint8(a)};
            if (clipped) c.clip = clip;
            std::getline(words >> std::ws, c.file);
            screens.back().frames.back().push_back(std::move(c));
        } else if (!kind.empty()) {
            return false;
        }
    }
    return true;
}

}  // namespace bare_sdl
