// Interface sprites. Colours follow one candy palette: berry pink for primary
// actions, violet for panels, gold for currency, with white text outlined in
// a darker tone so labels stay readable on any background.
#include "ui.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <string>

#include "drawers.h"
#include "figure.h"
#include "paths.h"
#include "resource_table.h"
#include "rig_layout.h"

namespace artpack {

namespace {

// Draws the interface pictures in code with cairo, each on its own Canvas. drawUiSprite looks a
// resource path up in uiTable, a map from path to a function that draws the picture when called;
// the shared helpers for plates, panels, buttons, banners and backdrops sit above it. The other
// public functions draw numbered or item pictures directly, and drawItemIcon also serves the
// table's category icons. The usual order within a picture is path, shadow, fill that keeps the
// path, then outline on the same path, so inserting a new path between those steps breaks the
// outline.
const Rgb kPink = hex(0xff4f9a), kViolet = hex(0x8a4fe0), kGild = hex(0xffc233), kTeal = hex(0x25c2b0),
          kGreen = hex(0x4cc94c), kRed = hex(0xf04a5a), kBlue = hex(0x3a8af0), kPanel = hex(0xfff4fb),
          kInk = hex(0x4a1a5a);

// White text in the caller's outline colour. The fields not set here keep whatever TextStyle gives
// them by default, so a change to those defaults reaches this text too.
TextStyle label(Rgb outline, double width = 5) {
    TextStyle t;
    t.fill = kWhite;
    t.outline = outline;
    t.outlineWidth = width;
    t.shadowAlpha = 0.3;
    return t;
}

// Display lettering for words and digits that are part of the picture itself: the fill runs from
// top to bottom colour, so fillBottom counts only together with the gradient flag set here.
TextStyle title(Rgb top, Rgb bottom, Rgb outline) {
    TextStyle t;
    t.gradient = true;
    t.fill = top;
    t.fillBottom = bottom;
    t.outline = outline;
    t.outlineWidth = 7;
    t.shadowAlpha = 0.35;
    t.shadowOffset = 6;
    return t;
}

// A word button's plate; its word is the scene's label, so it follows the
// player's text size.
Canvas buttonPlate(Rgb c, int w = 300, int h = 120) {
    Canvas cv(w, h);
    // The corner radius is half the pill's own height, which makes the ends full half circles: at
    // the default 120 the pill is 102 high with radius 51. It leaves 6 pixels above and 12 below.
    glossyPill(cv.cr(), 6, 6, w - 12, h - 18, (h - 18) / 2.0, c);
    return cv;
}

// ---- glyphs for round buttons (drawn in a 100 x 100 box) --------------------

using Glyph = std::function<void(cairo_t*)>;

// Strokes the path built so far in white and uses it up, so a glyph can begin its next shape with
// an empty path. The width is in units of the 100-unit glyph box, not pixels: on a 150-pixel
// button the default 10 comes out at about 8.3 pixels.
void glyphStroke(cairo_t* cr, double w = 10) {
    setColour(cr, kWhite);
    cairo_set_line_width(cr, w);
    cairo_stroke(cr);
}

// Maps a name to the function that draws its white symbol. The map is built on the first call and
// shared afterwards. A glyph relies on its caller to have moved and scaled the context to the
// 100-unit box, and to save and restore the state around it, since some glyphs change line caps
// and joins.
const std::map<std::string, Glyph>& glyphs() {
    static const std::map<std::string, Glyph> g{
        {"home",
         [](cairo_t* cr) {
             cairo_move_to(cr, 18, 50);
             cairo_line_to(cr, 50, 20);
             cairo_line_to(cr, 82, 50);
             glyphStroke(cr);
             cairo_rectangle(cr, 30, 48, 40, 34);
             setColour(cr, kWhite);
             cairo_fill(cr);
         }},
        {"back",
         [](cairo_t* cr) {
             cairo_move_to(cr, 60, 20);
             cairo_line_to(cr, 30, 50);
             cairo_line_to(cr, 60, 80);
             glyphStroke(cr, 12);
         }},
        {"settings",
         [](cairo_t* cr) {
             // An eight-pointed star whose inner radius, 28, is close to its outer one, 36, gives
             // the short teeth of a cog.
             starPath(cr, 50, 50, 36, 28, 8);
             setColour(cr, kWhite);
             cairo_fill(cr);
             cairo_arc(cr, 50, 50, 12, 0, 2 * M_PI);
             // Clearing erases whatever is already on the canvas under the hub, the button's face
             // included, so the hole is transparent in the finished sprite. The operator must go
             // back to OVER, or later drawing in the same state would erase instead of paint.
             cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
             cairo_fill(cr);
             cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
         }},
        {"store",
         [](cairo_t* cr) {
             roundedRect(cr, 22, 38, 56, 44, 8);
             setColour(cr, kWhite);
             cairo_fill(cr);
             // With y growing downwards, the sweep from pi to two pi is the upper half circle. Its
             // ends land at (36, 38) and (64, 38), on the top edge of the bag, so the handle looks
             // attached.
             cairo_arc(cr, 50, 38, 14, M_PI, 2 * M_PI);
             glyphStroke(cr, 7);
         }},
        {"preview",
         [](cairo_t* cr) {
             cairo_move_to(cr, 12, 50);
             cairo_curve_to(cr, 30, 22, 70, 22, 88, 50);
             cairo_curve_to(cr, 70, 78, 30, 78, 12, 50);
             setColour(cr, kWhite);
             cairo_fill(cr);
             ellipsePath(cr, 50, 50, 13, 13);
             setColour(cr, kInk);
             cairo_fill(cr);
         }},
        {"close",
         [](cairo_t* cr) {
             cairo_move_to(cr, 28, 28);
             cairo_line_to(cr, 72, 72);
             cairo_move_to(cr, 72, 28);
             cairo_line_to(cr, 28, 72);
             glyphStroke(cr, 13);
         }},
        {"skin",
         [](cairo_t* cr) {
             ellipsePath(cr, 50, 52, 36, 30);
             setColour(cr, kWhite);
             cairo_fill(cr);
             for (int i = 0; i < 4; ++i) {
                 // Four dots in skin tones 1 to 4, zigzagging across the palette: their centres
                 // are (32, 44), (44, 58), (56, 44) and (68, 58).
                 ellipsePath(cr, 32 + i * 12, 44 + (i % 2) * 14, 6, 6);
                 setColour(cr, fig::skinTone(i + 1));
                 cairo_fill(cr);
             }
         }},
        {"background",
         [](cairo_t* cr) {
             roundedRect(cr, 16, 24, 68, 52, 6);
             setColour(cr, kWhite);
             cairo_fill(cr);
             cairo_move_to(cr, 22, 70);
             cairo_line_to(cr, 42, 44);
             cairo_line_to(cr, 56, 60);
             cairo_line_to(cr, 66, 50);
             cairo_line_to(cr, 78, 70);
             cairo_close_path(cr);
             setColour(cr, kTeal);
             cairo_fill(cr);
             ellipsePath(cr, 68, 36, 6, 6);
             setColour(cr, kGild);
             cairo_fill(cr);
         }},
        {"makeup",
         [](cairo_t* cr) {
             roundedRect(cr, 36, 50, 28, 36, 4);
             setColour(cr, kWhite);
             cairo_fill(cr);
             cairo_move_to(cr, 40, 50);
             cairo_line_to(cr, 40, 26);
             cairo_line_to(cr, 60, 16);
             cairo_line_to(cr, 60, 50);
             cairo_close_path(cr);
             setColour(cr, hex(0xffc0d8));
             cairo_fill(cr);
         }},
        {"dress",
         [](cairo_t* cr) {
             // Straps, a fitted bodice, a pinched waist and a full skirt: a dress, not a bottle.
             cairo_move_to(cr, 38, 12);
             cairo_line_to(cr, 41, 26);
             cairo_curve_to(cr, 46, 30, 54, 30, 59, 26);
             cairo_line_to(cr, 62, 12);
             cairo_move_to(cr, 38, 12);
             setColour(cr, kWhite);
             cairo_set_line_width(cr, 4);
             cairo_stroke(cr);
             cairo_move_to(cr, 39, 24);
             cairo_curve_to(cr, 45, 30, 55, 30, 61, 24);
             cairo_curve_to(cr, 64, 34, 60, 42, 57, 48);
             cairo_curve_to(cr, 72, 62, 82, 76, 86, 88);
             cairo_curve_to(cr, 62, 94, 38, 94, 14, 88);
             cairo_curve_to(cr, 18, 76, 28, 62, 43, 48);
             cairo_curve_to(cr, 40, 42, 36, 34, 39, 24);
             cairo_close_path(cr);
             // The source is still the white set for the straps; stroking used up the strap path
             // but not the colour. The waist line after it needs pink, because white would vanish
             // on the white dress.
             cairo_fill(cr);
             cairo_move_to(cr, 43, 48);
             cairo_curve_to(cr, 48, 51, 52, 51, 57, 48);
             setColour(cr, kPink);
             cairo_set_line_width(cr, 4);
             cairo_stroke(cr);
             for (double x : {36.0, 50.0, 64.0}) {
                 // The folds fan out from the waist: the offset from the middle is shrunk to 0.3
                 // at the top and stretched to 1.5 at the hem. For x = 36 the line runs from 45.8
                 // at the waist to 29 at the hem, and for 64 it mirrors that.
                 cairo_move_to(cr, 50 + (x - 50) * 0.3, 56);
                 cairo_line_to(cr, x + (x - 50) * 0.5, 88);
             }
             setColour(cr, kPink, 0.45);
             cairo_set_line_width(cr, 2.5);
             cairo_stroke(cr);
         }},
        {"vibration",
         [](cairo_t* cr) {
             // A phone with shake marks either side.
             roundedRect(cr, 33, 14, 34, 72, 8);
             setColour(cr, kWhite);
             cairo_fill(cr);
             roundedRect(cr, 38, 22, 24, 50, 3);
             setColour(cr, kViolet);
             cairo_fill(cr);
             ellipsePath(cr, 50, 79, 3, 3);
             cairo_fill(cr);
             for (int s : {-1, 1}) {
                 for (int i = 0; i < 2; ++i) {
                     // The sign s mirrors the marks about the phone's middle, x = 50. On the right
                     // the inner zigzag starts at 76 and the outer at 87; on the left they start
                     // at 24 and 13. The outer one is shorter, from y 34 to 66 instead of 30 to
                     // 70. All four gather in one path and are stroked together.
                     const double x = 50 + s * (26 + i * 11);
                     cairo_move_to(cr, x, 30 + i * 4);
                     cairo_line_to(cr, x + s * 5, 40 + i * 2);
                     cairo_line_to(cr, x, 50);
                     cairo_line_to(cr, x + s * 5, 60 - i * 2);
                     cairo_line_to(cr, x, 70 - i * 4);
                 }
             }
             glyphStroke(cr, 4.5);
         }},
        {"music",
         [](cairo_t* cr) {
             // Two beamed eighth notes.
             cairo_move_to(cr, 36, 72);
             cairo_line_to(cr, 36, 26);
             cairo_line_to(cr, 76, 16);
             cairo_line_to(cr, 76, 62);
             glyphStroke(cr, 7);
             cairo_move_to(cr, 36, 26);
             cairo_line_to(cr, 76, 16);
             cairo_line_to(cr, 76, 28);
             cairo_line_to(cr, 36, 38);
             cairo_close_path(cr);
             setColour(cr, kWhite);
             cairo_fill(cr);
             for (const auto& [x, y] : {std::pair{26.0, 74.0}, std::pair{66.0, 64.0}}) {
                 cairo_save(cr);
                 cairo_translate(cr, x, y);
                 cairo_rotate(cr, -0.35);
                 ellipsePath(cr, 0, 0, 13, 9.5);
                 // Restoring before the fill is fine, because cairo stores path points already
                 // transformed: the note head keeps its tilt. It also undoes the shift and
                 // rotation, so the second head starts from the glyph box again and not from the
                 // first head.
                 cairo_restore(cr);
                 cairo_fill(cr);
             }
         }},
        {"sound",
         [](cairo_t* cr) {
             // A speaker with sound waves.
             cairo_move_to(cr, 14, 40);
             cairo_line_to(cr, 30, 40);
             cairo_line_to(cr, 50, 22);
             cairo_line_to(cr, 50, 78);
             cairo_line_to(cr, 30, 60);
             cairo_line_to(cr, 14, 60);
             cairo_close_path(cr);
             setColour(cr, kWhite);
             cairo_fill(cr);
             for (int i = 0; i < 2; ++i) {
                 // Without a new sub-path cairo would join the end of the first wave to the start
                 // of the second with a straight line. The arcs have radii 16 and 32 round the
                 // same centre.
                 cairo_new_sub_path(cr);
                 cairo_arc(cr, 50, 50, 16 + i * 16, -0.85, 0.85);
             }
             glyphStroke(cr, 7);
         }},
        {"up",
         [](cairo_t* cr) {
             cairo_move_to(cr, 22, 62);
             cairo_line_to(cr, 50, 32);
             cairo_line_to(cr, 78, 62);
             glyphStroke(cr, 13);
         }},
        {"down",
         [](cairo_t* cr) {
             cairo_move_to(cr, 22, 38);
             cairo_line_to(cr, 50, 68);
             cairo_line_to(cr, 78, 38);
             glyphStroke(cr, 13);
         }},
        {"left",
         [](cairo_t* cr) {
             cairo_move_to(cr, 62, 22);
             cairo_line_to(cr, 32, 50);
             cairo_line_to(cr, 62, 78);
             glyphStroke(cr, 13);
         }},
        {"right",
         [](cairo_t* cr) {
             cairo_move_to(cr, 38, 22);
             cairo_line_to(cr, 68, 50);
             cairo_line_to(cr, 38, 78);
             glyphStroke(cr, 13);
         }},
        {"help",
         [](cairo_t* cr) {
             // A question mark: a hook and its dot.
             cairo_move_to(cr, 30, 34);
             cairo_curve_to(cr, 30, 12, 70, 12, 70, 34);
             cairo_curve_to(cr, 70, 50, 50, 50, 50, 64);
             glyphStroke(cr, 13);
             ellipsePath(cr, 50, 84, 8, 8);
             setColour(cr, kWhite);
             cairo_fill(cr);
         }},
        {"play",
         [](cairo_t* cr) {
             cairo_move_to(cr, 36, 22);
             cairo_line_to(cr, 80, 50);
             cairo_line_to(cr, 36, 78);
             cairo_close_path(cr);
             setColour(cr, kWhite);
             cairo_fill(cr);
         }},
        // Text size: a small and a large letter A.
        {"textsize",
         [](cairo_t* cr) {
             // Builds a letter as two slanted sides and a crossbar at 0.38 of its height, adding
             // to the path without drawing it. The large one has its apex at (67, 18) and its bar
             // at about y 56 from x 54 to 80. One stroke then draws both letters at equal line
             // weight.
             auto letter = [cr](double left, double base, double width, double height) {
                 cairo_move_to(cr, left, base);
                 cairo_line_to(cr, left + width / 2, base - height);
                 cairo_line_to(cr, left + width, base);
                 cairo_move_to(cr, left + width * 0.22, base - height * 0.38);
                 cairo_line_to(cr, left + width * 0.78, base - height * 0.38);
             };
             letter(12, 78, 30, 36);
             letter(44, 80, 46, 62);
             setColour(cr, kWhite);
             cairo_set_line_width(cr, 9);
             cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
             cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
             cairo_stroke(cr);
         }},
        // Reduced motion: a wave calmed to a line.
        {"motion",
         [](cairo_t* cr) {
             cairo_move_to(cr, 16, 38);
             cairo_curve_to(cr, 30, 18, 42, 58, 54, 38);
             cairo_curve_to(cr, 66, 18, 76, 58, 86, 38);
             cairo_move_to(cr, 16, 68);
             cairo_line_to(cr, 86, 68);
             setColour(cr, kWhite);
             cairo_set_line_width(cr, 9);
             // Round caps soften the open ends of both lines. glyphStroke sets no caps, so this
             // glyph strokes for itself; the change lasts only until the caller restores its
             // state.
             cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
             cairo_stroke(cr);
         }},
    };
    return g;
}

// Paints from back to front: shadow, shaded disc, white rim, pale gloss on the upper half, then
// the glyph on top. The glyph's name must be in glyphs(), since at() throws std::out_of_range for
// any other, and that happens when the button is drawn, not when its table entry is made.
Canvas roundButton(const std::string& glyph, Rgb c, int size = 150) {
    Canvas cv(size, size);
    cairo_t* cr = cv.cr();
    const double r = size / 2.0 - 8;
    ellipsePath(cr, size / 2.0, size / 2.0, r, r);
    softShadow(cr, 0, 5, 0.35, 10);
    radialFill(cr, size * 0.4, size * 0.35, 0, r * 1.3, {{0, lighten(c, 0.35)}, {0.7, c}, {1, shade(c, 0.25)}}, true);
    setColour(cr, kWhite);
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
    ellipsePath(cr, size / 2.0, size * 0.34, r * 0.7, r * 0.36);
    setColour(cr, kWhite, 0.22);
    cairo_fill(cr);
    cairo_save(cr);
    // Fits the 100-unit glyph box into a square centred on the disc, with half its side 0.62 of
    // the radius. Its corners then lie 0.88 of the radius from the centre, inside the rim. At size
    // 150 the radius is 67 and the square about 83 pixels wide, a scale of 0.83; at 100 the scale
    // is about 0.52.
    cairo_translate(cr, size / 2.0 - r * 0.62, size / 2.0 - r * 0.62);
    cairo_scale(cr, r * 1.24 / 100, r * 1.24 / 100);
    glyphs().at(glyph)(cr);
    cairo_restore(cr);
    return cv;
}

// A panel; with a ribbon at its top for its heading, which is the scene's label.
Canvas panel(int w, int h, bool ribbon, Rgb band = kViolet) {
    Canvas cv(w, h);
    cairo_t* cr = cv.cr();
    // The body starts 40 pixels down and ends 16 above the bottom. The space at the top is there
    // with or without a ribbon, so both kinds have their body in the same place; the ribbon, from
    // y 6 to 98, lies across the body's top edge.
    roundedRect(cr, 14, 40, w - 28, h - 56, 44);
    softShadow(cr, 0, 10, 0.4, 22);
    linearFill(cr, 0, 40, 0, h, {{0, kPanel}, {1, hex(0xf6e4f4)}}, true);
    setColour(cr, band);
    cairo_set_line_width(cr, 10);
    cairo_stroke(cr);
    roundedRect(cr, 34, 60, w - 68, h - 96, 30);
    setColour(cr, shade(band, 0.1), 0.25);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    if (ribbon) {
        // The ribbon takes three quarters of the panel's width but stops at 620: a panel 820 wide
        // gets 615, one 1000 wide gets 620 with its left edge at 190.
        const double bw = std::min(w * 0.75, 620.0), bx = (w - bw) / 2;
        cairo_move_to(cr, bx - 30, 30);
        cairo_line_to(cr, bx, 14);
        cairo_line_to(cr, bx, 92);
        cairo_line_to(cr, bx - 30, 78);
        cairo_line_to(cr, bx - 14, 54);
        cairo_close_path(cr);
        cairo_move_to(cr, bx + bw + 30, 30);
        cairo_line_to(cr, bx + bw, 14);
        cairo_line_to(cr, bx + bw, 92);
        cairo_line_to(cr, bx + bw + 30, 78);
        cairo_line_to(cr, bx + bw + 14, 54);
        cairo_close_path(cr);
        // Both notched tails share one path and one fill. They come before the band so that its
        // rounded ends cover their inner edges and the tails seem to pass behind it.
        setColour(cr, shade(kPink, 0.25));
        cairo_fill(cr);
        roundedRect(cr, bx, 6, bw, 92, 24);
        linearFill(cr, 0, 6, 0, 98, {{0, lighten(kPink, 0.2)}, {1, shade(kPink, 0.15)}}, true);
        setColour(cr, shade(kPink, 0.5));
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
    }
    return cv;
}

// Every measure follows the radius r, so the same coin serves particles, icons and panels. The
// outlines have a least width so that small coins keep a visible edge: the outer line is a tenth
// of r, but 2 pixels for any radius below 20. The signature matches what glyphSprite expects.
void coinGlyph(cairo_t* cr, double x, double y, double r) {
    ellipsePath(cr, x, y, r, r);
    radialFill(cr, x - r * 0.3, y - r * 0.3, 0, r * 1.3, {{0, hex(0xfff6b0)}, {0.5, kGild}, {1, hex(0xc07a10)}}, true);
    setColour(cr, hex(0x8a5200));
    cairo_set_line_width(cr, std::max(2.0, r * 0.1));
    cairo_stroke(cr);
    ellipsePath(cr, x, y, r * 0.68, r * 0.68);
    setColour(cr, hex(0xc07a10), 0.7);
    cairo_set_line_width(cr, std::max(1.5, r * 0.08));
    cairo_stroke(cr);
    starPath(cr, x, y, r * 0.45, r * 0.2, 5);
    setColour(cr, hex(0xfff0a0));
    cairo_fill(cr);
}

void diamondGlyph(cairo_t* cr, double x, double y, double r) {
    // The outline is a flat-topped gem from 0.8 r above the centre to r below it. The facet lines
    // drawn afterwards reuse its corners at the girdle and its bottom point, so a change to the
    // outline must be made there as well.
    cairo_move_to(cr, x - r, y - r * 0.3);
    cairo_line_to(cr, x - r * 0.55, y - r * 0.8);
    cairo_line_to(cr, x + r * 0.55, y - r * 0.8);
    cairo_line_to(cr, x + r, y - r * 0.3);
    cairo_line_to(cr, x, y + r);
    cairo_close_path(cr);
    linearFill(cr, x - r, y - r, x + r, y + r, {{0, hex(0xc0f4ff)}, {0.5, hex(0x3ac0f0)}, {1, hex(0x1a6ad0)}}, true);
    setColour(cr, hex(0x0a3a8a));
    cairo_set_line_width(cr, std::max(2.0, r * 0.08));
    cairo_stroke(cr);
    cairo_move_to(cr, x - r, y - r * 0.3);
    cairo_line_to(cr, x + r, y - r * 0.3);
    cairo_move_to(cr, x - r * 0.3, y - r * 0.8);
    cairo_line_to(cr, x, y + r);
    cairo_line_to(cr, x + r * 0.3, y - r * 0.8);
    setColour(cr, kWhite, 0.6);
    cairo_set_line_width(cr, std::max(1.0, r * 0.05));
    cairo_stroke(cr);
}

// Centres a glyph on a square canvas with a radius of 0.42 of the side. The 0.08 left over on each
// side holds the outer half of the outline: at 96 pixels the radius is about 40 and the margin
// nearly 8.
Canvas glyphSprite(int size, const std::function<void(cairo_t*, double, double, double)>& g) {
    Canvas cv(size, size);
    g(cv.cr(), size / 2.0, size / 2.0, size * 0.42);
    return cv;
}

// For the few words that are part of the picture and not a label laid over it. The text is placed
// about the canvas centre, and drawText gets the canvas width less 30 as its last argument.
Canvas bigText(const char* text, int w, int h, const TextStyle& st, double size) {
    Canvas cv(w, h);
    drawText(cv.cr(), text, w / 2.0, h / 2.0, size, st, w - 30);
    return cv;
}

// A ribbon banner; its word is the scene's label.
Canvas banner(Rgb c, int w = 640, int h = 180) {
    Canvas cv(w, h);
    cairo_t* cr = cv.cr();
    cairo_move_to(cr, 20, 40);
    // The lower edge bends by the same control offsets as the upper one, 30 up from its ends, so
    // the ribbon is equally thick all along: h - 80, or 100 at the default height. The notches at
    // both ends go 30 pixels in, to x = 50 and w - 50.
    cairo_curve_to(cr, w * 0.3, 10, w * 0.7, 10, w - 20, 40);
    cairo_line_to(cr, w - 50, h / 2.0);
    cairo_line_to(cr, w - 20, h - 40);
    cairo_curve_to(cr, w * 0.7, h - 70, w * 0.3, h - 70, 20, h - 40);
    cairo_line_to(cr, 50, h / 2.0);
    cairo_close_path(cr);
    softShadow(cr, 0, 6, 0.35, 12);
    linearFill(cr, 0, 10, 0, h - 40, {{0, lighten(c, 0.25)}, {1, shade(c, 0.2)}}, true);
    setColour(cr, shade(c, 0.5));
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    return cv;
}

Canvas star(int size, bool full) {
    Canvas cv(size, size);
    cairo_t* cr = cv.cr();
    // Full and empty stars share this outline and the same line width, so one can replace the
    // other without a shift in place or size.
    starPath(cr, size / 2.0, size * 0.53, size * 0.46, size * 0.22, 5);
    if (full) {
        radialFill(cr, size * 0.4, size * 0.4, 0, size * 0.6, {{0, hex(0xfff8c0)}, {0.6, kGild}, {1, hex(0xe08a10)}},
                   true);
        setColour(cr, hex(0x9a5a00));
    } else {
        setColour(cr, hex(0x000000), 0.25);
        // The empty star is a quarter-dark wash, not a solid fill, so the background still shows
        // through. The fill keeps the path for the stroke after the branch, as the gold fill does
        // with its last argument.
        cairo_fill_preserve(cr);
        setColour(cr, kWhite, 0.8);
    }
    cairo_set_line_width(cr, size * 0.04);
    cairo_stroke(cr);
    return cv;
}

// Fills a 1080 by 1920 screen with a vertical blend from a to b, faint rays and 40 small shapes.
// The scatter is drawn from an Rng started with the seed, and the callers pass different seeds so
// that the screens do not share one pattern.
Canvas screenBackdrop(Rgb a, Rgb b, int seed) {
    Canvas cv(1080, 1920);
    cairo_t* cr = cv.cr();
    cairo_rectangle(cr, 0, 0, 1080, 1920);
    linearFill(cr, 0, 0, 0, 1920, {{0, a}, {1, b}});
    Rng rng(static_cast<std::uint64_t>(seed));
    // Soft rays and floating hearts and sparkles.
    for (int i = 0; i < 12; ++i) {
        double a0 = i * M_PI / 6;
        cairo_move_to(cr, 540, 760);
        // Twelve rays start 30 degrees apart and are 15 wide, so ray and gap are equal. The
        // farthest corners are about 1280 pixels from the centre (540, 760), so a radius of 1600
        // carries the rays past every edge and their outer arcs are never seen.
        cairo_arc(cr, 540, 760, 1600, a0, a0 + M_PI / 12);
        cairo_close_path(cr);
        setColour(cr, kWhite, 0.07);
        cairo_fill(cr);
    }
    for (int i = 0; i < 40; ++i) {
        // The random values are taken in a fixed order: x, y, size, then the opacity below. Adding
        // or moving a draw shifts each value after it and so changes every backdrop. Even turns
        // make sparkles and odd ones hearts, twenty of each.
        double x = rng.range(0, 1080), y = rng.range(0, 1920), s = rng.range(8, 26);
        if (i % 2) heartPath(cr, x, y, s);
        else sparklePath(cr, x, y, s);
        setColour(cr, kWhite, rng.range(0.15, 0.45));
        cairo_fill(cr);
    }
    return cv;
}

// Draws the whole dressed figure on its own canvas, then shows only head and shoulders through a
// disc. Drawing the complete figure keeps the portrait consistent with the look as it appears
// elsewhere, at the cost of a full-size canvas per portrait.
Canvas portraitFrom(const Look& look, int size, Rgb bg) {
    Canvas full(rig::kCanvasWidth, rig::kCanvasHeight);
    drawCharacter(full.cr(), look);
    Canvas cv(size, size);
    cairo_t* cr = cv.cr();
    const double r = size / 2.0 - 6;
    ellipsePath(cr, size / 2.0, size / 2.0, r, r);
    radialFill(cr, size / 2.0, size * 0.4, 0, r, {{0, lighten(bg, 0.5)}, {1, bg}}, true);
    cairo_save(cr);
    cairo_clip(cr);
    // The window is a square of 330 figure units scaled to the portrait: at 420 pixels the scale
    // is about 1.27. The offsets put the figure's centre line AX in the middle and the top of the
    // head 40 units below the window's top. They are in figure units because the scale is already
    // in force.
    const double box = 330, s = size / box;
    cairo_scale(cr, s, s);
    cairo_set_source_surface(cr, full.surface(), -(fig::AX - box / 2), -(fig::HEAD_TOP - 40));
    cairo_paint(cr);
    cairo_restore(cr);
    // The clip used up the disc's path, so it is built again for the white rim. The rim comes
    // after the restore; under the clip its outer half would be cut away.
    ellipsePath(cr, size / 2.0, size / 2.0, r, r);
    setColour(cr, kWhite);
    cairo_set_line_width(cr, size * 0.035);
    cairo_stroke(cr);
    return cv;
}

Canvas themeButton(Theme t) {
    const Rgb tints[] = {hex(0xffb8d0), hex(0x40c8e0), hex(0xe8b050), hex(0x9a4ae0),
                         hex(0xff8a2a), hex(0x5a7ab0), hex(0x6ad06a)};
    // The band of the theme's background a card shows: its liveliest part
    // (the wedding's is the rose arch, high above the aisle).
    const double bandTops[] = {260, 700, 700, 700, 700, 700, 700};
    // The theme's numeric value indexes both tables, so tints and bandTops must keep one entry per
    // theme in the order of the enum. A new theme needs a new value in each.
    const int i = int(t);
    Canvas bg(1080, 1920);
    drawBackground(bg, t, 1);
    Canvas cv(760, 300);
    cairo_t* cr = cv.cr();
    roundedRect(cr, 10, 10, 740, 270, 40);
    softShadow(cr, 0, 8, 0.4, 16);
    cairo_save(cr);
    // Keeping the path lets the white border below use the same card shape. The path is not part
    // of the state that cairo saves, so it outlives the restore, while the clip goes and the
    // border shows at full width.
    cairo_clip_preserve(cr);
    cairo_scale(cr, 740.0 / 1080, 740.0 / 1080);
    // The offsets are in background pixels, as the scale of 740/1080 is already set. The 14
    // becomes about 10 on the card, its left edge. The card shows some 394 background rows: with a
    // band top of 260 roughly rows 275 to 669, with 700 roughly 715 to 1109.
    cairo_set_source_surface(cr, bg.surface(), 14, -bandTops[i]);
    cairo_paint(cr);
    cairo_restore(cr);
    setColour(cr, kWhite);
    cairo_set_line_width(cr, 10);
    cairo_stroke(cr);
    // The band under the theme's name, which is the theme screen's label.
    roundedRect(cr, 40, 190, 680, 80, 30);
    setColour(cr, shade(tints[i], 0.2), 0.85);
    cairo_fill(cr);
    return cv;
}

// A heap of `count` glyphs (3 to 8) centred over the card's amount: rows
// from the bottom up, each row resting in the gaps of the one below, so a
// larger pack shows a larger heap.
void glyphHeap(int count, const std::function<void(double x, double y, double size)>& glyph) {
    // Entry k lists the row lengths, bottom row first, for k + 3 glyphs, and each entry's numbers
    // add up to that count: 6 is 3, 2, 1. The clamp below keeps the index within the six entries
    // whatever count is passed.
    static const std::vector<std::vector<int>> kRows = {{2, 1}, {3, 1}, {3, 2}, {3, 2, 1}, {4, 3}, {4, 3, 1}};
    const std::vector<int>& rows = kRows[std::clamp(count, 3, 8) - 3];
    // Glyphs shrink as the heap grows, from radius 50 for three to 40 for eight, so the widest row
    // fits the card. Seven glyphs have radius 42 and four in the bottom row, which spans about x
    // 89 to 331 on a card 420 wide.
    const double size = 50 - 2.0 * (std::clamp(count, 3, 8) - 3);  // a glyph's radius
    const double step = size * 1.25;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        // The bottom row stands on y = 268, well above the amount's pill at 360. Each further row
        // rises by 0.95 of the radius, so rows overlap, and later rows cover earlier ones. For
        // three glyphs the rows lie at y 218 and 170.5, with x at about 179 and 241 below and 210
        // on top.
        const double y = 268 - size - double(r) * size * 0.95;
        for (int i = 0; i < rows[r]; ++i) glyph(210 + (i - (rows[r] - 1) / 2.0) * step, y, size);
    }
}

// A pack's card: its coins or gems (a heap that grows with the pack's place
// among its kind, `rank` from 0), the pill under its amount and, for a
// badged pack, the corner ribbon. Its words (title, amount, FREE, badge) are
// the store panel's labels, made from the same economy entry.
Canvas storeTile(long coins, int diamonds, bool badged, int rank) {
    Canvas cv(420, 460);
    cairo_t* cr = cv.cr();
    roundedRect(cr, 10, 10, 400, 440, 36);
    softShadow(cr, 0, 8, 0.35, 14);
    linearFill(cr, 0, 10, 0, 450, {{0, hex(0xffffff)}, {1, hex(0xf4e4ff)}}, true);
    setColour(cr, kViolet);
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
    // A mixed pack shows one coin and one gem side by side and takes no notice of rank. A coin
    // pack gets a coin heap and the rest a gem heap, starting at three glyphs for rank 0;
    // glyphHeap caps it at eight, so ranks above 5 look the same.
    if (coins && diamonds) {
        coinGlyph(cr, 150, 170, 62);
        diamondGlyph(cr, 270, 180, 62);
    } else if (coins) {
        glyphHeap(3 + rank, [cr](double x, double y, double size) { coinGlyph(cr, x, y, size); });
    } else {
        glyphHeap(3 + rank, [cr](double x, double y, double size) { diamondGlyph(cr, x, y, size * 0.95); });
    }
    glossyPill(cr, 70, 360, 280, 74, 37, kGreen);
    // The ribbon sits steep in the top right corner; the title moves left into
    // the width it leaves.
    if (badged) {
        cairo_save(cr);
        // The origin moves to the ribbon's middle before the turn of 0.7 radians, about 40
        // degrees, so the bar turns about its own centre. At 168 long its ends reach the canvas
        // edges, which trim them into a corner band.
        cairo_translate(cr, 356, 50);
        cairo_rotate(cr, 0.7);
        roundedRect(cr, -84, -22, 168, 44, 12);
        setColour(cr, kRed);
        cairo_fill(cr);
        cairo_restore(cr);
    }
    return cv;
}

// Maps each resource path to the function that draws it. The static map is filled on the first
// call by the lambda run in place; filling it draws nothing. It reads gameData() then, so the
// packs must be loaded before the first lookup, and later changes to them do not reach the table.
// A path assigned twice keeps the later drawing.
const std::map<std::string, std::function<Canvas()>>& uiTable() {
    static const std::map<std::string, std::function<Canvas()>> t = [] {
        std::map<std::string, std::function<Canvas()>> m;
        for (Theme th : kThemes) {
            const std::string name(themeName(th));
            // The theme is captured by value because the function runs long after the loop
            // variable is gone. The other loops that fill the table copy their values for the same
            // reason.
            m["ThemeButtons/" + name + "Theme"] = [th] { return themeButton(th); };
        }
        const char* words[] = {"zero", "one", "two", "three", "four"};
        for (int i = 0; i < 5; ++i)
            m[std::string("CountDown/") + words[i]] = [i] {
                // Makes a one-character C string from the index, with the zero that ends it: i = 3
                // gives "3". It lives on the stack until bigText has returned, which is long
                // enough because the text is drawn before then.
                const char digit[2] = {char('0' + i), 0};
                return bigText(digit, 300, 300, title(kWhite, hex(0xffd0ec), hex(0xd02a7a)), 240);
            };
        // A final score's badge; "7/10" on it is the judging and results screens' label.
        m["UI/ScorePlate"] = [] {
            Canvas cv(320, 160);
            cairo_t* cr = cv.cr();
            roundedRect(cr, 8, 8, 304, 144, 60);
            linearFill(cr, 0, 8, 0, 152, {{0, lighten(kPink, 0.2)}, {1, shade(kPink, 0.2)}}, true);
            setColour(cr, kWhite);
            cairo_set_line_width(cr, 6);
            cairo_stroke(cr);
            return cv;
        };
        m["UI/BoxIcon"] = [] {
            Canvas cv(200, 200);
            roundedRect(cv.cr(), 8, 8, 184, 184, 34);
            linearFill(cv.cr(), 0, 8, 0, 192, {{0, kWhite}, {1, hex(0xf4e8fa)}}, true);
            setColour(cv.cr(), hex(0xd8b8ec));
            cairo_set_line_width(cv.cr(), 6);
            cairo_stroke(cv.cr());
            return cv;
        };
        // The chosen item: a thick dark rose frame, not the plain one's thin
        // pale line, so it reads in greyscale as well as in pink.
        m["UI/BoxIconColored"] = [] {
            Canvas cv(200, 200);
            roundedRect(cv.cr(), 10, 10, 180, 180, 32);
            linearFill(cv.cr(), 0, 8, 0, 192, {{0, hex(0xfff0f8)}, {1, hex(0xffd0ea)}}, true);
            setColour(cv.cr(), hex(0xa0105a));
            cairo_set_line_width(cv.cr(), 16);
            cairo_stroke(cv.cr());
            sparklePath(cv.cr(), 170, 30, 16);
            setColour(cv.cr(), kGild);
            cairo_fill_preserve(cv.cr());
            setColour(cv.cr(), hex(0x6a0a3a));
            cairo_set_line_width(cv.cr(), 3);
            cairo_stroke(cv.cr());
            return cv;
        };
        auto circle = [](bool on) {
            Canvas cv(170, 170);
            ellipsePath(cv.cr(), 85, 85, 76, 76);
            // Both choices are spelled out as initializer_list<Stop> because a bare braced list
            // cannot be an operand of the conditional operator.
            radialFill(cv.cr(), 70, 60, 0, 90,
                       on ? std::initializer_list<Stop>{{0, hex(0xffe0f0)}, {1, hex(0xff8ac4)}}
                          : std::initializer_list<Stop>{{0, kWhite}, {1, hex(0xe8dcf4)}},
                       true);
            setColour(cv.cr(), on ? kPink : hex(0xc8a8e0));
            cairo_set_line_width(cv.cr(), on ? 9 : 5);
            cairo_stroke(cv.cr());
            return cv;
        };
        // A card with a round window: the rival's portrait, drawn from her own
        // layers, shows through the hole, and the card hides the square's corners.
        m["UI/PortraitWindow"] = [] {
            Canvas cv(400, 400);
            cairo_t* cr = cv.cr();
            roundedRect(cr, 6, 6, 388, 388, 56);
            radialFill(cr, 140, 120, 0, 300, {{0, hex(0xffe0f0)}, {1, hex(0xff8ac4)}}, false);
            // Cuts the round hole by erasing to transparent. The card's fill above passes false so
            // that its path is gone by now; if it were kept, this fill would erase the card along
            // with the disc. OVER must come back before the pink ring, which is 12 wide and covers
            // the rim of the cut.
            cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
            ellipsePath(cr, 200, 200, 168, 168);
            cairo_fill(cr);
            cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
            ellipsePath(cr, 200, 200, 168, 168);
            setColour(cr, kPink);
            cairo_set_line_width(cr, 12);
            cairo_stroke(cr);
            roundedRect(cr, 6, 6, 388, 388, 56);
            setColour(cr, kWhite, 0.9);
            cairo_set_line_width(cr, 6);
            cairo_stroke(cr);
            return cv;
        };
        m["UI/CircleIcon"] = [circle] { return circle(false); };
        m["UI/CircleIconColored"] = [circle] { return circle(true); };
        m["UI/Coin"] = [] { return glyphSprite(96, coinGlyph); };
        m["UI/Diamond"] = [] { return glyphSprite(96, diamondGlyph); };
        m["UI/PriceTag"] = [] {
            Canvas cv(170, 64);
            roundedRect(cv.cr(), 4, 4, 162, 56, 28);
            setColour(cv.cr(), kInk, 0.8);
            cairo_fill(cv.cr());
            return cv;
        };
        // Dark shackle and outline: the padlock's shape shows on the pale
        // tile in greyscale too, not only its gold.
        m["UI/Lock"] = [] {
            Canvas cv(96, 96);
            cairo_t* cr = cv.cr();
            // The shackle is the upper half of a circle and comes first, so that the body, whose
            // top is at y 38, covers its open ends at y 40.
            cairo_arc(cr, 48, 40, 20, M_PI, 2 * M_PI);
            setColour(cr, hex(0x3a2448));
            cairo_set_line_width(cr, 11);
            cairo_stroke(cr);
            roundedRect(cr, 18, 38, 60, 48, 10);
            linearFill(cr, 0, 38, 0, 86, {{0, kGild}, {1, hex(0xc07a10)}}, true);
            setColour(cr, hex(0x3a2448));
            cairo_set_line_width(cr, 6);
            cairo_stroke(cr);
            ellipsePath(cr, 48, 56, 7, 7);
            setColour(cr, hex(0x3a2448));
            cairo_fill(cr);
            cairo_rectangle(cr, 45, 58, 6, 14);
            cairo_fill(cr);
            return cv;
        };
        // The currency said in a word beside the price, on a tag of its own
        // shape: coins on a round-ended light tag, gems on a pointed dark one.
        // The word ("COINS", "GEMS") is the studio's label on the tag, as is
        // the video badge's "AD".
        m["UI/Tag_Coins"] = [] {
            Canvas cv(120, 44);
            cairo_t* cr = cv.cr();
            roundedRect(cr, 3, 3, 114, 38, 19);
            setColour(cr, hex(0xffe27a));
            cairo_fill_preserve(cr);
            setColour(cr, hex(0x5a3a00));
            cairo_set_line_width(cr, 3);
            cairo_stroke(cr);
            return cv;
        };
        m["UI/Tag_Gems"] = [] {
            Canvas cv(120, 44);
            cairo_t* cr = cv.cr();
            cairo_move_to(cr, 3, 22);
            cairo_line_to(cr, 20, 3);
            cairo_line_to(cr, 100, 3);
            cairo_line_to(cr, 117, 22);
            cairo_line_to(cr, 100, 41);
            cairo_line_to(cr, 20, 41);
            cairo_close_path(cr);
            setColour(cr, hex(0x123a8a));
            cairo_fill_preserve(cr);
            setColour(cr, hex(0xc0f0ff));
            cairo_set_line_width(cr, 3);
            cairo_stroke(cr);
            return cv;
        };
        m["UI/VideoBadge"] = [] {
            Canvas cv(170, 80);
            cairo_t* cr = cv.cr();
            glossyPill(cr, 4, 4, 162, 68, 30, kBlue);
            roundedRect(cr, 24, 22, 44, 32, 6);
            setColour(cr, kWhite);
            cairo_fill(cr);
            // The triangle in front of the camera body starts at the body's right edge, x 68, so
            // the two white shapes touch. It is filled with the colour set for the body.
            cairo_move_to(cr, 68, 38);
            cairo_line_to(cr, 84, 26);
            cairo_line_to(cr, 84, 50);
            cairo_close_path(cr);
            cairo_fill(cr);
            return cv;
        };
        const std::pair<const char*, const char*> cats[] = {{"Cat_Dress", "PromNightTheme_Dresses/Prom_Dress_1"},
                                                            {"Cat_Hair", "HairFolder/Hair_5"},
                                                            {"Cat_Earing", "EaringFolder/Earing_4"},
                                                            {"Cat_Necklace", "NecklaceFolder/Necklace_1"},
                                                            {"Cat_Shoes", "ShoesFolder/Shoes_1"},
                                                            {"Cat_Bag", "BagsFolder/Bag_1"},
                                                            {"Cat_Mask", "MaskFolder/Mask_1"},
                                                            {"Cat_Band", "BandsFolder/Band_1"},
                                                            {"Cat_Lipstick", "LipsFolder/Lip_1"},
                                                            {"Cat_EyeShadow", "EyeShadowFolder/EyeShadow_2"},
                                                            {"Cat_BlushOn", "BlushOnFolder/BlushOn_2"},
                                                            {"Cat_Lense", "LensesFolder/Lense_2"},
                                                            {"Cat_Mascara", "MascaraFolder/Mascara_2"},
                                                            {"Cat_EyeBrow", "EyeBrowsFolder/EyeBrow_1"}};
        for (const auto& [name, item] : cats) {
            // The name is copied into a string that the lambda owns; a structured binding such as
            // item cannot be captured by a lambda before C++20. When called, the function renders
            // the sample item in full and passes it to drawItemIcon, so a category shows the same
            // icon as that item.
            std::string it = item;
            m[std::string("CategoryIcons/") + name] = [it] { return drawItemIcon(it, renderItem(it)); };
        }
        const std::pair<const char*, Rgb> plates[] = {{"UI/Plate_Pink", kPink},     {"UI/Plate_Green", kGreen},
                                                      {"UI/Plate_Violet", kViolet}, {"UI/Plate_Gold", kGild},
                                                      {"UI/Plate_Blue", kBlue},     {"UI/Plate_Teal", kTeal}};
        for (const auto& [path, c] : plates) {
            Rgb col = c;
            m[path] = [col] { return buttonPlate(col); };
        }
        const std::tuple<const char*, const char*, Rgb> rounds[] = {
            {"UI/Btn_Home", "home", kViolet},         {"UI/Btn_Back", "back", kViolet},
            {"UI/Btn_Settings", "settings", kViolet}, {"UI/Btn_Store", "store", kGild},
            {"UI/Btn_Preview", "preview", kPink},     {"UI/Btn_Close", "close", kRed},
            {"UI/Btn_SkinTone", "skin", kTeal},       {"UI/Btn_Background", "background", kBlue},
            {"UI/Btn_Makeup", "makeup", kPink},       {"UI/Btn_Dress", "dress", kPink},
            {"UI/Btn_Help", "help", kViolet},         {"UI/Btn_ArrowUp", "up", kViolet},
            {"UI/Btn_ArrowDown", "down", kViolet},    {"UI/Btn_ArrowLeft", "left", kViolet},
            {"UI/Btn_ArrowRight", "right", kViolet}};
        for (const auto& [path, g, c] : rounds) {
            std::string gl = g;
            Rgb col = c;
            // The glyph name is not checked here. A misspelt one goes unnoticed until this sprite
            // is asked for, when roundButton's lookup throws.
            m[path] = [gl, col] { return roundButton(gl, col); };
        }
        m["UI/Panel_Settings"] = [] { return panel(820, 1080, true); };
        m["UI/Panel_Store"] = [] { return panel(1000, 1500, true); };
        m["UI/Panel_Purchase"] = [] { return panel(820, 620, true); };
        m["UI/Panel_Restore"] = [] { return panel(820, 760, true); };
        m["UI/Panel_LookCode"] = [] { return panel(820, 620, true); };
        m["UI/Panel_NotDressed"] = [] { return panel(820, 560, true); };
        // The words of these panels are the scenes' labels, so they follow the text size.
        m["UI/Panel_Privacy"] = [] { return panel(900, 1100, true); };
        m["UI/Panel_FlashDeal"] = [] {
            Canvas cv = panel(860, 900, true);
            // The coin and gem are added to the finished panel, so they lie over its fill and
            // below the ribbon, which ends near y 98.
            coinGlyph(cv.cr(), 300, 360, 110);
            diamondGlyph(cv.cr(), 560, 380, 110);
            return cv;
        };
        m["UI/Panel_CountDown"] = [] {
            Canvas cv(520, 520);
            ellipsePath(cv.cr(), 260, 260, 240, 240);
            radialFill(cv.cr(), 220, 200, 0, 260, {{0, hex(0xffe0f4)}, {1, kViolet}}, true);
            setColour(cv.cr(), kWhite);
            cairo_set_line_width(cv.cr(), 14);
            cairo_stroke(cv.cr());
            return cv;
        };
        m["UI/Panel_AdLoading"] = [] { return panel(760, 460, false); };
        // The loading screen's word is its scene's label.
        m["UI/Panel_Loading"] = [] { return screenBackdrop(hex(0xff9ad0), hex(0x8a4fe0), 5); };
        m["UI/Panel_Bottom"] = [] {
            Canvas cv(1080, 300);
            // The shape is 340 high on a canvas of 300, so its bottom edge and nearly all of its
            // lower rounding fall outside. What remains is a sheet with rounded upper corners that
            // runs off the lower edge. Its side lines lie on the canvas border, so half of their
            // width shows.
            roundedRect(cv.cr(), 0, 0, 1080, 340, 50);
            linearFill(cv.cr(), 0, 0, 0, 300, {{0, hex(0xffffff), 0.95}, {1, hex(0xf4dcf4), 0.95}}, true);
            setColour(cv.cr(), kPink);
            cairo_set_line_width(cv.cr(), 8);
            cairo_stroke(cv.cr());
            return cv;
        };
        m["UI/Panel_Side"] = [] {
            Canvas cv(220, 1100);
            roundedRect(cv.cr(), 6, 6, 208, 1088, 60);
            linearFill(cv.cr(), 0, 0, 220, 0, {{0, hex(0xffffff), 0.9}, {1, hex(0xf0e0fa), 0.9}}, true);
            setColour(cv.cr(), kViolet);
            cairo_set_line_width(cv.cr(), 6);
            cairo_stroke(cv.cr());
            return cv;
        };
        m["UI/Panel_NamePlate"] = [] {
            Canvas cv(460, 120);
            glossyPill(cv.cr(), 6, 6, 448, 100, 50, kViolet);
            return cv;
        };
        m["UI/Panel_Generic"] = [] { return panel(800, 800, false); };
        m["UI/Panel_HowJudging"] = [] { return panel(940, 1360, true); };
        // A judge's speech bubble; its tail is a sprite of its own, set under the judge who speaks.
        m["UI/SpeechBubble"] = [] {
            Canvas cv(960, 300);
            cairo_t* cr = cv.cr();
            roundedRect(cr, 12, 10, 936, 270, 70);
            softShadow(cr, 0, 6, 0.3, 14);
            linearFill(cr, 0, 10, 0, 280, {{0, kWhite}, {1, kPanel}}, true);
            setColour(cr, kPink);
            cairo_set_line_width(cr, 8);
            cairo_stroke(cr);
            return cv;
        };
        m["UI/SpeechBubbleTail"] = [] {
            // Drawn over the bubble's lower edge: the fill hides the edge between its two sides.
            Canvas cv(90, 60);
            cairo_t* cr = cv.cr();
            cairo_move_to(cr, 8, 0);
            cairo_line_to(cr, 45, 56);
            cairo_line_to(cr, 82, 0);
            setColour(cr, kPanel);
            // Filling closes the open path by itself, while the stroke follows only the two sides
            // that were drawn. The top therefore gets no line, and the tail joins the bubble
            // without a bar across it. The fill is kPanel, the colour at the bottom of the
            // bubble's own gradient.
            cairo_fill_preserve(cr);
            setColour(cr, kPink);
            cairo_set_line_width(cr, 8);
            cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
            cairo_stroke(cr);
            return cv;
        };
        m["UI/DimScreen"] = [] {
            Canvas cv(64, 64);
            setColour(cv.cr(), hex(0x14061e), 0.62);
            // Painting needs no path and covers the whole canvas with one even colour, so each
            // pixel has the same opacity of 0.62.
            cairo_paint(cv.cr());
            return cv;
        };
        m["UI/WhiteScreen"] = [] {
            Canvas cv(64, 64);
            setColour(cv.cr(), kWhite);
            cairo_paint(cv.cr());
            return cv;
        };
        m["UI/LightEffect"] = [] {
            Canvas cv(900, 900);
            cairo_t* cr = cv.cr();
            for (int i = 0; i < 16; ++i) {
                cairo_move_to(cr, 450, 450);
                // Sixteen wedges start 22.5 degrees apart and are half as wide. They form one path
                // and are filled once, so a single gradient fades them all from the centre to
                // nothing at radius 450. The softer disc after it hides the point where they meet.
                cairo_arc(cr, 450, 450, 450, i * M_PI / 8, i * M_PI / 8 + M_PI / 16);
                cairo_close_path(cr);
            }
            radialFill(cr, 450, 450, 0, 450, {{0, hex(0xfff8d0), 0.9}, {1, hex(0xfff0a0), 0}});
            ellipsePath(cr, 450, 450, 300, 300);
            radialFill(cr, 450, 450, 0, 300, {{0, kWhite, 0.9}, {1, kWhite, 0}});
            return cv;
        };
        auto bar = [](bool coin) {
            Canvas cv(360, 100);
            cairo_t* cr = cv.cr();
            roundedRect(cr, 40, 18, 310, 64, 32);
            setColour(cr, kInk, 0.75);
            cairo_fill_preserve(cr);
            setColour(cr, kWhite);
            cairo_set_line_width(cr, 4);
            cairo_stroke(cr);
            // The currency symbol comes last because it overlaps the trough: with radius 42 it
            // spans x 8 to 92, while the trough starts at 40 and would otherwise cover part of it.
            coin ? coinGlyph(cr, 50, 50, 42) : diamondGlyph(cr, 50, 50, 42);
            return cv;
        };
        m["UI/Bar_Coin"] = [bar] { return bar(true); };
        m["UI/Bar_Diamond"] = [bar] { return bar(false); };
        m["UI/ProgressFrame"] = [] {
            Canvas cv(800, 80);
            roundedRect(cv.cr(), 4, 4, 792, 72, 36);
            setColour(cv.cr(), kInk, 0.55);
            cairo_fill_preserve(cv.cr());
            setColour(cv.cr(), kWhite);
            cairo_set_line_width(cv.cr(), 6);
            cairo_stroke(cv.cr());
            return cv;
        };
        m["UI/ProgressFill"] = [] {
            // The fill is the frame's 800 by 80 less 10 pixels on each side, so it must change
            // together with the frame. The score bar's pair, 420 by 70 and 400 by 50, follows the
            // same rule.
            Canvas cv(780, 60);
            roundedRect(cv.cr(), 0, 0, 780, 60, 30);
            linearFill(cv.cr(), 0, 0, 780, 0, {{0, hex(0xffa0d0)}, {1, kPink}}, true);
            // The gradient fill kept its path. Without dropping it here, the bar would still be in
            // the path when the gloss strip is filled, and the pale white would wash over all of
            // it.
            cairo_new_path(cv.cr());
            roundedRect(cv.cr(), 10, 6, 760, 18, 9);
            setColour(cv.cr(), kWhite, 0.45);
            cairo_fill(cv.cr());
            return cv;
        };
        m["UI/ScoreBarFrame"] = [] {
            Canvas cv(420, 70);
            roundedRect(cv.cr(), 4, 4, 412, 62, 31);
            setColour(cv.cr(), hex(0x2a0a3a), 0.6);
            cairo_fill_preserve(cv.cr());
            setColour(cv.cr(), kGild);
            cairo_set_line_width(cv.cr(), 5);
            cairo_stroke(cv.cr());
            return cv;
        };
        m["UI/ScoreBarFill"] = [] {
            Canvas cv(400, 50);
            roundedRect(cv.cr(), 0, 0, 400, 50, 25);
            linearFill(cv.cr(), 0, 0, 400, 0, {{0, hex(0xffe070)}, {1, hex(0xff7a2a)}}, true);
            return cv;
        };
        // A settings row: its glyph on a pale band; its word is the scene's label.
        auto row = [](const char* glyph) {
            Canvas cv(640, 120);
            cairo_t* cr = cv.cr();
            roundedRect(cr, 4, 4, 632, 112, 30);
            setColour(cr, hex(0xf4e4fa));
            cairo_fill(cr);
            // The icon is an ordinary round button, made at 100 pixels and not scaled down, so its
            // rim and shadow keep their pixel widths. Placed at y 10 in a row 120 high it is
            // centred. The glyph must be a name known to glyphs().
            Canvas icon = roundButton(glyph, kViolet, 100);
            cairo_set_source_surface(cr, icon.surface(), 14, 10);
            cairo_paint(cr);
            return cv;
        };
        m["UI/Row_Vibration"] = [row] { return row("vibration"); };
        m["UI/Row_Sound"] = [row] { return row("sound"); };
        m["UI/Row_Music"] = [row] { return row("music"); };
        m["UI/Row_TextSize"] = [row] { return row("textsize"); };
        m["UI/Row_Motion"] = [row] { return row("motion"); };
        m["UI/SwitchTrack"] = [] {
            Canvas cv(200, 90);
            roundedRect(cv.cr(), 4, 4, 192, 82, 41);
            setColour(cv.cr(), hex(0xd8c8e8));
            cairo_fill(cv.cr());
            return cv;
        };
        // A switch's knob; "ON" / "OFF" on it is the scene's label.
        auto knob = [](bool on) {
            Canvas cv(110, 110);
            ellipsePath(cv.cr(), 55, 55, 48, 48);
            radialFill(cv.cr(), 45, 40, 0, 60, {{0, kWhite}, {1, on ? kGreen : hex(0xa0a0b0)}}, true);
            setColour(cv.cr(), on ? shade(kGreen, 0.4) : hex(0x6a6a7a));
            cairo_set_line_width(cv.cr(), 4);
            cairo_stroke(cv.cr());
            return cv;
        };
        m["UI/Knob_On"] = [knob] { return knob(true); };
        m["UI/Knob_Off"] = [knob] { return knob(false); };
        m["UI/StarEmpty"] = [] { return star(120, false); };
        m["UI/StarFull"] = [] { return star(120, true); };
        m["UI/StarFly"] = [] {
            // The flying star is the full star alone; a twinkle at its corner read as a stray mark.
            return star(140, true);
        };
        m["UI/CardBack"] = [] {
            Canvas cv(240, 300);
            cairo_t* cr = cv.cr();
            // The back and the face use the same card rectangle, corner radius and line width, so
            // turning a card over does not move its edge.
            roundedRect(cr, 8, 8, 224, 284, 26);
            linearFill(cr, 0, 0, 240, 300, {{0, kViolet}, {1, kPink}}, true);
            setColour(cr, kWhite);
            cairo_set_line_width(cr, 8);
            cairo_stroke(cr);
            heartPath(cr, 120, 150, 50);
            setColour(cr, kWhite, 0.8);
            cairo_fill(cr);
            return cv;
        };
        m["UI/CardFace"] = [] {
            Canvas cv(240, 300);
            cairo_t* cr = cv.cr();
            roundedRect(cr, 8, 8, 224, 284, 26);
            linearFill(cr, 0, 0, 0, 300, {{0, kWhite}, {1, hex(0xfff0f8)}}, true);
            setColour(cr, kPink);
            cairo_set_line_width(cr, 8);
            cairo_stroke(cr);
            return cv;
        };
        m["UI/Banner_VS"] = [] {
            return bigText("VS", 360, 240, title(hex(0xfff2a0), hex(0xff8a20), hex(0x8a1a4a)), 200);
        };
        m["UI/Banner_DressUp"] = [] { return banner(kPink); };
        m["UI/Banner_MakeUp"] = [] { return banner(kViolet); };
        m["UI/Banner_Jewellery"] = [] { return banner(kTeal); };
        m["UI/Banner_Winner"] = [] { return banner(kGild, 760, 220); };
        m["UI/Banner_Loser"] = [] { return banner(hex(0x7a7a9a), 760, 220); };
        m["UI/Banner_StyleScore"] = [] { return banner(kPink); };
        m["UI/Banner_Reward"] = [] { return banner(kGild); };
        m["UI/Judges"] = [] {
            Canvas cv(960, 520);
            cairo_t* cr = cv.cr();
            const int hairs[] = {9, 15, 3};
            const int skins[] = {4, 1, 2};
            for (int i = 0; i < 3; ++i) {
                // The judges are fixed looks, so the panel comes out the same every time. Dresses
                // are 1, 4 and 7, lips 1, 2 and 3, lenses 1, 5 and 9; the middle judge alone has
                // the violet ground.
                Look l;
                l.skin = skins[i];
                l.hair = hairs[i];
                l.theme = Theme::Office;
                l.dress = 1 + i * 3;
                l.lips = 1 + i;
                l.lens = 1 + i * 4;
                Canvas p = portraitFrom(l, 280, i == 1 ? kViolet : kTeal);
                cairo_set_source_surface(cr, p.surface(), 30 + i * 310, 20);
                cairo_paint(cr);
            }
            // The desk starts at y 300, just where the portraits end: they are 280 high and placed
            // at 20. Its outline is drawn after them and overlaps their lower edge.
            roundedRect(cr, 0, 300, 960, 210, 30);
            linearFill(cr, 0, 300, 0, 510, {{0, hex(0xb04a8a)}, {1, hex(0x6a1a5a)}}, true);
            setColour(cr, kGild);
            cairo_set_line_width(cr, 6);
            cairo_stroke(cr);
            // Each judge's name plate; the word on it is the scene's label.
            for (int i = 0; i < 3; ++i) {
                // Plates and portraits share the step of 310. A plate 220 wide from x 60 and a
                // portrait 280 wide from x 30 both have their middle at 170, then at 480 and 790.
                roundedRect(cr, 60 + i * 310, 360, 220, 80, 16);
                setColour(cr, kWhite);
                cairo_fill(cr);
            }
            return cv;
        };
        m["UI/VS_PartUp"] = [] {
            Canvas cv(1080, 1920);
            cairo_t* cr = cv.cr();
            cairo_move_to(cr, 0, 0);
            cairo_line_to(cr, 1080, 0);
            // The slanted edge falls from y 1140 on the left to 780 on the right. The lower half
            // starts at 1180 and 820, so the two cuts are parallel and leave a gap of 40 pixels
            // when both pictures are laid over the same screen. Move one cut and the other must
            // follow.
            cairo_line_to(cr, 1080, 780);
            cairo_line_to(cr, 0, 1140);
            cairo_close_path(cr);
            linearFill(cr, 0, 0, 1080, 1100, {{0, hex(0xff5aa8)}, {1, hex(0xb02a8a)}}, true);
            // The gradient kept the path so that it can become the clip here; hearts near the
            // slant are then cut off at it instead of spilling into the other half. Nothing
            // restores the clip, since the canvas is finished after the hearts.
            cairo_clip(cr);
            for (int i = 0; i < 20; ++i) {
                // The multiples of 173 and 97, wrapped round, scatter the hearts without a random
                // source. The seventh, i = 6, has x = 60 + 1038 % 1000 = 98 and y = 80 + 582 =
                // 662.
                heartPath(cr, 60 + (i * 173) % 1000, 80 + (i * 97) % 900, 20);
                setColour(cr, kWhite, 0.2);
                cairo_fill(cr);
            }
            return cv;
        };
        m["UI/VS_PartDown"] = [] {
            Canvas cv(1080, 1920);
            cairo_t* cr = cv.cr();
            cairo_move_to(cr, 0, 1180);
            cairo_line_to(cr, 1080, 820);
            cairo_line_to(cr, 1080, 1920);
            cairo_line_to(cr, 0, 1920);
            cairo_close_path(cr);
            linearFill(cr, 0, 800, 1080, 1920, {{0, hex(0x6a4ae0)}, {1, hex(0x2a1a8a)}}, true);
            cairo_clip(cr);
            for (int i = 0; i < 20; ++i) {
                sparklePath(cr, 60 + (i * 173) % 1000, 900 + (i * 97) % 1000, 16);
                setColour(cr, kWhite, 0.25);
                cairo_fill(cr);
            }
            return cv;
        };
        m["UI/VS_Line"] = [] {
            // A flash across the split: a gold glow round a white core, bright in the middle and
            // tapering to both ends, so it shows on the pink and the violet half alike.
            Canvas cv(1200, 60);
            cairo_t* cr = cv.cr();
            // Builds a closed sliver that is pointed at both ends and thickest at x 600,
            // symmetrical about y 30. With 26 it reaches from y 4 to 56 for the glow; with 11 it
            // makes the narrow core. It only lays the path, and the fill after each call uses it
            // up.
            auto streak = [cr](double halfHeight) {
                cairo_move_to(cr, 0, 30);
                cairo_curve_to(cr, 300, 30 - halfHeight * 0.4, 450, 30 - halfHeight, 600, 30 - halfHeight);
                cairo_curve_to(cr, 750, 30 - halfHeight, 900, 30 - halfHeight * 0.4, 1200, 30);
                cairo_curve_to(cr, 900, 30 + halfHeight * 0.4, 750, 30 + halfHeight, 600, 30 + halfHeight);
                cairo_curve_to(cr, 450, 30 + halfHeight, 300, 30 + halfHeight * 0.4, 0, 30);
                cairo_close_path(cr);
            };
            streak(26);
            linearFill(cr, 0, 0, 1200, 0,
                       {{0, kGild, 0}, {0.3, kGild, 0.7}, {0.5, hex(0xffe070)}, {0.7, kGild, 0.7}, {1, kGild, 0}});
            streak(11);
            linearFill(cr, 0, 0, 1200, 0, {{0, kWhite, 0}, {0.25, kWhite}, {0.75, kWhite}, {1, kWhite, 0}});
            for (double x : {250.0, 600.0, 950.0}) {
                // The sparkle in the middle is larger, 28 against 18. Comparing doubles for
                // equality is exact here, because x comes straight from the list of literals.
                sparklePath(cr, x, 30, x == 600 ? 28 : 18);
                setColour(cr, kWhite);
                cairo_fill(cr);
            }
            return cv;
        };
        m["UI/VS_Text"] = [] { return bigText("VS", 420, 300, title(hex(0xfff6b0), kGild, hex(0x6a0a3a)), 240); };
        m["UI/VS_Bar"] = [] {
            Canvas cv(900, 90);
            roundedRect(cv.cr(), 4, 4, 892, 82, 41);
            linearFill(cv.cr(), 0, 0, 900, 0, {{0, kPink}, {1, kViolet}}, true);
            setColour(cv.cr(), kWhite);
            cairo_set_line_width(cv.cr(), 6);
            cairo_stroke(cv.cr());
            return cv;
        };
        m["UI/PlayerPortrait"] = [] {
            Look l;
            l.skin = 2;
            l.hair = 1;
            l.theme = Theme::Casual;
            l.dress = 2;
            l.lips = 2;
            l.lens = 2;
            l.lashes = 2;
            l.blush = 1;
            l.earrings = 3;
            return portraitFrom(l, 420, kPink);
        };
        m["UI/SplashBG"] = [] {
            Canvas cv = screenBackdrop(hex(0xffb0d8), hex(0x9a5ae8), 1);
            return cv;
        };
        m["UI/Logo"] = [] {
            Canvas cv(600, 600);
            cairo_t* cr = cv.cr();
            heartPath(cr, 300, 300, 240);
            softShadow(cr, 0, 10, 0.35, 20);
            radialFill(cr, 240, 200, 0, 360, {{0, hex(0xffd0ea)}, {0.6, kPink}, {1, hex(0xb0206a)}}, true);
            setColour(cr, kWhite);
            cairo_set_line_width(cr, 14);
            cairo_stroke(cr);
            drawText(cr, "SD", 300, 290, 190, title(kWhite, hex(0xffe0f4), hex(0x8a1a5a)));
            return cv;
        };
        m["UI/Title"] = [] {
            Canvas cv(1000, 420);
            cairo_t* cr = cv.cr();
            drawText(cr, "Style", 500, 130, 170, title(hex(0xfff0fa), hex(0xff7ab8), hex(0x7a1a5a)));
            drawText(cr, "Duel", 500, 310, 190, title(hex(0xfff6c0), kGild, hex(0x7a1a5a)));
            for (int i = 0; i < 6; ++i) {
                // Six sparkles go across in steps of 150, from x 120 to 870, alternately at y 40
                // and y 370, above and below the lettering.
                sparklePath(cr, 120 + i * 150, 40 + (i % 2) * 330, 22);
                setColour(cr, kWhite);
                cairo_fill(cr);
            }
            return cv;
        };
        m["UI/MenuBG"] = [] {
            Canvas cv = screenBackdrop(hex(0xffc0e0), hex(0xb07af0), 2);
            return cv;
        };
        m["UI/SelectionBG"] = [] { return screenBackdrop(hex(0x9ad8ff), hex(0xc08af0), 3); };
        m["UI/ThemeBG"] = [] { return screenBackdrop(hex(0xffd8a8), hex(0xff7ab0), 4); };
        m["UI/LoadingBG"] = [] { return screenBackdrop(hex(0xff9ad0), hex(0x8a4fe0), 6); };
        m["UI/ResultsBG"] = [] { return screenBackdrop(hex(0xfff0a0), hex(0xff6aa8), 7); };
        m["UI/StudioBG"] = [] { return screenBackdrop(hex(0xf8e8ff), hex(0xd8a8f0), 8); };
        m["UI/Shadow"] = [] {
            Canvas cv(360, 90);
            ellipsePath(cv.cr(), 180, 45, 170, 36);
            radialFill(cv.cr(), 180, 45, 0, 170, {{0, hex(0x2a1030), 0.45}, {1, hex(0x2a1030), 0}});
            return cv;
        };
        for (const StorePack& p : gameData().packs) {
            // Its place among the packs of its own kind, smallest first.
            int rank = 0;
            for (const StorePack& other : gameData().packs)
                if ((other.coins > 0) == (p.coins > 0) && (other.diamonds > 0) == (p.diamonds > 0) &&
                    (other.coins + other.diamonds) < (p.coins + p.diamonds))
                    ++rank;
            // The lambda keeps its own copy of the pack, so the tile does not depend on the pack
            // list once the table is built.
            m[std::string(kStoreFolder) + p.name] = [p, rank] {
                return storeTile(p.coins, p.diamonds, !p.badge.empty(), rank);
            };
        }
        m["Particles/Sparkle"] = [] {
            Canvas cv(64, 64);
            sparklePath(cv.cr(), 32, 32, 30);
            radialFill(cv.cr(), 32, 32, 0, 30, {{0, kWhite}, {1, hex(0xfff0a0), 0.6}});
            return cv;
        };
        m["Particles/Petal"] = [] {
            Canvas cv(48, 64);
            cairo_move_to(cv.cr(), 24, 4);
            cairo_curve_to(cv.cr(), 48, 20, 40, 56, 24, 60);
            cairo_curve_to(cv.cr(), 8, 56, 0, 20, 24, 4);
            linearFill(cv.cr(), 0, 0, 0, 64, {{0, hex(0xffd0e0)}, {1, hex(0xff7aa8)}}, true);
            return cv;
        };
        m["Particles/Star"] = [] { return star(64, true); };
        m["Particles/CoinParticle"] = [] { return glyphSprite(64, coinGlyph); };
        m["Particles/DiamondParticle"] = [] { return glyphSprite(64, diamondGlyph); };
        m["Particles/Glow"] = [] {
            Canvas cv(128, 128);
            ellipsePath(cv.cr(), 64, 64, 62, 62);
            radialFill(cv.cr(), 64, 64, 0, 62, {{0, kWhite}, {1, kWhite, 0}});
            return cv;
        };
        m["Bowl/DepthMask"] = [] {
            Canvas cv(200, 200);
            ellipsePath(cv.cr(), 100, 100, 96, 80);
            radialFill(cv.cr(), 100, 100, 0, 96,
                       {{0, hex(0x3a1a2a), 0.85}, {0.8, hex(0x3a1a2a), 0.6}, {1, hex(0x3a1a2a), 0}});
            return cv;
        };
        return m;
    }();
    return t;
}

// Chooses the part of an item's sprite that its icon shows, in the sprite's own pixels. Eye and
// cheek makeup gets a fixed square about one feature on one side of the face, since the sprite's
// painted area would take in both sides. For the rest it is the box round the visible pixels.
Box iconRegion(std::string_view path, const Canvas& item) {
    using namespace fig;
    // Half is half the side, so 24 gives a box 48 wide. The conversions to int drop the fraction
    // of each edge.
    auto around = [](double cx, double cy, double half) {
        return Box{int(cx - half), int(cy - half), int(cx + half), int(cy + half)};
    };
    if (path.rfind("LensesFolder/", 0) == 0) return around(AX + EYE_DX, EYE_Y, 24);
    if (path.rfind("EyeShadowFolder/", 0) == 0) return around(AX + EYE_DX + 4, EYE_Y - 18, 32);
    if (path.rfind("MascaraFolder/", 0) == 0) return around(AX + EYE_DX + 4, EYE_Y - 10, 50);
    if (path.rfind("BlushOnFolder/", 0) == 0) return around(AX + CHEEK_DX, CHEEK_Y, 38);
    return opaqueBounds(item);
}

// Makeup shows on a face swatch; the rest stands alone.
bool onFace(std::string_view path) {
    for (std::string_view p :
         {"LipsFolder/", "EyeShadowFolder/", "BlushOnFolder/", "LensesFolder/", "MascaraFolder/", "EyeBrowsFolder/"})
        if (path.rfind(p, 0) == 0) return true;
    return false;
}

}  // namespace

