// Bags, held in the figure's right hand, drawn in rig coordinates and cut out
// as a small sprite by the caller. Every bag is its own design: a family
// (handbag, clutch, tote, saddle, box, baguette, bowling ...), proportions and an
// ornament, in a colour of its own.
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

// The switch in drawBagOf has cases 0 to 12 plus a default, which makes 14. Raising this number
// without adding a case would send the extra family to the default and draw a second bowling bag.
constexpr int kBagFamilies = 14;

// One bag of a family, hanging from the right hand's grip.
void drawBagOf(cairo_t* cr, int type, Rgb c, Rgb acc) {
    // The bag is laid out around the grip point, with y growing downwards. The current path should
    // be empty on entry, since several families start with a plain cairo_move_to, and a leftover
    // path would be stroked along with the handle or chain.
    const double gx = HAND_X, gy = HAND_Y;
    auto handle = [&](double top, double half) {
        // The ends sit 4 units below the given top, so on a body starting there they disappear
        // under it, as long as the handle is drawn first. The arch peaks at a quarter of the end
        // height plus three quarters of the control height: with top at gy + 30 that is 0.25 * 34
        // - 0.75 * 26 = -11, so it passes 11 units above the grip.
        cairo_move_to(cr, gx - half, top + 4);
        cairo_curve_to(cr, gx - half, gy - 26, gx + half, gy - 26, gx + half, top + 4);
        setColour(cr, shade(c, 0.5));
        cairo_set_line_width(cr, 7);
        // Keeps the arch for a second, thinner stroke. Width 4 over width 7 leaves a rim of 1.5
        // units on both sides.
        cairo_stroke_preserve(cr);
        setColour(cr, shade(c, 0.1));
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
    };
    auto body = [&](double y0, double y1) {
        // Paints whatever path the caller has just built. y0 and y1 set the vertical span of the
        // diagonal gradient and do not clip anything, so they should match the shape's own extent.
        linearFill(cr, gx - 80, y0, gx + 80, y1, {{0, lighten(c, 0.25)}, {0.5, c}, {1, shade(c, 0.3)}}, true);
        innerShade(cr, shade(c, 0.4).r, shade(c, 0.4).g, shade(c, 0.4).b, 8, 0.4);
        setColour(cr, shade(c, 0.6));
        cairo_set_line_width(cr, 2);
        // Outlines the same path that was filled, so the fill and the inner shading have to leave
        // it in place. This stroke then clears it, and details drawn afterwards start from an
        // empty path.
        cairo_stroke(cr);
    };
    const double top = gy + 30;
    // A body as wide as 2 x topHalf at the top and 2 x bottomHalf at `bottom`.
    auto trapeze = [&](double topHalf, double bottomHalf, double bottom) {
        cairo_new_path(cr);
        cairo_move_to(cr, gx - topHalf, top);
        cairo_line_to(cr, gx + topHalf, top);
        cairo_line_to(cr, gx + bottomHalf, bottom);
        cairo_line_to(cr, gx - bottomHalf, bottom);
        cairo_close_path(cr);
        body(top, bottom);
    };
    switch (type) {
        case 0: {  // structured handbag
            handle(top, 26);
            // Flares from 92 units wide at the top to 120 at the base. The handle's half width of
            // 26 stays well inside the top edge.
            trapeze(46, 60, top + 86);
            cairo_move_to(cr, gx - 50, top + 22);
            cairo_line_to(cr, gx + 50, top + 22);
            setColour(cr, shade(c, 0.45));
            cairo_set_line_width(cr, 2);
            cairo_stroke(cr);
            cairo_rectangle(cr, gx - 8, top + 16, 16, 12);
            fillAndOutline(cr, hex(0xe8c050), hex(0x8a6a14), 1.4);
            break;
        }
        case 1: {  // clutch held in the hand
            cairo_new_path(cr);
            // There is no handle here: the body runs from gy - 22 to gy + 36, so the grip point
            // lies inside it.
            roundedRect(cr, gx - 62, gy - 22, 124, 58, 10);
            body(gy - 22, gy + 36);
            cairo_move_to(cr, gx - 62, gy - 8);
            cairo_line_to(cr, gx, gy + 14);
            // The two flap edges meet at gy + 14, which is where the gem is set as a clasp. Move
            // both together.
            cairo_line_to(cr, gx + 62, gy - 8);
            setColour(cr, shade(c, 0.45));
            cairo_set_line_width(cr, 2);
            cairo_stroke(cr);
            gem(cr, acc, gx, gy + 14, 6);
            break;
        }
        case 2: {  // tote
            handle(top, 36);
            // The reverse of the handbag: 112 units wide at the top, narrowing to 100 at the base.
            trapeze(56, 50, top + 110);
            heartPath(cr, gx, top + 56, 18);
            setColour(cr, acc, 0.85);
            cairo_fill(cr);
            break;
        }
        case 3: {  // round bag
            // The handle is lowered by 6 because the outline curves away from its top. At 22 units
            // from the centre the ellipse edge is near top + 6.7, so ends at top + 10 are covered,
            // while ends at top + 4 would show above the bag.
            handle(top + 6, 22);
            cairo_new_path(cr);
            ellipsePath(cr, gx, top + 52, 52, 50);
            body(top, top + 104);
            cairo_arc(cr, gx, top + 52, 38, 0, 2 * M_PI);
            setColour(cr, shade(c, 0.4), 0.6);
            cairo_set_line_width(cr, 2);
            cairo_stroke(cr);
            break;
        }
        case 4: {  // heart bag
            handle(top, 18);
            cairo_new_path(cr);
            heartPath(cr, gx, top + 44, 48);
            body(top, top + 96);
            gem(cr, acc, gx, top + 30, 6, 2);
            break;
        }
        case 5: {  // bucket bag with drawstring
            handle(top - 4, 30);
            cairo_new_path(cr);
            cairo_move_to(cr, gx - 44, top);
            cairo_curve_to(cr, gx - 50, top + 60, gx - 46, top + 100, gx, top + 104);
            cairo_curve_to(cr, gx + 46, top + 100, gx + 50, top + 60, gx + 44, top);
            cairo_close_path(cr);
            body(top, top + 104);
            for (int i = 0; i < 6; ++i) {
                // Six eyelets at a pitch of 14.4 run from gx - 36 to gx + 36, since 5 * 14.4 = 72,
                // which keeps the row centred.
                ellipsePath(cr, gx - 36 + i * 14.4, top + 10, 2.5, 2.5);
                setColour(cr, hex(0xe8c050));
                cairo_fill(cr);
            }
            break;
        }
        case 6: {  // chain mini purse
            // The chain takes the place of a handle: two straight runs meet at the grip. Their
            // lower ends are 4 units below the body's top edge at top + 26, so the body drawn next
            // hides them.
            cairo_move_to(cr, gx - 30, top + 30);
            cairo_line_to(cr, gx, gy);
            cairo_line_to(cr, gx + 30, top + 30);
            setColour(cr, hex(0xc09030));
            cairo_set_line_width(cr, 3);
            cairo_set_dash(cr, (const double[]){5, 3}, 2, 0);
            cairo_stroke(cr);
            // The dash pattern stays in the cairo state after the stroke. Without this reset the
            // outline of the body and the flap line would be dashed too.
            cairo_set_dash(cr, nullptr, 0, 0);
            cairo_new_path(cr);
            roundedRect(cr, gx - 44, top + 26, 88, 62, 14);
            body(top + 26, top + 88);
            cairo_new_path(cr);
            cairo_move_to(cr, gx - 44, top + 44);
            // The flap's lowest point is 0.25 * 44 + 0.75 * 64 = 59 below top, so the gem at top +
            // 58 sits on its edge.
            cairo_curve_to(cr, gx - 20, top + 64, gx + 20, top + 64, gx + 44, top + 44);
            setColour(cr, shade(c, 0.45));
            cairo_set_line_width(cr, 2);
            cairo_stroke(cr);
            gem(cr, acc, gx, top + 58, 5);
            break;
        }
        case 7: {  // woven basket
            handle(top, 34);
            cairo_new_path(cr);
            cairo_move_to(cr, gx - 54, top);
            cairo_line_to(cr, gx + 54, top);
            cairo_curve_to(cr, gx + 56, top + 60, gx + 40, top + 96, gx, top + 96);
            cairo_curve_to(cr, gx - 40, top + 96, gx - 56, top + 60, gx - 54, top);
            cairo_close_path(cr);
            body(top, top + 96);
            // body() has used up the outline, so the same curve is built again as a clip for the
            // weave. Any change to the basket's shape has to be made in both copies. The save and
            // restore pair confines the clip to the weave lines.
            cairo_save(cr);
            cairo_move_to(cr, gx - 54, top);
            cairo_line_to(cr, gx + 54, top);
            cairo_curve_to(cr, gx + 56, top + 60, gx + 40, top + 96, gx, top + 96);
            cairo_curve_to(cr, gx - 40, top + 96, gx - 56, top + 60, gx - 54, top);
            cairo_clip(cr);
            // The weave lines are deliberately longer than the basket is wide, and the clip trims
            // them to its curved sides. Rows and columns are collected in one path and stroked
            // together, so the half-transparent colour does not build up where they cross.
            for (double y = top + 10; y < top + 100; y += 12) {
                cairo_move_to(cr, gx - 60, y);
                cairo_line_to(cr, gx + 60, y);
            }
            for (double x = gx - 60; x < gx + 60; x += 12) {
                cairo_move_to(cr, x, top);
                cairo_line_to(cr, x, top + 100);
            }
            setColour(cr, shade(c, 0.35), 0.5);
            cairo_set_line_width(cr, 1.5);
            cairo_stroke(cr);
            cairo_restore(cr);
            rose(cr, acc, gx + 30, top + 14, 10);
            break;
        }
        case 8: {  // saddle bag: a half moon under a buckled flap
            handle(top, 30);
            cairo_new_path(cr);
            cairo_move_to(cr, gx - 58, top + 6);
            cairo_line_to(cr, gx + 58, top + 6);
            cairo_curve_to(cr, gx + 62, top + 80, gx + 30, top + 104, gx, top + 104);
            cairo_curve_to(cr, gx - 30, top + 104, gx - 62, top + 80, gx - 58, top + 6);
            cairo_close_path(cr);
            body(top, top + 104);
            cairo_new_path(cr);
            // The flap starts from the same top edge as the body, so the two outlines coincide
            // there, and it ends at top + 62, leaving the lower part of the body in view.
            cairo_move_to(cr, gx - 58, top + 6);
            cairo_line_to(cr, gx + 58, top + 6);
            cairo_curve_to(cr, gx + 50, top + 50, gx + 20, top + 62, gx, top + 62);
            cairo_curve_to(cr, gx - 20, top + 62, gx - 50, top + 50, gx - 58, top + 6);
            cairo_close_path(cr);
            fillAndOutline(cr, shade(c, 0.15), shade(c, 0.6), 2);
            // The buckle is stroked without a fill, so the leather shows through it. Spanning top
            // + 50 to top + 66, it straddles the flap's lower edge at top + 62.
            cairo_rectangle(cr, gx - 9, top + 50, 18, 16);
            setColour(cr, kGold.dark);
            cairo_set_line_width(cr, 3);
            cairo_stroke(cr);
            break;
        }
        case 9: {  // box bag: a hard case with a rigid handle and ribs
            cairo_new_path(cr);
            roundedRect(cr, gx - 22, gy - 8, 44, 30, 10);
            setColour(cr, shade(c, 0.4));
            cairo_set_line_width(cr, 7);
            cairo_stroke(cr);
            cairo_new_path(cr);
            roundedRect(cr, gx - 62, top, 124, 76, 8);
            body(top, top + 76);
            // Three ribs at 19, 38 and 57 split the height of 76 into quarters. They stop 2 units
            // short of the sides, and the clasp above fits between the top edge and the first rib.
            for (int i = 1; i < 4; ++i) {
                cairo_move_to(cr, gx - 60, top + i * 19);
                cairo_line_to(cr, gx + 60, top + i * 19);
            }
            setColour(cr, shade(c, 0.4), 0.7);
            cairo_set_line_width(cr, 1.6);
            cairo_stroke(cr);
            ellipsePath(cr, gx, top + 12, 7, 5);
            fillAndOutline(cr, kGold.mid, kGold.dark, 1.2);
            break;
        }
        case 10: {  // baguette: long and narrow on a short strap
            // This body starts 20 units lower than most, so the handle gets the same offset to
            // keep its ends tucked under the edge. The arch then peaks at gy - 6.
            handle(top + 20, 44);
            cairo_new_path(cr);
            roundedRect(cr, gx - 86, top + 20, 172, 52, 14);
            body(top + 20, top + 72);
            cairo_new_path(cr);
            cairo_move_to(cr, gx - 86, top + 34);
            cairo_line_to(cr, gx + 86, top + 34);
            cairo_line_to(cr, gx + 80, top + 54);
            cairo_line_to(cr, gx - 80, top + 54);
            cairo_close_path(cr);
            fillAndOutline(cr, shade(c, 0.12), shade(c, 0.55), 1.6);
            cairo_rectangle(cr, gx - 16, top + 40, 32, 10);
            fillAndOutline(cr, kGold.mid, kGold.dark, 1.2);
            break;
        }
        case 11: {  // hobo: a slouchy crescent
            handle(top - 6, 38);
            cairo_new_path(cr);
            cairo_move_to(cr, gx - 48, top - 2);
            // The opening sags: from top - 2 at the corners it dips to 0.25 * -2 + 0.75 * 18 = 13
            // below top in the middle.
            cairo_curve_to(cr, gx - 20, top + 18, gx + 20, top + 18, gx + 48, top - 2);
            cairo_curve_to(cr, gx + 90, top + 50, gx + 60, top + 120, gx, top + 122);
            cairo_curve_to(cr, gx - 60, top + 120, gx - 90, top + 50, gx - 48, top - 2);
            cairo_close_path(cr);
            body(top, top + 122);
            // Mirrors one fold line to both sides. The two curves are separate subparts of one
            // path and share the stroke after the loop.
            for (int s : {-1, 1}) {
                cairo_move_to(cr, gx + s * 30, top + 30);
                cairo_curve_to(cr, gx + s * 44, top + 60, gx + s * 40, top + 90, gx + s * 24, top + 110);
            }
            setColour(cr, shade(c, 0.35), 0.7);
            cairo_set_line_width(cr, 2);
            cairo_stroke(cr);
            break;
        }
        case 12: {  // frame bag: a kiss-lock clasp on a trapeze
            handle(top, 20);
            cairo_new_path(cr);
            cairo_move_to(cr, gx - 40, top + 10);
            cairo_line_to(cr, gx + 40, top + 10);
            cairo_curve_to(cr, gx + 70, top + 40, gx + 72, top + 100, gx + 60, top + 112);
            cairo_line_to(cr, gx - 60, top + 112);
            cairo_curve_to(cr, gx - 72, top + 100, gx - 70, top + 40, gx - 40, top + 10);
            cairo_close_path(cr);
            body(top, top + 112);
            cairo_new_path(cr);
            cairo_move_to(cr, gx - 42, top + 12);
            // The metal frame is drawn over the body and also hides the handle ends. Those stop at
            // top + 4, above the body's edge at top + 10, but at gx - 20 and gx + 20 the 6 unit
            // wide frame spans roughly top + 3 to top + 9.
            cairo_curve_to(cr, gx - 20, top + 2, gx + 20, top + 2, gx + 42, top + 12);
            setColour(cr, kGold.dark);
            cairo_set_line_width(cr, 6);
            cairo_stroke_preserve(cr);
            setColour(cr, kGold.mid);
            cairo_set_line_width(cr, 3.5);
            cairo_stroke(cr);
            for (int s : {-1, 1}) {
                // Two balls of radius 5 centred 6 units either side of the middle leave a gap of 2
                // between them, narrowed slightly by their outlines.
                ellipsePath(cr, gx + s * 6, top + 2, 5, 5);
                fillAndOutline(cr, kGold.light, kGold.dark, 1.2);
            }
            break;
        }
        default: {  // bowling bag: a domed barrel with a zip over the dome and round end panels
            handle(top - 2, 28);
            handle(top + 2, 40);
            auto barrel = [&] {
                cairo_new_path(cr);
                cairo_move_to(cr, gx - 70, top + 96);
                cairo_line_to(cr, gx - 70, top + 46);
                // The dome peaks at 0.25 * 46 + 0.75 * 4 = 14.5 below top, not at the control
                // points' height.
                cairo_curve_to(cr, gx - 70, top + 4, gx + 70, top + 4, gx + 70, top + 46);
                cairo_line_to(cr, gx + 70, top + 96);
                cairo_close_path(cr);
            };
            barrel();
            body(top + 8, top + 96);
            // The zip runs over the dome from one end panel to the other.
            cairo_move_to(cr, gx - 56, top + 40);
            // Peaks at top + 20.5, so the zip runs 6 units below the crest of the dome. Its ends
            // at gx - 56 and gx + 56 are later covered by the end panels.
            cairo_curve_to(cr, gx - 52, top + 14, gx + 52, top + 14, gx + 56, top + 40);
            setColour(cr, shade(c, 0.6));
            cairo_set_line_width(cr, 4);
            cairo_stroke_preserve(cr);
            setColour(cr, hex(0xe8c050));
            cairo_set_line_width(cr, 2);
            // Dashes of 2 on and 2 off over the solid darker stroke read as teeth. The pattern is
            // cleared again below so that the pull and the panels get solid outlines.
            cairo_set_dash(cr, (const double[]){2, 2}, 2, 0);
            cairo_stroke(cr);
            cairo_set_dash(cr, nullptr, 0, 0);
            cairo_rectangle(cr, gx + 40, top + 26, 7, 14);
            fillAndOutline(cr, kGold.mid, kGold.dark, 1.2);
            // Contrast band along the base and the stitched end panels.
            cairo_rectangle(cr, gx - 70, top + 80, 140, 16);
            fillAndOutline(cr, acc, shade(acc, 0.5), 1.4);
            // The panels come after the band and the zip because they cover the ends of both. The
            // band is laid across the full 140 units, but what remains visible lies between gx -
            // 54 and gx + 54.
            for (int s : {-1, 1}) {
                cairo_new_path(cr);
                cairo_move_to(cr, gx + s * 70, top + 96);
                cairo_line_to(cr, gx + s * 70, top + 46);
                cairo_curve_to(cr, gx + s * 70, top + 30, gx + s * 62, top + 24, gx + s * 54, top + 26);
                cairo_line_to(cr, gx + s * 54, top + 96);
                cairo_close_path(cr);
                fillAndOutline(cr, shade(c, 0.2), shade(c, 0.6), 1.6);
            }
            break;
        }
    }
}

}  // namespace

