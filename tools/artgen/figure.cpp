/*
 * Builds the figure's outlines as cairo paths and paints them as flat fill, soft inner shading and
 * outline. Body widths come from small height tables that are blended between rows, and the
 * outlines, the foot and the underwear all read those tables, so a changed row moves everything
 * that follows it. The path functions only append geometry; filling, stroking and clearing the
 * path are left to the caller. The drawing functions derive one set of colours from the tone and
 * then paint back to front, later parts hiding the raw edges of earlier ones. Eyes are separate
 * drawings that share one almond outline, and drawBody paints none.
 */
#include "figure.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "canvas.h"
#include "paths.h"

namespace artpack::fig {

namespace {

// Looks up a height in a table that must be non-empty and sorted by ascending height. Heights
// outside the table take the first or last value instead of being extrapolated.
double interp(const std::vector<P>& table, double y) {
    if (y <= table.front().x) return table.front().y;
    for (std::size_t i = 1; i < table.size(); ++i) {
        if (y <= table[i].x) {
            // Earlier rows have already been ruled out, so y lies strictly above the previous key
            // and the divisor is never zero.
            double t = (y - table[i - 1].x) / (table[i].x - table[i - 1].x);
            // Smoothstep easing flattens the curve at every row, so neighbouring spans join
            // without a kink and no value overshoots its two rows. A quarter of the way, t = 0.25
            // becomes 0.0625 * 2.5 = 0.156, so going from 74 to 70 gives about 73.4 rather than
            // 73.
            t = t * t * (3 - 2 * t);
            return table[i - 1].y + (table[i].y - table[i - 1].y) * t;
        }
    }
    return table.back().y;
}

const std::vector<P>& torsoTable() {
    // Rows pair a height with a half-width and must stay in descending body order, because interp
    // stops at the first key not below y. The table is built once, on the first call.
    static const std::vector<P> t{{NECK_BASE, 24},    {SHOULDER_Y, 74},  {SHOULDER_Y + 44, 70},
                                  {BUST_Y, 71},       {BUST_Y + 36, 58}, {WAIST_Y, WAIST_HALF},
                                  {WAIST_Y + 44, 68}, {HIP_Y, HIP_HALF}, {CROTCH_Y, 78}};
    return t;
}

struct Skin {
    Rgb base, shadow, line, blush;
};

Skin skinOf(int tone) {
    Rgb b = skinTone(tone);
    // Everything is derived from the base tone, so a new tone needs only its one entry in
    // skinTone. The outline takes a much stronger shade than the inner shadow (0.48 against 0.18),
    // which keeps it readable on top of that shadow.
    return {b, shade(b, 0.18), shade(b, 0.48), mix(b, hex(0xf07a80), 0.35)};
}

// Fill, soft inner shading and outline: the look of every body part.
void paintPart(cairo_t* cr, const Skin& s, double shadeWidth = 16) {
    setColour(cr, s.base);
    // The path has to survive both the fill and the inner shading, because the stroke at the end
    // still needs it. That stroke goes last so the outline covers the shaded rim, and it clears
    // the path for the next part.
    cairo_fill_preserve(cr);
    innerShade(cr, s.shadow.r, s.shadow.g, s.shadow.b, shadeWidth, 0.55);
    setColour(cr, s.line);
    cairo_set_line_width(cr, 2.4);
    cairo_stroke(cr);
}

void strokeLine(cairo_t* cr, Rgb c, double alpha, double width) {
    setColour(cr, c, alpha);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

}  // namespace

// Above NECK_BASE this stays at 24 and below CROTCH_Y at 78, so callers may ask slightly past
// either end.
double torsoHalf(double y) { return interp(torsoTable(), y); }

double legCentre(int side, double y) {
    // Distances from the axis shrink from 40 at the hip to 24 at the ankle, so the legs converge
    // downwards; side only mirrors the offset. Halfway from hip to knee the offset is 35.5.
    static const std::vector<P> t{{HIP_Y, 40}, {KNEE_Y, 31}, {ANKLE_Y, 24}};
    return AX + side * interp(t, y);
}

// With TOE_Y 62 below the ankle, the floor lies at ANKLE_Y + 64 and the raised heel at ANKLE_Y +
// 40, which puts the heel 24 px off the ground.
Foot footOf(int side) { return {legCentre(side, ANKLE_Y), double(side), TOE_Y + 2, TOE_Y - 22}; }

double legHalf(double y) {
    // The hip row has to agree with the torso: a centre offset of 40 plus a half-width of 42 gives
    // 82, which is HIP_HALF, so the leg's outer edge continues the hip line. The bulge to 24 below
    // the knee is the calf.
    static const std::vector<P> t{{HIP_Y, 42},       {CROTCH_Y + 20, 38}, {KNEE_Y - 60, 27}, {KNEE_Y, 21},
                                  {KNEE_Y + 80, 24}, {ANKLE_Y - 60, 15},  {ANKLE_Y, 11}};
    return interp(t, y);
}

Rgb skinTone(int tone) {
    switch (tone) {
        case 1:
            return hex(0xfde4d4);
        case 2:
            return hex(0xf3c7a5);
        case 3:
            return hex(0xcf9468);
        // Any tone other than 1, 2 or 3 ends here, so an out-of-range number still yields a
        // colour.
        default:
            return hex(0x8f5c40);
    }
}

void facePath(cairo_t* cr) {
    const double t = HEAD_TOP, c = CHIN_Y, h = FACE_HALF;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, AX, t);
    // The outline runs from the top of the head down the right side, round the chin and back up
    // the left with the same numbers mirrored. Control points on both sides of each join at the
    // temples, chin and top lie on one vertical or horizontal line; moving just one of them would
    // put a corner there.
    cairo_curve_to(cr, AX + h * 0.62, t, AX + h, t + 34, AX + h, EYE_Y - 12);
    cairo_curve_to(cr, AX + h, EYE_Y + 36, AX + h * 0.8, c - 38, AX + h * 0.42, c - 12);
    cairo_curve_to(cr, AX + h * 0.22, c - 1, AX + h * 0.1, c, AX, c);
    cairo_curve_to(cr, AX - h * 0.1, c, AX - h * 0.22, c - 1, AX - h * 0.42, c - 12);
    cairo_curve_to(cr, AX - h * 0.8, c - 38, AX - h, EYE_Y + 36, AX - h, EYE_Y - 12);
    cairo_curve_to(cr, AX - h, t + 34, AX - h * 0.62, t, AX, t);
    cairo_close_path(cr);
}

void neckPath(cairo_t* cr) {
    cairo_new_sub_path(cr);
    // The neck starts 30 px above the chin, so the face painted later overlaps it and no gap can
    // open under the jaw.
    cairo_move_to(cr, AX - 22, CHIN_Y - 30);
    cairo_line_to(cr, AX + 22, CHIN_Y - 30);
    cairo_curve_to(cr, AX + 21, NECK_BASE - 20, AX + 24, NECK_BASE - 4, AX + 34, NECK_BASE + 6);
    cairo_line_to(cr, AX - 34, NECK_BASE + 6);
    cairo_curve_to(cr, AX - 24, NECK_BASE - 4, AX - 21, NECK_BASE - 20, AX - 22, CHIN_Y - 30);
    cairo_close_path(cr);
}

void torsoPath(cairo_t* cr, double bottomY) {
    std::vector<P> right, left;
    // The strict comparison keeps the loop short of bottomY, and the next line adds that height
    // exactly once, so the hem is exact whatever the 18 px spacing leaves over.
    for (double y = SHOULDER_Y + 6; y < bottomY; y += 18) right.push_back({AX + torsoHalf(y), y});
    right.push_back({AX + torsoHalf(bottomY), bottomY});
    cairo_new_sub_path(cr);
    cairo_move_to(cr, AX - 30, NECK_BASE);
    cairo_curve_to(cr, AX - 10, NECK_BASE + 6, AX + 10, NECK_BASE + 6, AX + 30, NECK_BASE);
    cairo_curve_to(cr, AX + 60, NECK_BASE + 6, AX + 84, SHOULDER_Y - 4, AX + 92, SHOULDER_Y + 14);
    smoothThrough(cr, right);
    // The left side is the right one reflected about AX and taken bottom to top, which lets the
    // outline carry on round without crossing itself. A point at AX + 74 becomes AX - 74.
    for (auto it = right.rbegin(); it != right.rend(); ++it) left.push_back({2 * AX - it->x, it->y});
    smoothThrough(cr, left);
    cairo_curve_to(cr, AX - 84, SHOULDER_Y - 4, AX - 60, NECK_BASE + 6, AX - 30, NECK_BASE);
    cairo_close_path(cr);
}

void legPath(cairo_t* cr, int s) {
    std::vector<P> outer, inner;
    const double top = HIP_Y;
    for (double y = top; y <= ANKLE_Y; y += 24) outer.push_back({legCentre(s, y) + s * legHalf(y), y});
    // Hip to ankle is 464 px, so steps of 24 stop 8 px short and the ankle needs its own point. If
    // the spacing ever divided that length evenly, the ankle would be listed twice.
    outer.push_back({legCentre(s, ANKLE_Y) + s * legHalf(ANKLE_Y), ANKLE_Y});
    // The inner edge is sampled upwards because the outline comes back from the foot. Its last
    // sample falls 4 px below CROTCH_Y, and the lines that follow close the top near the axis,
    // where the torso is painted over it.
    for (double y = ANKLE_Y; y >= CROTCH_Y - 6; y -= 24) inner.push_back({legCentre(s, y) - s * legHalf(y), y});
    cairo_new_sub_path(cr);
    smoothThrough(cr, outer, true);
    // The foot on tiptoe, toes turned outward: instep, toes, the arch and the
    // raised heel (the shoes are drawn around it).
    const Foot f = footOf(s);
    cairo_curve_to(cr, f.x(14), ANKLE_Y + 12, f.x(22), ANKLE_Y + 30, f.x(34), f.ground - 14);
    cairo_curve_to(cr, f.x(40), f.ground - 10, f.x(46), f.ground - 6, f.x(45), f.ground - 2);
    cairo_curve_to(cr, f.x(44), f.ground + 1, f.x(34), f.ground + 1, f.x(28), f.ground - 1);
    cairo_curve_to(cr, f.x(16), f.ground - 6, f.x(4), f.heelY - 2, f.x(-4), f.heelY);
    cairo_curve_to(cr, f.x(-11), f.heelY - 2, f.x(-13), ANKLE_Y + 22, f.x(-11), ANKLE_Y);
    smoothThrough(cr, inner);
    cairo_line_to(cr, AX, CROTCH_Y - 6);
    cairo_line_to(cr, AX + s * 30, top);
    cairo_close_path(cr);
}

// The hand below the wrist, from the inner side of the wrist (the current
// point) round the thumb and four fingertips to the outer side: fingers that
// read at the size the studio shows the figure, not a mitten.
void handOutline(cairo_t* cr, int s) {
    // Both callers must arrive at the inner wrist, cx - 11 at height hy, and the outline leaves
    // off at the outer wrist, cx + 9 and 4 px higher. armPath's next run of points begins at
    // exactly that spot, so these ends have to move together.
    const double cx = AX + s * 116, hy = SHOULDER_Y + 256;
    // The thumb, on the side towards the body.
    cairo_curve_to(cr, cx - s * 16, hy + 10, cx - s * 22, hy + 24, cx - s * 21, hy + 34);
    cairo_curve_to(cr, cx - s * 20, hy + 41, cx - s * 14, hy + 41, cx - s * 13, hy + 34);
    // Four fingers, the middle ones the longest, with gaps between them.
    const double tips[] = {hy + 60, hy + 65, hy + 63, hy + 56};
    const double r = 3.6, gapY = hy + 47;
    cairo_line_to(cr, cx - s * 13, hy + 42);
    for (int i = 0; i < 4; ++i) {
        // Fingers are 7.2 px wide on a 7.4 px pitch, which leaves a sliver of 0.2 px between them.
        // The first one spans cx - 13 to cx - 5.8 and so starts right below the end of the thumb.
        const double x = cx - s * 9.4 + s * i * 7.4;
        if (i > 0) cairo_line_to(cr, x - s * r, gapY);
        cairo_line_to(cr, x - s * r, tips[i] - r);
        // A cubic reaches only three quarters of the way to its control points, so placing them
        // 0.35 r past the tip makes the rounded end peak almost exactly at tips[i].
        cairo_curve_to(cr, x - s * r, tips[i] + r * 0.35, x + s * r, tips[i] + r * 0.35, x + s * r, tips[i] - r);
        // The first three fingers return to the gap between them, while the last stops a little
        // higher, where the outer edge of the hand takes over.
        cairo_line_to(cr, x + s * r, i < 3 ? gapY : tips[i] - r - 6);
    }
    cairo_curve_to(cr, cx + s * 17, hy + 40, cx + s * 18, hy + 18, AX + s * 125, SHOULDER_Y + 252);
}

void armPath(cairo_t* cr, int s) {
    const double y0 = SHOULDER_Y;
    cairo_new_sub_path(cr);
    // The outline goes down the inner edge, round the hand, up the outer edge and over the
    // shoulder. It ends inside the torso's half-width, so painting the torso later hides where the
    // arm joins.
    cairo_move_to(cr, AX + s * 70, y0 + 60);
    smoothThrough(cr, {{AX + s * 70, y0 + 60},
                       {AX + s * 84, y0 + 120},
                       {AX + s * 92, y0 + 160},
                       {AX + s * 100, y0 + 230},
                       {AX + s * 105, y0 + 256}});
    // The hand, continuing the outline so no seam shows at the wrist.
    handOutline(cr, s);
    smoothThrough(cr, {{AX + s * 125, y0 + 252},
                       {AX + s * 118, y0 + 210},
                       {AX + s * 114, y0 + 152},
                       {AX + s * 108, y0 + 80},
                       {AX + s * 98, y0 + 26}});
    cairo_curve_to(cr, AX + s * 94, y0 + 4, AX + s * 70, y0 + 2, AX + s * 66, y0 + 26);
    cairo_close_path(cr);
}

void handPath(cairo_t* cr, int s) {
    const double cx = AX + s * 116, y = SHOULDER_Y + 256;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, cx - s * 11, y);
    handOutline(cr, s);
    cairo_close_path(cr);
}