// Finds the path in the table and draws the sprite anew on each call; nothing is kept between
// calls. An unknown path gives an empty optional, so the caller can tell it from a sprite. The
// view is copied to a std::string because this map cannot be searched with a string_view.
std::optional<Canvas> drawUiSprite(std::string_view path) {
    auto it = uiTable().find(std::string(path));
    if (it == uiTable().end()) return std::nullopt;
    return it->second();
}

// Turns an item into a square icon in one of five ways, chosen by the folder at the start of the
// path. Earrings and necklaces are redrawn larger, shoes are shown on feet, makeup on a face, and
// the rest is the sprite shrunk with an edge. The redrawn kinds take their number from the text
// after the last underscore, and std::stoi throws if no number is there.
Canvas drawItemIcon(std::string_view path, const Canvas& item) {
    const int size = rig::kIconSize;
    Canvas icon(size, size);
    cairo_t* cr = icon.cr();
    if (path.rfind("EaringFolder/", 0) == 0) {
        // One earring, drawn afresh at icon scale so it stays sharp; small ones
        // are enlarged less than long ones fill the icon, so a stud stays a stud.
        Canvas right(item.width(), item.height());
        cairo_set_source_surface(right.cr(), item.surface(), 0, 0);
        // Copies only the half of the sprite right of the figure's centre line, so the bounds
        // below enclose one earring and not the pair with the face between them.
        cairo_rectangle(right.cr(), fig::AX, 0, item.width() - fig::AX, item.height());
        cairo_fill(right.cr());
        const Box b = opaqueBounds(right);
        // A sprite with nothing visible gives an empty, transparent icon, and the scale below
        // never divides by the size of an empty box.
        if (b.empty()) return icon;
        const double extent = std::max(b.x1 - b.x0, b.y1 - b.y0);
        // The longer side may fill the icon less 24 pixels, but the enlargement stops at 3.4: an
        // earring 10 pixels long becomes 34 and not the full height.
        const double scale = std::min((size - 24) / extent, 3.4);
        cairo_save(cr);
        // The calls read from last to first for a drawn point: the box's centre moves to the
        // origin, is scaled there, and goes to the icon's centre. This needs sprite pixels and
        // drawing units to be the same, because the box was measured on the sprite and
        // drawEarrings draws in figure coordinates.
        cairo_translate(cr, size / 2.0, size / 2.0);
        cairo_scale(cr, scale, scale);
        cairo_translate(cr, -(b.x0 + b.x1) / 2.0, -(b.y0 + b.y1) / 2.0);
        drawEarrings(cr, std::stoi(std::string(path.substr(path.rfind('_') + 1))));
        cairo_restore(cr);
        return icon;
    }
    if (path.rfind("NecklaceFolder/", 0) == 0) {
        // Drawn afresh at icon scale: a band enlarged from the worn sprite shows its pixels.
        const Box b = opaqueBounds(item);
        if (b.empty()) return icon;
        // The smaller of the two scales is used, so the whole necklace fits with at least 10
        // pixels free on each side. Unlike the earrings it has no upper limit.
        const double w = b.x1 - b.x0, h = b.y1 - b.y0, s = std::min((size - 20) / w, (size - 20) / h);
        cairo_save(cr);
        cairo_translate(cr, size / 2.0, size / 2.0);
        cairo_scale(cr, s, s);
        cairo_translate(cr, -(b.x0 + b.x1) / 2.0, -(b.y0 + b.y1) / 2.0);
        drawNecklace(cr, std::stoi(std::string(path.substr(path.rfind('_') + 1))));
        cairo_restore(cr);
        return icon;
    }
    if (path.rfind("ShoesFolder/", 0) == 0) {
        // Shoes show on the figure's feet, so that sandals read as sandals.
        Canvas worn(item.width(), item.height());
        cairo_save(worn.cr());
        // Shifts the body so that its feet lie where the shoe sprite expects them. The shift is
        // undone before the shoes are painted, as the sprite is already in its own place and would
        // otherwise move a second time.
        fig::centreOnAnchor(worn.cr(), item.width(), item.height(), rig::kShoesAnchor);
        fig::drawBody(worn.cr(), 1);
        cairo_restore(worn.cr());
        cairo_set_source_surface(worn.cr(), item.surface(), 0, 0);
        cairo_paint(worn.cr());
        // The crop comes from the shoe sprite and not from the combined picture, whose bounds
        // would take in the drawn body and shrink the shoes.
        drawFitted(cr, worn, opaqueBounds(item), 0, 0, size, 10);
        return icon;
    }
    if (!onFace(path)) {
        // Shrunk six times, the picture's own outline is gone: a pale gown
        // would melt into the pale box. An edge drawn at icon scale keeps it.
        Canvas fitted(size, size);
        drawFitted(fitted.cr(), item, iconRegion(path, item), 0, 0, size, 10);
        setColour(cr, hex(0x6a4868), 0.55);
        for (int i = 0; i < 12; ++i) {
            const double a = i * M_PI / 6;
            // Uses the shrunken picture's opacity as a stencil for the dark colour, twelve times,
            // 30 degrees apart and 1.6 pixels off centre. Together the copies make a thin rim all
            // round; the picture painted over them afterwards hides everything but that rim.
            cairo_mask_surface(cr, fitted.surface(), 1.6 * std::cos(a), 1.6 * std::sin(a));
        }
        cairo_set_source_surface(cr, fitted.surface(), 0, 0);
        cairo_paint(cr);
        return icon;
    }
    // Face swatch: the rig face with the makeup drawn on it, in a circle,
    // drawn straight at icon scale so that it stays sharp.
    using namespace fig;
    const int n = std::stoi(std::string(path.substr(path.rfind('_') + 1)));
    // The part of the face to show, in figure units. Lips get a square of 60, brows one of 72 and
    // mascara one of 76 with more room above the eye for the lashes. Lenses, eye shadow and blush
    // take the squares from iconRegion.
    Box region;
    if (path.rfind("LipsFolder/", 0) == 0) region = {int(AX - 30), int(MOUTH_Y - 30), int(AX + 30), int(MOUTH_Y + 30)};
    else if (path.rfind("EyeBrowsFolder/", 0) == 0)
        region = {int(AX + EYE_DX - 36), int(BROW_Y - 36), int(AX + EYE_DX + 36), int(BROW_Y + 36)};
    else if (path.rfind("MascaraFolder/", 0) == 0)
        region = {int(AX + 4), int(EYE_Y - 52), int(AX + 80), int(EYE_Y + 24)};
    else region = iconRegion(path, item);
    auto ring = [&] { ellipsePath(cr, size / 2.0, size / 2.0, size / 2.0 - 6, size / 2.0 - 6); };
    cairo_save(cr);
    ring();
    // The clip keeps the enlarged face inside the circle, and the kept path is at once filled with
    // skin tone 1, so parts of the circle the face leaves open are not transparent. The body below
    // is drawn in the same tone.
    cairo_clip_preserve(cr);
    setColour(cr, skinTone(1));
    cairo_fill(cr);
    // The longer side of the region fills the icon, so a smaller region means a larger face: the
    // lips' 60 units are enlarged more than the mascara's 76.
    const double scale = size / double(std::max(region.x1 - region.x0, region.y1 - region.y0));
    cairo_translate(cr, size / 2.0, size / 2.0);
    cairo_scale(cr, scale, scale);
    cairo_translate(cr, -(region.x0 + region.x1) / 2.0, -(region.y0 + region.y1) / 2.0);
    drawBody(cr, 1);
    drawEyesOpen(cr);
    if (path.rfind("LensesFolder/", 0) == 0) {
        drawLens(cr, n);
    } else {
        // Makeup other than lenses is shown with lens 5, so the eyes have an iris and look the
        // same from icon to icon. It comes before the makeup, so that lashes and shadow lie over
        // it.
        drawLens(cr, 5);
        if (path.rfind("LipsFolder/", 0) == 0) drawLips(cr, n);
        if (path.rfind("EyeBrowsFolder/", 0) == 0) drawBrows(cr, n);
        if (path.rfind("MascaraFolder/", 0) == 0) drawMascara(cr, n);
        if (path.rfind("EyeShadowFolder/", 0) == 0) drawEyeShadow(cr, n);
        if (path.rfind("BlushOnFolder/", 0) == 0) drawBlush(cr, n);
    }
    cairo_restore(cr);
    // Drawn after the restore, which removes both the clip and the face's scale: inside them the
    // outer half of the ring would be lost and its 6 pixels would be enlarged. The ring's outer
    // edge is 3 pixels from the icon's side.
    ring();
    setColour(cr, hex(0xffffff));
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
    return icon;
}

