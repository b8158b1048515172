// Smooth outlines through sample points, the building block of the figure
// and the clothes fitted to it.
#pragma once

#include <cairo.h>

#include <vector>

namespace artpack {

struct P {
    double x, y;
};

// Continues the current path through pts with a Catmull-Rom spline (starting
// with a line or move to pts[0] as `moveFirst` says).
void smoothThrough(cairo_t* cr, const std::vector<P>& pts, bool moveFirst = false, double tension = 1.0);
// A closed smooth loop through pts.
void smoothLoop(cairo_t* cr, const std::vector<P>& pts, double tension = 1.0);

// Soft shading just inside the current path: a few wide translucent strokes
// clipped to it. Keeps the path.
void innerShade(cairo_t* cr, double r, double g, double b, double width, double alpha);

}  // namespace artpack