// Builds bag n in two layers, the family's shape and then an ornament, both under one scale. The
// same n gives the same colours, and n must not be negative because it is used to index the colour
// tables.
void drawBag(cairo_t* cr, int n) {
    const Rgb colours[] = {hex(0xc8203a), hex(0x1e1e26), hex(0xe8d0b0), hex(0x3a5ab8), hex(0xff8ab8),
                           hex(0x7a4a2a), hex(0x2aa88a), hex(0xe0b040), hex(0x9a5ad8), hex(0xf2f2f6),
                           hex(0xff7a40), hex(0x5a7a3a), hex(0x40b8e0)};
    constexpr int kColourCount = sizeof colours / sizeof colours[0];
    // Family, proportions (narrow, as drawn, wide) and ornament; two bags of a
    // family differ in both of the last two.
    const Design<3> d = itemDesign<3>({kBagFamilies, 3, 4}, catalogueCount(FamilyKind::Category, "Bag"), n);
    // Steps of 5 through 13 colours visit them all before repeating, because 5 and 13 share no
    // factor: n = 1, 2, 3 gives entries 5, 10, 2. With 15 colours the same step would reach just
    // three of them, so check the step when changing the list.
    const Rgb c = colours[(n * 5) % kColourCount];
    // The accent steps by 3 through ten gems, again without a common factor. Main and accent
    // colour together repeat after 130 bags. kGems needs at least ten entries.
    const Rgb acc = kGems[(n * 3) % 10];
    // Both tables are indexed by the same digit of the design, so they need as many entries as its
    // second size, 3. The narrow variant is taller and the wide one lower.
    const double widths[] = {0.78, 1.0, 1.22};
    const double heights[] = {1.12, 1.0, 0.86};
    cairo_save(cr);
    // Scaling between the two translations keeps the grip point fixed, so the bag stays in the
    // hand. At 0.78 a point 100 units to the side moves to 78. Line widths are scaled as well. The
    // extremes to leave room for are the wide baguette, about 105 units to either side, and the
    // tall hobo, about 170 below the grip.
    cairo_translate(cr, HAND_X, HAND_Y);
    cairo_scale(cr, widths[d[1]], heights[d[1]]);
    cairo_translate(cr, -HAND_X, -HAND_Y);
    drawBagOf(cr, d[0], c, acc);
    // The ornament hangs from the top of the body, right of the handle.
    const double ox = HAND_X + 34, oy = HAND_Y + 38;
    // The anchor is 8 units below the top line used in drawBagOf, and it is the same for all
    // families, so moving that line means moving this one. Value 0 falls to the default and leaves
    // the bag plain.
    switch (d[2]) {
        case 1:
            bow(cr, acc, ox, oy, 14);
            break;
        case 2:
            cairo_new_path(cr);
            cairo_move_to(cr, ox, oy - 10);
            // The cord ends 2 units inside the top of the star's 10 unit radius, and the star is
            // painted afterwards so that it covers the joint.
            cairo_line_to(cr, ox + 6, oy + 30);
            setColour(cr, kGold.dark);
            cairo_set_line_width(cr, 2);
            cairo_stroke(cr);
            starPath(cr, ox + 6, oy + 38, 10, 4.5, 5);
            metalFill(cr, kGold, oy + 28, oy + 48);
            break;
        case 3:
            for (int i = 0; i < 5; ++i) {
                // The five strands are 3 units apart at the top and 5 at the bottom, so the tassel
                // fans out from 12 to 20 units wide. The middle strand, i = 2, hangs straight
                // down.
                cairo_move_to(cr, ox - 6 + i * 3, oy - 6);
                cairo_line_to(cr, ox - 10 + i * 5, oy + 36);
            }
            setColour(cr, acc);
            cairo_set_line_width(cr, 2.4);
            cairo_stroke(cr);
            // The gold knot is painted last to cover the tops of the strands.
            ellipsePath(cr, ox, oy - 6, 5, 5);
            metalFill(cr, kGold, oy - 11, oy - 1);
            break;
        default:
            break;
    }
    // Drops the scale together with the colours and line widths set while drawing, so the caller
    // gets its own state back.
    cairo_restore(cr);
}

}  // namespace artpack