// A ring with a slash, drawn at item icon size so that it can stand among the item icons.
Canvas drawClearIcon() {
    Canvas cv(rig::kIconSize, rig::kIconSize);
    cairo_t* cr = cv.cr();
    const double c = rig::kIconSize / 2.0;
    ellipsePath(cr, c, c, 62, 62);
    setColour(cr, kRed);
    cairo_set_line_width(cr, 16);
    cairo_stroke(cr);
    // The slash ends 44 out and 44 down or up from the centre, a distance of about 62, which is
    // the ring's radius, so its ends run into the ring. Colour and width are still those of the
    // ring, because a stroke uses up only the path.
    cairo_move_to(cr, c - 44, c + 44);
    cairo_line_to(cr, c + 44, c - 44);
    cairo_stroke(cr);
    return cv;
}

// The generator is started from the number n, and hair and skin then replace what it chose, to
// spread them over the opponents. Here n must not be negative, or n % 6 could point before the
// first colour.
Canvas drawOpponentPortrait(int n) {
    Rng rng("opponent" + std::to_string(n));
    Look l = randomLook(rng);
    // Since 7 and 29 share no factor, 29 opponents in a row get 29 different styles between 1 and
    // 29: n = 1 gives 8, n = 4 gives 29 and n = 5 gives 7. Skin runs through 1 to 4 in turn.
    l.hair = 1 + (n * 7) % 29;
    l.skin = 1 + n % 4;
    const Rgb bgs[] = {kPink, kViolet, kTeal, kBlue, kGild, hex(0xff8a6a)};
    return portraitFrom(l, 320, bgs[n % 6]);
}