void eyePath(cairo_t* cr, int s, double g) {
    const double cx = AX + s * EYE_DX, cy = EYE_Y;
    // Inner and outer are relative to the nose, so s mirrors the almond. The outer corner sits 9
    // px higher than the inner one, which gives the eye its upward tilt.
    const double inX = cx - s * (EYE_W + g), outX = cx + s * (EYE_W + g);
    cairo_new_sub_path(cr);
    cairo_move_to(cr, inX, cy + 4);
    // The control points lie well beyond EYE_H because the curve only partly reaches them: with g
    // = 0 the upper lid passes about 19.6 px above the centre, close to EYE_H.
    cairo_curve_to(cr, cx - s * 20, cy - EYE_H - 6 - g, cx + s * 14, cy - EYE_H - 8 - g, outX, cy - 5);
    cairo_curve_to(cr, cx + s * 18, cy + EYE_H + 2 + g, cx - s * 14, cy + EYE_H + 4 + g, inX, cy + 4);
    cairo_close_path(cr);
}

void drawBody(cairo_t* cr, int tone) {
    const Skin s = skinOf(tone);
    // Arms and legs go first, so the torso painted afterwards covers their upper ends.
    for (int side : {-1, 1}) {
        armPath(cr, side);
        paintPart(cr, s, 12);
    }
    for (int side : {-1, 1}) {
        legPath(cr, side);
        paintPart(cr, s, 14);
        // Knee and ankle hints.
        double kx = legCentre(side, KNEE_Y);
        cairo_move_to(cr, kx - 8, KNEE_Y + 4);
        cairo_curve_to(cr, kx - 3, KNEE_Y + 9, kx + 3, KNEE_Y + 9, kx + 8, KNEE_Y + 4);
        strokeLine(cr, s.line, 0.35, 1.6);
    }
    // The extra 4 px lets the torso overlap the legs, and the underwear drawn at the end covers
    // that lower edge.
    torsoPath(cr, CROTCH_Y + 4);
    paintPart(cr, s, 18);
    // The neck is outlined only along its sides, so it joins the shoulders cleanly.
    neckPath(cr);
    setColour(cr, s.base);
    cairo_fill_preserve(cr);
    innerShade(cr, s.shadow.r, s.shadow.g, s.shadow.b, 10, 0.55);
    // Drops the neck outline that the preserving fill left behind; otherwise the next stroke would
    // also draw its top and bottom edges.
    cairo_new_path(cr);
    for (int side : {-1, 1}) {
        cairo_move_to(cr, AX + side * 22, CHIN_Y - 20);
        cairo_curve_to(cr, AX + side * 21, NECK_BASE - 20, AX + side * 24, NECK_BASE - 4, AX + side * 34,
                       NECK_BASE + 6);
        strokeLine(cr, s.line, 1, 2.4);
    }
    // Shadow of the chin on the neck.
    ellipsePath(cr, AX, CHIN_Y - 4, 26, 14);
    setColour(cr, s.shadow, 0.55);
    cairo_fill(cr);
    // Collarbones.
    for (int side : {-1, 1}) {
        cairo_move_to(cr, AX + side * 12, NECK_BASE + 12);
        cairo_curve_to(cr, AX + side * 30, NECK_BASE + 16, AX + side * 46, NECK_BASE + 12, AX + side * 58,
                       NECK_BASE + 8);
        strokeLine(cr, s.line, 0.3, 1.8);
    }
    // Ears behind the face.
    for (int side : {-1, 1}) {
        // The ear reaches from 74 to 98 px off the axis and the face is 88 wide there, so about 10
        // px remain visible once the face is painted.
        ellipsePath(cr, AX + side * (FACE_HALF - 2), EAR_Y, 12, 21);
        paintPart(cr, s, 6);
        cairo_move_to(cr, AX + side * (FACE_HALF + 3), EAR_Y - 10);
        cairo_curve_to(cr, AX + side * (FACE_HALF + 7), EAR_Y, AX + side * (FACE_HALF + 4), EAR_Y + 10,
                       AX + side * (FACE_HALF - 1), EAR_Y + 14);
        strokeLine(cr, s.line, 0.45, 1.6);
    }
    facePath(cr);
    setColour(cr, s.base);
    cairo_fill_preserve(cr);
    // The steps match paintPart, but the shading is weaker, 0.45 instead of 0.55, which is why
    // that helper is not used here.
    innerShade(cr, s.shadow.r, s.shadow.g, s.shadow.b, 14, 0.45);
    setColour(cr, s.line);
    cairo_set_line_width(cr, 2.4);
    cairo_stroke(cr);
    // A warm glow on the cheeks and a light on the forehead give the face volume.
    for (int side : {-1, 1}) {
        ellipsePath(cr, AX + side * CHEEK_DX, CHEEK_Y, 30, 22);
        radialFill(cr, AX + side * CHEEK_DX, CHEEK_Y, 0, 30, {{0, s.blush, 0.35}, {1, s.blush, 0}});
    }
    ellipsePath(cr, AX - 10, HEAD_TOP + 50, 40, 26);
    radialFill(cr, AX - 10, HEAD_TOP + 50, 0, 40, {{0, kWhite, 0.25}, {1, kWhite, 0}});
    // Nose: a soft bridge shadow and a small tip.
    cairo_move_to(cr, AX + 4, NOSE_Y - 24);
    cairo_curve_to(cr, AX + 6, NOSE_Y - 12, AX + 8, NOSE_Y - 6, AX + 6, NOSE_Y);
    strokeLine(cr, s.shadow, 0.7, 3);
    cairo_move_to(cr, AX - 7, NOSE_Y + 2);
    cairo_curve_to(cr, AX - 3, NOSE_Y + 6, AX + 3, NOSE_Y + 6, AX + 7, NOSE_Y + 2);
    strokeLine(cr, s.line, 0.6, 2);
    ellipsePath(cr, AX - 2, NOSE_Y - 4, 3, 2.5);
    setColour(cr, kWhite, 0.5);
    cairo_fill(cr);
    // Simple cream underwear keeps the bare rig presentable.
    const Rgb cloth = hex(0xf6ece6), clothLine = hex(0xc9b3aa);
    cairo_new_path(cr);
    // The cloth edges are taken from torsoHalf and pulled in by a pixel or two, so they follow the
    // body table and leave the skin outline visible.
    cairo_move_to(cr, AX - torsoHalf(BUST_Y - 24) + 2, BUST_Y - 24);
    cairo_curve_to(cr, AX - 30, BUST_Y - 34, AX - 10, BUST_Y - 18, AX, BUST_Y - 14);
    cairo_curve_to(cr, AX + 10, BUST_Y - 18, AX + 30, BUST_Y - 34, AX + torsoHalf(BUST_Y - 24) - 2, BUST_Y - 24);
    cairo_line_to(cr, AX + torsoHalf(BUST_Y + 34) - 1, BUST_Y + 34);
    cairo_curve_to(cr, AX + 20, BUST_Y + 40, AX - 20, BUST_Y + 40, AX - torsoHalf(BUST_Y + 34) + 1, BUST_Y + 34);
    cairo_close_path(cr);
    fillAndOutline(cr, cloth, clothLine, 2);
    cairo_new_path(cr);
    const double sy = WAIST_Y + 44;
    cairo_move_to(cr, AX - torsoHalf(sy) + 1, sy);
    cairo_curve_to(cr, AX - 20, sy + 8, AX + 20, sy + 8, AX + torsoHalf(sy) - 1, sy);
    cairo_line_to(cr, AX + torsoHalf(CROTCH_Y) + 1, CROTCH_Y + 18);
    cairo_line_to(cr, AX + 10, CROTCH_Y + 22);
    cairo_line_to(cr, AX, CROTCH_Y + 6);
    cairo_line_to(cr, AX - 10, CROTCH_Y + 22);
    cairo_line_to(cr, AX - torsoHalf(CROTCH_Y) - 1, CROTCH_Y + 18);
    cairo_close_path(cr);
    fillAndOutline(cr, cloth, clothLine, 2);
}

