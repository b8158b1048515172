/*
 * Turns sample points into cairo path curves and shades along a finished path. The curve functions
 * only add to the path; filling or stroking it is left to the caller.
 */
#include "paths.h"

namespace artpack {

void smoothThrough(cairo_t* cr, const std::vector<P>& pts, bool moveFirst, double tension) {
    if (pts.empty()) return;
    if (moveFirst) cairo_move_to(cr, pts[0].x, pts[0].y);
    else cairo_line_to(cr, pts[0].x, pts[0].y);
    const std::size_t n = pts.size();
    for (std::size_t i = 0; i + 1 < n; ++i) {
        // The end points stand in for their missing neighbours; smoothLoop wraps round instead.
        P p0 = pts[i == 0 ? 0 : i - 1], p1 = pts[i], p2 = pts[i + 1], p3 = pts[i + 2 < n ? i + 2 : n - 1];
        double k = tension / 6.0;
        cairo_curve_to(cr, p1.x + (p2.x - p0.x) * k, p1.y + (p2.y - p0.y) * k, p2.x - (p3.x - p1.x) * k,
                       p2.y - (p3.y - p1.y) * k, p2.x, p2.y);
    }
}

void smoothLoop(cairo_t* cr, const std::vector<P>& pts, double tension) {
    const std::size_t n = pts.size();
    if (n < 3) return;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, pts[0].x, pts[0].y);
    for (std::size_t i = 0; i < n; ++i) {
        P p0 = pts[(i + n - 1) % n], p1 = pts[i], p2 = pts[(i + 1) % n], p3 = pts[(i + 2) % n];
        double k = tension / 6.0;
        cairo_curve_to(cr, p1.x + (p2.x - p0.x) * k, p1.y + (p2.y - p0.y) * k, p2.x - (p3.x - p1.x) * k,
                       p2.y - (p3.y - p1.y) * k, p2.x, p2.y);
    }
    cairo_close_path(cr);
}

void innerShade(cairo_t* cr, double r, double g, double b, double width, double alpha) {
    cairo_save(cr);
    cairo_clip_preserve(cr);
    for (int i = 3; i >= 1; --i) {
        cairo_set_source_rgba(cr, r, g, b, alpha / 3);
        // The strokes are 2, 1.33 and 0.67 times width, but the clip hides their outer half, so
        // the shade reaches at most width inwards and is densest at the edge, where three layers
        // overlap.
        cairo_set_line_width(cr, width * i / 1.5);
        cairo_stroke_preserve(cr);
    }
    cairo_restore(cr);
}

}  // namespace artpack