Canvas drawNameLabel(int n) {
    const char* names[] = {"Bella", "Chloe", "Daisy", "Emma",  "Fiona", "Grace",
                           "Hazel", "Ivy",   "Jade",  "Kiara", "Luna"};
    Canvas cv(400, 110);
    // Odd numbers get violet and even ones pink, and the outline below uses the same test so that
    // it is a darker tone of the plate.
    glossyPill(cv.cr(), 6, 6, 388, 92, 46, n % 2 ? kViolet : kPink);
    // Labels count from 1, and the eleven names repeat after n = 11; n = 0 would index before the
    // list. As eleven is odd, a repeated name comes on the other colour: label 1 is violet and
    // label 12, with the same name, pink.
    drawText(cv.cr(), names[(n - 1) % 11], 200, 50, 52, label(shade(n % 2 ? kViolet : kPink, 0.55)), 340);
    return cv;
}

// Draws a twisting paper band as 48 short slices from top to bottom. Numbers start at 1 and the
// four colours repeat, so 5 looks like 1. With its swing of 12 and half-width of 11 the band stays
// between x 7 and 53 of the 60.
Canvas drawStreamer(int n) {
    const Rgb colours[] = {kPink, kGild, kTeal, kViolet};
    const Rgb face = colours[(n - 1) % 4];
    Canvas cv(60, 220);
    cairo_t* cr = cv.cr();
    constexpr int kSteps = 48;
    constexpr double kTop = 8, kLength = 204, kSwing = 12, kHalfWidth = 11;
    for (int i = 0; i < kSteps; ++i) {
        const double t0 = double(i) / kSteps, t1 = double(i + 1) / kSteps;
        auto centre = [&](double t) { return 30 + kSwing * std::sin(t * 2.6 * M_PI); };
        // The half-width keeps its sign: where the cosine is negative, left and right edge have
        // changed places and the band shows its back. The 2.6 pi makes 1.3 turns over the length,
        // and the first turn-over comes at t of about 0.13, near y 35.
        auto half = [&](double t) { return kHalfWidth * std::cos(t * 2.6 * M_PI + 0.5); };
        const double y0 = kTop + t0 * kLength, y1 = kTop + t1 * kLength;
        const double h0 = half(t0), h1 = half(t1);
        cairo_move_to(cr, centre(t0) - h0, y0);
        cairo_line_to(cr, centre(t0) + h0, y0 + h0 * 0.35);
        // The extra 0.6 makes each slice overlap the next a little, which hides the hairline gaps
        // that smoothed edges would leave between them.
        cairo_line_to(cr, centre(t1) + h1, y1 + h1 * 0.35 + 0.6);
        cairo_line_to(cr, centre(t1) - h1, y1 + 0.6);
        cairo_close_path(cr);
        // The side facing us is the bright one; the back shows where the band has turned over.
        const double facing = std::abs(h0 + h1) / (2 * kHalfWidth);
        setColour(cr, h0 + h1 >= 0 ? mix(shade(face, 0.18), face, facing)
                                   : mix(shade(face, 0.42), shade(face, 0.28), facing));
        cairo_fill(cr);
    }
    return cv;
}

