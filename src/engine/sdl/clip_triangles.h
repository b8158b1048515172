#pragma once
// Cuts triangles to a rectangle before SDL draws them: SDL's software
// triangle code gives up on coordinates far outside the target, and what
// lies outside is never seen anyway.
#include <SDL.h>

#include <vector>

namespace engine::sdl {

// Appends the part of triangle (a, b, c) inside [x0, x1] x [y0, y1] to out,
// as a list of triangles, with texture coordinates and colours carried along.
void clipTriangle(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, float x0, float y0, float x1, float y1,
                  std::vector<SDL_Vertex>& out);

}  // namespace engine::sdl
