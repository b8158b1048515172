// Hair styles. One sprite holds the whole style: the mass behind the head is
// drawn first and the face and body are cut out of it, so it reads as behind
// them; crown, fringe and front locks are painted over that.
#include <cmath>
#include <vector>

#include "drawers.h"
#include "figure.h"
#include "paths.h"

namespace artpack {

using namespace fig;

namespace {

// None selects the compact napeMass instead of loose back hair, and both None and Volume go
// without front locks.
enum class Back { None, Bob, Shoulder, Long, Waist, Volume };
enum class Fringe { None, Side, Blunt, Curtain, Wispy, Swoop };
// The values are handled at three different stages of drawHair: behind the body, in front of it,
// or on top of the finished hair. A new value does nothing until one of those stages handles it.
enum class Extra { None, HighTail, LowTail, Bun, TwinBuns, TwinTails, Braid, SideTail, HalfUp, Flower };

struct Style {
    Back back;
    Fringe fringe;
    Extra extra;
    // Scales every sideways offset, up to 9 px in the back mass, 7 in the front locks and 6 in a
    // tail; for Volume it also sets the number and size of the curls.
    double wave;  // 0 straight .. 1 curly
    Rgb top, ends;
    // This chooses how far the locks fall, not whether they exist: with false they are still
    // drawn, but stop near the chin.
    bool frontLocks;  // locks draped in front of the shoulders
};

constexpr Rgb kBlackH = hex(0x231a1e), kDarkBrown = hex(0x3b2418), kChestnut = hex(0x6b3a1f), kAuburn = hex(0x8a361c),
              kCopper = hex(0xb5562a), kGolden = hex(0xd9a950), kPlatinum = hex(0xeadcb8), kAsh = hex(0x7a6a5e),
              kPink = hex(0xf08bb5), kLavender = hex(0xb49ae8), kBlue = hex(0x5a7ee0), kSilver = hex(0xcfcfe0),
              kRed = hex(0xb0202e), kMint = hex(0x6ac8b0);

// The row's position is the style number, so inserting or reordering rows changes what existing
// numbers draw. The count of 30 is repeated as the modulus in drawHair and must change with the
// table.
const Style kStyles[] = {
    {Back::Shoulder, Fringe::Side, Extra::None, 0.0, kDarkBrown, kDarkBrown, false},  // default
    {Back::Long, Fringe::Side, Extra::None, 0.2, kChestnut, kChestnut, true},
    {Back::Waist, Fringe::Blunt, Extra::None, 0.0, kBlackH, kBlackH, true},
    {Back::Bob, Fringe::Blunt, Extra::None, 0.0, kGolden, kGolden, false},
    {Back::None, Fringe::Wispy, Extra::HighTail, 0.3, kAuburn, kCopper, false},
    {Back::Long, Fringe::Curtain, Extra::None, 0.7, kGolden, kPlatinum, true},
    {Back::None, Fringe::Side, Extra::Bun, 0.0, kDarkBrown, kDarkBrown, false},
    {Back::Shoulder, Fringe::Swoop, Extra::None, 0.5, kPink, kLavender, false},
    {Back::None, Fringe::Blunt, Extra::TwinTails, 0.2, kLavender, kPink, false},
    {Back::Volume, Fringe::None, Extra::None, 1.0, kBlackH, kDarkBrown, false},
    {Back::Waist, Fringe::Side, Extra::Flower, 0.4, kCopper, kGolden, true},
    {Back::Bob, Fringe::Swoop, Extra::None, 0.2, kSilver, kLavender, false},
    {Back::Shoulder, Fringe::Curtain, Extra::TwinBuns, 0.0, kBlue, kMint, false},
    {Back::Long, Fringe::Wispy, Extra::HalfUp, 0.3, kAsh, kGolden, true},
    {Back::Shoulder, Fringe::Curtain, Extra::Braid, 0.0, kGolden, kGolden, false},
    {Back::None, Fringe::Swoop, Extra::LowTail, 0.0, kBlackH, kBlackH, false},
    {Back::Long, Fringe::Blunt, Extra::None, 0.9, kRed, kCopper, true},
    {Back::Volume, Fringe::Wispy, Extra::None, 0.8, kChestnut, kGolden, false},
    {Back::Waist, Fringe::Curtain, Extra::None, 0.1, kPlatinum, kSilver, true},
    {Back::None, Fringe::Side, Extra::SideTail, 0.5, kDarkBrown, kCopper, false},
    {Back::Bob, Fringe::Wispy, Extra::Flower, 0.6, kChestnut, kChestnut, false},
    {Back::Long, Fringe::Swoop, Extra::None, 0.4, kMint, kBlue, true},
    {Back::Shoulder, Fringe::Blunt, Extra::HalfUp, 0.0, kAuburn, kAuburn, false},
    {Back::None, Fringe::Curtain, Extra::Bun, 0.6, kGolden, kCopper, false},
    {Back::Waist, Fringe::Side, Extra::Braid, 0.0, kBlackH, kBlue, true},
    {Back::Long, Fringe::None, Extra::Flower, 0.8, kLavender, kLavender, true},
    {Back::None, Fringe::Curtain, Extra::HighTail, 0.0, kPink, kPink, false},
    {Back::Volume, Fringe::Blunt, Extra::None, 0.6, kAsh, kPlatinum, false},
    {Back::Shoulder, Fringe::Side, Extra::None, 0.9, kCopper, kAuburn, true},
    {Back::Long, Fringe::Blunt, Extra::TwinBuns, 0.2, kDarkBrown, kChestnut, true},
};

// Gives the y at which the loose hair ends. Zero stands for no back hair, and backMass and strands
// test for it, so a real style must never return it. For Volume only being non-zero matters, as
// its cloud is sized separately.
double bottomOf(Back b) {
    switch (b) {
        case Back::Bob:
            return CHIN_Y + 14;
        case Back::Shoulder:
            return SHOULDER_Y + 40;
        case Back::Long:
            return BUST_Y + 80;
        case Back::Waist:
            return WAIST_Y + 90;
        case Back::Volume:
            return SHOULDER_Y + 10;
        default:
            return 0;
    }
}

void hairFill(cairo_t* cr, const Style& st, double y0, double y1) {
    // Each piece runs the whole gradient over its own y0 to y1. For Long back hair that is EYE_Y -
    // 114 to EYE_Y + 318, so the plain top colour sits at about EYE_Y + 80 and the end colour at
    // the very bottom. The path is kept for the shading and the outline, and the last stroke
    // clears it.
    linearFill(cr, 0, y0, 0, y1, {{0, lighten(st.top, 0.08)}, {0.45, st.top}, {1, st.ends}}, true);
    innerShade(cr, shade(st.top, 0.4).r, shade(st.top, 0.4).g, shade(st.top, 0.4).b, 12, 0.5);
    setColour(cr, shade(st.top, 0.55));
    cairo_set_line_width(cr, 2.4);
    cairo_stroke(cr);
}

// Adds waves or curls to a list of outline points (skipping the first and last).
std::vector<P> wavy(std::vector<P> pts, double amount, double freq, double sideSign) {
    // The fixed first and last points are where pieces join, so curls never open a seam. Writing
    // the bound as i + 1 keeps an empty list from wrapping the unsigned size. With amount 6.3 and
    // freq 2.1 the first moved points shift by about +5.4 and -5.5 px; sideSign mirrors this for
    // the other side.
    for (std::size_t i = 1; i + 1 < pts.size(); ++i) pts[i].x += sideSign * std::sin(i * freq) * amount;
    return pts;
}

void backMass(cairo_t* cr, const Style& st) {
    const double bottom = bottomOf(st.back);
    if (bottom == 0) return;
    const double amp = st.wave * 9;
    if (st.back == Back::Volume) {
        // A cloud of curls: round lobes bulge out between points of a soft outline that is
        // widest at the cheeks and rests on the shoulders, so it reads as hair, never as spikes.
        const int lobes = 13 + int(st.wave * 5);
        // Runs from 14 at wave 0 to 28 at wave 1, where there are also 18 lobes instead of 13. It
        // is roughly the height of a lobe: the curves below push their controls out by 1.3 times
        // this, and a cubic covers three quarters of that distance.
        const double bump = 14 + st.wave * 14;
        std::vector<P> pts;
        for (int i = 0; i < lobes; ++i) {
            // Angles start at the top of the head and, with y pointing down, advance clockwise on
            // screen.
            const double a = -M_PI / 2 + i * 2 * M_PI / lobes;
            // The lower arc uses the shorter radius of 150, so the cloud is flatter where it meets
            // the shoulders.
            const double rx = 146 + 10 * st.wave, ry = a > 0.3 && a < M_PI - 0.3 ? 150 : 170;
            pts.push_back({AX + std::cos(a) * rx, EYE_Y + 4 + std::sin(a) * ry});
        }
        cairo_new_path(cr);
        cairo_move_to(cr, pts[0].x, pts[0].y);
        for (int i = 0; i < lobes; ++i) {
            // The modulo joins the last point back to the first, closing the ring.
            const P a = pts[i], b = pts[(i + 1) % lobes];
            // Pushes both control points outwards along the line from the face centre through the
            // middle of the chord, so each lobe swells away from the head.
            const double mx = (a.x + b.x) / 2 - AX, my = (a.y + b.y) / 2 - EYE_Y;
            const double len = std::hypot(mx, my), nx = mx / len * bump * 1.3, ny = my / len * bump * 1.3;
            cairo_curve_to(cr, a.x + nx, a.y + ny, b.x + nx, b.y + ny, b.x, b.y);
        }
        cairo_close_path(cr);
        hairFill(cr, st, EYE_Y - 170, EYE_Y + 180);
        // Curl marks inside the mass.
        cairo_save(cr);
        // ATOP paints only where the sprite already has pixels, so a mark that reaches past the
        // hair leaves nothing on the transparent background.
        cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
        for (int i = 0; i < lobes; ++i) {
            // The half step puts each mark between two outline points, in the middle of a lobe.
            const double a = -M_PI / 2 + (i + 0.5) * 2 * M_PI / lobes;
            const double x = AX + std::cos(a) * 132, y = EYE_Y + 4 + std::sin(a) * 146;
            // Without a new sub-path cairo would join each arc to the previous one with a straight
            // line.
            cairo_new_sub_path(cr);
            cairo_arc(cr, x, y, 9 + st.wave * 5, a + 0.6, a + 0.6 + M_PI * 1.4);
        }
        setColour(cr, shade(st.top, 0.45), 0.55);
        cairo_set_line_width(cr, 2.4);
        cairo_stroke(cr);
        cairo_restore(cr);
        return;
    }
    // Longer styles also hang wider; the lower points are placed from this width and from bottom,
    // so one outline serves four lengths.
    const double w = st.back == Back::Bob ? 104 : (st.back == Back::Shoulder ? 118 : 134);
    std::vector<P> right{{AX, HEAD_TOP - 16},
                         {AX + 78, HEAD_TOP - 4},
                         {AX + 108, EYE_Y - 56},
                         {AX + 112, EYE_Y},
                         {AX + w - 4, (EYE_Y + bottom) / 2},
                         {AX + w, bottom - 30},
                         {AX + w - 30, bottom}};
    // Waving happens before mirroring, so both sides curl symmetrically.
    right = wavy(right, amp, 2.1, 1);
    std::vector<P> pts = right;
    pts.push_back({AX + 30, bottom - 10});
    pts.push_back({AX - 30, bottom - 10});
    // Stopping one short of rend() leaves out the top point, which lies on the axis and would be
    // mirrored onto itself as a duplicate in the loop.
    for (auto it = right.rbegin(); it != right.rend() - 1; ++it) pts.push_back({2 * AX - it->x, it->y});
    smoothLoop(cr, pts, 0.9);
    hairFill(cr, st, HEAD_TOP, bottom);
}

// Draws a tapering tail from its root (x0, y0) down to its tip (x1, y1), with y1 below y0 for the
// gradient. It takes eleven cross-sections along a bowed centre line, joins both edges into one
// loop and lays a tie over the root.
void tail(cairo_t* cr, const Style& st, double x0, double y0, double x1, double y1, double width) {
    std::vector<P> pts;
    const int steps = 10;
    std::vector<P> left, right;
    for (int i = 0; i <= steps; ++i) {
        double t = double(i) / steps;
        // The centre line bows by up to 30 px halfway down, to the right when the tip lies right
        // of the root and otherwise to the left. A perfectly vertical tail therefore bows left.
        double x = x0 + (x1 - x0) * t + std::sin(t * M_PI) * (x1 > x0 ? 30 : -30);
        double y = y0 + (y1 - y0) * t;
        // Tapers towards the tip with some fullness in the upper part. A width of 34 gives a
        // half-width of 27.2 at the root, 25.5 halfway and 6.8 at the end.
        double wdt = width * (1 - t * 0.75) * (0.8 + 0.4 * std::sin(t * M_PI));
        // The same shift goes to both edges, so waves bend the tail without changing its
        // thickness.
        double wav = std::sin(t * 9) * st.wave * 6;
        right.push_back({x + wdt + wav, y});
        left.push_back({x - wdt + wav, y});
    }
    pts = right;
    // One extra point 14 px below the last section draws the end out to a tip before the left edge
    // is followed back up.
    pts.push_back({x1 + (x1 > x0 ? 4 : -4), y1 + 14});
    for (auto it = left.rbegin(); it != left.rend(); ++it) pts.push_back(*it);
    smoothLoop(cr, pts, 0.9);
    hairFill(cr, st, y0, y1);
    // A tie where the tail is gathered.
    ellipsePath(cr, x0 + (x1 - x0) * 0.08, y0 + (y1 - y0) * 0.08, width * 0.75, width * 0.32);
    fillAndOutline(cr, hex(0xf06a9a), hex(0xa02a5a), 1.5);
}

// The gathered mass behind the head of a style with no loose back hair, so a
// tail or bun grows from hair rather than from a cap.
void napeMass(cairo_t* cr, const Style& st) {
    // The shape is 106 px wide each side at eye level and the face 88, so after cutBody about 18
    // px remain visible beside the face, joining the crown to the nape.
    std::vector<P> pts{{AX, HEAD_TOP - 14}, {AX + 96, HEAD_TOP + 10}, {AX + 106, EYE_Y + 10}, {AX + 80, CHIN_Y - 6},
                       {AX, CHIN_Y + 6},    {AX - 80, CHIN_Y - 6},    {AX - 106, EYE_Y + 10}, {AX - 96, HEAD_TOP + 10}};
    smoothLoop(cr, pts, 0.9);
    hairFill(cr, st, HEAD_TOP, CHIN_Y);
}

void bun(cairo_t* cr, const Style& st, double x, double y, double r) {
    ellipsePath(cr, x, y, r, r * 0.92);
    hairFill(cr, st, y - r, y + r);
    // The twist of a wound bun: a spiral of strands.
    cairo_new_path(cr);
    for (int i = 0; i <= 40; ++i) {
        // The spiral makes 2.1 turns while its radius grows from 0.15 r to 0.87 r, which keeps the
        // line inside the bun's edge.
        const double t = i / 40.0, a = t * 4.2 * M_PI, rr = r * (0.15 + 0.72 * t);
        // Inside this loop these locals hide the px and py functions brought in from fig.
        const double px = x + std::cos(a) * rr, py = y + std::sin(a) * rr * 0.92;
        i == 0 ? cairo_move_to(cr, px, py) : cairo_line_to(cr, px, py);
    }
    setColour(cr, shade(st.top, 0.4), 0.6);
    cairo_set_line_width(cr, 2.6);
    cairo_stroke(cr);
    // The previous stroke emptied the path, so this highlight on the upper left stands alone.
    cairo_arc(cr, x - r * 0.2, y - r * 0.25, r * 0.55, M_PI * 1.1, M_PI * 1.5);
    setColour(cr, kWhite, 0.3);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
}

// A bun wound from a twist of hair: strands wrap round it in arcs, not a
// snail's spiral, and the light falls on the top of each coil.
void woundBun(cairo_t* cr, const Style& st, double x, double y, double r) {
    ellipsePath(cr, x, y, r, r * 0.9);
    hairFill(cr, st, y - r, y + r);
    cairo_save(cr);
    // hairFill has used up the first ellipse, so the same shape is built again, this time as a
    // clip that keeps the strands inside the bun.
    ellipsePath(cr, x, y, r, r * 0.9);
    cairo_clip(cr);
    for (int i = 0; i < 5; ++i) {
        // Spreads five arcs evenly around the centre; for r = 42 they lie about 15 px apart, from
        // -30 to +30.
        const double off = (i - 2) * r * 0.36;
        cairo_move_to(cr, x - r, y + off + r * 0.3);
        cairo_curve_to(cr, x - r * 0.4, y + off - r * 0.45, x + r * 0.4, y + off - r * 0.45, x + r, y + off + r * 0.3);
        setColour(cr, shade(st.top, 0.4), 0.55);
        cairo_set_line_width(cr, 2.4);
        // The path is kept so the wide pale stroke can follow the same arc as the dark strand.
        cairo_stroke_preserve(cr);
        setColour(cr, kWhite, 0.18);
        cairo_set_line_width(cr, 5);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
}

// A ruffled scrunchie where each bun meets the crown; drawn over the crown.
void scrunchie(cairo_t* cr, double x, double y, double tilt) {
    constexpr Rgb kBand = hex(0xf48fb8), kBandEdge = hex(0xa8406e);
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, tilt);
    for (int i = 0; i < 9; ++i) {
        // Angles run from just past 0 to just short of pi, and y points down, so the puffs line
        // the lower half of a flat ellipse, from right to left. The tilt turns the whole row about
        // its centre.
        const double a = M_PI * (0.02 + 0.96 * i / 8.0);
        ellipsePath(cr, std::cos(a) * 24, std::sin(a) * 6, 8, 7);
        fillAndOutline(cr, i % 2 ? lighten(kBand, 0.25) : kBand, kBandEdge, 1.4);
    }
    cairo_restore(cr);
}

void extrasBehind(cairo_t* cr, const Style& st) {
    // These shapes are painted before the back mass and before cutBody, so later hair covers their
    // roots and any part crossing the body is erased.
    switch (st.extra) {
        case Extra::HighTail:
            tail(cr, st, AX + 60, HEAD_TOP + 10, AX + 150, SHOULDER_Y + 60, 34);
            break;
        case Extra::TwinTails:
            tail(cr, st, AX + 94, HEAD_TOP + 40, AX + 160, BUST_Y + 90, 32);
            tail(cr, st, AX - 94, HEAD_TOP + 40, AX - 160, BUST_Y + 90, 32);
            break;
        case Extra::Bun:
            bun(cr, st, AX, HEAD_TOP - 20, 46);
            break;
        case Extra::TwinBuns:
            // Set into the crown rather than perched on it, so they read as wound hair, not ears.
            for (int s : {-1, 1}) woundBun(cr, st, AX + s * 46, HEAD_TOP - 26, 42);
            break;
        default:
            break;
    }
}

// Tails brought forward over a shoulder are drawn in front of the body, whole.
void extrasInFront(cairo_t* cr, const Style& st) {
    // Runs after cutBody, since a tail drawn earlier would lose whatever part lies over the torso.
    // Both tails are vertical, so tail bows them to the left: the one at AX + 96 towards the body,
    // the one at AX - 100 away from it.
    switch (st.extra) {
        case Extra::LowTail:
            tail(cr, st, AX + 96, CHIN_Y - 20, AX + 96, BUST_Y + 110, 36);
            break;
        case Extra::SideTail:
            tail(cr, st, AX - 100, EYE_Y + 40, AX - 100, BUST_Y + 100, 40);
            break;
        default:
            break;
    }
}

// Each shape is cleared on its own: filled as one path, two that overlap
// with opposite windings would cancel and leave hair where they cross.
void cutBody(cairo_t* cr) {
    cairo_save(cr);
    // CLEAR makes pixels transparent whatever was there, so the hair needs a surface of its own
    // without the figure on it. The surrounding save and restore bring back the normal operator
    // for the pieces that follow.
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    const auto clear = [cr](auto&& path) {
        path();
        cairo_fill(cr);
    };
    clear([&] { facePath(cr); });
    clear([&] { neckPath(cr); });
    // No legs are cut: the longest back hair ends at WAIST_Y + 90, which equals HIP_Y, above where
    // this torso stops.
    clear([&] { torsoPath(cr, CROTCH_Y); });
    clear([&] { armPath(cr, -1); });
    clear([&] { armPath(cr, 1); });
    // The two ellipses clear the shoulders, where the torso and arm outlines meet and might leave
    // a patch of hair between them.
    clear([&] { ellipsePath(cr, AX - 84, SHOULDER_Y + 20, 30, 26); });
    clear([&] { ellipsePath(cr, AX + 84, SHOULDER_Y + 20, 30, 26); });
    cairo_restore(cr);
}

void crown(cairo_t* cr, const Style& st) {
    // The cloud of curls gets a higher crown, 18 px above the head instead of 10.
    const double top = HEAD_TOP - (st.back == Back::Volume ? 18 : 10);
    // The hairline peaks at the part, in the middle for a curtain or no fringe and 26 px to the
    // right otherwise.
    const double partX = st.fringe == Fringe::Curtain || st.fringe == Fringe::None ? AX : AX + 26;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, AX - FACE_HALF - 8, EYE_Y + 6);
    cairo_curve_to(cr, AX - FACE_HALF - 16, top + 30, AX - 60, top, AX, top);
    cairo_curve_to(cr, AX + 60, top, AX + FACE_HALF + 16, top + 30, AX + FACE_HALF + 8, EYE_Y + 6);
    // Hairline: down along the temples, up to the part.
    cairo_curve_to(cr, AX + FACE_HALF - 4, EYE_Y - 30, AX + 70, HEAD_TOP + 36, partX, HEAD_TOP + 30);
    cairo_curve_to(cr, AX - 70, HEAD_TOP + 36, AX - FACE_HALF + 4, EYE_Y - 30, AX - FACE_HALF - 8, EYE_Y + 6);
    cairo_close_path(cr);
    hairFill(cr, st, top, EYE_Y);
    // Shine band across the crown.
    cairo_new_sub_path(cr);
    // The band lies between radii 92 and 78. The inner arc is traced backwards, so cairo links the
    // ends into one closed strip, and its slightly shorter span slants them. Straight up is 1.5
    // pi, so most of the light falls left of the top.
    cairo_arc(cr, AX, EYE_Y - 20, 92, M_PI * 1.18, M_PI * 1.62);
    cairo_arc_negative(cr, AX, EYE_Y - 20, 78, M_PI * 1.6, M_PI * 1.2);
    cairo_close_path(cr);
    setColour(cr, kWhite, 0.28);
    cairo_fill(cr);
}

void fringe(cairo_t* cr, const Style& st) {
    const double low = BROW_Y - 4;
    switch (st.fringe) {
        case Fringe::None:
            // Leaves before the shared hairFill at the end, which would otherwise run with no
            // fringe shape to paint.
            return;
        case Fringe::Blunt: {
            std::vector<P> pts{{AX - FACE_HALF - 6, EYE_Y - 8},
                               {AX - 80, HEAD_TOP + 16},
                               {AX, HEAD_TOP + 4},
                               {AX + 80, HEAD_TOP + 16},
                               {AX + FACE_HALF + 6, EYE_Y - 8}};
            cairo_new_sub_path(cr);
            smoothThrough(cr, pts, true);
            // The top edge was traced left to right, so the teeth go back from right to left. Odd
            // teeth hang 3 px lower and the notches rise 6 px above low, enough to break up a
            // ruler-straight edge.
            for (int i = 8; i >= 0; --i) {
                double x = AX - 78 + i * 19.5;
                cairo_line_to(cr, x + 8, low + (i % 2) * 3);
                cairo_line_to(cr, x, low - 6);
            }
            cairo_close_path(cr);
            break;
        }
        case Fringe::Side:
        case Fringe::Swoop: {
            // Moves the left sweep down by 16 px, so a swoop ends at EYE_Y + 12 where a side
            // fringe ends at EYE_Y - 4; the right side stays the same.
            const double reach = st.fringe == Fringe::Swoop ? 16 : 0;
            cairo_new_sub_path(cr);
            cairo_move_to(cr, AX + 30, HEAD_TOP + 24);
            cairo_curve_to(cr, AX - 10, HEAD_TOP + 40, AX - 60, low - 30 + reach, AX - FACE_HALF - 6,
                           EYE_Y - 4 + reach);
            cairo_curve_to(cr, AX - 70, low - 6 + reach, AX - 20, low - 24, AX + 40, low - 32);
            cairo_curve_to(cr, AX + 70, low - 40, AX + 90, EYE_Y - 40, AX + FACE_HALF + 6, EYE_Y - 10);
            cairo_curve_to(cr, AX + 100, HEAD_TOP + 40, AX + 70, HEAD_TOP + 20, AX + 30, HEAD_TOP + 24);
            cairo_close_path(cr);
            break;
        }
        case Fringe::Curtain: {
            for (int s : {-1, 1}) {
                cairo_new_sub_path(cr);
                // Each half starts 4 px from the axis, leaving an 8 px part. The halves never
                // touch, so one fill can paint both despite their opposite directions.
                cairo_move_to(cr, AX + s * 4, HEAD_TOP + 26);
                cairo_curve_to(cr, AX + s * 30, HEAD_TOP + 50, AX + s * 70, low - 10, AX + s * (FACE_HALF + 6),
                               EYE_Y + 20);
                cairo_line_to(cr, AX + s * (FACE_HALF + 10), EYE_Y - 60);
                cairo_curve_to(cr, AX + s * 70, HEAD_TOP + 20, AX + s * 30, HEAD_TOP + 14, AX + s * 4, HEAD_TOP + 26);
                cairo_close_path(cr);
            }
            break;
        }
        case Fringe::Wispy: {
            cairo_new_sub_path(cr);
            cairo_move_to(cr, AX - FACE_HALF - 6, EYE_Y - 10);
            cairo_curve_to(cr, AX - 80, HEAD_TOP + 10, AX + 80, HEAD_TOP + 10, AX + FACE_HALF + 6, EYE_Y - 10);
            // Soft rounded locks with shallow parts between them: deep notches read as a crown.
            for (int i = 0; i < 7; ++i) {
                double x = AX + 72 - i * 24;
                // Locks run right to left, 24 px apart, with tips at low, low + 3 and low + 6 in
                // turn. Each ends 20 px along, and the next curve bridges the rest.
                cairo_curve_to(cr, x + 1, low - 16, x - 1, low + (i % 3) * 3, x - 9, low + (i % 3) * 3);
                cairo_curve_to(cr, x - 15, low + (i % 3) * 3, x - 17, low - 10, x - 20, low - 16 - (i % 2) * 4);
            }
            cairo_close_path(cr);
            break;
        }
    }
    hairFill(cr, st, HEAD_TOP, low);
}

void frontLocks(cairo_t* cr, const Style& st) {
    // The floor of CHIN_Y + 20 matters for a bob, whose back hair ends at CHIN_Y + 14: its locks
    // still reach slightly below it.
    const double bottom = std::max(bottomOf(st.back), CHIN_Y + 20);
    for (int s : {-1, 1}) {
        // Draped locks stop at BUST_Y + 30 or at the back hair's end, whichever is higher. A
        // Shoulder style with draping ends at SHOULDER_Y + 40, without it at CHIN_Y + 30.
        double endY = st.frontLocks ? std::min(bottom, BUST_Y + 30) : std::min(bottom, CHIN_Y + 30);
        double endX = st.frontLocks ? AX + s * 70 : AX + s * (FACE_HALF + 2);
        std::vector<P> outer{{AX + s * (FACE_HALF + 12), EYE_Y - 30},
                             {AX + s * (FACE_HALF + 16), EYE_Y + 40},
                             {AX + s * (FACE_HALF + 16), CHIN_Y},
                             {endX + s * 28, endY - 10}};
        std::vector<P> inner{{endX, endY},
                             {AX + s * (FACE_HALF - 8), CHIN_Y - 10},
                             {AX + s * (FACE_HALF - 6), EYE_Y + 30},
                             {AX + s * (FACE_HALF - 8), EYE_Y - 20}};
        // Outer points go down and inner ones come back up, so the waves of the two edges do not
        // run in step and the lock varies in thickness. Passing s mirrors the pair.
        outer = wavy(outer, st.wave * 7, 2.5, s);
        inner = wavy(inner, st.wave * 7, 2.5, s);
        cairo_new_sub_path(cr);
        smoothThrough(cr, outer, true);
        smoothThrough(cr, inner);
        cairo_close_path(cr);
        hairFill(cr, st, EYE_Y - 30, endY);
    }
}

void strands(cairo_t* cr, const Style& st) {
    // Only on hair already painted.
    cairo_save(cr);
    // The face and body were cleared earlier, so with ATOP strands that cross them leave no trace
    // there.
    cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
    const double bottom = std::max(bottomOf(st.back), EYE_Y + 40);
    for (int i = 0; i < 8; ++i) {
        double x = AX - 84 + i * 24;
        // Strands start bunched within about 25 px of the axis and fan out to about 113 px,
        // following the curve of the skull.
        cairo_move_to(cr, AX + (x - AX) * 0.3, HEAD_TOP + 2);
        cairo_curve_to(cr, x, HEAD_TOP + 30, x * 1.0 + (x - AX) * 0.3, EYE_Y - 40, x + (x - AX) * 0.35, EYE_Y - 60);
        setColour(cr, shade(st.top, 0.35), 0.28);
        cairo_set_line_width(cr, 1.6);
        cairo_stroke(cr);
    }
    // Skips styles without loose back hair, and the cloud of curls, which has its own marks.
    if (bottomOf(st.back) > 0 && st.back != Back::Volume) {
        for (int s : {-1, 1}) {
            for (int i = 0; i < 3; ++i) {
                // The outer strands may lie beyond a narrow style such as the bob, 104 px wide at
                // its ends; ATOP simply drops those parts.
                double x = AX + s * (98 + i * 10);
                cairo_move_to(cr, x, EYE_Y + 10);
                cairo_curve_to(cr, x + s * 6, (EYE_Y + bottom) / 2, x - s * 4, bottom - 40, x + s * 4, bottom - 16);
                setColour(cr, i == 1 ? lighten(st.ends, 0.35) : shade(st.ends, 0.35), 0.3);
                cairo_set_line_width(cr, 1.6);
                cairo_stroke(cr);
            }
        }
    }
    cairo_restore(cr);
}

void braid(cairo_t* cr, const Style& st) {
    for (int i = 0; i < 9; ++i) {
        double t = i / 8.0;
        // The links descend from EYE_Y + 40 to EYE_Y + 290, shrinking from radius 18 to 12 and
        // swinging 5 px to alternate sides for the plait. The tie below has fixed coordinates, so
        // it must move if this length changes.
        double x = AX + 84 + std::sin(t * 2) * 16, y = EYE_Y + 40 + t * 250;
        double r = 18 - t * 6;
        ellipsePath(cr, x + (i % 2 ? 5 : -5), y, r, r * 0.8);
        hairFill(cr, st, y - r, y + r);
    }
    ellipsePath(cr, AX + 100, EYE_Y + 310, 9, 6);
    fillAndOutline(cr, hex(0xf06a9a), hex(0xa02a5a), 1.5);
}

void flower(cairo_t* cr, double x, double y) {
    for (int i = 0; i < 5; ++i) {
        double a = i * 2 * M_PI / 5;
        ellipsePath(cr, x + std::cos(a) * 13, y + std::sin(a) * 13, 11, 11);
        fillAndOutline(cr, hex(0xff9ac0), hex(0xc0507a), 1.5);
    }
    // Painted last to cover the overlapping inner ends of the petals.
    ellipsePath(cr, x, y, 7, 7);
    fillAndOutline(cr, hex(0xffe070), hex(0xc09a20), 1.5);
}

void halfUpBow(cairo_t* cr) {
    for (int s : {-1, 1}) {
        cairo_move_to(cr, AX + 40, HEAD_TOP + 10);
        // Each loop leaves the knot and returns to the same point, and s flips it to the other
        // side. The knot is painted afterwards to hide where they meet.
        cairo_curve_to(cr, AX + 40 + s * 30, HEAD_TOP - 14, AX + 40 + s * 34, HEAD_TOP + 30, AX + 40, HEAD_TOP + 10);
        fillAndOutline(cr, hex(0xf05a7a), hex(0x9a1a3a), 1.6);
    }
    ellipsePath(cr, AX + 40, HEAD_TOP + 10, 7, 7);
    fillAndOutline(cr, hex(0xff8aa0), hex(0x9a1a3a), 1.6);
}

}  // namespace