Canvas drawBowlFrame(int n) {
    // A mixing bowl whose contents swirl together over the frames.
    Canvas cv(420, 320);
    cairo_t* cr = cv.cr();
    // Turns the frame number into progress: frame 1 gives 0 and frame 6 gives 1. Colour, rotation,
    // arc length and opacity all follow t, so the number of frames is set by this divisor alone.
    const double t = (n - 1) / 5.0;
    ellipsePath(cr, 210, 130, 180, 50);
    setColour(cr, hex(0x8a4a3a));
    cairo_fill(cr);
    ellipsePath(cr, 210, 132, 168, 42);
    setColour(cr, mix(hex(0xffb0d0), hex(0xff70a8), t));
    cairo_fill(cr);
    for (int i = 0; i < 3; ++i) {
        // As t grows, the streaks turn by 6 radians, shorten from a half to a quarter circle and
        // draw inwards: the radii 30, 70 and 110 at the start become 30, 46 and 62. Their opacity
        // falls from 0.8 to 0.3 as the contents blend.
        cairo_arc(cr, 210, 132, 30 + i * 40 * (1 - t * 0.6), i + t * 6, i + t * 6 + M_PI * (1 - t * 0.5));
        setColour(cr, i % 2 ? kWhite : hex(0xffe070), 0.8 - t * 0.5);
        cairo_set_line_width(cr, 10);
        cairo_stroke(cr);
    }
    // The bowl's outside comes last, so that its front wall covers the lower part of the contents
    // and streaks. Its upper edge sags from y 130 at the sides to about 167 in the middle, which
    // makes the near rim.
    cairo_move_to(cr, 30, 130);
    cairo_curve_to(cr, 40, 260, 120, 300, 210, 300);
    cairo_curve_to(cr, 300, 300, 380, 260, 390, 130);
    cairo_curve_to(cr, 330, 180, 90, 180, 30, 130);
    linearFill(cr, 30, 0, 390, 0, {{0, hex(0x5ab0e8)}, {0.4, hex(0xa0e0ff)}, {1, hex(0x2a70c0)}}, true);
    setColour(cr, hex(0x1a4a8a));
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    return cv;
}

}  // namespace artpack
