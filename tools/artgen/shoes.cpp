// Shoes, drawn around the figure's feet (on tiptoe, toes turned outward) in
// rig coordinates and cut out as a small sprite by the caller. Every pair is
// its own design: a family (pump, sandal, boot, sneaker, flat ...), a toe, a
// family-specific variant (heel, straps, shaft, sole) and an ornament.
#include <cmath>
#include <vector>

#include "designs.h"
#include "drawers.h"
#include "figure.h"
#include "game_data.h"
#include "jewels.h"
#include "paths.h"

namespace artpack {

using namespace fig;

namespace {

// designOf casts a plain number to this enum, so the order of the names decides which family an
// item gets. Moving a name gives existing items another shoe; a new name needs kFamilies raised
// and a case in drawShoe.
enum class ShoeFamily {
    Pump,
    Stiletto,
    PeepToe,
    Slingback,
    MaryJane,
    Mule,
    StrappySandal,
    Gladiator,
    Wedge,
    Platform,
    AnkleBoot,
    KneeBoot,
    ChelseaBoot,
    Sneaker,
    HighTop,
    BalletFlat,
    Loafer,
};
// Must equal the number of names in ShoeFamily, since it is the size of the first design axis,
// whose value is cast straight to the enum.
constexpr int kFamilies = 17;
// Chosen by the upper part of the second design axis. Sneakers and high-tops reuse the number as a
// sole thickness, so the order matters there as well.
enum class Toe { Pointed, Round, Square };
// Cast from a design's variant, so it needs three values, in step with the variant's range 0..2.
enum class Heel { Stiletto, Block, Flared };
// The four values match the size 4 of the third design axis in designOf; a fifth would never be
// picked unless that size grows too.
enum class Ornament { None, Bow, Buckle, Gem };

// Everything that tells one pair from another. It is built once by designOf and read by the
// drawing helpers, which take positions from the Foot and never from here.
struct ShoeDesign {
    ShoeFamily family;
    Toe toe;
    int variant;  // 0..2, read by each family
    Ornament ornament;
    Rgb colour, accent;
};

// designOf steps through this table five places at a time. As 5 and 13 share no factor, any 13
// consecutive items get 13 different colours: items 1, 2 and 3 take entries 5, 10 and 2. A table
// whose length is a multiple of 5 would lose that.
const Rgb kColours[] = {hex(0xe0204a), hex(0x1a1a22), hex(0xf4ece2), hex(0xd8a040), hex(0x3a6ad0),
                        hex(0xff80b0), hex(0x8a5a3a), hex(0x9a50d0), hex(0x20a080), hex(0xc0c8d8),
                        hex(0xff9050), hex(0x6a1a2a), hex(0x40c0d8)};
constexpr int kColourCount = sizeof kColours / sizeof kColours[0];

// Turns an item number into a fixed design with no random source, so the same number gives the
// same pair for the same catalogue count. The number must not be negative, because the remainders
// below index tables directly.
ShoeDesign designOf(int n) {
    // Toe and variant together make the outline: two pairs of one family differ in it and in the ornament.
    const Design<3> d = itemDesign<3>({kFamilies, 9, 4}, catalogueCount(FamilyKind::Category, "Shoes"), n);
    // The second axis packs two choices into 0..8: a value of 7 gives toe 7 / 3 = 2 (Square) and
    // variant 7 % 3 = 1. The accent steps by 3 through ten gems, so it repeats every 10 items
    // while the colour repeats every 13, and the same pairing returns only after 130.
    ShoeDesign s{ShoeFamily(d[0]),   Toe(d[1] / 3), d[1] % 3, Ornament(d[2]), kColours[(n * 5) % kColourCount],
                 kGems[(n * 3) % 10]};
    return s;
}

// ---- painting ----------------------------------------------------------------

void leather(cairo_t* cr, const Foot& f, Rgb c, double top) {
    // Paints the path the caller has just built. The gradient runs diagonally from the heel at the
    // given top to the toe at the ground, and f.x makes it follow the foot's direction. The path
    // has to outlast the fill, because the stroke below outlines the same shape.
    linearFill(cr, f.x(-16), top, f.x(48), f.ground, {{0, lighten(c, 0.25)}, {0.55, c}, {1, shade(c, 0.3)}}, true);
    setColour(cr, shade(c, 0.6));
    cairo_set_line_width(cr, 1.8);
    cairo_stroke(cr);
}

// Strokes the current path as a strap with a dark edge: first 2.4 wider in a dark shade, then at
// its own width, leaving 1.2 of edge on each side. A width of 4 gives a 6.4 stroke under a 4 one.
// The second stroke clears the path, so each strap needs a new one.
void band(cairo_t* cr, Rgb c, double width) {
    setColour(cr, shade(c, 0.55));
    cairo_set_line_width(cr, width + 2.4);
    cairo_stroke_preserve(cr);
    setColour(cr, c);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

// The toe from the ball of the foot round to its top, as the design's toe says.
void toeTo(cairo_t* cr, const Foot& f, Toe toe, double grow) {
    // Appends to an open path and needs a current point near the ball, normally along 30 at the
    // ground. Each shape ends at along 38, about 16 or 17 above the ground, so the caller can
    // continue with the topline whatever the toe. A positive grow pushes the tip and top outward,
    // a negative one pulls them in.
    const double g = f.ground;
    switch (toe) {
        case Toe::Pointed:
            cairo_curve_to(cr, f.x(40), g + 1, f.x(48), g - 1, f.x(56 + grow), g - 3);
            cairo_curve_to(cr, f.x(48), g - 9, f.x(44), g - 13, f.x(38), g - 16 - grow);
            break;
        case Toe::Round:
            cairo_curve_to(cr, f.x(42), g + 1, f.x(50 + grow), g, f.x(50 + grow), g - 7);
            cairo_curve_to(cr, f.x(50 + grow), g - 14, f.x(44), g - 17, f.x(38), g - 17 - grow);
            break;
        case Toe::Square:
            cairo_line_to(cr, f.x(50 + grow), g);
            cairo_line_to(cr, f.x(51 + grow), g - 12);
            cairo_curve_to(cr, f.x(48), g - 15, f.x(44), g - 17, f.x(38), g - 17 - grow);
            break;
    }
}

// Under the foot from the heel to the ball: along the raised arch, or flat on the ground.
void soleTo(cairo_t* cr, const Foot& f, bool flat) {
    // Continues from the back of the heel, so the caller must already have a current point there.
    // Both branches finish at along 30 on or just below the ground, which is where toeTo takes
    // over.
    if (flat) {
        cairo_curve_to(cr, f.x(-16), f.ground - 8, f.x(-14), f.ground, f.x(-8), f.ground);
        cairo_line_to(cr, f.x(30), f.ground);
    } else {
        cairo_curve_to(cr, f.x(-16), f.heelY - 6, f.x(-12), f.heelY + 3, f.x(-5), f.heelY + 3);
        cairo_curve_to(cr, f.x(8), f.heelY + 4, f.x(20), f.ground - 2, f.x(30), f.ground + 1);
    }
}

// A closed shoe: back at backTop, topline dipping to the vamp at (vampAlong, vampY).
void closedShoePath(cairo_t* cr, const Foot& f, const ShoeDesign& d, double backTop, double vampAlong, double vampY,
                    bool flat) {
    // The variant also sets how high the shoe comes up the foot.
    backTop += d.variant * 8;
    // Y grows downward, so a higher variant cuts the shoe lower. A pump with variant 2 has its
    // back moved from ANKLE_Y + 16 to ANKLE_Y + 32 and its vamp from ANKLE_Y + 34 to ANKLE_Y + 44.
    vampY += d.variant * 5;
    cairo_new_path(cr);
    // The outline goes down the back, along the sole, round the toe and back over the topline.
    // soleTo and toeTo only append from the current point, so these steps cannot change places.
    cairo_move_to(cr, f.x(-13), backTop);
    cairo_curve_to(cr, f.x(-16), backTop + 10, f.x(-17), ANKLE_Y + 30, f.x(-15), ANKLE_Y + 36);
    soleTo(cr, f, flat);
    toeTo(cr, f, d.toe, 0);
    cairo_curve_to(cr, f.x(32), f.ground - 20, f.x(vampAlong + 6), vampY + 4, f.x(vampAlong), vampY);
    cairo_curve_to(cr, f.x(vampAlong - 12), vampY - 4, f.x(-4), backTop + 2, f.x(-13), backTop);
    cairo_close_path(cr);
}

// The front of a shoe only (mules, slingbacks, sandals with a closed toe).
void vampPath(cairo_t* cr, const Foot& f, const ShoeDesign& d, double backAlong) {
    cairo_new_path(cr);
    cairo_move_to(cr, f.x(backAlong), f.ground - 12);
    // Stops at the same point as soleTo's raised arch, so toeTo joins on without a gap. Only the
    // toe is read from the design here; the variant has no effect on this outline.
    cairo_curve_to(cr, f.x(backAlong + 8), f.ground - 6, f.x(22), f.ground - 1, f.x(30), f.ground + 1);
    toeTo(cr, f, d.toe, 0);
    cairo_curve_to(cr, f.x(30), f.ground - 22, f.x(22), ANKLE_Y + 26, f.x(16), ANKLE_Y + 22);
    cairo_curve_to(cr, f.x(backAlong + 4), ANKLE_Y + 30, f.x(backAlong), f.ground - 24, f.x(backAlong), f.ground - 12);
    cairo_close_path(cr);
}

// Draws the heel from just under the foot's heel down to the floor. The drop lowers the floor end
// only, for shoes with a slab under the front. Callers paint it before the upper, which then
// covers the joint at the top.
void heelPost(cairo_t* cr, const Foot& f, Heel heel, Rgb c, double drop = 0) {
    const double top = f.heelY - 2, g = f.ground + drop;
    cairo_new_path(cr);
    switch (heel) {
        case Heel::Stiletto:
            cairo_move_to(cr, f.x(-14), top);
            cairo_line_to(cr, f.x(-2), top + 3);
            cairo_curve_to(cr, f.x(-5), top + 10, f.x(-6), g - 8, f.x(-6), g);
            cairo_line_to(cr, f.x(-9), g);
            cairo_curve_to(cr, f.x(-10), g - 10, f.x(-12), top + 8, f.x(-14), top);
            break;
        case Heel::Block:
            cairo_move_to(cr, f.x(-15), top - 2);
            cairo_line_to(cr, f.x(1), top + 3);
            cairo_line_to(cr, f.x(-1), g);
            cairo_line_to(cr, f.x(-14), g);
            break;
        case Heel::Flared:
            cairo_move_to(cr, f.x(-15), top - 2);
            cairo_line_to(cr, f.x(0), top + 3);
            cairo_curve_to(cr, f.x(-6), top + 10, f.x(-7), g - 10, f.x(-2), g);
            cairo_line_to(cr, f.x(-12), g);
            cairo_curve_to(cr, f.x(-13), g - 10, f.x(-15), top + 10, f.x(-15), top - 2);
            break;
    }
    // Supplies the Block heel's missing back edge; the other two shapes already return to their
    // starting point.
    cairo_close_path(cr);
    fillAndOutline(cr, shade(c, 0.4), shade(c, 0.7), 1.4);
    // A dark tip where the heel meets the floor.
    cairo_rectangle(cr, std::min(f.x(-12), f.x(-4)) - 1, g - 3, 10, 3);
    // The rectangle above grows to the right, but the foot's own direction may run to the left, so
    // its left edge is taken as the smaller of two mapped positions.
    setColour(cr, hex(0x1a1418));
    cairo_fill(cr);
}

// The sole's edge under a heeled shoe, from the heel to the toe.
void soleEdge(cairo_t* cr, const Foot& f, Rgb c) {
    // An open line that roughly follows soleTo's raised arch. It is called after leather so that
    // it lies over the upper's outline instead of under its fill.
    cairo_new_path(cr);
    cairo_move_to(cr, f.x(-12), f.heelY + 2);
    cairo_curve_to(cr, f.x(6), f.heelY + 5, f.x(20), f.ground - 2, f.x(32), f.ground + 1);
    cairo_line_to(cr, f.x(46), f.ground);
    setColour(cr, shade(c, 0.7));
    cairo_set_line_width(cr, 2.6);
    cairo_stroke(cr);
}

// An open shoe's footbed: a padded sole under the whole foot.
void footbed(cairo_t* cr, const Foot& f, Rgb c) {
    cairo_new_path(cr);
    // Runs forward along the top surface, round the toe end, and back along the underside. Straps
    // are painted after it so that their lower ends lie on the sole.
    cairo_move_to(cr, f.x(-14), f.heelY - 5);
    cairo_curve_to(cr, f.x(4), f.heelY - 3, f.x(18), f.ground - 8, f.x(30), f.ground - 4);
    cairo_line_to(cr, f.x(46), f.ground - 4);
    cairo_curve_to(cr, f.x(52), f.ground - 4, f.x(52), f.ground + 1, f.x(46), f.ground + 1);
    cairo_line_to(cr, f.x(32), f.ground + 1);
    cairo_curve_to(cr, f.x(20), f.ground - 2, f.x(6), f.heelY + 4, f.x(-12), f.heelY + 3);
    cairo_curve_to(cr, f.x(-16), f.heelY + 2, f.x(-16), f.heelY - 4, f.x(-14), f.heelY - 5);
    cairo_close_path(cr);
    fillAndOutline(cr, lighten(c, 0.55), shade(c, 0.6), 1.4);
}

// A strap as seen from the side: over the top of the foot down to the sole.
void footStrap(cairo_t* cr, const Foot& f, Rgb c, double along, double top, double lean, double width) {
    // The strap drops 14 units, and a negative lean moves its lower end towards the heel. A strap
    // at along 36 with lean -2 starts 16 above the ground and ends at along 34, 2 above it.
    cairo_new_path(cr);
    cairo_move_to(cr, f.x(along), top);
    cairo_line_to(cr, f.x(along + lean), top + 14);
    band(cr, c, width);
}

// A strap round the ankle from back to front. Both control points lie 5 below the ends, so the
// middle sags by three quarters of that, 3.75 units, which makes it look wrapped round the leg.
void ankleStrap(cairo_t* cr, const Foot& f, Rgb c, double y, double width) {
    cairo_new_path(cr);
    cairo_move_to(cr, f.x(-13), y);
    cairo_curve_to(cr, f.x(-6), y + 5, f.x(6), y + 5, f.x(13), y);
    band(cr, c, width);
}

// Takes a canvas position, not a distance along the foot, so callers pass x through f.x first.
// Each family chooses the spot and calls this late, so the ornament lies over leather and straps.
// The buckle is only an outline, and the strap shows through its middle.
void ornament(cairo_t* cr, const ShoeDesign& d, double x, double y) {
    switch (d.ornament) {
        case Ornament::Bow:
            bow(cr, d.accent, x, y, 7);
            break;
        case Ornament::Buckle:
            cairo_new_path(cr);
            cairo_rectangle(cr, x - 5, y - 4, 10, 8);
            setColour(cr, kGold.dark);
            cairo_set_line_width(cr, 4);
            cairo_stroke_preserve(cr);
            setColour(cr, kGold.light);
            cairo_set_line_width(cr, 2);
            cairo_stroke(cr);
            break;
        case Ornament::Gem:
            gem(cr, d.accent, x, y, 4.5, 1);
            break;
        case Ornament::None:
            break;
    }
}

// A boot's shaft from its top down to the ankle, joined to the foot part.
void bootPath(cairo_t* cr, const Foot& f, const ShoeDesign& d, double top, bool flat) {
    // The leg helpers want a side of 1 or -1, which is recovered here from the direction the toes
    // point.
    const int side = f.out > 0 ? 1 : -1;
    // The shaft stands 5 units clear of the leg on each side. Multiplying by f.out puts the back
    // edge away from the toes on either foot.
    const double backTop = legCentre(side, top) - f.out * (legHalf(top) + 5);
    const double frontTop = legCentre(side, top) + f.out * (legHalf(top) + 5);
    cairo_new_path(cr);
    cairo_move_to(cr, backTop, top);
    cairo_curve_to(cr, backTop, (top + ANKLE_Y) / 2, f.x(-16), ANKLE_Y - 20, f.x(-16), ANKLE_Y + 8);
    cairo_curve_to(cr, f.x(-17), ANKLE_Y + 24, f.x(-16), ANKLE_Y + 32, f.x(-15), ANKLE_Y + 36);
    soleTo(cr, f, flat);
    toeTo(cr, f, d.toe, 0);
    cairo_curve_to(cr, f.x(30), f.ground - 22, f.x(18), ANKLE_Y + 14, f.x(14), ANKLE_Y - 4);
    cairo_curve_to(cr, f.x(13), ANKLE_Y - 30, frontTop, (top + ANKLE_Y) / 2, frontTop, top);
    cairo_close_path(cr);
}

// A flat rubber sole along the ground, of the given height.
void rubberSole(cairo_t* cr, const Foot& f, double height, Rgb c) {
    // Reaches from the given height to 2 below the ground and hides the upper's lower edge, so it
    // must be painted after leather.
    cairo_new_path(cr);
    cairo_move_to(cr, f.x(-16), f.ground - height);
    cairo_line_to(cr, f.x(50), f.ground - height);
    cairo_curve_to(cr, f.x(54), f.ground - height, f.x(54), f.ground + 2, f.x(48), f.ground + 2);
    cairo_line_to(cr, f.x(-12), f.ground + 2);
    cairo_curve_to(cr, f.x(-17), f.ground + 2, f.x(-18), f.ground - height, f.x(-16), f.ground - height);
    cairo_close_path(cr);
    fillAndOutline(cr, c, shade(c, 0.45), 1.4);
    // A groove at 40 percent of the height, so 2.4 above the ground for a sole of 6. No new path
    // is begun, so this relies on fillAndOutline leaving none behind; otherwise the sole's outline
    // would be stroked again.
    cairo_move_to(cr, f.x(-14), f.ground - height * 0.4);
    cairo_line_to(cr, f.x(50), f.ground - height * 0.4);
    setColour(cr, shade(c, 0.25));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
}

// Spreads the laces over the range by taking the centre of each equal slice. With a count of 3, t
// is 1/6, 1/2 and 5/6, which puts them about 15, 22 and 29 along the foot. All are gathered in one
// path and stroked together, so the path must be empty on entry.
void laces(cairo_t* cr, const Foot& f, double fromY, double toY, int count) {
    for (int i = 0; i < count; ++i) {
        const double t = (i + 0.5) / count;
        const double along = 12 + t * 20, y = fromY + (toY - fromY) * t;
        cairo_move_to(cr, f.x(along - 6), y - 5);
        cairo_line_to(cr, f.x(along + 6), y + 3);
    }
    setColour(cr, kWhite);
    cairo_set_line_width(cr, 2.4);
    cairo_stroke(cr);
}

// ---- one foot of each family --------------------------------------------------

void drawShoe(cairo_t* cr, const Foot& f, const ShoeDesign& d) {
    const Rgb c = d.colour;
    // Only some families use this reading of the variant. Others fix their heel or have none, and
    // spend the variant on straps, height or sole.
    const Heel heel = Heel(d.variant);
    const double g = f.ground;
    switch (d.family) {
        case ShoeFamily::Pump:
        case ShoeFamily::PeepToe:
        case ShoeFamily::Platform: {
            // The heel and the front slab both reach 10 below the ground line, so the platform
            // stands level while the foot and upper keep their usual place.
            const double drop = d.family == ShoeFamily::Platform ? 10 : 0;
            heelPost(cr, f, heel, c, drop);
            if (d.family == ShoeFamily::Platform) {
                // The slab goes on before the upper, which then overlaps its top edge 4 above the
                // ground.
                cairo_new_path(cr);
                cairo_move_to(cr, f.x(18), g - 4);
                cairo_line_to(cr, f.x(50), g - 4);
                cairo_curve_to(cr, f.x(55), g - 2, f.x(55), g + drop, f.x(48), g + drop);
                cairo_line_to(cr, f.x(20), g + drop);
                cairo_curve_to(cr, f.x(14), g + drop, f.x(12), g - 2, f.x(18), g - 4);
                cairo_close_path(cr);
                fillAndOutline(cr, shade(c, 0.3), shade(c, 0.65), 1.4);
            }
            closedShoePath(cr, f, d, ANKLE_Y + 16, 22, ANKLE_Y + 34, false);
            leather(cr, f, c, ANKLE_Y + 10);
            soleEdge(cr, f, c);
            if (d.family == ShoeFamily::PeepToe) {
                // The opening at the tip shows the toes.
                cairo_save(cr);
                // Clearing erases the shoe already painted inside the ellipse, so this has to
                // follow leather and soleEdge. The save and restore keep the operator from
                // leaking; without them everything drawn later would erase too.
                cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
                ellipsePath(cr, f.x(52), g - 7, 7, 5);
                cairo_fill(cr);
                cairo_restore(cr);
                // The hole is centred at 52 with a radius of 7, so its rear edge falls at 45. This
                // thin dark ellipse marks that rim.
                ellipsePath(cr, f.x(45), g - 7, 1.6, 4.2);
                setColour(cr, shade(c, 0.7));
                cairo_fill(cr);
            }
            ornament(cr, d, f.x(28), g - 16);
            break;
        }
        case ShoeFamily::Stiletto: {
            // Always a needle heel and a low cut; the variant adds an ankle strap or a T-strap.
            heelPost(cr, f, Heel::Stiletto, c);
            closedShoePath(cr, f, d, ANKLE_Y + 22, 30, f.ground - 16, false);
            leather(cr, f, c, ANKLE_Y + 10);
            soleEdge(cr, f, c);
            // Variant 2 passes this test as well, because the bar drawn next needs an ankle strap
            // to hang from.
            if (d.variant >= 1) ankleStrap(cr, f, c, ANKLE_Y + 4, 3.5);
            if (d.variant == 2) {
                cairo_new_path(cr);
                cairo_move_to(cr, f.x(6), ANKLE_Y + 8);
                cairo_line_to(cr, f.x(26), g - 16);
                band(cr, c, 3.5);
            }
            ornament(cr, d, f.x(34), g - 14);
            break;
        }
        case ShoeFamily::Slingback:
        case ShoeFamily::Mule: {
            // For these two families the variant shows only in this heel, as vampPath does not
            // read it.
            heelPost(cr, f, heel, c);
            vampPath(cr, f, d, 8);
            leather(cr, f, c, ANKLE_Y + 10);
            soleEdge(cr, f, c);
            if (d.family == ShoeFamily::Slingback) {
                // The sling starts at the vamp's upper edge and bends round behind the heel; a
                // mule leaves this out and stays open at the back.
                cairo_new_path(cr);
                cairo_move_to(cr, f.x(12), ANKLE_Y + 24);
                cairo_curve_to(cr, f.x(0), ANKLE_Y + 14, f.x(-14), ANKLE_Y + 14, f.x(-14), ANKLE_Y + 28);
                band(cr, c, 3);
            }
            ornament(cr, d, f.x(24), ANKLE_Y + 32);
            break;
        }
        case ShoeFamily::MaryJane: {
            heelPost(cr, f, heel, c);
            closedShoePath(cr, f, d, ANKLE_Y + 20, 24, ANKLE_Y + 36, false);
            leather(cr, f, c, ANKLE_Y + 10);
            soleEdge(cr, f, c);
            cairo_new_path(cr);
            // The strap is a little darker than the upper, or it would be told apart by its edge
            // alone. The gold button sits on its front end.
            cairo_move_to(cr, f.x(-8), ANKLE_Y + 20);
            cairo_line_to(cr, f.x(16), ANKLE_Y + 22);
            band(cr, shade(c, 0.1), 4);
            ellipsePath(cr, f.x(16), ANKLE_Y + 22, 3, 3);
            fillAndOutline(cr, kGold.mid, kGold.dark, 1);
            ornament(cr, d, f.x(34), g - 14);
            break;
        }
        case ShoeFamily::StrappySandal: {
            heelPost(cr, f, heel, c);
            footbed(cr, f, c);
            footStrap(cr, f, c, 36, g - 16, -2, 5);
            // Variant 0 has toe, instep and ankle straps. Variant 1 trades the instep strap for a
            // higher ankle strap and a bar down to the foot, and variant 2 adds a slanting strap
            // to the basic set.
            if (d.variant != 1) footStrap(cr, f, c, 22, ANKLE_Y + 30, -3, 4.5);
            if (d.variant == 2) {
                cairo_new_path(cr);
                cairo_move_to(cr, f.x(-10), ANKLE_Y + 18);
                cairo_line_to(cr, f.x(18), ANKLE_Y + 28);
                band(cr, c, 3);
            }
            // Variant 1 lifts the strap 20 units, to ANKLE_Y - 14, and the bar below starts just
            // under it.
            ankleStrap(cr, f, c, ANKLE_Y + (d.variant == 1 ? -14 : 6), 4);
            if (d.variant == 1) {
                cairo_new_path(cr);
                cairo_move_to(cr, f.x(4), ANKLE_Y - 12);
                cairo_line_to(cr, f.x(20), ANKLE_Y + 30);
                band(cr, c, 3);
            }
            ornament(cr, d, f.x(2), ANKLE_Y + 8);
            break;
        }
        case ShoeFamily::Gladiator: {
            // A flat sole under the whole foot, straps climbing the ankle.
            cairo_new_path(cr);
            cairo_move_to(cr, f.x(-13), f.heelY - 4);
            cairo_curve_to(cr, f.x(-4), f.heelY, f.x(16), g - 6, f.x(30), g - 3);
            cairo_line_to(cr, f.x(48), g - 3);
            cairo_curve_to(cr, f.x(52), g - 2, f.x(52), g + 3, f.x(46), g + 3);
            cairo_line_to(cr, f.x(-12), g + 3);
            cairo_curve_to(cr, f.x(-16), g + 3, f.x(-16), f.heelY, f.x(-13), f.heelY - 4);
            cairo_close_path(cr);
            fillAndOutline(cr, shade(c, 0.35), shade(c, 0.65), 1.4);
            // Three to five straps, 16 apart, climbing from ANKLE_Y + 10. With variant 2 the fifth
            // lies at ANKLE_Y + 10 - 64 = ANKLE_Y - 54.
            const int straps = 3 + d.variant;
            for (int i = 0; i < straps; ++i) ankleStrap(cr, f, c, ANKLE_Y + 10 - i * 16, 4);
            cairo_new_path(cr);
            // The front bar starts at the height of the topmost strap, by the same formula as the
            // loop, so a change of spacing must be made in both places.
            cairo_move_to(cr, f.x(11), ANKLE_Y + 10 - (straps - 1) * 16);
            cairo_line_to(cr, f.x(13), ANKLE_Y + 14);
            cairo_line_to(cr, f.x(30), g - 8);
            band(cr, c, 3.5);
            footStrap(cr, f, c, 38, g - 16, -2, 4);
            ornament(cr, d, f.x(12), ANKLE_Y - 2);
            break;
        }
        case ShoeFamily::Wedge: {
            // The wedge fills the space under the raised heel; woven like an espadrille.
            cairo_new_path(cr);
            cairo_move_to(cr, f.x(-14), f.heelY - 6);
            cairo_curve_to(cr, f.x(-4), f.heelY, f.x(18), g - 6, f.x(34), g - 2);
            cairo_line_to(cr, f.x(34), g + 2);
            cairo_line_to(cr, f.x(-14), g + 2);
            cairo_close_path(cr);
            fillAndOutline(cr, hex(0xe8d2a0), hex(0x8a6a3a), 1.4);
            for (int i = 0; i < 4; ++i) {
                // Each line starts 6 lower and ends 9 further forward, at 2, 11, 20 and 29,
                // following the wedge's top as it slopes down towards the toe.
                cairo_move_to(cr, f.x(-13), f.heelY + i * 6);
                cairo_line_to(cr, f.x(std::min(32.0, 2 + i * 9.0)), f.heelY + i * 6 + 2);
            }
            setColour(cr, hex(0xa88a5a), 0.8);
            cairo_set_line_width(cr, 1.2);
            cairo_stroke(cr);
            // Variant 0 puts a closed upper on the wedge; 1 and 2 make it a sandal, with the ankle
            // strap low or high.
            if (d.variant == 0) {
                closedShoePath(cr, f, d, ANKLE_Y + 18, 22, ANKLE_Y + 34, false);
                leather(cr, f, c, ANKLE_Y + 10);
            } else {
                footbed(cr, f, c);
                footStrap(cr, f, c, 34, g - 16, -2, 5);
                ankleStrap(cr, f, c, d.variant == 1 ? ANKLE_Y + 4 : ANKLE_Y - 20, 4.5);
                if (d.variant == 2) {
                    cairo_new_path(cr);
                    cairo_move_to(cr, f.x(-10), ANKLE_Y - 18);
                    cairo_line_to(cr, f.x(22), ANKLE_Y + 30);
                    cairo_move_to(cr, f.x(10), ANKLE_Y - 18);
                    cairo_line_to(cr, f.x(-8), ANKLE_Y + 24);
                    // Both crossing straps are in one path, so band lays all the dark edging
                    // before any colour and no edge cuts across the crossing.
                    band(cr, c, 3);
                }
            }
            ornament(cr, d, f.x(26), g - 16);
            break;
        }
        case ShoeFamily::AnkleBoot:
        case ShoeFamily::KneeBoot: {
            // The variant works in opposite directions here. A knee boot gets 20 shorter with each
            // step, while an ankle boot gets taller, standing 40, 52 or 64 above the ankle.
            const double top =
                d.family == ShoeFamily::KneeBoot ? KNEE_Y + 60 + d.variant * 20 : ANKLE_Y - 40 - d.variant * 12;
            // A knee boot's variant therefore sets heel and height together: the tallest has the
            // stiletto heel. Ankle boots keep the block heel, and their variant sets the height
            // alone.
            heelPost(cr, f, d.family == ShoeFamily::KneeBoot ? Heel(d.variant) : Heel::Block, c);
            bootPath(cr, f, d, top, false);
            leather(cr, f, c, top);
            soleEdge(cr, f, c);
            if (d.family == ShoeFamily::KneeBoot) {
                const int side = f.out > 0 ? 1 : -1;
                cairo_new_path(cr);
                cairo_move_to(cr, legCentre(side, top) - (legHalf(top) + 5), top + 10);
                cairo_line_to(cr, legCentre(side, top) + (legHalf(top) + 5), top + 10);
                setColour(cr, shade(c, 0.45));
                cairo_set_line_width(cr, 2.4);
                cairo_stroke(cr);
            } else {
                // Laces up the front of the shaft.
                for (int i = 0; i < 3; ++i) {
                    const double y = top + 10 + i * 14;
                    cairo_move_to(cr, f.x(4), y);
                    cairo_line_to(cr, f.x(13), y + 6);
                }
                setColour(cr, lighten(c, 0.5));
                cairo_set_line_width(cr, 2);
                cairo_stroke(cr);
            }
            ornament(cr, d, f.x(-4), top + 16);
            break;
        }
        case ShoeFamily::ChelseaBoot: {
            const double top = ANKLE_Y - 30 - d.variant * 14;
            // Flat, with no heel post: the rubber sole painted after the leather closes the
            // bottom.
            bootPath(cr, f, d, top, true);
            leather(cr, f, c, top);
            rubberSole(cr, f, 6, shade(c, 0.45));
            // The stretch panel on the side and the pull tab at the back.
            cairo_new_path(cr);
            cairo_move_to(cr, f.x(-6), top + 4);
            cairo_curve_to(cr, f.x(-4), ANKLE_Y - 4, f.x(4), ANKLE_Y - 4, f.x(6), top + 4);
            cairo_close_path(cr);
            setColour(cr, shade(c, 0.5));
            cairo_fill(cr);
            // The tab reaches 8 above the shaft and 4 below its edge. The smaller x is the left
            // side on either foot, as with the heel tip.
            cairo_rectangle(cr, std::min(f.x(-15), f.x(-9)), top - 8, 6, 12);
            setColour(cr, shade(c, 0.3));
            cairo_fill(cr);
            ornament(cr, d, f.x(30), g - 14);
            break;
        }
        case ShoeFamily::Sneaker:
        case ShoeFamily::HighTop: {
            // The toe choice becomes sole thickness here: 6 for Pointed, 9 for Round and 12 for
            // Square. The outline itself uses a copy with the toe forced to Round, so the choice
            // still shows without giving a pointed sneaker.
            const double sole = 6 + int(d.toe) * 3;
            ShoeDesign round = d;
            round.toe = Toe::Round;
            const double top = d.family == ShoeFamily::HighTop ? ANKLE_Y - 26 - d.variant * 10 : ANKLE_Y + 8;
            if (d.family == ShoeFamily::HighTop) bootPath(cr, f, round, top, true);
            else closedShoePath(cr, f, round, top, 14, ANKLE_Y + 20, true);
            leather(cr, f, c, top);
            // Toe cap, a side stripe and the sole line.
            cairo_new_path(cr);
            cairo_move_to(cr, f.x(36), g - sole);
            cairo_curve_to(cr, f.x(38), g - 14, f.x(44), g - 16, f.x(50), g - 12);
            setColour(cr, shade(c, 0.45));
            cairo_set_line_width(cr, 1.6);
            cairo_stroke(cr);
            // A high-top with variant 0 has no stripe. Otherwise the stripe is 3, 4 or 5 wide, and
            // only variant 2 paints it in the accent colour.
            if (d.family == ShoeFamily::Sneaker || d.variant != 0) {
                cairo_new_path(cr);
                cairo_move_to(cr, f.x(-10), g - sole - 10);
                cairo_curve_to(cr, f.x(4), g - sole - 2, f.x(16), g - sole - 12, f.x(30), g - sole - 18);
                band(cr, d.variant == 2 ? d.accent : kWhite, 3 + d.variant);
            }
            // Lies over the upper, whose toe cap and stripe are placed from the same sole height,
            // so they move up when the sole gets thicker.
            rubberSole(cr, f, sole, d.variant == 1 ? lighten(d.accent, 0.3) : kWhite);
            laces(cr, f, d.family == ShoeFamily::HighTop ? top + 6 : ANKLE_Y + 16, g - 16,
                  d.family == ShoeFamily::HighTop ? 5 : 3);
            if (d.family == ShoeFamily::HighTop) {
                ellipsePath(cr, f.x(-4), ANKLE_Y - 6, 6, 6);
                fillAndOutline(cr, kWhite, shade(c, 0.5), 1.2);
            }
            break;
        }
        case ShoeFamily::BalletFlat: {
            // A smaller value brings the topline further back, so the pair with an ankle strap
            // covers more of the foot.
            const double vamp = d.variant == 1 ? 24 : 32;
            closedShoePath(cr, f, d, ANKLE_Y + 30, vamp, f.ground - 16, true);
            leather(cr, f, c, ANKLE_Y + 24);
            rubberSole(cr, f, 3, shade(c, 0.5));
            if (d.variant == 1) ankleStrap(cr, f, c, ANKLE_Y + 6, 3);
            if (d.variant == 2) {
                // A cap toe in a second colour.
                cairo_new_path(cr);
                cairo_move_to(cr, f.x(38), g);
                // A grow of -1 keeps the cap's tip and top one unit inside the shoe's outline, so
                // the dark edge drawn by leather stays visible.
                toeTo(cr, f, d.toe, -1);
                cairo_curve_to(cr, f.x(36), g - 12, f.x(36), g - 6, f.x(38), g);
                cairo_close_path(cr);
                setColour(cr, shade(c, 0.5));
                cairo_fill(cr);
            }
            // Every ballet flat carries a bow. With no ornament it is a darker tone of the shoe; a
            // bow, buckle or gem choice makes it the accent colour.
            bow(cr, d.ornament == Ornament::None ? shade(c, 0.3) : d.accent, f.x(vamp + 2), f.ground - 17, 6);
            break;
        }
        case ShoeFamily::Loafer: {
            closedShoePath(cr, f, d, ANKLE_Y + 18, 18, ANKLE_Y + 30, true);
            leather(cr, f, c, ANKLE_Y + 12);
            // The sole is 4, 6 or 8 high by variant, in addition to the lower cut that
            // closedShoePath gives.
            rubberSole(cr, f, 4 + d.variant * 2, shade(c, 0.55));
            // The moccasin seam over the toe and the saddle strap.
            cairo_new_path(cr);
            cairo_move_to(cr, f.x(22), ANKLE_Y + 34);
            cairo_curve_to(cr, f.x(30), g - 10, f.x(38), g - 10, f.x(44), g - 14);
            setColour(cr, shade(c, 0.5));
            cairo_set_line_width(cr, 1.6);
            cairo_stroke(cr);
            cairo_new_path(cr);
            cairo_move_to(cr, f.x(10), ANKLE_Y + 26);
            cairo_line_to(cr, f.x(26), ANKLE_Y + 40);
            band(cr, shade(c, 0.15), 4);
            // The saddle strap stays plain for variant 0, gets a gold bar for 1, and for 2 a pair
            // of tassels at 17 and 23 along the foot.
            if (d.variant == 1) {
                cairo_rectangle(cr, std::min(f.x(14), f.x(22)), ANKLE_Y + 29, 8, 3);
                setColour(cr, kGold.mid);
                cairo_fill(cr);
            } else if (d.variant == 2) {
                for (int i : {-1, 1}) {
                    ellipsePath(cr, f.x(20 + i * 3), ANKLE_Y + 42, 2.5, 4);
                    setColour(cr, shade(c, 0.3));
                    cairo_fill(cr);
                }
            }
            // Placed towards the heel because the saddle strap already takes the front, from 10 to
            // 26.
            ornament(cr, d, f.x(-6), ANKLE_Y + 30);
            break;
        }
    }
}

}  // namespace

// Draws item n's pair in rig coordinates. The design is worked out once and shared, so the two
// shoes match and differ only through the Foot each is drawn on.
void drawShoes(cairo_t* cr, int n) {
    const ShoeDesign d = designOf(n);
    for (int side : {-1, 1}) drawShoe(cr, footOf(side), d);
}

}  // namespace artpack
