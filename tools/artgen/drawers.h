// Every drawing function of the pack. Wardrobe and rig drawers paint in
// rig-canvas coordinates (figure.h); the rest paint onto the canvas they get.
#pragma once

#include <cairo.h>

#include <string_view>

#include "canvas.h"
#include "rng.h"

namespace artpack {

enum class Theme { Wedding, Beach, Egypt, Prom, Halloween, Office, Casual };
inline constexpr Theme kThemes[] = {Theme::Wedding,   Theme::Beach,  Theme::Egypt, Theme::Prom,
                                    Theme::Halloween, Theme::Office, Theme::Casual};
std::string_view themeName(Theme t);  // "Wedding" ...

// Wardrobe (n is the item number; 0 draws the category's default).
void drawDress(cairo_t* cr, Theme theme, int n);
void drawDefaultDress(cairo_t* cr);
void drawWings(cairo_t* cr, int n);
void drawPromBack(cairo_t* cr, int n);
void drawHair(cairo_t* cr, int n);
void drawEarrings(cairo_t* cr, int n);
void drawNecklace(cairo_t* cr, int n);
void drawShoes(cairo_t* cr, int n);
void drawBag(cairo_t* cr, int n);
void drawMask(cairo_t* cr, int n);
void drawBand(cairo_t* cr, int n);

// Small ornaments shared by clothes and accessories.
void bow(cairo_t* cr, Rgb colour, double x, double y, double size);
void rose(cairo_t* cr, Rgb colour, double x, double y, double radius);

// Makeup.
void drawLips(cairo_t* cr, int n);
void drawBrows(cairo_t* cr, int n);
void drawMascara(cairo_t* cr, int n);
void drawLens(cairo_t* cr, int n);
void drawBlush(cairo_t* cr, int n);
void drawEyeShadow(cairo_t* cr, int n);

// A whole character on the rig canvas, for portraits, judges and previews.
struct Look {
    int skin = 1;
    int hair = 0;
    Theme theme = Theme::Casual;
    int dress = 0;  // 0: the default dress
    int lips = 0, brows = 0, lashes = 0, lens = 5, blush = 0, shadow = 0;
    int earrings = 0, necklace = 0, band = 0, shoes = 0;
};
void drawCharacter(cairo_t* cr, const Look& look);
Look randomLook(Rng& rng);

// Backgrounds: n-th scene of a theme, 1080 x 1920.
void drawBackground(Canvas& c, Theme theme, int n);

}  // namespace artpack