void drawHand(cairo_t* cr, int tone) {
    const Skin s = skinOf(tone);
    handPath(cr, 1);
    paintPart(cr, s, 8);
    // Knuckle creases of the gripping hand.
    const double cx = AX + 116, y = SHOULDER_Y + 256;
    cairo_move_to(cr, cx - 12, y + 40);
    cairo_curve_to(cr, cx - 4, y + 43, cx + 6, y + 43, cx + 14, y + 40);
    strokeLine(cr, s.line, 0.45, 1.4);
}

void drawEyesOpen(cairo_t* cr) {
    for (int side : {-1, 1}) {
        const double cx = AX + side * EYE_DX;
        // The path is needed twice, for the gradient and for the rim, so linearFill is asked to
        // keep it. The gradient is darkest at the top, like the shade cast by the lid.
        eyePath(cr, side);
        linearFill(cr, 0, EYE_Y - EYE_H, 0, EYE_Y + EYE_H, {{0, hex(0xd9d2e6)}, {0.35, hex(0xfbfaff)}, {1, kWhite}},
                   true);
        setColour(cr, hex(0x5a3a3a), 0.5);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
        // Crease above the lid and a fine lower lash line.
        cairo_move_to(cr, cx - side * 22, EYE_Y - 20);
        cairo_curve_to(cr, cx - side * 8, EYE_Y - 32, cx + side * 14, EYE_Y - 32, cx + side * 28, EYE_Y - 16);
        setColour(cr, hex(0x7a4a40), 0.35);
        cairo_set_line_width(cr, 1.8);
        cairo_stroke(cr);
        cairo_move_to(cr, cx + side * 24, EYE_Y + 2);
        cairo_curve_to(cr, cx + side * 14, EYE_Y + EYE_H + 2, cx - side * 10, EYE_Y + EYE_H + 3, cx - side * 22,
                       EYE_Y + 6);
        setColour(cr, hex(0x5a3030), 0.55);
        cairo_set_line_width(cr, 1.6);
        cairo_stroke(cr);
    }
}

