/*
 * Paints shiny ornaments in layers: a path is filled with a gradient, then the same path is
 * stroked in a darker tone. motif chooses a shape by number and hands the work to gem, pearl or
 * metalFill. Each leaves the path empty, so ornaments can be drawn one after another.
 */
#include "jewels.h"

#include <cmath>

namespace artpack {

void metalFill(cairo_t* cr, const Metal& m, double y0, double y1, double line) {
    linearFill(cr, 0, y0, 0, y1, {{0, m.light}, {0.5, m.mid}, {1, m.dark}}, true);
    setColour(cr, m.dark);
    cairo_set_line_width(cr, line);
    cairo_stroke(cr);
}

// Light comes from the upper left, so both the gradient's centre and the white glint are shifted
// that way. Any cut other than 1 or 2 is round. The diamond is longer below its centre: with r =
// 10 it spans y - 10 to y + 12.
void gem(cairo_t* cr, Rgb c, double x, double y, double r, int cut) {
    if (cut == 1) {
        cairo_move_to(cr, x, y - r);
        cairo_line_to(cr, x + r * 0.8, y);
        cairo_line_to(cr, x, y + r * 1.2);
        cairo_line_to(cr, x - r * 0.8, y);
        cairo_close_path(cr);
    } else if (cut == 2) {
        heartPath(cr, x, y, r);
    } else {
        ellipsePath(cr, x, y, r, r);
    }
    radialFill(cr, x - r * 0.3, y - r * 0.3, 0, r * 1.4, {{0, lighten(c, 0.7)}, {0.4, c}, {1, shade(c, 0.5)}}, true);
    setColour(cr, shade(c, 0.6));
    cairo_set_line_width(cr, 1.1);
    cairo_stroke(cr);
    ellipsePath(cr, x - r * 0.35, y - r * 0.35, r * 0.28, r * 0.22);
    setColour(cr, kWhite, 0.85);
    cairo_fill(cr);
}

void pearl(cairo_t* cr, double x, double y, double r) {
    ellipsePath(cr, x, y, r, r);
    radialFill(cr, x - r * 0.3, y - r * 0.35, 0, r * 1.3, {{0, kWhite}, {0.6, hex(0xf2ece4)}, {1, hex(0xb8aca0)}},
               true);
    setColour(cr, hex(0x9a8e84));
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
}

void motif(cairo_t* cr, int kind, const Metal& m, Rgb g, double x, double y, double s) {
    switch (kind) {
        case 0:
            gem(cr, g, x, y, s);
            break;
        case 1:
            gem(cr, g, x, y, s, 1);
            break;
        case 2:
            gem(cr, g, x, y, s, 2);
            break;
        case 3:
            starPath(cr, x, y, s * 1.2, s * 0.5, 5);
            metalFill(cr, m, y - s, y + s);
            break;
        case 4:
            cairo_new_sub_path(cr);
            cairo_arc(cr, x, y, s, M_PI * 0.35, M_PI * 1.65);
            // Returns along a smaller circle shifted right, leaving a crescent open to the right
            // and 0.65 s thick at its widest.
            cairo_arc_negative(cr, x + s * 0.45, y, s * 0.8, M_PI * 1.55, M_PI * 0.45);
            cairo_close_path(cr);
            metalFill(cr, m, y - s, y + s);
            break;
        case 5:
            for (int i = 0; i < 5; ++i) {
                double a = i * 2 * M_PI / 5;
                ellipsePath(cr, x + std::cos(a) * s * 0.6, y + std::sin(a) * s * 0.6, s * 0.5, s * 0.5);
            }
            setColour(cr, g);
            cairo_fill(cr);
            // Covers the middle, where the petals stop 0.1 s short of the centre.
            gem(cr, lighten(g, 0.5), x, y, s * 0.35);
            break;
        default:
            pearl(cr, x, y, s);
            break;
    }
}
}  // namespace artpack
