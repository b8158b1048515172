#pragma once
// Makes a smaller copy of a picture, each new pixel the average of the
// source pixels it covers (weighted by how much of each it covers). Colour
// is averaged by alpha, so see-through pixels, whatever colour they hold,
// do not darken the edges of a shape.
#include <SDL.h>

namespace engine::sdl {

// A new ARGB8888 surface of w × h (each at least 1 and at most the
// source's side; at the source's own size, a plain copy), or nullptr when
// SDL cannot make one. The source is left as it is.
SDL_Surface* shrinkSurface(SDL_Surface* source, int w, int h);

}  // namespace engine::sdl