void drawHair(cairo_t* cr, int n) {
    // Numbers wrap, so 30 draws style 0 again. n must not be negative, because % keeps the sign
    // and would index before the table.
    const Style& st = kStyles[n % 30];
    extrasBehind(cr, st);
    backMass(cr, st);
    if (st.back == Back::None) napeMass(cr, st);
    // Everything meant to be behind the figure must be painted before this call and everything in
    // front after it; a piece on the wrong side is either cut away or left covering the body.
    cutBody(cr);
    extrasInFront(cr, st);
    if (st.back != Back::None && st.back != Back::Volume) frontLocks(cr, st);
    // The crown covers the upper ends of the back hair and locks. Strands follow so they mark it,
    // and the fringe comes after them so that its surface stays clean.
    crown(cr, st);
    strands(cr, st);
    fringe(cr, st);
    if (st.extra == Extra::Braid) braid(cr, st);
    if (st.extra == Extra::Flower) flower(cr, AX - 70, HEAD_TOP + 24);
    if (st.extra == Extra::HalfUp) halfUpBow(cr);
    // The scrunchies wait until the crown is painted, as they cover the line where it crosses the
    // buns.
    if (st.extra == Extra::TwinBuns)
        for (int s : {-1, 1}) scrunchie(cr, AX + s * 44, HEAD_TOP - 6, s * 0.12);
}

}  // namespace artpack
