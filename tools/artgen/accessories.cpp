// Jewellery and accessories: earrings, necklaces, masks and bands on the rig
// canvas; bags are drawn here in rig coordinates too and cut out as small
// sprites by the caller.
#include <cmath>
#include <vector>

#include "designs.h"
#include "drawers.h"
#include "figure.h"
#include "jewels.h"
#include "paths.h"

namespace artpack {

using namespace fig;

// Draws the pair numbered n by running the same code for s = -1 and s = 1: whatever is multiplied
// by s is mirrored, the rest hangs alike on both ears. n must not be negative, because it indexes
// the metal and gem tables through %.
void drawEarrings(cairo_t* cr, int n) {
    // Style, size and ornament: two pairs of one style differ in size and ornament.
    const Design<3> d = itemDesign<3>({11, 4, kMotifKinds}, 38, n);
    const Metal& m = kMetals[n % 3];
    // 3 and 10 share no factor, so ten numbers in a row use ten different gem indices: n = 1, 2,
    // 3, 4 gives 3, 6, 9, 2. Together with the metal, which repeats every 3, a pairing comes back
    // after 30.
    const Rgb g = kGems[(n * 3) % 10];
    const int type = d[0];
    const int mot = d[2];
    // With d[1] from 0 to 3 the scale is 0.75, 0.97, 1.19 or 1.41. Lengths below that lack the
    // factor, such as line widths, stay the same at every size.
    const double size = 0.75 + d[1] * 0.22;
    for (int s : {-1, 1}) {
        const double x = AX + s * (FACE_HALF - 1), y = EAR_Y + 18;
        ellipsePath(cr, x, y, 3, 3);
        metalFill(cr, m, y - 3, y + 3);
        switch (type) {
            case 0:  // one, two or three studs down the lobe, each in a metal setting
                // d[1] % 3 gives one, two, three and again one stud for d[1] = 0 to 3. At d[1] = 2
                // the radii shrink from 7.14 to 5.95 to 4.76 while the centres sit 15.47 apart.
                for (int i = 0; i <= d[1] % 3; ++i) {
                    const double sx = x + s * i * 2, sy = y + 2 + i * 13 * size, r = (6 - i) * size;
                    ellipsePath(cr, sx, sy, r + 1.6, r + 1.6);
                    metalFill(cr, m, sy - r - 2, sy + r + 2, 0.8);
                    motif(cr, mot, m, g, sx, sy, r);
                }
                break;
            case 1: {  // hoop
                // The centre lies one radius below y, so the top of the ring passes through the
                // ear post. The dark stroke keeps its path and the narrower one goes over it,
                // leaving a rim of (4.4 - 2.6) / 2 = 0.9 on each side.
                cairo_arc(cr, x, y + 16 * size, 16 * size, 0, 2 * M_PI);
                setColour(cr, m.dark);
                cairo_set_line_width(cr, 4.4);
                cairo_stroke_preserve(cr);
                setColour(cr, m.mid);
                cairo_set_line_width(cr, 2.6);
                cairo_stroke(cr);
                break;
            }
            case 2: {  // drop on a chain
                cairo_move_to(cr, x, y);
                cairo_line_to(cr, x, y + 18 * size);
                setColour(cr, m.dark);
                cairo_set_line_width(cr, 1.6);
                cairo_stroke(cr);
                // Centre 26 minus radius 8 is 18, where the chain ends, so the ornament hangs from
                // its tip at every size.
                motif(cr, mot, m, g, x, y + 26 * size, 8 * size);
                break;
            }
            case 3: {  // chandelier
                for (int i = -1; i <= 1; ++i) {
                    cairo_move_to(cr, x, y + 4);
                    cairo_line_to(cr, x + i * 9 * size, y + 20 * size);
                    setColour(cr, m.dark);
                    cairo_set_line_width(cr, 1.4);
                    cairo_stroke(cr);
                    gem(cr, i == 0 ? g : lighten(g, 0.4), x + i * 9 * size, y + (24 + (i == 0) * 8) * size, 4.5 * size,
                        1);
                }
                ellipsePath(cr, x, y + 8, 5 * size, 4 * size);
                metalFill(cr, m, y + 4, y + 12);
                break;
            }
            case 4: {  // pearl drop
                cairo_move_to(cr, x, y);
                cairo_line_to(cr, x, y + 12 * size);
                setColour(cr, m.dark);
                cairo_set_line_width(cr, 1.6);
                cairo_stroke(cr);
                pearl(cr, x, y + 20 * size, 7 * size);
                break;
            }
            case 5: {  // tassel
                for (int i = -3; i <= 3; ++i) {
                    cairo_move_to(cr, x, y + 8);
                    // Only the length follows size; the spread is fixed at 3 * 2.2 = 6.6 to either
                    // side. The seven threads form one path and are stroked together after the
                    // loop.
                    cairo_line_to(cr, x + i * 2.2, y + 40 * size);
                }
                setColour(cr, g);
                cairo_set_line_width(cr, 2);
                cairo_stroke(cr);
                ellipsePath(cr, x, y + 8, 4, 4);
                metalFill(cr, m, y + 4, y + 12);
                break;
            }
            case 6: {  // linear bar with motifs
                for (int i = 0; i < 3; ++i) motif(cr, mot, m, g, x, y + 6 + i * 12 * size, (4 + i) * size);
                break;
            }
            case 7: {  // climber: a curve of small gems up the ear
                // Each gem sits higher and further out than the last, with s sending the curve
                // outwards on both ears. The radius falls from 3.6 to 2.4 times size.
                for (int i = 0; i < 5; ++i)
                    gem(cr, i % 2 ? lighten(g, 0.4) : g, x + s * (2 + i * 1.5), y - i * 7 * size,
                        (3.6 - i * 0.3) * size);
                motif(cr, mot, m, g, x, y + 6, 4.5 * size);
                break;
            }
            case 8: {  // triangle frame with a gem inside
                cairo_move_to(cr, x, y + 2);
                cairo_line_to(cr, x + 14 * size, y + 30 * size);
                cairo_line_to(cr, x - 14 * size, y + 30 * size);
                cairo_close_path(cr);
                setColour(cr, m.dark);
                cairo_set_line_width(cr, 3.6);
                cairo_stroke_preserve(cr);
                setColour(cr, m.mid);
                cairo_set_line_width(cr, 2);
                cairo_stroke(cr);
                // With corners at about 0, 30 and 30 times size, 20 * size is close to the
                // triangle's centroid, so the ornament looks centred in the frame.
                motif(cr, mot, m, g, x, y + 20 * size, 4.5 * size);
                break;
            }
            case 9: {  // feather on a short chain
                cairo_move_to(cr, x, y);
                cairo_line_to(cr, x, y + 8);
                setColour(cr, m.dark);
                cairo_set_line_width(cr, 1.6);
                cairo_stroke(cr);
                cairo_move_to(cr, x, y + 8);
                cairo_curve_to(cr, x + 10 * size, y + 20 * size, x + 8 * size, y + 40 * size, x, y + 52 * size);
                cairo_curve_to(cr, x - 8 * size, y + 40 * size, x - 10 * size, y + 20 * size, x, y + 8);
                // The closing true keeps the path after the fill, which the outline below needs.
                // The quill drawn after that reuses the 1.2 line width, as cairo keeps it between
                // strokes.
                linearFill(cr, 0, y, 0, y + 52 * size, {{0, lighten(g, 0.5)}, {1, g}}, true);
                setColour(cr, shade(g, 0.5));
                cairo_set_line_width(cr, 1.2);
                cairo_stroke(cr);
                cairo_move_to(cr, x, y + 10);
                cairo_line_to(cr, x, y + 50 * size);
                setColour(cr, shade(g, 0.5), 0.8);
                cairo_stroke(cr);
                break;
            }
            default: {  // heart-shaped hoop
                heartPath(cr, x, y + 16 * size, 16 * size);
                setColour(cr, m.dark);
                cairo_set_line_width(cr, 4.2);
                cairo_stroke_preserve(cr);
                setColour(cr, m.mid);
                cairo_set_line_width(cr, 2.4);
                cairo_stroke(cr);
                motif(cr, mot, m, g, x, y + 6, 3.5 * size);
                break;
            }
        }
    }
}

// Most styles are built from two helpers that share one curve: chain strokes it and along returns
// points on it for beads, gems and roses. Its ends stay at NECK_BASE - 8 at every length, so a
// longer necklace only hangs lower.
void drawNecklace(cairo_t* cr, int n) {
    // Style, length and width (six sizes) and ornament: two necklaces of one
    // style differ in both of the last two.
    const Design<3> d = itemDesign<3>({11, 6, kMotifKinds}, 45, n);
    const Metal& m = kMetals[(n + 1) % 3];
    const Rgb g = kGems[(n * 7) % 10];
    const int type = d[0];
    const int mot = d[2];
    // d[1] holds two choices at once: the remainder by 3 sets a drop of 26, 48 or 70, and the half
    // it falls in sets the width. d[1] = 4 means a drop of 48 at width 1.12.
    const double drop = 26 + (d[1] % 3) * 22;
    const double wide = d[1] < 3 ? 0.86 : 1.12;
    auto chain = [&](double dy, double w, double thick) {
        const double width = w * wide;
        cairo_move_to(cr, AX - width, NECK_BASE - 8);
        // Both inner control points lie 0.8 * dy below the base, so the lowest point, at t = 0.5,
        // is a quarter of -8 plus three quarters of 0.8 * dy, or 0.6 * dy - 2. The 0.6 used to
        // hang ornaments below comes from here.
        cairo_curve_to(cr, AX - width, NECK_BASE + dy * 0.8, AX + width, NECK_BASE + dy * 0.8, AX + width,
                       NECK_BASE - 8);
        setColour(cr, m.dark);
        cairo_set_line_width(cr, thick + 1.4);
        cairo_stroke_preserve(cr);
        setColour(cr, m.mid);
        cairo_set_line_width(cr, thick);
        cairo_stroke(cr);
    };
    // Repeats the control points of chain, so the two must be changed together or ornaments leave
    // their chain. Pass the same dy and w as the chain; t = 0 is the left end, 0.5 the bottom and
    // 1 the right end.
    auto along = [&](double dy, double w, double t) {
        const double width = w * wide;
        // Point on the chain curve (a cubic) at t.
        double u = 1 - t;
        double x = u * u * u * (AX - width) + 3 * u * u * t * (AX - width) + 3 * u * t * t * (AX + width) +
                   t * t * t * (AX + width);
        double y = u * u * u * (NECK_BASE - 8) + 3 * u * u * t * (NECK_BASE + dy * 0.8) +
                   3 * u * t * t * (NECK_BASE + dy * 0.8) + t * t * t * (NECK_BASE - 8);
        return P{x, y};
    };
    switch (type) {
        case 0:  // pendant
            chain(drop, 32, 1.6);
            // For a drop of 48 the chain bottoms out at 26.8 below the base and the ornament is
            // centred at 36.8; with radius 9 its top comes just under the chain.
            motif(cr, mot, m, g, AX, NECK_BASE + drop * 0.6 + 8, 9);
            break;
        case 1: {  // pearls: a string in white, blush, grey or gold, some with a drop
            const Rgb tints[] = {kWhite, hex(0xffc8d2), hex(0x7a7888), hex(0xf0d890)};
            const Rgb tint = tints[(n + mot) % 4];
            const int beads = 12 + d[1] * 2;
            // Both ends are included, so 12 steps draw 13 pearls. Larger sizes add two steps each,
            // up to 22.
            for (int i = 0; i <= beads; ++i) {
                P p = along(drop, 36, double(i) / beads);
                // Blush has a full red channel too, so red alone would not pick out white; the
                // green test does. The other three tints are drawn as gems in that colour.
                if (tint.r == 1 && tint.g == 1) pearl(cr, p.x, p.y, 3.8 + d[1] % 3);
                else gem(cr, tint, p.x, p.y, 3.8 + d[1] % 3);
            }
            if (mot % 2) motif(cr, mot, m, g, AX, NECK_BASE + drop * 0.6 + 12, 7);
            break;
        }
        case 2:  // choker, with a drop as long as the size says
            // A velvet band with rounded ends, a darker edge and a sheen along it.
            cairo_move_to(cr, AX - 22, CHIN_Y - 2);
            cairo_curve_to(cr, AX - 10, CHIN_Y + 4, AX + 10, CHIN_Y + 4, AX + 22, CHIN_Y - 2);
            // Cairo keeps the cap style after the stroke, hence the reset to BUTT below. Without
            // it the drop line, and whatever is drawn next on this canvas, would get round ends.
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            setColour(cr, shade(g, 0.55));
            cairo_set_line_width(cr, 7.6 + d[1]);
            cairo_stroke_preserve(cr);
            setColour(cr, shade(g, 0.3));
            cairo_set_line_width(cr, 6 + d[1]);
            cairo_stroke(cr);
            cairo_move_to(cr, AX - 18, CHIN_Y - 3.4);
            cairo_curve_to(cr, AX - 8, CHIN_Y + 1.6, AX + 8, CHIN_Y + 1.6, AX + 18, CHIN_Y - 3.4);
            setColour(cr, lighten(g, 0.3), 0.55);
            cairo_set_line_width(cr, 1.4);
            cairo_stroke(cr);
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
            cairo_move_to(cr, AX, CHIN_Y + 4);
            // The three drops give a line of 10.4, 19.2 or 28. The choker ignores the width
            // choice, since its band is fixed at 22 to each side.
            cairo_line_to(cr, AX, CHIN_Y + 4 + drop * 0.4);
            setColour(cr, m.dark);
            cairo_set_line_width(cr, 1.6);
            cairo_stroke(cr);
            gem(cr, g, AX, CHIN_Y + 6 + drop * 0.4, 5.5, mot % 3);
            break;
        case 3:  // layered chains
            chain(drop * 0.6, 30, 1.4);
            chain(drop, 36, 1.4);
            chain(drop * 1.4, 42, 1.6);
            // The factor 1.4 is that of the longest chain and 0.6 finds its lowest point, so the
            // ornament belongs to the bottom layer.
            motif(cr, mot, m, g, AX, NECK_BASE + drop * 1.4 * 0.6 + 6, 7);
            break;
        case 4:  // statement bib
            for (int row = 0; row < 3; ++row)
                for (int i = 0; i <= 10 - row * 2; ++i) {
                    // Each row loses one gem at both ends: t runs from 0 to 1, then 0.1 to 0.9,
                    // then 0.2 to 0.8. Adding row to i keeps the shorter rows centred under the
                    // first.
                    P p = along(drop * (0.6 + row * 0.35), 34 + row * 4, (i + row) / 10.0);
                    gem(cr, row % 2 ? lighten(g, 0.4) : g, p.x, p.y, 5 - row * 0.8, row == 2 ? 1 : 0);
                }
            break;
        case 5:  // beads
            for (int i = 0; i <= 14; ++i) {
                P p = along(drop, 36, i / 14.0);
                gem(cr, i % 2 ? g : kGems[(n + 4) % 10], p.x, p.y, 5);
            }
            break;
        case 6:  // lariat with long drop
            chain(drop * 0.7, 32, 1.6);
            // 0.42 is 0.7 * 0.6, the bottom of this shorter chain. The line is 50 long and the
            // ornament's centre at 58 less its radius of 8 meets the end.
            cairo_move_to(cr, AX, NECK_BASE + drop * 0.42);
            cairo_line_to(cr, AX, NECK_BASE + drop * 0.42 + 50);
            setColour(cr, m.dark);
            cairo_set_line_width(cr, 1.8);
            cairo_stroke(cr);
            motif(cr, mot, m, g, AX, NECK_BASE + drop * 0.42 + 58, 8);
            break;
        case 7: {  // collar of motifs
            chain(drop * 0.8, 34, 1.4);
            // Starting at 1 and stopping before 8 leaves the two ends at the neck bare and puts
            // the fourth ornament at t = 0.5, the middle.
            for (int i = 1; i < 8; ++i) {
                P p = along(drop * 0.8, 34, i / 8.0);
                motif(cr, mot, m, g, p.x, p.y + 4, 4.5);
            }
            break;
        }
        case 8: {  // bar pendant on a fine chain
            chain(drop, 32, 1.2);
            const double y = NECK_BASE + drop * 0.6 + 4;
            cairo_new_path(cr);
            roundedRect(cr, AX - 22, y - 4, 44, 8, 4);
            metalFill(cr, m, y - 4, y + 4);
            motif(cr, mot, m, g, AX, y, 3.5);
            break;
        }
        case 9: {  // tassel pendant
            chain(drop, 32, 1.4);
            const double y = NECK_BASE + drop * 0.6 + 6;
            ellipsePath(cr, AX, y, 5, 5);
            metalFill(cr, m, y - 5, y + 5);
            for (int i = -4; i <= 4; ++i) {
                // The threads start 0.8 apart on the lower edge of the ball and end 2.2 apart,
                // which gives the fan.
                cairo_move_to(cr, AX + i * 0.8, y + 4);
                cairo_line_to(cr, AX + i * 2.2, y + 40);
            }
            setColour(cr, g);
            cairo_set_line_width(cr, 1.8);
            cairo_stroke(cr);
            break;
        }
        default: {  // garland of little roses
            chain(drop * 0.8, 34, 1.2);
            for (int i = 0; i <= 6; ++i) {
                // Seven roses from t = 0.1 to 0.9, clear of the ends.
                P p = along(drop * 0.8, 34, 0.1 + i * 0.8 / 6);
                rose(cr, i % 2 ? g : lighten(g, 0.35), p.x, p.y + 2, 6);
            }
            break;
        }
    }
}

// Numbers start at 1: n - 1 picks the colour, so 0 would give index -1. Odd masks get feathers on
// one side, even ones an arc of white gems.
void drawMask(cairo_t* cr, int n) {
    const Rgb colours[] = {hex(0xe0b040), hex(0x1a1a22), hex(0x8a3ad0), hex(0xd0d6e4), hex(0xc8102e)};
    const Rgb c = colours[(n - 1) % 5];
    const Metal& m = kMetals[(n + 1) % 3];
    cairo_new_path(cr);
    cairo_move_to(cr, AX, EYE_Y - 14);
    // The outer tips rise by 3 for each number, from 23 above the eye line at n = 1 to 35 at n =
    // 5. The right half below repeats these figures with the sign of x turned, so edit both.
    cairo_curve_to(cr, AX - 30, EYE_Y - 44, AX - 90, EYE_Y - 46, AX - 102, EYE_Y - 20 - n * 3);
    cairo_curve_to(cr, AX - 100, EYE_Y + 20, AX - 60, EYE_Y + 36, AX - 30, EYE_Y + 28);
    cairo_curve_to(cr, AX - 16, EYE_Y + 24, AX - 8, EYE_Y + 14, AX, EYE_Y + 14);
    cairo_curve_to(cr, AX + 8, EYE_Y + 14, AX + 16, EYE_Y + 24, AX + 30, EYE_Y + 28);
    cairo_curve_to(cr, AX + 60, EYE_Y + 36, AX + 100, EYE_Y + 20, AX + 102, EYE_Y - 20 - n * 3);
    cairo_curve_to(cr, AX + 90, EYE_Y - 46, AX + 30, EYE_Y - 44, AX, EYE_Y - 14);
    cairo_close_path(cr);
    for (int s : {-1, 1}) eyePath(cr, s, 4);
    // The eye shapes lie inside the mask outline in the same path, so even-odd leaves them
    // unpainted as holes. The rule stays set on the canvas, which is why it goes back to WINDING
    // after the outline.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    linearFill(cr, AX - 100, 0, AX + 100, 0, {{0, shade(c, 0.3)}, {0.5, lighten(c, 0.25)}, {1, shade(c, 0.35)}}, true);
    setColour(cr, shade(c, 0.6));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    // Trim around the eye holes and ornaments.
    for (int s : {-1, 1}) {
        eyePath(cr, s, 5);
        setColour(cr, m.mid);
        cairo_set_line_width(cr, 2.5);
        cairo_stroke(cr);
        for (int i = 0; i < 4; ++i) gem(cr, kGems[(n + i) % 10], AX + s * (70 + i * 8), EYE_Y + 14 - i * 8, 3);
    }
    gem(cr, kGems[(n * 3) % 10], AX, EYE_Y - 14, 6, 1);
    if (n % 2 == 1) {
        // Feathers rising from one side.
        for (int i = 0; i < 3; ++i) {
            cairo_save(cr);
            // Moving the origin to the mask's corner makes each feather turn about its root, at
            // -0.5, -0.15 and 0.2 radians. The save and restore keep that shift from the next
            // feather.
            cairo_translate(cr, AX + 92, EYE_Y - 30);
            cairo_rotate(cr, -0.5 + i * 0.35);
            cairo_move_to(cr, 0, 0);
            cairo_curve_to(cr, 14, -30, 10, -70, 0, -100);
            cairo_curve_to(cr, -10, -70, -14, -30, 0, 0);
            linearFill(cr, 0, 0, 0, -100, {{0, c}, {1, lighten(kGems[(n + i * 2) % 10], 0.2)}}, true);
            setColour(cr, shade(c, 0.5));
            cairo_set_line_width(cr, 1.2);
            cairo_stroke(cr);
            cairo_restore(cr);
        }
    } else {
        for (int i = 0; i < 9; ++i) {
            // Angles from 1.1 to 1.9 pi have a negative sine, and y grows downwards, so the gems
            // arch over the eyes.
            double a = M_PI * (1.1 + i * 0.1);
            gem(cr, kWhite, AX + std::cos(a) * 96, EYE_Y + 4 + std::sin(a) * 44, 2.5);
        }
    }
}

// Eight styles take turns, counted from n = 1. Only the jewelled headband reads n again, for its
// gem colours; the tiara of n = 1 is the same picture at n = 9.
void drawBand(cairo_t* cr, int n) {
    const double cy = EYE_Y - 8, r = FACE_HALF + 16;
    auto arcBand = [&](Rgb c, double w) {
        cairo_new_path(cr);
        // The arc runs over the top of the head from left to right. The new path matters, because
        // cairo would otherwise join the arc to any current point with a straight line.
        cairo_arc(cr, AX, cy, r, M_PI * 1.08, M_PI * 1.92);
        setColour(cr, shade(c, 0.5));
        cairo_set_line_width(cr, w + 3);
        cairo_stroke_preserve(cr);
        setColour(cr, c);
        cairo_set_line_width(cr, w);
        cairo_stroke(cr);
    };
    auto onArc = [&](double t) {
        // Maps t from 0 to 1 onto the span of arcBand, 0.84 being 1.92 - 1.08. t = 0.5 gives 1.5
        // pi, the top of the head.
        double a = M_PI * (1.08 + 0.84 * t);
        return P{AX + std::cos(a) * r, cy + std::sin(a) * r};
    };
    switch ((n - 1) % 8) {
        case 0: {  // tiara
            arcBand(kSilver.mid, 5);
            cairo_new_path(cr);
            for (int i = 0; i <= 8; ++i) {
                double t = 0.18 + i * 0.08;
                P p = onArc(t);
                // Spike 4 stands at t = 0.5 and is tallest at 36; the others alternate between 14
                // and 24. The four pink gems below, at t = 0.26, 0.42, 0.58 and 0.74, fall on the
                // short ones.
                double h = (i == 4 ? 36 : (i % 2 ? 14 : 24));
                cairo_move_to(cr, p.x - 6, p.y + 2);
                cairo_line_to(cr, p.x, p.y - h);
                cairo_line_to(cr, p.x + 6, p.y + 2);
                cairo_close_path(cr);
            }
            metalFill(cr, kSilver, cy - r - 40, cy - r + 10);
            gem(cr, hex(0x8ad0ff), AX, cy - r - 14, 7, 1);
            for (int i = 0; i < 4; ++i) {
                P p = onArc(0.26 + i * 0.16);
                gem(cr, hex(0xff70b0), p.x, p.y - 6, 3.5);
            }
            break;
        }
        case 1: {  // flower crown
            arcBand(hex(0x3a8a3a), 4);
            for (int i = 0; i <= 10; ++i) {
                P p = onArc(i / 10.0);
                // Index 8 is swapped for 4; that happens once, at i = 8, where 28 % 10 is 8.
                rose(cr, kGems[(i * 3 + 4) % 10 == 8 ? 4 : (i * 3 + 4) % 10], p.x, p.y - 2, 10);
            }
            break;
        }
        case 2: {  // big bow headband
            arcBand(hex(0xf05a8a), 8);
            P p = onArc(0.72);
            bow(cr, hex(0xf05a8a), p.x, p.y - 4, 22);
            break;
        }
        case 3: {  // crown
            cairo_new_path(cr);
            const double y = HEAD_TOP - 6;
            cairo_move_to(cr, AX - 50, y + 20);
            for (int i = 0; i <= 4; ++i) {
                double x = AX - 50 + i * 25;
                // Even points are tall and odd ones short, with a valley between neighbours. The i
                // < 4 test leaves out a valley after the last point, which would lie beyond the
                // right edge; the pearls below sit on the tall points.
                cairo_line_to(cr, x, y - (i % 2 ? 18 : 42));
                if (i < 4) cairo_line_to(cr, x + 12.5, y - 6);
            }
            cairo_line_to(cr, AX + 50, y + 20);
            cairo_close_path(cr);
            metalFill(cr, kGold, y - 42, y + 20, 1.8);
            for (int i = 0; i < 3; ++i) gem(cr, kGems[i * 2], AX - 25 + i * 25, y + 8, 5);
            for (int i = 0; i <= 4; i += 2) pearl(cr, AX - 50 + i * 25, y - 44, 4.5);
            break;
        }
        case 4: {  // cat ears
            arcBand(hex(0x1a1a22), 6);
            for (int s : {-1, 1}) {
                P p = onArc(s < 0 ? 0.2 : 0.8);
                cairo_move_to(cr, p.x - 24, p.y + 6);
                cairo_line_to(cr, p.x + s * 6, p.y - 46);
                cairo_line_to(cr, p.x + 24, p.y + 2);
                cairo_close_path(cr);
                fillAndOutline(cr, hex(0x1a1a22), hex(0x000000), 2);
                cairo_move_to(cr, p.x - 12, p.y);
                cairo_line_to(cr, p.x + s * 4, p.y - 30);
                cairo_line_to(cr, p.x + 12, p.y - 2);
                cairo_close_path(cr);
                setColour(cr, hex(0xff8ab0));
                cairo_fill(cr);
            }
            break;
        }
        case 5: {  // pearl band
            for (int i = 0; i <= 22; ++i) {
                P p = onArc(i / 22.0);
                pearl(cr, p.x, p.y, 5);
            }
            break;
        }
        case 6: {  // witch hat
            cairo_new_path(cr);
            ellipsePath(cr, AX, HEAD_TOP + 8, 150, 26);
            linearFill(cr, 0, HEAD_TOP - 20, 0, HEAD_TOP + 34, {{0, hex(0x4a2a6a)}, {1, hex(0x1a0e26)}}, true);
            setColour(cr, hex(0x0a0610));
            cairo_set_line_width(cr, 2);
            cairo_stroke(cr);
            // The cone is painted after the brim and the band after the cone, since each covers
            // the edge of the one before.
            cairo_move_to(cr, AX - 80, HEAD_TOP + 6);
            cairo_curve_to(cr, AX - 60, HEAD_TOP - 80, AX + 10, HEAD_TOP - 140, AX + 90, HEAD_TOP - 170);
            cairo_curve_to(cr, AX + 40, HEAD_TOP - 110, AX + 70, HEAD_TOP - 40, AX + 80, HEAD_TOP + 6);
            cairo_close_path(cr);
            linearFill(cr, AX - 80, 0, AX + 80, 0, {{0, hex(0x3a2050)}, {0.5, hex(0x5a3478)}, {1, hex(0x22122e)}},
                       true);
            setColour(cr, hex(0x0a0610));
            cairo_set_line_width(cr, 2);
            cairo_stroke(cr);
            cairo_rectangle(cr, AX - 76, HEAD_TOP - 22, 152, 20);
            setColour(cr, hex(0xff8a1a));
            cairo_fill(cr);
            cairo_rectangle(cr, AX - 12, HEAD_TOP - 24, 24, 24);
            setColour(cr, hex(0xf0d040));
            cairo_set_line_width(cr, 3);
            cairo_stroke(cr);
            break;
        }
        default: {  // jewelled headband with a side gem cluster
            arcBand(hex(0x2a3a8a), 7);
            P p = onArc(0.25);
            for (int i = 0; i < 5; ++i)
                gem(cr, kGems[(i + n) % 10], p.x + std::cos(i * 1.26) * 12, p.y + std::sin(i * 1.26) * 10, 6);
            gem(cr, hex(0xffffff), p.x, p.y, 6);
            break;
        }
    }
}

}  // namespace artpack
