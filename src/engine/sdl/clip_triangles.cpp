/*
 * Trims a triangle in four passes, one for each side of the rectangle, and hands what is left to
 * the caller as triangles. Each pass walks the polygon left by the pass before, keeps the corners
 * on the inner side and makes a new corner, through mix, where an edge crosses the line. A
 * triangle wholly outside ends as an empty polygon and adds nothing to the output.
 */
#include "engine/sdl/clip_triangles.h"

namespace engine::sdl {

namespace {

SDL_Vertex mix(const SDL_Vertex& p, const SDL_Vertex& q, float t) {
    auto lerp = [t](float a, float b) { return a + (b - a) * t; };
    // The half makes the cast round to nearest instead of down: halfway from 0 to 255 is 127.5,
    // and 128 comes out.
    auto lerpByte = [t](Uint8 a, Uint8 b) { return Uint8(a + (int(b) - int(a)) * t + 0.5f); };
    SDL_Vertex v;
    v.position = {lerp(p.position.x, q.position.x), lerp(p.position.y, q.position.y)};
    v.tex_coord = {lerp(p.tex_coord.x, q.tex_coord.x), lerp(p.tex_coord.y, q.tex_coord.y)};
    v.color = {lerpByte(p.color.r, q.color.r), lerpByte(p.color.g, q.color.g), lerpByte(p.color.b, q.color.b),
               lerpByte(p.color.a, q.color.a)};
    return v;
}

// One Sutherland-Hodgman pass: keeps the side where inside(v) >= 0, with
// inside linear in the position.
template <class Inside> void clipAgainst(std::vector<SDL_Vertex>& poly, Inside inside) {
    std::vector<SDL_Vertex> kept;
    for (size_t i = 0; i < poly.size(); ++i) {
        const SDL_Vertex& p = poly[i];
        const SDL_Vertex& q = poly[(i + 1) % poly.size()];
        float dp = inside(p), dq = inside(q);
        if (dp >= 0) kept.push_back(p);
        // The two distances lie on different sides of zero here, so the divisor is not zero: dp =
        // 2 and dq = -6 give t = 0.25, a quarter of the way to q.
        if ((dp >= 0) != (dq >= 0)) kept.push_back(mix(p, q, dp / (dp - dq)));
    }
    poly.swap(kept);
}

}  // namespace

void clipTriangle(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, float x0, float y0, float x1, float y1,
                  std::vector<SDL_Vertex>& out) {
    std::vector<SDL_Vertex> poly{a, b, c};
    clipAgainst(poly, [x0](const SDL_Vertex& v) { return v.position.x - x0; });
    clipAgainst(poly, [x1](const SDL_Vertex& v) { return x1 - v.position.x; });
    clipAgainst(poly, [y0](const SDL_Vertex& v) { return v.position.y - y0; });
    clipAgainst(poly, [y1](const SDL_Vertex& v) { return y1 - v.position.y; });
    // A clipped triangle is convex, so a fan from its first corner covers it.
    for (size_t i = 1; i + 1 < poly.size(); ++i) out.insert(out.end(), {poly[0], poly[i], poly[i + 1]});
}

}  // namespace engine::sdl
