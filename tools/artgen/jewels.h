// Metals, gems and pearls: the small shiny parts of jewellery, bags and shoes.
#pragma once

#include <cairo.h>

#include "canvas.h"
#include "colour.h"

namespace artpack {

struct Metal {
    Rgb light, mid, dark;
};
inline constexpr Metal kGold{hex(0xfff0a0), hex(0xe0b040), hex(0x8a6414)};
inline constexpr Metal kSilver{hex(0xffffff), hex(0xc8cedc), hex(0x6a7080)};
inline constexpr Metal kRose{hex(0xffe0d8), hex(0xe8a08c), hex(0x9a5a4a)};
inline constexpr Metal kMetals[] = {kGold, kSilver, kRose};

inline constexpr Rgb kGems[] = {hex(0xe0204a), hex(0x2a7ae8), hex(0x20b070), hex(0x9a40e0), hex(0xff70b0),
                                hex(0x30d0e0), hex(0xffc030), hex(0xffffff), hex(0x1a1a2a), hex(0xff6a30)};

// Fills the current path with a metal's sheen from y0 to y1 and outlines it.
void metalFill(cairo_t* cr, const Metal& m, double y0, double y1, double line = 1.2);
// A gem of radius r: cut 0 round, 1 a diamond shape, 2 a heart.
void gem(cairo_t* cr, Rgb c, double x, double y, double r, int cut = 0);
void pearl(cairo_t* cr, double x, double y, double r);
// One of seven small ornaments (gems, star, crescent, flower, pearl) of size s.
void motif(cairo_t* cr, int kind, const Metal& m, Rgb g, double x, double y, double s);
inline constexpr int kMotifKinds = 7;

}  // namespace artpack