void drawEyesClosed(cairo_t* cr, int tone) {
    const Skin s = skinOf(tone);
    for (int side : {-1, 1}) {
        const double cx = AX + side * EYE_DX;
        // Growing the almond by 3 px makes the skin lid cover the open eye together with the 0.75
        // px its outline extends outwards.
        eyePath(cr, side, 3);
        setColour(cr, s.base);
        cairo_fill_preserve(cr);
        innerShade(cr, s.shadow.r, s.shadow.g, s.shadow.b, 10, 0.6);
        // Without this the lid's edge would be stroked along with the lash line.
        cairo_new_path(cr);
        // The closed lash line, curving down, with a few lashes.
        const double inX = cx - side * (EYE_W + 1), outX = cx + side * (EYE_W + 3);
        cairo_move_to(cr, inX, EYE_Y + 4);
        cairo_curve_to(cr, cx - side * 10, EYE_Y + 16, cx + side * 12, EYE_Y + 16, outX, EYE_Y - 2);
        setColour(cr, hex(0x2b1a22));
        cairo_set_line_width(cr, 3.6);
        cairo_stroke(cr);
        for (int i = 0; i < 5; ++i) {
            double t = 0.3 + i * 0.16;
            // Lash roots are approximated rather than taken from the curve. Midway both share the
            // same x, and the formula gives EYE_Y + 10.5 against 12.25 on the curve, still inside
            // the 3.6 px line. The colour set for that line carries over to the lashes.
            double x = inX + (outX - inX) * t, y = EYE_Y + 4 + std::sin(t * M_PI) * 9 - t * 5;
            cairo_move_to(cr, x, y);
            cairo_curve_to(cr, x + side * 3, y + 6, x + side * 6, y + 9, x + side * (8 + i), y + 10);
            cairo_set_line_width(cr, 2);
            cairo_stroke(cr);
        }
        cairo_move_to(cr, cx - side * 22, EYE_Y - 18);
        cairo_curve_to(cr, cx - side * 8, EYE_Y - 28, cx + side * 14, EYE_Y - 28, cx + side * 28, EYE_Y - 14);
        setColour(cr, s.line, 0.35);
        cairo_set_line_width(cr, 1.8);
        cairo_stroke(cr);
    }
}

}  // namespace artpack::fig
