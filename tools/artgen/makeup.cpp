// Makeup layers: lips, brows and lashes are small sprites placed by anchor;
// lenses, blush and eye shadow cover the face on the shared rig canvas. All
// are drawn here in rig-canvas coordinates (the caller offsets small sprites).
#include <cmath>

#include "canvas.h"
#include "drawers.h"
#include "figure.h"
#include "paths.h"
#include "rng.h"

namespace artpack {

using namespace fig;

namespace {

// One row of kLips. drawLips derives the shading, edge, crease and parting tones from colour, so a
// new shade needs just this one value.
struct LipStyle {
    Rgb colour;
    double gloss;  // 0 matte .. 1 wet
    bool ombre;    // darker centre
    bool glitter;
    // Scales the mouth about its centre on the parting line: half the width is 19 * fullness, so
    // 1.1 gives 20.9. The corners keep their height at MOUTH_Y + 1 whatever the value.
    double fullness;
};

// Picked by n % 7 in drawLips, so that literal has to follow the number of rows: too small hides
// the last rows, too large reads past the end. Row order is the item numbering, starting from 0.
const LipStyle kLips[] = {
    {hex(0xe39a94), 0.35, false, false, 1.0},  // default: natural
    {hex(0xd01f3c), 0.45, false, false, 1.05}, {hex(0xec6a90), 0.8, false, true, 1.0},
    {hex(0xf06b50), 0.6, true, false, 1.0},    {hex(0x8a2456), 0.2, false, false, 1.08},
    {hex(0xc98676), 0.3, false, false, 0.95},  {hex(0xe2288e), 0.9, true, true, 1.1},
};

// Appends one closed half of the mouth to the current path without painting it or clearing what is
// there. Both halves use the same corners and the same parting curve, so they meet without a gap;
// change that curve in both branches together.
void lipOutline(cairo_t* cr, double f, bool upper) {
    const double cx = AX, y = MOUTH_Y, w = 19 * f;
    if (upper) {
        cairo_move_to(cr, cx - w, y + 1);
        cairo_curve_to(cr, cx - w * 0.7, y - 5 * f, cx - w * 0.45, y - 9 * f, cx - w * 0.2, y - 8 * f);
        cairo_curve_to(cr, cx - w * 0.08, y - 7.5 * f, cx - 1, y - 5.5 * f, cx, y - 5 * f);
        cairo_curve_to(cr, cx + 1, y - 5.5 * f, cx + w * 0.08, y - 7.5 * f, cx + w * 0.2, y - 8 * f);
        cairo_curve_to(cr, cx + w * 0.45, y - 9 * f, cx + w * 0.7, y - 5 * f, cx + w, y + 1);
        cairo_curve_to(cr, cx + w * 0.5, y + 1, cx + w * 0.2, y - 1, cx, y + 1);
        cairo_curve_to(cr, cx - w * 0.2, y - 1, cx - w * 0.5, y + 1, cx - w, y + 1);
    } else {
        cairo_move_to(cr, cx - w, y + 1);
        cairo_curve_to(cr, cx - w * 0.5, y + 1, cx - w * 0.2, y - 1, cx, y + 1);
        cairo_curve_to(cr, cx + w * 0.2, y - 1, cx + w * 0.5, y + 1, cx + w, y + 1);
        cairo_curve_to(cr, cx + w * 0.75, y + 9 * f, cx + w * 0.35, y + 12 * f, cx, y + 12 * f);
        cairo_curve_to(cr, cx - w * 0.35, y + 12 * f, cx - w * 0.75, y + 9 * f, cx - w, y + 1);
    }
    cairo_close_path(cr);
}

struct BrowStyle {
    Rgb colour;
    double thick;   // at the inner end
    double arch;    // height of the peak
    double peakAt;  // 0..1 along the brow
    double lift;    // how much the tail rises (negative droops)
};

// Picked by n % 11 in drawBrows, with row 0 as the default; keep the divisor equal to the number
// of rows.
const BrowStyle kBrows[] = {
    {hex(0x5a3a2a), 6.5, 8, 0.62, 2},  // default
    {hex(0x3b2418), 7.5, 10, 0.65, 3}, {hex(0x1e1416), 3.5, 15, 0.5, -1}, {hex(0x8a5a34), 8, 4, 0.6, 0},
    {hex(0xc8975a), 6, 9, 0.6, 1},     {hex(0x7a3420), 7, 12, 0.55, -1}, {hex(0x3a2a22), 12, 1, 0.85, -2},
    {hex(0x6b4a3a), 5, 13, 0.5, -2},   {hex(0x6a6a72), 6.5, 3, 0.82, 11}, {hex(0x8a7060), 10, 2, 0.75, 5},
    {hex(0xa04a2a), 9.5, 3, 0.72, -1},
};

struct LashStyle {
    Rgb colour;
    int count;
    double length;
    // Stroke width of the liner along the upper lid; the lashes themselves have a fixed width of
    // 2.2.
    double liner;  // lash-line thickness
    double wing;   // length of a winged liner, 0 for none
    bool lower;    // lower lashes too
    Rgb tip;       // colour of the lash tips (same as colour for plain)
};

// Picked by n % 15 in drawMascara, again counting from 0. Plain styles repeat colour as tip, which
// turns the root-to-tip gradient into a single tone.
const LashStyle kLashes[] = {
    {hex(0x2a1a1e), 4, 7, 3, 0, false, hex(0x2a1a1e)},  // default
    {hex(0x4a2a1a), 5, 9, 2.5, 0, false, hex(0x9a6a40)},    {hex(0x141014), 9, 16, 4.5, 10, true, hex(0x141014)},
    {hex(0x3a2418), 6, 11, 3.5, 0, true, hex(0x3a2418)},   {hex(0x1a2456), 7, 14, 4, 6, false, hex(0x3a6ad0)},
    {hex(0x141014), 3, 7, 7.5, 22, false, hex(0x141014)},   {hex(0x4a1a5a), 8, 14, 4, 0, true, hex(0xb050e0)},
    {hex(0x2a2a34), 13, 11, 3, 0, true, hex(0xe8e8f4)},  {hex(0x14401e), 11, 9, 3, 0, true, hex(0x30b060)},
    {hex(0x141014), 6, 24, 4.5, 8, false, hex(0x141014)}, {hex(0x5a1a2a), 7, 12, 3.5, 0, false, hex(0xe04060)},
    {hex(0x1a0a2a), 9, 15, 5, 0, true, hex(0xff8a20)},     {hex(0x102a40), 6, 12, 3.5, 10, true, hex(0x20c0d0)},
    {hex(0x2a1a10), 9, 14, 4, 6, false, hex(0xd0a040)},    {hex(0x141014), 7, 16, 4, 14, true, hex(0x141014)},
};

// The iris colours run from inner near the pupil to outer at the rim. Patterns 3 and 4 change the
// pupil's shape, while 1, 2, 5 and 6 add detail to the iris around a round pupil.
struct LensStyle {
    Rgb outer, inner;
    int pattern;  // 0 plain, 1 starburst, 2 ring, 3 heart pupil, 4 star pupil, 5 galaxy, 6 flower
};

// Numbered from 1, unlike lips, brows and lashes: drawLens takes row (n - 1 + 17) % 17, so n = 5
// gives index 4, the brown one. Both 17s must match the number of rows.
const LensStyle kLenses[] = {
    {hex(0x6a7a8a), hex(0xe8f0f8), 0}, {hex(0x1f5a9a), hex(0x5ab0e8), 1}, {hex(0x2a7a3a), hex(0x8ad06a), 1},
    {hex(0x5a2a8a), hex(0xb07ae0), 2}, {hex(0x4a2c1a), hex(0x8a5a30), 1},  // 5: natural brown, the default
    {hex(0x8a6a1a), hex(0xe0c050), 2}, {hex(0x3a4a5a), hex(0x9ab0c8), 1}, {hex(0xa02a5a), hex(0xf07ab0), 3},
    {hex(0x1a6a7a), hex(0x5ae0d0), 4}, {hex(0x2a2a6a), hex(0x8a6ae0), 5}, {hex(0x8a1a1a), hex(0xe05a4a), 2},
    {hex(0x2a5a2a), hex(0xc0e06a), 6}, {hex(0x1a3a8a), hex(0xa0d0ff), 4}, {hex(0x5a3a5a), hex(0xe0a0c0), 6},
    {hex(0x6a4a1a), hex(0x5aa0a0), 1}, {hex(0x1a1a2a), hex(0x6a6a9a), 5}, {hex(0xa04a8a), hex(0xffb0e0), 3},
};

struct BlushStyle {
    Rgb colour;
    // rx and ry are the half-axes of the patch, and alpha is the opacity at its centre, from which
    // it fades outwards.
    double rx, ry, alpha;
    int extra;  // 0 none, 1 freckles, 2 hearts, 3 shine lines, 4 swept up
};

// Numbered from 1: drawBlush takes row (n - 1) % 12, so 1 and 13 both give the first row. n must
// be at least 1.
const BlushStyle kBlush[] = {
    {hex(0xf08090), 36, 26, 0.5, 0},  {hex(0xff4a5a), 30, 20, 0.65, 0}, {hex(0xf0905a), 24, 15, 0.7, 1},
    {hex(0xff2a8a), 24, 16, 0.7, 2},  {hex(0xc07850), 34, 16, 0.55, 4}, {hex(0xb070e0), 22, 22, 0.55, 3},
    {hex(0xa03050), 30, 18, 0.55, 4}, {hex(0xff6a10), 34, 18, 0.6, 4},  {hex(0xd040f0), 28, 18, 0.6, 2},
    {hex(0xd04030), 32, 20, 0.55, 0}, {hex(0xffc0d0), 30, 22, 0.75, 3}, {hex(0x8a3aa0), 22, 22, 0.6, 3},
};

struct ShadowStyle {
    Rgb lid, outer;
    // height lifts the control points of the upper edge and also bounds how far the shimmer rises;
    // wing is how far the tip reaches past the outer corner.
    double height, wing, alpha;
    bool shimmer;
};

// Numbered from 1 through (n - 1) % 11 in drawEyeShadow, so n must be at least 1 and the divisor
// must follow the number of rows.
const ShadowStyle kShadows[] = {
    {hex(0xd89aa8), hex(0xa05a7a), 14, 6, 0.7, false},   {hex(0x8a6ad0), hex(0x4a2a8a), 16, 10, 0.75, true},
    {hex(0x5ac0d0), hex(0x1a6a9a), 15, 8, 0.7, false},   {hex(0xe0b060), hex(0x9a5a20), 14, 6, 0.75, true},
    {hex(0x6ad08a), hex(0x1a7a4a), 16, 12, 0.7, false},  {hex(0xf07a9a), hex(0x9a1a4a), 17, 14, 0.75, true},
    {hex(0x9a8a8a), hex(0x3a2a3a), 18, 16, 0.75, false}, {hex(0xd8dce8), hex(0x5a6478), 15, 8, 0.75, true},
    {hex(0xa0a0ff), hex(0xe070c0), 16, 10, 0.7, true},   {hex(0xffd060), hex(0xf05a30), 17, 14, 0.75, false},
    {hex(0x7a3a5a), hex(0x2a0a1a), 18, 12, 0.8, true},
};

// The normal has unit length and never points down the screen, so callers can scale it or take its
// angle directly.
struct LidPoint {
    double x, y, nx, ny;  // point on the upper lid and its outward normal
};

// The upper lid curve of eyePath, evaluated at t (0 inner corner, 1 outer).
LidPoint upperLid(int s, double t) {
    // s is -1 or 1 and mirrors the x offsets, so t runs from the nose side outwards for both eyes.
    const double cx = AX + s * EYE_DX, cy = EYE_Y;
    // drawMascara and shadowShape repeat the two middle control points as literals. Change them
    // together, or the lashes and the shadow's lower edge leave the liner.
    const P p0{cx - s * EYE_W, cy + 4}, p1{cx - s * 20, cy - EYE_H - 6}, p2{cx + s * 14, cy - EYE_H - 8},
        p3{cx + s * EYE_W, cy - 5};
    // Cubic Bézier in Bernstein form. At t = 0.5 the weights are 1/8, 3/8, 3/8 and 1/8, which puts
    // the point at x = cx - s * 2.25 and y = cy - 0.75 * EYE_H - 5.375.
    double u = 1 - t;
    double x = u * u * u * p0.x + 3 * u * u * t * p1.x + 3 * u * t * t * p2.x + t * t * t * p3.x;
    double y = u * u * u * p0.y + 3 * u * u * t * p1.y + 3 * u * t * t * p2.y + t * t * t * p3.y;
    // The derivative of the same curve gives the tangent; turning it by a quarter and dividing by
    // its length gives the normal.
    double dx = 3 * u * u * (p1.x - p0.x) + 6 * u * t * (p2.x - p1.x) + 3 * t * t * (p3.x - p2.x);
    double dy = 3 * u * u * (p1.y - p0.y) + 6 * u * t * (p2.y - p1.y) + 3 * t * t * (p3.y - p2.y);
    double len = std::hypot(dx, dy);
    // Normal pointing up and away from the eye.
    double nx = dy / len * s, ny = -dx / len * s;
    // Screen y grows downwards, so a positive ny would aim into the eye. Multiplying by s already
    // handles the mirrored eye; this catches a tangent that runs back towards the inner corner.
    if (ny > 0) {
        nx = -nx;
        ny = -ny;
    }
    return {x, y, nx, ny};
}

// Builds the closed shadow area: over the raised upper edge to the wing tip, back to the outer
// corner, then home along the lid. Just the two middle control points rise by h, so the middle of
// the edge rises by three quarters of it: h = 16 lifts it 12.
void shadowShape(cairo_t* cr, int s, double h, double wing) {
    const double cx = AX + s * EYE_DX, inX = cx - s * (EYE_W + 2), outX = cx + s * (EYE_W + 3);
    cairo_new_sub_path(cr);
    cairo_move_to(cr, inX, EYE_Y + 4);
    cairo_curve_to(cr, cx - s * 22, EYE_Y - EYE_H - 6 - h, cx + s * 16, EYE_Y - EYE_H - 10 - h, outX + s * wing,
                   EYE_Y - 10 - wing * 0.4);
    cairo_curve_to(cr, outX, EYE_Y - 6, outX - s * 4, EYE_Y - 8, outX, EYE_Y - 5);
    // The lid curve of upperLid walked backwards, hence the swapped control points, with its ends
    // set slightly wider than the eye.
    cairo_curve_to(cr, cx + s * 14, EYE_Y - EYE_H - 8, cx - s * 20, EYE_Y - EYE_H - 6, inX, EYE_Y + 4);
    cairo_close_path(cr);
}

}  // namespace

// Paints from the bottom up: both lips, creases, parting line, highlights, glitter. The order
// matters because each layer has to cover the edges of the ones before it.
void drawLips(cairo_t* cr, int n) {
    const LipStyle& st = kLips[n % 7];
    // The close-up shows the lips several times enlarged, so they carry the same
    // crisp dark edge as the eyes, creases and hard-edged highlights rather than
    // soft glows.
    for (int upper : {0, 1}) {
        // The lower lip comes first (upper = 0), so the upper lip's fill and edge lie over it
        // where they meet.
        lipOutline(cr, st.fullness, upper);
        Rgb top = upper ? shade(st.colour, 0.12) : st.colour;
        // Both halves use the same vertical span, so the shading runs on from one lip to the
        // other. The trailing true keeps the path, which the stroke below still needs.
        linearFill(cr, 0, MOUTH_Y - 9, 0, MOUTH_Y + 12, {{0, top}, {1, shade(st.colour, 0.22)}}, true);
        // Centred on the parting line, so the two lips share one dark patch. It has faded out at
        // radius 16, short of the corners, which lie at least 19 away.
        if (st.ombre)
            radialFill(cr, AX, MOUTH_Y + 1, 0, 16, {{0, shade(st.colour, 0.45), 0.8}, {1, st.colour, 0}}, true);
        setColour(cr, shade(st.colour, 0.55));
        cairo_set_line_width(cr, 1.8);
        cairo_stroke(cr);
    }
    // Creases fanning out from the parting line, inside the lips only.
    cairo_save(cr);
    // The two outlines add up to one path, so the clip covers the whole mouth. The restore further
    // down lifts it again for the parting line and the highlights.
    lipOutline(cr, st.fullness, false);
    lipOutline(cr, st.fullness, true);
    cairo_clip(cr);
    // Seven pairs of creases, 4.6 apart at fullness 1, so the outermost start 13.8 from the
    // centre. The lean grows with i: the middle pair is upright and the others tilt outwards. All
    // go into one stroke, so overlaps do not darken.
    for (int i = -3; i <= 3; ++i) {
        const double x = AX + i * 4.6 * st.fullness;
        cairo_move_to(cr, x, MOUTH_Y - 1);
        cairo_line_to(cr, x + i * 0.6, MOUTH_Y - 6);
        cairo_move_to(cr, x, MOUTH_Y + 3);
        cairo_line_to(cr, x + i * 0.8, MOUTH_Y + 9);
    }
    setColour(cr, shade(st.colour, 0.4), 0.35);
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
    cairo_restore(cr);
    // Parting line, deeper at the corners.
    cairo_move_to(cr, AX - 19 * st.fullness, MOUTH_Y + 1);
    cairo_curve_to(cr, AX - 8, MOUTH_Y + 2.5, AX + 8, MOUTH_Y + 2.5, AX + 19 * st.fullness, MOUTH_Y + 1);
    setColour(cr, shade(st.colour, 0.7));
    cairo_set_line_width(cr, 1.8);
    cairo_stroke(cr);
    // Hard-edged highlights: a crescent on the lower lip, a sliver on the upper one.
    const double g = st.gloss;
    cairo_move_to(cr, AX - 6, MOUTH_Y + 5.4);
    cairo_curve_to(cr, AX - 2, MOUTH_Y + 4, AX + 6, MOUTH_Y + 4, AX + 10, MOUTH_Y + 5.4);
    // Gloss deepens the crescent and makes it more opaque: 0.2 gives an alpha of 0.45, 0.9 gives
    // 0.8. A gloss of 0 would still leave a faint highlight.
    cairo_curve_to(cr, AX + 6, MOUTH_Y + 7 + g * 2, AX - 2, MOUTH_Y + 7 + g * 2, AX - 6, MOUTH_Y + 5.4);
    cairo_close_path(cr);
    setColour(cr, kWhite, 0.35 + g * 0.5);
    cairo_fill(cr);
    cairo_move_to(cr, AX - 11, MOUTH_Y - 3.4);
    cairo_curve_to(cr, AX - 9, MOUTH_Y - 5.6, AX - 6, MOUTH_Y - 6, AX - 4, MOUTH_Y - 5.6);
    cairo_curve_to(cr, AX - 6, MOUTH_Y - 4.4, AX - 9, MOUTH_Y - 3.6, AX - 11, MOUTH_Y - 3.4);
    cairo_close_path(cr);
    setColour(cr, kWhite, 0.3 + g * 0.45);
    cairo_fill(cr);
    if (st.glitter) {
        // The seed depends on n alone, not on time or thread. The clip is gone by now, so the
        // ranges below are what keep the sparkles' centres near the lips.
        Rng rng(static_cast<std::uint64_t>(n) * 7919);
        for (int i = 0; i < 14; ++i) {
            double x = AX + rng.range(-15, 15), y = MOUTH_Y + rng.range(-5, 9);
            sparklePath(cr, x, y, rng.range(1.2, 2.4));
            setColour(cr, kWhite, 0.85);
            cairo_fill(cr);
        }
    }
}

// Each brow is one closed shape: along the top from the inner end over the peak to the tail, then
// back underneath. Horizontal offsets carry s, which mirrors the second brow.
void drawBrows(cairo_t* cr, int n) {
    const BrowStyle& st = kBrows[n % 11];
    for (int s : {-1, 1}) {
        const double x0 = AX + s * 18, x1 = AX + s * 72;
        const double y0 = BROW_Y + 5, y1 = BROW_Y + 3 - st.lift;
        // peakAt is a share of the 54 units between the ends: 0.62 puts the peak 18 + 33.48 =
        // 51.48 from the face's centre line.
        const double px = x0 + (x1 - x0) * st.peakAt, pyk = BROW_Y - st.arch;
        cairo_move_to(cr, x0, y0 - st.thick / 2);
        cairo_curve_to(cr, x0 + (px - x0) * 0.5, pyk - st.thick * 0.4, px - s * 6, pyk - st.thick * 0.5, px,
                       pyk - st.thick * 0.45);
        // The brow is st.thick deep at the inner end and again at the peak (0.45 above, 0.55
        // below). From there both edges run to the same point, so the tail tapers to nothing.
        cairo_curve_to(cr, px + s * 10, pyk, x1 - s * 6, y1 - 2, x1, y1);
        cairo_curve_to(cr, x1 - s * 8, y1 + 1, px + s * 6, pyk + st.thick * 0.4, px, pyk + st.thick * 0.55);
        cairo_curve_to(cr, px - s * 8, pyk + st.thick * 0.7, x0 + (px - x0) * 0.4, y0 + st.thick * 0.3, x0,
                       y0 + st.thick / 2);
        cairo_curve_to(cr, x0 - s * 2, y0 + 1, x0 - s * 2, y0 - 1, x0, y0 - st.thick / 2);
        cairo_close_path(cr);
        // Running the gradient from x0 to x1 mirrors it by itself, as x1 lies left of x0 on the
        // left brow. The inner end stays slightly transparent for a softer start.
        linearFill(cr, x0, 0, x1, 0, {{0, st.colour, 0.7}, {0.35, st.colour, 1}, {1, st.colour, 0.9}}, true);
        setColour(cr, shade(st.colour, 0.3), 0.6);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
        // Hair strokes at the inner end.
        for (int i = 0; i < 4; ++i) {
            // The strokes start 3, 7, 11 and 15 from the inner end, and each reaches one unit
            // higher to follow the rising brow.
            double x = x0 + s * (3 + i * 4);
            cairo_move_to(cr, x, y0 + st.thick * 0.4);
            cairo_line_to(cr, x + s * 3, y0 - st.thick * 0.6 - i);
            setColour(cr, lighten(st.colour, 0.2), 0.5);
            cairo_set_line_width(cr, 1);
            cairo_stroke(cr);
        }
    }
}

void drawMascara(cairo_t* cr, int n) {
    const LashStyle& st = kLashes[n % 15];
    for (int s : {-1, 1}) {
        const double cx = AX + s * EYE_DX, inX = cx - s * EYE_W, outX = cx + s * EYE_W;
        // Upper lash line along the lid.
        cairo_move_to(cr, inX + s * 2, EYE_Y + 2);
        // Same middle control points as upperLid, so the lashes drawn later are rooted on this
        // line.
        cairo_curve_to(cr, cx - s * 20, EYE_Y - EYE_H - 6, cx + s * 14, EYE_Y - EYE_H - 8, outX, EYE_Y - 5);
        if (st.wing > 0) cairo_line_to(cr, outX + s * st.wing, EYE_Y - 8 - st.wing * 0.5);
        setColour(cr, st.colour);
        cairo_set_line_width(cr, st.liner);
        cairo_stroke(cr);
        if (st.wing > 0) {
            // Fills the wedge between the lid and the flick. Its tip is the end point of the
            // stroke above, so the wing narrows from the eye outwards; a wing of 22 ends at EYE_Y
            // - 19.
            cairo_move_to(cr, outX - s * 6, EYE_Y - 8);
            cairo_line_to(cr, outX + s * st.wing, EYE_Y - 8 - st.wing * 0.5);
            cairo_line_to(cr, outX - s * 2, EYE_Y - 2);
            cairo_close_path(cr);
            setColour(cr, st.colour);
            cairo_fill(cr);
        }
        // Lashes grow from the lid line, longer and more tilted towards the outer corner.
        for (int i = 0; i < st.count; ++i) {
            // Spreads the lashes evenly over t = 0.3 to 0.98, leaving the inner corner bare: four
            // lashes land at 0.3, 0.53, 0.75 and 0.98. The max avoids dividing by zero for a
            // single lash.
            double t = 0.3 + 0.68 * i / std::max(1, st.count - 1);
            LidPoint lp = upperLid(s, t);
            // The factor grows from 0.715 at the first lash to 1.089 at the last, so a length of
            // 16 gives about 11.4 to 17.4.
            double len = st.length * (0.55 + 0.55 * t);
            // With y downwards, a positive angle turns clockwise, so s tilts each lash away from
            // the nose: by 0.3 radians at the inner end of the row and 0.64 at the outer.
            double ang = std::atan2(lp.ny, lp.nx) + s * (0.15 + 0.5 * t);
            double ex = lp.x + std::cos(ang) * len, ey = lp.y + std::sin(ang) * len;
            cairo_move_to(cr, lp.x, lp.y);
            cairo_curve_to(cr, lp.x + std::cos(ang) * len * 0.5, lp.y + std::sin(ang) * len * 0.5 - 1, ex - s * 3,
                           ey + 3, ex + s * 1.5, ey);
            // Gradient points are in canvas coordinates, so each lash needs its own pattern along
            // its own direction. The context holds its own reference after cairo_set_source; ours
            // has to be released after use or one pattern leaks per lash.
            cairo_pattern_t* p = cairo_pattern_create_linear(lp.x, lp.y, ex, ey);
            cairo_pattern_add_color_stop_rgb(p, 0, st.colour.r, st.colour.g, st.colour.b);
            cairo_pattern_add_color_stop_rgb(p, 1, st.tip.r, st.tip.g, st.tip.b);
            cairo_set_source(cr, p);
            cairo_set_line_width(cr, 2.2);
            cairo_stroke(cr);
            cairo_pattern_destroy(p);
        }
        if (st.lower) {
            for (int i = 0; i < 4; ++i) {
                double t = 0.45 + 0.15 * i;
                // Half a sine wave stands in for the lower lid, with t measured straight across
                // from the inner to the outer corner.
                double bx = inX + (outX - inX) * t, by = EYE_Y + 4 + std::sin(t * M_PI) * (EYE_H - 2);
                cairo_move_to(cr, bx, by);
                cairo_line_to(cr, bx + s * 2, by + 5 + i);
                setColour(cr, st.colour, 0.8);
                cairo_set_line_width(cr, 1.4);
                cairo_stroke(cr);
            }
        }
    }
}

void drawLens(cairo_t* cr, int n) {
    // Adding 17 before the remainder keeps the index from going negative at n = 0, which gives the
    // last row.
    const LensStyle& st = kLenses[(n - 1 + 17) % 17];
    for (int s : {-1, 1}) {
        const double cx = AX + s * EYE_DX + s * 1, cy = EYE_Y + 1, r = 16.5;
        cairo_save(cr);
        // Clipping to the eye lets the lids cut off the iris, so everything below can be drawn as
        // full shapes.
        eyePath(cr, s, -0.5);
        cairo_clip(cr);
        cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
        // The gradient is centred 3 below the iris. The lower rim is then 13.5 away and gets about
        // 0.79 of the way through the stops, while the upper rim lies past the last one: lighter
        // below, darker above.
        radialFill(cr, cx, cy + 3, 2, r,
                   {{0, lighten(st.inner, 0.2)}, {0.55, st.inner}, {0.9, st.outer}, {1, shade(st.outer, 0.4)}});
        // Starburst and galaxy share these 18 rays, 20 degrees apart, which start at radius 7, the
        // edge of the round pupil.
        if (st.pattern == 1 || st.pattern == 5) {
            for (int i = 0; i < 18; ++i) {
                double a = i * M_PI / 9;
                cairo_move_to(cr, cx + std::cos(a) * 7, cy + std::sin(a) * 7);
                cairo_line_to(cr, cx + std::cos(a) * (r - 2), cy + std::sin(a) * (r - 2));
            }
            setColour(cr, st.pattern == 5 ? hex(0xffe0ff) : lighten(st.inner, 0.45), 0.45);
            cairo_set_line_width(cr, 1.2);
            cairo_stroke(cr);
        }
        if (st.pattern == 2) {
            cairo_arc(cr, cx, cy, r - 4, 0, 2 * M_PI);
            setColour(cr, lighten(st.inner, 0.5), 0.7);
            cairo_set_line_width(cr, 2);
            cairo_stroke(cr);
        }
        if (st.pattern == 5) {
            for (int i = 0; i < 6; ++i) {
                // The different factors for cosine and sine scatter the sparkles instead of
                // setting them on a ring.
                sparklePath(cr, cx + std::cos(i * 1.1) * 10, cy + std::sin(i * 1.7) * 9, 1.8);
                setColour(cr, kWhite, 0.9);
                cairo_fill(cr);
            }
        }
        if (st.pattern == 6) {
            for (int i = 0; i < 6; ++i) {
                // Petals of radius 4 sit 8 from the centre and so 8 from each other: neighbours
                // just touch. The pupil, drawn afterwards, covers their inner tips.
                ellipsePath(cr, cx + std::cos(i * M_PI / 3) * 8, cy + std::sin(i * M_PI / 3) * 8, 4, 4);
                setColour(cr, lighten(st.inner, 0.5), 0.5);
                cairo_fill(cr);
            }
        }
        // Pupil.
        const Rgb pupil = hex(0x140c14);
        if (st.pattern == 3) {
            heartPath(cr, cx, cy, 6.5);
        } else if (st.pattern == 4) {
            starPath(cr, cx, cy, 8, 3.6, 5);
        } else {
            cairo_arc(cr, cx, cy, 7, 0, 2 * M_PI);
        }
        setColour(cr, pupil);
        cairo_fill(cr);
        // Shadow of the upper lid and two catch-lights.
        cairo_rectangle(cr, cx - r - 10, cy - r - 10, 2 * r + 20, 12);
        linearFill(cr, 0, cy - r - 2, 0, cy - r + 8, {{0, hex(0x201020), 0.45}, {1, hex(0x201020), 0}});
        // The lights come last so that neither pupil nor lid shadow dulls them. The large one sits
        // towards the nose, the small one opposite, mirrored by s.
        ellipsePath(cr, cx - s * 6 - 1, cy - 6, 5.5, 4.5);
        setColour(cr, kWhite, 0.95);
        cairo_fill(cr);
        ellipsePath(cr, cx + s * 6, cy + 7, 2.6, 2.2);
        setColour(cr, kWhite, 0.8);
        cairo_fill(cr);
        cairo_restore(cr);
    }
}

void drawBlush(cairo_t* cr, int n) {
    const BlushStyle& st = kBlush[(n - 1) % 12];
    for (int s : {-1, 1}) {
        const double cx = AX + s * CHEEK_DX, cy = CHEEK_Y;
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        // Turns about the cheek centre so the outer end rises on both sides; for rx = 34 by about
        // 11.7. It must come before the scale, or the ellipse would be skewed.
        if (st.extra == 4) cairo_rotate(cr, s * -0.35);
        cairo_scale(cr, st.rx, st.ry);
        cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
        // The path is not part of the saved state, so the ellipse survives while the coordinates
        // return to normal. The gradient below is therefore round, and the ellipse trims it: with
        // rx 36, ry 26 and alpha 0.5, about 0.21 is left at the top edge.
        cairo_restore(cr);
        radialFill(cr, cx, cy, 0, std::max(st.rx, st.ry),
                   {{0, st.colour, st.alpha}, {0.6, st.colour, st.alpha * 0.6}, {1, st.colour, 0}});
        if (st.extra == 1) {
            // s is in the seed so the cheeks get separate freckle patterns: n = 3 seeds 97 on one
            // side and 99 on the other.
            Rng rng(static_cast<std::uint64_t>(n * 31 + s + 5));
            for (int i = 0; i < 9; ++i) {
                ellipsePath(cr, cx + rng.range(-16, 16), cy + rng.range(-10, 8), 1.4, 1.2);
                setColour(cr, hex(0x9a5a3a), 0.55);
                cairo_fill(cr);
            }
        } else if (st.extra == 2) {
            heartPath(cr, cx + s * 6, cy - 2, 6);
            setColour(cr, st.colour, 0.85);
            cairo_fill(cr);
        } else if (st.extra == 3) {
            for (int i = 0; i < 3; ++i) {
                // These offsets leave out s, so the lines slant the same way on both cheeks.
                cairo_move_to(cr, cx - 10 + i * 8, cy + 4);
                cairo_line_to(cr, cx - 6 + i * 8, cy - 4);
            }
            setColour(cr, shade(st.colour, 0.25), 0.7);
            cairo_set_line_width(cr, 1.8);
            cairo_stroke(cr);
        }
    }
}

void drawEyeShadow(cairo_t* cr, int n) {
    const ShadowStyle& st = kShadows[(n - 1) % 11];
    for (int s : {-1, 1}) {
        const double cx = AX + s * EYE_DX;
        // Everything but the eye itself: the shadow stays on the lid.
        cairo_save(cr);
        cairo_rectangle(cr, cx - 80, EYE_Y - 90, 160, 140);
        eyePath(cr, s, 0.5);
        // Under the even-odd rule the eye, lying inside the rectangle, counts twice and drops out
        // of the clip. The rule is read when clipping, so it must be set first; it is put back so
        // later fills do not get holes where paths overlap.
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        cairo_clip(cr);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
        shadowShape(cr, s, st.height, st.wing);
        // Goes from lid colour to outer colour away from the nose, and keeps the path so the next
        // fill can deepen the same area towards the lashes.
        linearFill(cr, cx - s * EYE_W, 0, cx + s * (EYE_W + st.wing), 0,
                   {{0, st.lid, st.alpha * 0.8}, {0.5, st.lid, st.alpha}, {1, st.outer, st.alpha}}, true);
        linearFill(cr, 0, EYE_Y - EYE_H - st.height - 8, 0, EYE_Y, {{0, kWhite, 0}, {1, st.outer, 0.25}});
        if (st.shimmer) {
            Rng rng(static_cast<std::uint64_t>(n * 977 + s + 3));
            for (int i = 0; i < 10; ++i) {
                LidPoint lp = upperLid(s, rng.range(0.2, 0.9));
                // Starts at a point on the lid and moves up by 3 to 0.8 * height, up to 12.8 for a
                // height of 16. A height below 3.75 would turn that range round.
                sparklePath(cr, lp.x, lp.y - rng.range(3, st.height * 0.8), rng.range(1.2, 2.6));
                setColour(cr, kWhite, 0.8);
                cairo_fill(cr);
            }
        }
        // Cairo clips only ever shrink, so without this the second eye would be cut by the first
        // eye's clip.
        cairo_restore(cr);
    }
}

}  // namespace artpack
