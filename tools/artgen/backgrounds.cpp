// Theme backgrounds, 1080 x 1920. Each theme has its own scene (arch and
// flowers, sea and palms, pyramids, ballroom lights, haunted night, office,
// street and park); the number picks time of day, palette and layout.
#include <cmath>
#include <functional>

#include "drawers.h"
#include "paths.h"

namespace artpack {

namespace {

// Scenes are laid out in this fixed space with y growing downwards, and many use plain numbers
// such as a horizon at 1300 beside W and H. Changing the size here alone would pull those apart.
constexpr double W = 1080, H = 1920;

// Paints from the top down to y1 only, and the gradient ends there. A scene that passes its
// horizon must cover everything below it itself.
void sky(cairo_t* cr, Rgb top, Rgb bottom, double y1 = H) {
    cairo_rectangle(cr, 0, 0, W, y1);
    linearFill(cr, 0, 0, 0, y1, {{0, top}, {1, bottom}});
}

// glow is the halo's radius as a multiple of r: r = 95 with 2.2 reaches 209. The halo starts at
// 0.8 * r, under the disc's rim, so no ring shows between them, and the disc has to be painted
// second.
void glowDisc(cairo_t* cr, double x, double y, double r, Rgb c, double glow) {
    ellipsePath(cr, x, y, r * glow, r * glow);
    radialFill(cr, x, y, r * 0.8, r * glow, {{0, c, 0.45}, {1, c, 0}});
    ellipsePath(cr, x, y, r, r);
    radialFill(cr, x - r * 0.2, y - r * 0.2, 0, r, {{0, lighten(c, 0.5)}, {1, c}});
}

void cloud(cairo_t* cr, double x, double y, double s, double alpha = 0.9) {
    // The five puffs and the flat base go into one path with a single fill. Filled one by one at
    // this alpha, their overlaps would show as denser patches.
    for (int i = 0; i < 5; ++i) ellipsePath(cr, x + (i - 2) * 38 * s, y - (i % 2) * 22 * s, 52 * s, 40 * s);
    ellipsePath(cr, x, y + 10 * s, 110 * s, 28 * s);
    setColour(cr, kWhite, alpha);
    cairo_fill(cr);
}

// Every star has its own alpha and so needs its own fill. The generator is shared by the whole
// scene, so a changed count here also moves whatever is placed at random afterwards.
void stars(cairo_t* cr, Rng& rng, int n, double maxY) {
    for (int i = 0; i < n; ++i) {
        sparklePath(cr, rng.range(0, W), rng.range(0, maxY), rng.range(2, 7));
        setColour(cr, kWhite, rng.range(0.5, 0.95));
        cairo_fill(cr);
    }
}

// Discs keep to the upper 60 percent of the picture. Each fades from 0.55 to 0.3 at four fifths of
// its radius and then to nothing, which gives a soft edge.
void bokeh(cairo_t* cr, Rng& rng, int n, Rgb a, Rgb b) {
    for (int i = 0; i < n; ++i) {
        double x = rng.range(0, W), y = rng.range(0, H * 0.6), r = rng.range(12, 46);
        Rgb c = mix(a, b, rng.uniform());
        ellipsePath(cr, x, y, r, r);
        radialFill(cr, x, y, 0, r, {{0, c, 0.55}, {0.8, c, 0.3}, {1, c, 0}});
    }
}

void floorPerspective(cairo_t* cr, double horizon, Rgb a, Rgb b, bool tiles) {
    cairo_rectangle(cr, 0, horizon, W, H - horizon);
    linearFill(cr, 0, horizon, 0, H, {{0, a}, {1, b}});
    if (!tiles) return;
    for (int i = -10; i <= 10; ++i) {
        // The lines are 40 apart at the horizon and 260 apart at the bottom, so they appear to
        // meet in the distance. The outer ones end well off the canvas, which fills the lower
        // corners.
        cairo_move_to(cr, W / 2 + i * 40, horizon);
        cairo_line_to(cr, W / 2 + i * 260, H);
    }
    // Multiplying t makes the gaps grow towards the viewer. With a horizon at 1300 the first cross
    // lines are at 1312.4 and about 1318, and eleven fit before t reaches 1. A start of 0 would
    // never end.
    for (double t = 0.02; t < 1; t *= 1.45) {
        double y = horizon + (H - horizon) * t;
        cairo_move_to(cr, 0, y);
        cairo_line_to(cr, W, y);
    }
    setColour(cr, shade(b, 0.3), 0.25);
    cairo_set_line_width(cr, 2);
    // All grid lines are stroked as one path, so they do not get darker where they cross.
    cairo_stroke(cr);
}

void flowerCluster(cairo_t* cr, Rng& rng, double x, double y, double spread, int n, Rgb a, Rgb b) {
    // One leaf for every three flowers, painted first so that the roses lie on top; n = 4 gives
    // one leaf and n below 3 none. The cluster is half as high as it is wide.
    for (int i = 0; i < n / 3; ++i) {
        ellipsePath(cr, x + rng.range(-spread, spread), y + rng.range(-spread * 0.5, spread * 0.5), 24, 14);
        setColour(cr, hex(0x5a9a5a), 0.9);
        cairo_fill(cr);
    }
    for (int i = 0; i < n; ++i)
        rose(cr, mix(a, b, rng.uniform()), x + rng.range(-spread, spread), y + rng.range(-spread * 0.5, spread * 0.5),
             rng.range(12, 22));
}

void palm(cairo_t* cr, double x, double y, double h, double lean) {
    cairo_move_to(cr, x - 14, y);
    // x, y is the foot of the trunk; lean moves the top sideways, so the crown is at x + lean, y -
    // h and the fronds start from there.
    cairo_curve_to(cr, x - 10, y - h * 0.5, x + lean * 0.6 - 6, y - h * 0.8, x + lean - 6, y - h);
    cairo_line_to(cr, x + lean + 6, y - h);
    cairo_curve_to(cr, x + lean * 0.6 + 6, y - h * 0.8, x + 12, y - h * 0.5, x + 16, y);
    cairo_close_path(cr);
    linearFill(cr, x - 16, 0, x + 16, 0, {{0, hex(0x9a6a3a)}, {1, hex(0x6a4020)}}, true);
    setColour(cr, hex(0x4a2a10));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    for (int i = 0; i < 7; ++i) {
        double a = -M_PI + i * M_PI / 6 + 0.1;
        // Seven angles sweep the upper half circle. The extra 60 lets the side tips hang below the
        // crown, while the middle one ends about 10 above it.
        double ex = x + lean + std::cos(a) * 190, ey = y - h + std::sin(a) * 70 + 60;
        cairo_move_to(cr, x + lean, y - h);
        cairo_curve_to(cr, x + lean + std::cos(a) * 80, y - h - 60, ex - std::cos(a) * 30, ey - 40, ex, ey);
        // The second curve returns to the crown below the first, and the area between them is the
        // frond's blade.
        cairo_curve_to(cr, ex - std::cos(a) * 40, ey - 10, x + lean + std::cos(a) * 60, y - h - 20, x + lean, y - h);
        linearFill(cr, x + lean, y - h, ex, ey, {{0, hex(0x2a8a3a)}, {1, hex(0x5ac05a)}}, true);
        setColour(cr, hex(0x1a5a2a));
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
    }
}

void pyramid(cairo_t* cr, double x, double base, double w, double h, Rgb lit, Rgb dark) {
    cairo_move_to(cr, x - w / 2, base);
    cairo_line_to(cr, x, base - h);
    // The ridge meets the ground a tenth of the width right of centre, so the lit face is wider
    // than the dark one. Both faces share this edge and must use the same point.
    cairo_line_to(cr, x + w * 0.1, base);
    cairo_close_path(cr);
    setColour(cr, lit);
    cairo_fill(cr);
    cairo_move_to(cr, x + w * 0.1, base);
    cairo_line_to(cr, x, base - h);
    cairo_line_to(cr, x + w / 2, base);
    cairo_close_path(cr);
    setColour(cr, dark);
    cairo_fill(cr);
    // Courses shorten by 1 - t to stay between the sloping sides. Adding 0.1 ten times lands just
    // under 1, so a last line is drawn at the tip with next to no width.
    for (double t = 0.1; t < 1; t += 0.1) {
        double y = base - h * t;
        cairo_move_to(cr, x - w / 2 * (1 - t), y);
        cairo_line_to(cr, x + w / 2 * (1 - t), y);
    }
    setColour(cr, shade(dark, 0.3), 0.25);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

void pumpkin(cairo_t* cr, double x, double y, double s, bool lit) {
    // Five lobes, narrowing from 30 to 24 times s towards the sides, make one path. Outlining it
    // after the fill draws each lobe's edge, and those edges form the ribs.
    for (int i = -2; i <= 2; ++i) ellipsePath(cr, x + i * 18 * s, y, 30 * s - std::abs(i) * 3 * s, 40 * s);
    linearFill(cr, 0, y - 40 * s, 0, y + 40 * s, {{0, hex(0xff9a2a)}, {1, hex(0xc04a0a)}}, true);
    setColour(cr, hex(0x6a2a00));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    cairo_rectangle(cr, x - 5 * s, y - 52 * s, 10 * s, 16 * s);
    setColour(cr, hex(0x3a5a1a));
    cairo_fill(cr);
    // The glowing face exists only on lit pumpkins; an unlit one is left plain. Eyes and mouth are
    // gathered into one path for the single fill at the end.
    if (lit) {
        for (int side : {-1, 1}) {
            cairo_move_to(cr, x + side * 26 * s, y - 14 * s);
            cairo_line_to(cr, x + side * 12 * s, y - 22 * s);
            cairo_line_to(cr, x + side * 10 * s, y - 6 * s);
            cairo_close_path(cr);
        }
        cairo_move_to(cr, x - 30 * s, y + 8 * s);
        // The lower lip runs left to right between 26 and 16 times s, which leaves teeth; the
        // curve after it closes the mouth along the top.
        for (int i = 0; i <= 6; ++i) cairo_line_to(cr, x - 30 * s + i * 10 * s, y + (i % 2 ? 16 : 26) * s);
        cairo_line_to(cr, x + 30 * s, y + 8 * s);
        cairo_curve_to(cr, x + 10 * s, y + 14 * s, x - 10 * s, y + 14 * s, x - 30 * s, y + 8 * s);
        setColour(cr, hex(0xffe060));
        cairo_fill(cr);
    }
}

// x, y is the point between the wings. The outline goes along the left wing and back under the
// right one with mirrored offsets, 60 * s to each side.
void bat(cairo_t* cr, double x, double y, double s) {
    cairo_move_to(cr, x, y);
    cairo_curve_to(cr, x - 20 * s, y - 20 * s, x - 40 * s, y - 10 * s, x - 60 * s, y - 16 * s);
    cairo_curve_to(cr, x - 50 * s, y, x - 40 * s, y + 2 * s, x - 30 * s, y + 10 * s);
    cairo_curve_to(cr, x - 20 * s, y, x - 10 * s, y + 6 * s, x, y + 10 * s);
    cairo_curve_to(cr, x + 10 * s, y + 6 * s, x + 20 * s, y, x + 30 * s, y + 10 * s);
    cairo_curve_to(cr, x + 40 * s, y + 2 * s, x + 50 * s, y, x + 60 * s, y - 16 * s);
    cairo_curve_to(cr, x + 40 * s, y - 10 * s, x + 20 * s, y - 20 * s, x, y);
    setColour(cr, hex(0x140a1a));
    cairo_fill(cr);
}

void bareTree(cairo_t* cr, double x, double y, double h, int seed) {
    // The tree has its own generator, so its shape depends on the seed alone and it takes no
    // numbers from the scene's sequence.
    Rng rng(static_cast<std::uint64_t>(seed));
    // A lambda cannot call itself through an auto variable, hence std::function. It is captured by
    // reference and used only while this function runs.
    std::function<void(double, double, double, double, double)> branch = [&](double bx, double by, double a, double len,
                                                                             double w) {
        double ex = bx + std::cos(a) * len, ey = by + std::sin(a) * len;
        cairo_move_to(cr, bx, by);
        cairo_line_to(cr, ex, ey);
        cairo_set_line_width(cr, w);
        setColour(cr, hex(0x1a1020));
        cairo_stroke(cr);
        // The twig is drawn before the test, so even a tiny tree gets a trunk. For h = 700 the
        // lengths go 280, 190, 129 and on to about 28, which is seven levels and 127 strokes. A
        // shrink factor of 1 or more would never stop.
        if (len < 30) return;
        branch(ex, ey, a - rng.range(0.2, 0.6), len * 0.68, w * 0.65);
        branch(ex, ey, a + rng.range(0.2, 0.6), len * 0.68, w * 0.65);
    };
    branch(x, y, -M_PI / 2, h * 0.4, 22);
}

void leafyTree(cairo_t* cr, double x, double y, double s, Rgb leaf) {
    // y is where the trunk meets the ground. The crown is painted afterwards and reaches lower
    // than the trunk's top, so the join is hidden.
    cairo_rectangle(cr, x - 14 * s, y - 160 * s, 28 * s, 160 * s);
    setColour(cr, hex(0x7a4a2a));
    cairo_fill(cr);
    // Seven ellipses around a centre 220 * s up overlap into one crown. They share a single
    // gradient, lit from the upper left, so the seams do not show.
    for (int i = 0; i < 7; ++i) {
        double a = i * 0.9;
        ellipsePath(cr, x + std::cos(a) * 70 * s, y - 220 * s + std::sin(a) * 50 * s, 80 * s, 70 * s);
    }
    radialFill(cr, x - 30 * s, y - 260 * s, 10, 200 * s, {{0, lighten(leaf, 0.25)}, {1, shade(leaf, 0.25)}});
}

void building(cairo_t* cr, double x, double base, double w, double h, Rgb c, bool lit, Rng& rng) {
    cairo_rectangle(cr, x, base - h, w, h);
    setColour(cr, c);
    cairo_fill(cr);
    // Windows are 50 apart across and 60 down, and the bounds keep them off the right edge and the
    // ground. A width of 64 leaves room for one column, as 20 is below 24; a width of 60 or less
    // gets none.
    for (double wy = base - h + 30; wy < base - 60; wy += 60)
        for (double wx = x + 20; wx < x + w - 40; wx += 50) {
            cairo_rectangle(cr, wx, wy, 28, 36);
            // The && asks the generator only when the building is lit, so lit and dark buildings
            // leave the random sequence at different places.
            setColour(cr, lit && rng.chance(0.6) ? hex(0xffe08a) : lighten(c, 0.35), 0.9);
            cairo_fill(cr);
        }
}

// ---- scenes ----------------------------------------------------------------

void wedding(cairo_t* cr, int n, Rng& rng) {
    const Rgb tints[] = {hex(0xf8d6e0), hex(0xe4dcf6), hex(0xfde6d2), hex(0xd8f0e8), hex(0xf6e6f0)};
    const Rgb t = tints[n % 5];
    const bool indoor = false;  // the garden arch; the chapel and ballroom are scenes of their own
    sky(cr, indoor ? lighten(t, 0.3) : hex(0xa8d4f4), indoor ? t : lighten(t, 0.4));
    if (indoor) {
        for (int i = 0; i < 6; ++i) {
            double x = i * 216;
            cairo_move_to(cr, x, 0);
            cairo_curve_to(cr, x + 60, 500, x + 40, 900, x + 10, 1300);
            cairo_line_to(cr, x + 120, 1300);
            cairo_curve_to(cr, x + 150, 900, x + 130, 400, x + 216, 0);
            linearFill(cr, x, 0, x + 216, 0, {{0, kWhite, 0.6}, {0.5, t, 0.5}, {1, kWhite, 0.6}});
        }
    } else {
        // The lawn strip below runs to 1450, but the floor painted after it starts at 1300, so
        // only its top 150 shows as the far meadow.
        for (int i = 0; i < 4; ++i) cloud(cr, rng.range(100, 980), rng.range(120, 500), rng.range(0.7, 1.3));
        cairo_rectangle(cr, 0, 1150, W, 300);
        linearFill(cr, 0, 1150, 0, 1450, {{0, hex(0x8acb7a)}, {1, hex(0x5aa05a)}});
    }
    floorPerspective(cr, 1300, indoor ? hex(0xf2e8e0) : hex(0x7ac06a), indoor ? hex(0xd8c8c0) : hex(0x4a8a4a), indoor);
    // Aisle runner with petals.
    cairo_move_to(cr, W / 2 - 60, 1300);
    cairo_line_to(cr, W / 2 + 60, 1300);
    cairo_line_to(cr, W / 2 + 320, H);
    cairo_line_to(cr, W / 2 - 320, H);
    cairo_close_path(cr);
    linearFill(cr, 0, 1300, 0, H, {{0, kWhite}, {1, hex(0xf4eaea)}});
    for (int i = 0; i < 50; ++i) {
        // half follows the runner's edge, which widens by 260 over 620, about 0.42 per step down.
        // At the bottom it is about 320, the runner's own half width, so petals stay on the cloth.
        double y = rng.range(1320, H), half = 60 + (y - 1300) * 0.42;
        heartPath(cr, W / 2 + rng.range(-half, half), y, rng.range(5, 10));
        setColour(cr, mix(hex(0xff8aa8), t, 0.3), 0.8);
        cairo_fill(cr);
    }
    // The arch.
    const double ax = W / 2, top = 260 + (n % 4) * 30, base = 1320, half = 330;
    cairo_new_path(cr);
    if (n % 2) {
        cairo_move_to(cr, ax - half, base);
        cairo_line_to(cr, ax - half, top + half);
        // The arc begins exactly where the left post ends, at angle pi, and finishes above the
        // right post, so the frame is one unbroken line. For n = 1, top is 290 and the arc's
        // centre is at 620.
        cairo_arc(cr, ax, top + half, half, M_PI, 2 * M_PI);
        cairo_line_to(cr, ax + half, base);
    } else {
        cairo_move_to(cr, ax - half, base);
        cairo_line_to(cr, ax - half, top);
        cairo_line_to(cr, ax + half, top);
        cairo_line_to(cr, ax + half, base);
    }
    setColour(cr, hex(0xffffff));
    cairo_set_line_width(cr, 36);
    cairo_stroke_preserve(cr);
    setColour(cr, hex(0xe8dcd0));
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    // The flowers are placed by working out the frame's shape a second time, from the same top and
    // half. A change to the frame has to be made here too.
    for (int i = 0; i < 16; ++i) {
        double u = i / 15.0;
        double x, y;
        if (n % 2) {
            double a = M_PI + u * M_PI;
            x = ax + std::cos(a) * half;
            y = top + half + std::sin(a) * half;
        } else {
            x = ax - half + u * 2 * half;
            y = top;
        }
        flowerCluster(cr, rng, x, y, 30, 4, hex(0xff9ab8), kWhite);
    }
    flowerCluster(cr, rng, ax - half, base - 40, 70, 14, hex(0xff9ab8), t);
    flowerCluster(cr, rng, ax + half, base - 40, 70, 14, hex(0xff9ab8), t);
    // String lights.
    for (int k = 0; k < 2; ++k) {
        double y0 = 120 + k * 140;
        cairo_move_to(cr, 0, y0);
        cairo_curve_to(cr, 300, y0 + 120, 780, y0 + 120, W, y0);
        setColour(cr, hex(0x8a7a6a), 0.6);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        for (int i = 1; i < 14; ++i) {
            // The wire's inner control points hang 120 lower, which gives a sag of 3 * 120 * u *
            // (1 - u), the same as 4 * 90 here. A change to the wire's 120 needs a matching change
            // to the 90.
            double u = i / 14.0, x = u * W, y = y0 + 4 * u * (1 - u) * 90;
            glowDisc(cr, x, y + 8, 7, hex(0xfff0b0), 3);
        }
    }
}

void beach(cairo_t* cr, int n, Rng& rng) {
    // Sky, sea, sand and sun colours are all chosen by this one value, so the tables must keep the
    // same order. Clouds appear in the first two moods, stars only in the last.
    const int mood = n % 3;  // day, sunset, night
    const Rgb skyTop[] = {hex(0x3aa0e8), hex(0xff8a6a), hex(0x1a1a4a)};
    const Rgb skyBottom[] = {hex(0xbfe8ff), hex(0xffd29a), hex(0x5a4a8a)};
    sky(cr, skyTop[mood], skyBottom[mood], 1000);
    if (mood == 2) stars(cr, rng, 60, 800);
    // * and % bind equally from the left, so the shift is (n * 90) % 500 and x stays from 300 to
    // below 800. Each later mood puts the disc 120 lower.
    glowDisc(cr, 300 + n * 90 % 500, 520 + mood * 120, mood == 2 ? 70 : 95,
             mood == 0 ? hex(0xfff4a0) : (mood == 1 ? hex(0xffb050) : hex(0xf0f0ff)), 2.2);
    if (mood < 2)
        for (int i = 0; i < 3; ++i) cloud(cr, rng.range(100, 980), rng.range(150, 450), rng.range(0.6, 1.1), 0.85);
    // Sea.
    cairo_rectangle(cr, 0, 1000, W, 330);
    const Rgb seaA[] = {hex(0x1a8ad0), hex(0x3a6aa0), hex(0x1a2a5a)},
              seaB[] = {hex(0x5ad0e0), hex(0xf0a080), hex(0x3a4a8a)};
    linearFill(cr, 0, 1000, 0, 1330, {{0, seaA[mood]}, {1, seaB[mood]}});
    for (int i = 0; i < 10; ++i) {
        double y = 1030 + i * 30;
        cairo_move_to(cr, 0, y);
        // Each turn adds one wave of 60. The last starts at W and runs off the canvas, so the line
        // reaches the right edge.
        for (double x = 0; x <= W; x += 60) cairo_curve_to(cr, x + 15, y - 8, x + 45, y - 8, x + 60, y);
        setColour(cr, kWhite, 0.25);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
    }
    // Sand with foam edge.
    cairo_move_to(cr, 0, 1330);
    // The same trick for the shoreline, in steps of 90; the two lines after it close the shape
    // along the bottom.
    for (double x = 0; x <= W; x += 90) cairo_curve_to(cr, x + 30, 1300, x + 60, 1350, x + 90, 1325);
    cairo_line_to(cr, W, H);
    cairo_line_to(cr, 0, H);
    cairo_close_path(cr);
    linearFill(cr, 0, 1300, 0, H,
               {{0, mood == 2 ? hex(0xb8a890) : hex(0xf8e2b0)}, {1, mood == 2 ? hex(0x8a7a6a) : hex(0xe8c080)}});
    for (int i = 0; i < 8; ++i) {
        double x = rng.range(60, 1020), y = rng.range(1500, 1880);
        starPath(cr, x, y, 22, 10, 5, rng.range(0, 1));
        fillAndOutline(cr, hex(0xff8a5a), hex(0xa04a2a), 2);
    }
    // The main palm changes sides with n and leans inwards from either side. The umbrella below
    // takes the opposite side; even numbers add a smaller palm on the left.
    palm(cr, n % 2 ? 130 : 950, 1420, 700 + (n % 3) * 60, n % 2 ? 120 : -120);
    if (n % 2 == 0) palm(cr, 110, 1480, 560, 90);
    // Umbrella.
    const double ux = n % 2 ? 860 : 260, uy = 1500;
    cairo_move_to(cr, ux, uy - 260);
    cairo_line_to(cr, ux + 10, uy + 80);
    setColour(cr, hex(0x8a6a4a));
    cairo_set_line_width(cr, 8);
    cairo_stroke(cr);
    for (int i = 0; i < 6; ++i) {
        cairo_move_to(cr, ux, uy - 260);
        // After move_to, cairo_arc adds the line from the tip to the start of the arc, and
        // close_path adds the one back, so each pass is one wedge of 30 degrees. Six of them span
        // pi to 2 pi.
        cairo_arc(cr, ux, uy - 160, 190, M_PI + i * M_PI / 6, M_PI + (i + 1) * M_PI / 6);
        cairo_close_path(cr);
        setColour(cr, i % 2 ? kWhite : (n % 4 < 2 ? hex(0xff5a6a) : hex(0x3ab0d0)));
        cairo_fill(cr);
    }
}

void egypt(cairo_t* cr, int n, Rng& rng) {
    // Adding n / 3 shifts the order of moods in each group of three. Numbers 3, 4, 5 share layout
    // 1 with moods 1, 2, 0, and 6, 7, 8 share layout 2 with moods 2, 0, 1.
    const int mood = (n + n / 3) % 3;
    const int layout = (n / 3) % 3;  // which pyramids stand where
    const Rgb top[] = {hex(0x5ab0e8), hex(0xff7a4a), hex(0x141a40)},
              bottom[] = {hex(0xfde8b8), hex(0xffd080), hex(0x4a3a6a)};
    sky(cr, top[mood], bottom[mood], 1250);
    if (mood == 2) stars(cr, rng, 80, 900);
    glowDisc(cr, 780 - n * 60 % 400, 420, mood == 2 ? 60 : 110, mood == 2 ? hex(0xf0f0ff) : hex(0xffe070), 2);
    const Rgb lit = mood == 2 ? hex(0x8a7a8a) : hex(0xf0c878), dark = mood == 2 ? hex(0x4a3a5a) : hex(0xc08a48);
    // The bases are at 1250 while the dunes, painted later, crest just above that everywhere, so
    // they hide the feet. The big pyramid also loses 60 in height per layout step.
    pyramid(cr, layout == 1 ? 760 : 300 + (n % 2) * 80, 1250, 720, 520 - layout * 60, lit, dark);
    pyramid(cr, layout == 1 ? 260 : 800, 1250, 520, 380, lit, dark);
    if (layout != 2) pyramid(cr, layout == 1 ? 40 : 1030, 1250, 300, 200, lit, dark);
    if (layout == 2) {
        // An obelisk beside the pyramids.
        cairo_move_to(cr, 930, 1260);
        cairo_line_to(cr, 950, 640);
        cairo_line_to(cr, 975, 600);
        cairo_line_to(cr, 1000, 640);
        cairo_line_to(cr, 1020, 1260);
        cairo_close_path(cr);
        linearFill(cr, 930, 0, 1020, 0, {{0, lit}, {1, dark}});
    }
    // Dunes.
    cairo_move_to(cr, 0, 1240);
    // The lowest dip of this curve stays slightly above 1250, where the sky ends. Lowering it
    // would leave an unpainted strip.
    cairo_curve_to(cr, 300, 1180, 600, 1300, W, 1220);
    cairo_line_to(cr, W, H);
    cairo_line_to(cr, 0, H);
    cairo_close_path(cr);
    linearFill(cr, 0, 1200, 0, H,
               {{0, mood == 2 ? hex(0x8a7060) : hex(0xf4d090)}, {1, mood == 2 ? hex(0x5a4a40) : hex(0xd8a050)}});
    // Columns with hieroglyph bands framing the scene.
    for (int side : {0, 1}) {
        // Painted after the dunes, the columns stand in front of the landscape, 30 from either
        // edge. Each has six bands 200 apart, red and blue by turns, and a cap 20 wider on both
        // sides.
        double x = side ? W - 150 : 30;
        cairo_rectangle(cr, x, 300, 120, 1450);
        linearFill(cr, x, 0, x + 120, 0, {{0, hex(0xe8c890)}, {0.5, hex(0xfae0b0)}, {1, hex(0xb8905a)}});
        for (int k = 0; k < 6; ++k) {
            double y = 420 + k * 200;
            cairo_rectangle(cr, x + 10, y, 100, 24);
            setColour(cr, k % 2 ? hex(0x2a6ac8) : hex(0xc03a2a));
            cairo_fill(cr);
            for (int g = 0; g < 3; ++g) {
                ellipsePath(cr, x + 30 + g * 30, y + 80, 9, 14);
                setColour(cr, hex(0x7a5a30), 0.7);
                cairo_fill(cr);
            }
        }
        cairo_rectangle(cr, x - 20, 260, 160, 50);
        setColour(cr, hex(0xd4a630));
        cairo_fill(cr);
    }
    if (n % 2) palm(cr, 880, 1380, 420, -60);
}

void prom(cairo_t* cr, int n, Rng& rng) {
    const Rgb pairs[][2] = {{hex(0x2a0a4a), hex(0x8a2a8a)},
                            {hex(0x0a1a4a), hex(0x3a5ab0)},
                            {hex(0x3a0a2a), hex(0xc02a6a)},
                            {hex(0x0a2a3a), hex(0x2a9a9a)},
                            {hex(0x1a0a3a), hex(0xd06a2a)}};
    // In drawBackground this scene gets every third number. As 3 and 5 share no factor, n = 1, 4,
    // 7, 10, 13 still go through all five pairs.
    const Rgb a = pairs[n % 5][0], b = pairs[n % 5][1];
    sky(cr, a, b);
    // Spotlight beams.
    for (int i = 0; i < 5; ++i) {
        // Each beam starts as a point at the top and is 200 wide at 1500. The first lands at 160
        // to 360 and the last, from 980, at 520 to 720, so they lean towards the middle.
        double x = 100 + i * 220;
        cairo_move_to(cr, x, 0);
        cairo_line_to(cr, x + 260 - i * 130, 1500);
        cairo_line_to(cr, x + 60 - i * 130, 1500);
        cairo_close_path(cr);
        linearFill(cr, 0, 0, 0, 1500, {{0, kWhite, 0.35}, {1, kWhite, 0}});
    }
    bokeh(cr, rng, 60, lighten(b, 0.5), hex(0xffe0a0));
    // Disco ball.
    const double dx = W / 2, dy = 230;
    cairo_move_to(cr, dx, 0);
    cairo_line_to(cr, dx, dy - 90);
    setColour(cr, hex(0xc0c0c0));
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    ellipsePath(cr, dx, dy, 90, 90);
    radialFill(cr, dx - 30, dy - 30, 0, 100, {{0, kWhite}, {0.5, hex(0xc0c8e0)}, {1, hex(0x5a5a7a)}});
    cairo_save(cr);
    ellipsePath(cr, dx, dy, 90, 90);
    // The clip trims the square tiles to the ball's round edge. It can only be undone by the
    // restore below; without that, the rest of the scene would be drawn inside the ball.
    cairo_clip(cr);
    for (double y = dy - 90; y < dy + 90; y += 16)
        for (double x = dx - 90; x < dx + 90; x += 16) {
            // Tiles of 14 on a pitch of 16 leave gaps of 2, where the shaded ball shows through as
            // grid lines.
            cairo_rectangle(cr, x, y, 14, 14);
            setColour(cr, rng.chance(0.3) ? kWhite : hex(0x8a90b0), rng.range(0.3, 0.8));
            cairo_fill(cr);
        }
    cairo_restore(cr);
    // Curtains at the sides and a glossy dance floor.
    for (int side : {0, 1}) {
        cairo_move_to(cr, side ? W : 0, 0);
        cairo_curve_to(cr, side ? W - 220 : 220, 300, side ? W - 120 : 120, 900, side ? W - 200 : 200, 1400);
        cairo_line_to(cr, side ? W : 0, 1400);
        cairo_close_path(cr);
        linearFill(cr, 0, 0, side ? -W : W, 0, {{0, shade(b, 0.4)}, {0.2, b}, {0.35, shade(b, 0.5)}});
    }
    // Painted after the curtains, which hang to 1400, so the floor covers their last 20.
    floorPerspective(cr, 1380, shade(a, 0.2), lighten(a, 0.2), true);
    for (int i = 0; i < 40; ++i) {
        double y = rng.range(1400, H), x = rng.range(0, W);
        ellipsePath(cr, x, y, rng.range(10, 30), 4);
        setColour(cr, lighten(b, 0.5), 0.4);
        cairo_fill(cr);
    }
    // Balloons.
    for (int i = 0; i < 6; ++i) {
        // Three balloons per side, at 90, 150 and 210 from the edge, each 90 lower than the one
        // before. The string starts 60 below the centre, the balloon's lower edge, and goes first
        // so that the balloon is on top.
        double x = i < 3 ? 90 + i * 60 : W - 90 - (i - 3) * 60, y = 700 + (i % 3) * 90;
        Rgb c = i % 2 ? lighten(b, 0.3) : hex(0xffd060);
        cairo_move_to(cr, x, y + 60);
        cairo_curve_to(cr, x + 20, y + 140, x - 20, y + 200, x, y + 280);
        setColour(cr, kWhite, 0.6);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        ellipsePath(cr, x, y, 48, 60);
        radialFill(cr, x - 15, y - 20, 0, 70, {{0, lighten(c, 0.6)}, {1, c}});
    }
}

// In drawBackground n arrives as 1, 4, 7 and so on; four in a row still give all four remainders
// and so all four colour pairs.
void halloween(cairo_t* cr, int n, Rng& rng) {
    const Rgb tops[] = {hex(0x1a0a2a), hex(0x0a1a2a), hex(0x2a0a1a), hex(0x101020)};
    const Rgb lows[] = {hex(0x6a3a8a), hex(0x2a6a6a), hex(0xa04a2a), hex(0x4a3a6a)};
    sky(cr, tops[n % 4], lows[n % 4]);
    stars(cr, rng, 70, 900);
    glowDisc(cr, 300 + (n * 130) % 500, 420, 140, hex(0xfff2c0), 2.4);
    for (int i = 0; i < 5; ++i) bat(cr, rng.range(80, 1000), rng.range(200, 800), rng.range(0.7, 1.4));
    // Haunted house silhouette.
    const double hx = n % 2 ? 760 : 320;
    cairo_move_to(cr, hx - 220, 1250);
    cairo_line_to(cr, hx - 220, 900);
    cairo_line_to(cr, hx - 260, 900);
    cairo_line_to(cr, hx - 120, 720);
    cairo_line_to(cr, hx - 40, 820);
    cairo_line_to(cr, hx - 40, 620);
    cairo_line_to(cr, hx - 80, 620);
    cairo_line_to(cr, hx + 20, 460);
    cairo_line_to(cr, hx + 120, 620);
    cairo_line_to(cr, hx + 80, 620);
    cairo_line_to(cr, hx + 80, 820);
    cairo_line_to(cr, hx + 260, 820);
    cairo_line_to(cr, hx + 220, 900);
    cairo_line_to(cr, hx + 220, 1250);
    cairo_close_path(cr);
    setColour(cr, hex(0x140a18));
    cairo_fill(cr);
    for (int i = 0; i < 6; ++i) {
        cairo_rectangle(cr, hx - 180 + (i % 3) * 150, 950 + (i / 3) * 140, 50, 70);
        // All six windows are painted, at alpha 0.9 when lit and 0.2 when dark, so an unlit one
        // remains faintly visible.
        setColour(cr, hex(0xffc040), rng.chance(0.7) ? 0.9 : 0.2);
        cairo_fill(cr);
    }
    // The tree takes the side away from the house and is seeded with n, so each picture has its
    // own shape. Its foot at 1350 is covered by the ground painted next.
    bareTree(cr, n % 2 ? 140 : 940, 1350, 700, n);
    // Ground, graves and pumpkins in the fog.
    cairo_move_to(cr, 0, 1280);
    cairo_curve_to(cr, 300, 1230, 700, 1320, W, 1260);
    cairo_line_to(cr, W, H);
    cairo_line_to(cr, 0, H);
    cairo_close_path(cr);
    linearFill(cr, 0, 1250, 0, H, {{0, hex(0x2a1a3a)}, {1, hex(0x120a1a)}});
    for (int i = 0; i < 4; ++i) {
        double x = 150 + i * 260 + (n % 3) * 20, y = 1420 + (i % 2) * 60;
        roundedRect(cr, x - 45, y - 110, 90, 130, 40);
        fillAndOutline(cr, hex(0x6a6a7a), hex(0x2a2a3a), 3);
        cairo_move_to(cr, x - 20, y - 60);
        cairo_line_to(cr, x + 20, y - 60);
        setColour(cr, hex(0x3a3a4a));
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
    }
    // The three go from back to front by height on the canvas, 1720, 1760, 1820, so a nearer one
    // would cover a farther one.
    pumpkin(cr, 180, 1720, 1.6, true);
    pumpkin(cr, 900, 1760, 1.3, n % 2 == 0);
    pumpkin(cr, 760, 1820, 0.9, true);
    for (int i = 0; i < 6; ++i) {
        ellipsePath(cr, rng.range(0, W), rng.range(1300, 1700), rng.range(200, 360), rng.range(40, 70));
        // Each fog bank is filled alone at low alpha, so that it thickens where banks overlap. It
        // comes last to veil graves and pumpkins alike.
        setColour(cr, hex(0xc0b0e0), 0.12);
        cairo_fill(cr);
    }
}

void office(cairo_t* cr, int n, Rng& rng) {
    // Every other half-dozen rooms is laid out the other way round.
    if ((n / 6) % 2) {
        cairo_translate(cr, W, 0);
        cairo_scale(cr, -1, 1);
    }
    const Rgb walls[] = {hex(0xe8e4dc), hex(0xdfe8ee), hex(0xeee4e0), hex(0xe4ece2)};
    const Rgb wall = walls[n % 4];
    sky(cr, lighten(wall, 0.3), wall, 1350);
    const int mood = n % 3;  // day, dusk, night skyline
    const Rgb skyA[] = {hex(0x7ac0f0), hex(0xf09a70), hex(0x1a2a5a)},
              skyB[] = {hex(0xd0ecff), hex(0xffd8a0), hex(0x3a4a8a)};
    // Big windows with a skyline.
    for (int i = 0; i < 3; ++i) {
        double x = 90 + i * 310, y = 200, w = 280, h = 780;
        cairo_rectangle(cr, x, y, w, h);
        linearFill(cr, 0, y, 0, y + h, {{0, skyA[mood]}, {1, skyB[mood]}});
        cairo_save(cr);
        cairo_rectangle(cr, x, y, w, h);
        // Five buildings reach from x - 10 to x + 294 while the pane is 280 wide, so they have to
        // be clipped. The restore comes before the frame, whose stroke lies half outside the pane.
        cairo_clip(cr);
        for (int k = 0; k < 5; ++k) {
            double bh = rng.range(250, 600);
            building(cr, x + k * 60 - 10, y + h, 64, bh, mood == 2 ? hex(0x2a3050) : hex(0x8a9ab0), mood == 2, rng);
        }
        cairo_restore(cr);
        cairo_rectangle(cr, x, y, w, h);
        setColour(cr, hex(0xf8f8f8));
        cairo_set_line_width(cr, 14);
        cairo_stroke(cr);
        cairo_move_to(cr, x + w / 2, y);
        cairo_line_to(cr, x + w / 2, y + h);
        // Only the width is set again; the centre bar takes the frame's colour, which cairo still
        // holds.
        cairo_set_line_width(cr, 8);
        cairo_stroke(cr);
    }
    floorPerspective(cr, 1350, hex(0xb8a088), hex(0x8a7058), n % 2 == 0);
    // Desks with monitors at both sides.
    for (int side : {0, 1}) {
        double x = side ? 760 : 20;
        cairo_rectangle(cr, x, 1280, 300, 40);
        fillAndOutline(cr, hex(0xf4f4f4), hex(0x9a9a9a), 2);
        cairo_rectangle(cr, x + 20, 1320, 20, 240);
        cairo_rectangle(cr, x + 260, 1320, 20, 240);
        setColour(cr, hex(0x7a7a80));
        cairo_fill(cr);
        roundedRect(cr, x + 80, 1120, 150, 110, 8);
        fillAndOutline(cr, hex(0x2a2a34), hex(0x101014), 3);
        cairo_rectangle(cr, x + 92, 1132, 126, 86);
        setColour(cr, hex(0x4a8ad0));
        cairo_fill(cr);
        // The stand fills the 50 between the screen's lower edge at 1230 and the desk top at 1280.
        // Move one and the others must follow.
        cairo_rectangle(cr, x + 148, 1230, 14, 50);
        setColour(cr, hex(0x3a3a40));
        cairo_fill(cr);
    }
    // Plant and ceiling lamps.
    const double px = n % 2 ? 980 : 100;
    cairo_move_to(cr, px - 50, 1600);
    cairo_line_to(cr, px + 50, 1600);
    cairo_line_to(cr, px + 36, 1720);
    cairo_line_to(cr, px - 36, 1720);
    cairo_close_path(cr);
    fillAndOutline(cr, hex(0xd07a4a), hex(0x8a4a2a), 2);
    for (int i = 0; i < 7; ++i) {
        // The leaves fan out around straight up, 3 * 0.35 = 1.05 radians or about 60 degrees to
        // each side, all from the rim of the pot at 1600.
        double a = -M_PI / 2 + (i - 3) * 0.35;
        cairo_move_to(cr, px, 1600);
        cairo_curve_to(cr, px + std::cos(a) * 60, 1600 + std::sin(a) * 100, px + std::cos(a) * 120,
                       1600 + std::sin(a) * 160, px + std::cos(a) * 140, 1600 + std::sin(a) * 200);
        setColour(cr, hex(0x3a8a4a));
        cairo_set_line_width(cr, 16);
        cairo_stroke(cr);
    }
    for (int i = 0; i < 3; ++i) {
        double x = 200 + i * 340;
        cairo_move_to(cr, x, 0);
        cairo_line_to(cr, x, 80);
        setColour(cr, hex(0x5a5a5a));
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
        cairo_move_to(cr, x - 60, 140);
        cairo_line_to(cr, x - 30, 80);
        cairo_line_to(cr, x + 30, 80);
        cairo_line_to(cr, x + 60, 140);
        cairo_close_path(cr);
        fillAndOutline(cr, hex(0x3a3a44), hex(0x1a1a20), 2);
        ellipsePath(cr, x, 150, 60, 16);
        setColour(cr, hex(0xfff4c0), 0.7);
        cairo_fill(cr);
    }
}

void casual(cairo_t* cr, int n, Rng& rng) {
    // The number is read as three base-3 digits, place first, then time of day, then season, so 27
    // numbers in a row show every combination. n = 14 gives a cafe (2), the warm sky (1) and
    // autumn (1).
    const int kind = n % 3;  // street, park, cafe
    const int mood = (n / 3) % 3;
    const int season = (n / 9) % 3;  // summer, autumn, blossom
    const Rgb leaves[] = {hex(0x4aa04a), hex(0xe08a2a), hex(0xf4a0c8)};
    const Rgb grass[] = {hex(0x8ad07a), hex(0xc8b050), hex(0x9ad8a0)};
    const Rgb top[] = {hex(0x5ab4f0), hex(0xff9a7a), hex(0x2a3a7a)},
              bottom[] = {hex(0xd0eeff), hex(0xffe0b0), hex(0x8a6a9a)};
    sky(cr, top[mood], bottom[mood], 1300);
    if (mood == 2) stars(cr, rng, 40, 600);
    if (mood < 2)
        for (int i = 0; i < 3; ++i) cloud(cr, rng.range(100, 980), rng.range(150, 500), rng.range(0.6, 1.2));
    const Rgb shopColours[] = {hex(0xf4a0a0), hex(0xa0d0f0), hex(0xf8d890),
                               hex(0xb0e0b0), hex(0xd0b0f0), hex(0xf0c0a0)};
    if (kind == 1) {
        // Park: hills, trees, path, bench.
        cairo_move_to(cr, 0, 1150);
        cairo_curve_to(cr, 300, 1000, 700, 1150, W, 1050);
        cairo_line_to(cr, W, H);
        cairo_line_to(cr, 0, H);
        cairo_close_path(cr);
        // The grass has no evening colours of its own; the season's colour is darkened instead, as
        // the sky alone would leave the ground in daylight.
        linearFill(cr, 0, 1000, 0, H,
                   {{0, mood == 2 ? shade(grass[season], 0.55) : grass[season]},
                    {1, mood == 2 ? shade(grass[season], 0.75) : shade(grass[season], 0.3)}});
        leafyTree(cr, 160, 1300, 1.6, leaves[season]);
        leafyTree(cr, 930, 1260, 1.3, lighten(leaves[season], 0.1));
        if (n % 2) leafyTree(cr, 700, 1120, 0.8, lighten(leaves[season], 0.2));
        cairo_move_to(cr, W / 2 - 40, 1150);
        cairo_curve_to(cr, W / 2 - 200, 1400, W / 2 + 100, 1600, W / 2 - 250, H);
        cairo_line_to(cr, W / 2 + 250, H);
        cairo_curve_to(cr, W / 2 + 300, 1600, W / 2, 1400, W / 2 + 40, 1150);
        cairo_close_path(cr);
        setColour(cr, hex(0xe8d8b0));
        cairo_fill(cr);
        for (int i = 0; i < 30; ++i) {
            double x = rng.range(0, W), y = rng.range(1250, H);
            // 30 flowers over six colours give five of each; only their places are random.
            rose(cr, shopColours[i % 6], x, y, 7);
        }
    } else {
        // Street or cafe front: shops with awnings, pavement.
        for (int i = 0; i < 4; ++i) {
            // Four fronts of 270 fill the width, and the height varies from 700 to 999 without the
            // generator. For n = 2 they are 762, 859, 956 and 753.
            double x = i * 270, h = 700 + (i * 97 + n * 31) % 300;
            Rgb c = shopColours[(i + n) % 6];
            cairo_rectangle(cr, x, 1300 - h, 270, h);
            setColour(cr, c);
            cairo_fill(cr);
            // Windows may start just above 1000 and then reach almost to 1080; the awning from
            // 1010 to 1080 is painted over them, so a cut-off window does not show.
            for (double wy = 1300 - h + 50; wy < 1000; wy += 120)
                for (int k = 0; k < 2; ++k) {
                    cairo_rectangle(cr, x + 40 + k * 120, wy, 70, 80);
                    setColour(cr, mood == 2 ? hex(0xffe08a) : hex(0xe8f4ff));
                    cairo_fill(cr);
                }
            // Awning stripes.
            for (int k = 0; k < 6; ++k) {
                cairo_move_to(cr, x + 10 + k * 42, 1010);
                cairo_line_to(cr, x + 52 + k * 42, 1010);
                cairo_line_to(cr, x + 58 + k * 42, 1080);
                cairo_line_to(cr, x + 4 + k * 42, 1080);
                cairo_close_path(cr);
                setColour(cr, k % 2 ? kWhite : shade(c, 0.3));
                cairo_fill(cr);
            }
            cairo_rectangle(cr, x + 30, 1100, 210, 200);
            setColour(cr, mood == 2 ? hex(0xffd080) : hex(0xcfe6f4), 0.9);
            cairo_fill(cr);
        }
        floorPerspective(cr, 1300, hex(0xd8d0c8), hex(0xa89888), true);
        if (season == 1) {
            // Autumn: trees along the pavement and fallen leaves.
            for (double x : {70.0, 1010.0}) leafyTree(cr, x, 1420, 1.1, leaves[season]);
            for (int i = 0; i < 40; ++i) {
                ellipsePath(cr, rng.range(0, W), rng.range(1320, H), 9, 5);
                setColour(cr, mix(leaves[season], hex(0xc0401a), rng.uniform()), 0.85);
                cairo_fill(cr);
            }
        } else if (season == 2) {
            // Blossom: bunting across the street and petals in the air.
            for (int row = 0; row < 2; ++row) {
                const double y0 = 380 + row * 170;
                for (int i = 0; i < 12; ++i) {
                    // 0.52 is about pi / 6, so twelve flags follow one full wave. The flag loop
                    // below repeats these two formulas, and both must stay the same or the flags
                    // come off the cord.
                    const double x = i * 92 + row * 46, y = y0 + std::sin(i * 0.52) * 30;
                    if (i == 0) cairo_move_to(cr, x - 40, y);
                    // The cord passes through x + 60, y + 4, the upper right corner of each flag.
                    // The second row is shifted by 46, half a flag step, so the rows do not line
                    // up.
                    cairo_line_to(cr, x + 60, y + 4);
                }
                setColour(cr, hex(0x6a5a6a));
                cairo_set_line_width(cr, 3);
                cairo_stroke(cr);
                for (int i = 0; i < 12; ++i) {
                    const double x = i * 92 + row * 46, y = y0 + std::sin(i * 0.52) * 30;
                    cairo_move_to(cr, x, y);
                    cairo_line_to(cr, x + 60, y + 4);
                    cairo_line_to(cr, x + 30, y + 62);
                    cairo_close_path(cr);
                    setColour(cr, shopColours[(i + row) % 6]);
                    cairo_fill(cr);
                }
            }
            for (int i = 0; i < 50; ++i) {
                ellipsePath(cr, rng.range(0, W), rng.range(300, 1500), 7, 4);
                setColour(cr, leaves[season], 0.8);
                cairo_fill(cr);
            }
        }
        if (kind == 2) {
            // Cafe tables with umbrellas.
            for (int side : {0, 1}) {
                double x = side ? 880 : 200;
                ellipsePath(cr, x, 1560, 110, 26);
                fillAndOutline(cr, kWhite, hex(0x9a9a9a), 2);
                cairo_rectangle(cr, x - 6, 1560, 12, 180);
                setColour(cr, hex(0x6a6a6a));
                cairo_fill(cr);
                cairo_move_to(cr, x, 1560);
                // The pole ends at 1180 and the canopy, whose top is at about 1167, is painted
                // after it, so the tip is hidden. The pole keeps the grey set for the table leg.
                cairo_line_to(cr, x, 1180);
                cairo_set_line_width(cr, 6);
                cairo_stroke(cr);
                cairo_move_to(cr, x - 200, 1250);
                cairo_curve_to(cr, x - 100, 1140, x + 100, 1140, x + 200, 1250);
                cairo_close_path(cr);
                setColour(cr, shopColours[(n + side) % 6]);
                cairo_fill(cr);
            }
        } else {
            // Lamp posts.
            for (int side : {0, 1}) {
                double x = side ? 980 : 100;
                cairo_rectangle(cr, x - 8, 1000, 16, 700);
                setColour(cr, hex(0x2a2a34));
                cairo_fill(cr);
                // The lamp is the same size at all times, but its halo grows from about 42 to 91
                // in the evening.
                glowDisc(cr, x, 990, 26, hex(0xfff0b0), mood == 2 ? 3.5 : 1.6);
            }
        }
    }
}

// ---- further scenes: each theme has a few places, each seen at several times of day

// Time of day for a view: 0 day, 1 golden hour, 2 evening.
Rgb skyTopOf(int mood) { return mood == 0 ? hex(0x6ab8f0) : mood == 1 ? hex(0xff9a6a) : hex(0x1e2450); }
// The partner of skyTopOf: pass both the same mood so that the two ends of the gradient match. A
// value other than 0 or 1 counts as evening.
Rgb skyLowOf(int mood) { return mood == 0 ? hex(0xd8f0ff) : mood == 1 ? hex(0xffdca0) : hex(0x6a4a8a); }

void archedWindow(cairo_t* cr, double x, double y, double w, double h, Rgb glass) {
    cairo_new_path(cr);
    cairo_move_to(cr, x, y + h);
    cairo_line_to(cr, x, y + w / 2);
    // x, y is the corner of the box around the window. The half circle has radius w / 2 and rests
    // on the sides, so h must be more than w / 2, as with 220 by 760 in the chapel.
    cairo_arc(cr, x + w / 2, y + w / 2, w / 2, M_PI, 2 * M_PI);
    cairo_line_to(cr, x + w, y + h);
    cairo_close_path(cr);
    linearFill(cr, 0, y, 0, y + h, {{0, lighten(glass, 0.3)}, {1, glass}}, true);
    setColour(cr, hex(0xf4ece4));
    cairo_set_line_width(cr, 12);
    cairo_stroke(cr);
    cairo_move_to(cr, x + w / 2, y);
    cairo_line_to(cr, x + w / 2, y + h);
    cairo_move_to(cr, x, y + h * 0.55);
    cairo_line_to(cr, x + w, y + h * 0.55);
    // The centre bar and crossbar are two separate lines in one path and take the frame's colour,
    // at half its width.
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
}

void chandelier(cairo_t* cr, double x, double y, double s) {
    // The chain starts at the top edge of the canvas wherever the lamp hangs, so y alone sets its
    // length.
    cairo_move_to(cr, x, 0);
    cairo_line_to(cr, x, y - 40 * s);
    setColour(cr, hex(0xc0a060));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    for (int tier = 0; tier < 2; ++tier) {
        const double r = (90 - tier * 40) * s, ty = y + tier * 50 * s;
        ellipsePath(cr, x, ty, r, r * 0.25);
        setColour(cr, hex(0xe0c070));
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
        for (int i = 0; i < 8 - tier * 3; ++i) {
            // The lights use the ring's own radius and its 0.25 flattening, so they sit on the
            // ellipse just drawn. The upper ring carries 8 and the lower, smaller one 5; the count
            // appears twice and has to agree.
            const double a = i * 2 * M_PI / (8 - tier * 3), cx = x + std::cos(a) * r, cy = ty + std::sin(a) * r * 0.25;
            glowDisc(cr, cx, cy - 10 * s, 6 * s, hex(0xfff2c0), 3);
            cairo_move_to(cr, cx, cy);
            cairo_line_to(cr, cx, cy + 26 * s);
            setColour(cr, kWhite, 0.7);
            cairo_set_line_width(cr, 2);
            cairo_stroke(cr);
        }
    }
}

// A wooden pew seen from the aisle: its back with a lighter top rail, the seat
// below, and a carved end by the aisle dressed with a posy and ribbon.
void pew(cairo_t* cr, double inner, double outer, double y, double depth, Rng& rng) {
    // inner is the aisle end and outer the wall end, in either order. x0 and w turn them into a
    // left edge and a width, and side keeps the direction: -1 for a pew left of the aisle.
    const double x0 = std::min(inner, outer), w = std::fabs(outer - inner), side = outer < inner ? -1 : 1;
    const Rgb wood = hex(0x8a5a3a), dark = hex(0x4a2a1a);
    cairo_rectangle(cr, x0, y + depth * 0.62, w, depth * 0.38);
    fillAndOutline(cr, shade(wood, 0.25), dark, 2);
    cairo_rectangle(cr, x0, y, w, depth * 0.62);
    linearFill(cr, 0, y, 0, y + depth * 0.62, {{0, lighten(wood, 0.12)}, {1, wood}});
    setColour(cr, dark);
    cairo_set_line_width(cr, 2);
    // The fill above was called without the flag that keeps the path, so the rectangle is built
    // again for its outline.
    cairo_rectangle(cr, x0, y, w, depth * 0.62);
    cairo_stroke(cr);
    cairo_rectangle(cr, x0, y, w, std::max(4.0, depth * 0.12));
    fillAndOutline(cr, lighten(wood, 0.3), dark, 1.5);
    // The carved end: taller than the back, rounded on top, with a sunk panel.
    const double endW = 14 + depth * 0.22, ex = inner - (side < 0 ? endW : 0), top = y - depth * 0.25;
    roundedRect(cr, ex, top, endW, depth * 1.25, endW * 0.45);
    fillAndOutline(cr, lighten(wood, 0.08), dark, 2);
    roundedRect(cr, ex + endW * 0.25, top + depth * 0.2, endW * 0.5, depth * 0.75, endW * 0.2);
    setColour(cr, shade(wood, 0.2));
    cairo_fill(cr);
    flowerCluster(cr, rng, ex + endW / 2, top + depth * 0.1, 8 + depth * 0.08, 4, hex(0xffb0c8), kWhite);
    cairo_move_to(cr, ex + endW / 2, top + depth * 0.15);
    // Subtracting side makes the ribbon's lower end swing towards the aisle on both sides.
    cairo_line_to(cr, ex + endW / 2 - side * depth * 0.12, top + depth * 0.7);
    setColour(cr, hex(0xffd0dc));
    cairo_set_line_width(cr, 2 + depth * 0.04);
    cairo_stroke(cr);
}

// A white folding ceremony chair from behind: slatted back, seat, four legs and
// a sash bow on the aisle side.
void ceremonyChair(cairo_t* cr, double x, double y, double sc, int side) {
    const Rgb edge = hex(0xc8c0b8);
    // Parts are painted legs, seat, posts, slats, bow, so the back covers the seat as it would
    // when seen from behind. All offsets are multiplied by sc around x, y near the seat.
    for (double lx : {-20.0, -12.0, 12.0, 20.0}) {
        cairo_rectangle(cr, x + lx * sc - 2 * sc, y - 10 * sc, 4 * sc, 26 * sc);
        fillAndOutline(cr, hex(0xf4f0ea), edge, 1);
    }
    roundedRect(cr, x - 25 * sc, y - 16 * sc, 50 * sc, 10 * sc, 3 * sc);
    fillAndOutline(cr, hex(0xf8f6f2), edge, 1.5);
    for (double px : {-22.0, 18.0}) {
        cairo_rectangle(cr, x + px * sc, y - 64 * sc, 4 * sc, 50 * sc);
        fillAndOutline(cr, kWhite, edge, 1.2);
    }
    for (int slat = 0; slat < 3; ++slat) {
        cairo_rectangle(cr, x - 22 * sc, y - (60 - slat * 13) * sc, 44 * sc, 6 * sc);
        fillAndOutline(cr, kWhite, edge, 1.2);
    }
    // side is -1 for chairs left of the aisle, which puts the bow at x + 22 * sc, the right-hand
    // post; chairs on the right get it on the left.
    const double bx = x + side * -22 * sc, by = y - 40 * sc;
    for (int s : {-1, 1}) {
        cairo_move_to(cr, bx, by);
        cairo_curve_to(cr, bx + s * 12 * sc, by - 10 * sc, bx + s * 14 * sc, by + 6 * sc, bx, by);
        fillAndOutline(cr, hex(0xffb8cc), hex(0xd07090), 1);
    }
    cairo_move_to(cr, bx, by);
    cairo_line_to(cr, bx - 3 * sc, by + 20 * sc);
    cairo_move_to(cr, bx, by);
    cairo_line_to(cr, bx + 4 * sc, by + 18 * sc);
    setColour(cr, hex(0xffb8cc));
    cairo_set_line_width(cr, 2.5 * sc);
    cairo_stroke(cr);
}

void weddingChapel(cairo_t* cr, int mood, Rng& rng) {
    sky(cr, hex(0xf6efe8), hex(0xe8dcd0));
    // The windows' centres are at 220, 540 and 860, so the middle one is on the axis of aisle and
    // altar. The glass takes its colour from mood, the only use of it in this scene.
    for (int i = 0; i < 3; ++i) archedWindow(cr, 110 + i * 320, 180, 220, 760, skyTopOf(mood));
    floorPerspective(cr, 1180, hex(0xd8c8b8), hex(0xb8a090), false);
    // The aisle to the altar and the pews on both sides.
    cairo_move_to(cr, W / 2 - 50, 1180);
    cairo_line_to(cr, W / 2 + 50, 1180);
    cairo_line_to(cr, W / 2 + 260, H);
    cairo_line_to(cr, W / 2 - 260, H);
    cairo_close_path(cr);
    setColour(cr, hex(0xc0304a));
    cairo_fill(cr);
    for (int row = 0; row < 6; ++row) {
        // Squaring t widens the gaps between rows as they come nearer: y runs from 1230 to 1870
        // while depth grows from 30 to 100. Far rows go first, so that near ones cover them.
        const double t = row / 5.0, y = 1230 + t * t * 600 + t * 40, depth = 30 + t * 70;
        for (int side : {-1, 1}) {
            // The aisle ends move out from 70 to 300 and stay clear of the carpet, which is about
            // 246 to each side at the last row. The wall ends go 20 past the canvas, so they are
            // not seen.
            pew(cr, W / 2 + side * (70 + t * 230), side < 0 ? -20 : W + 20, y, depth, rng);
        }
    }
    // The altar under the middle window.
    cairo_rectangle(cr, W / 2 - 150, 1020, 300, 160);
    fillAndOutline(cr, hex(0xf8f4ee), hex(0xc8b8a8), 3);
    flowerCluster(cr, rng, W / 2 - 150, 1010, 60, 12, hex(0xff9ab8), kWhite);
    flowerCluster(cr, rng, W / 2 + 150, 1010, 60, 12, hex(0xff9ab8), kWhite);
}

void weddingBallroom(cairo_t* cr, int mood, Rng& rng) {
    const Rgb wall = mood == 2 ? hex(0x3a2a4a) : hex(0xf0e0d0);
    sky(cr, lighten(wall, 0.15), shade(wall, 0.1));
    for (int i = 0; i < 5; ++i) {
        cairo_rectangle(cr, 40 + i * 220, 120, 36, 1100);
        linearFill(cr, 40 + i * 220, 0, 76 + i * 220, 0, {{0, kWhite}, {1, hex(0xd8c8b8)}});
    }
    for (double x : {240.0, 840.0}) chandelier(cr, x, 260, 1.2);
    chandelier(cr, W / 2, 420, 1.6);
    floorPerspective(cr, 1220, hex(0xe8d8c0), hex(0xa88860), true);
    // Round tables with white cloths and centrepieces.
    for (int i = 0; i < 5; ++i) {
        // Odd tables stand 260 lower and are 30 larger in radius, so they read as nearer. This
        // gives a far row of three and a near row of two.
        const double x = 120 + i * 210, y = 1320 + (i % 2) * 260, r = 120 + (i % 2) * 30;
        ellipsePath(cr, x, y + r * 0.5, r, r * 0.3);
        setColour(cr, kBlack, 0.15);
        cairo_fill(cr);
        cairo_move_to(cr, x - r, y);
        cairo_line_to(cr, x - r * 0.95, y + r * 0.5);
        cairo_line_to(cr, x + r * 0.95, y + r * 0.5);
        cairo_line_to(cr, x + r, y);
        cairo_close_path(cr);
        fillAndOutline(cr, kWhite, hex(0xd0c8c0), 2);
        // The oval top is painted after the hanging cloth and hides its straight upper edge.
        ellipsePath(cr, x, y, r, r * 0.26);
        fillAndOutline(cr, hex(0xfffaf6), hex(0xd0c8c0), 2);
        flowerCluster(cr, rng, x, y - 20, 24, 5, hex(0xff9ab8), hex(0xfff0a0));
    }
}

void weddingOnTheBeach(cairo_t* cr, int mood, Rng& rng) {
    sky(cr, skyTopOf(mood), skyLowOf(mood), 1050);
    // The disc sinks by 120 per mood, to 1000 in the last. Its lower part would then reach 1080,
    // but the sea painted next covers all below 1050.
    glowDisc(cr, 800, 760 + mood * 120, 80, mood == 2 ? hex(0xf0f0ff) : hex(0xfff0a0), 2.4);
    cairo_rectangle(cr, 0, 1050, W, 200);
    linearFill(cr, 0, 1050, 0, 1250, {{0, hex(0x2a8ad0)}, {1, hex(0x7ad8e0)}});
    cairo_rectangle(cr, 0, 1250, W, H - 1250);
    linearFill(cr, 0, 1250, 0, H, {{0, hex(0xf8e4b8)}, {1, hex(0xe8c890)}});
    // Rows of white chairs either side of a path of petals, and a bamboo canopy with drapes.
    for (int row = 0; row < 4; ++row)
        for (int k = 0; k < 3; ++k)
            for (int side : {-1, 1}) {
                // Nearer rows are larger, lower and more widely spaced: the seats are 120, 190 and
                // 260 from the middle in the first row and 200, 330 and 460 in the last. Petals
                // stay within 60, so the path is free.
                const double t = row / 3.0, x = W / 2 + side * (120 + k * (70 + t * 60) + t * 80), y = 1400 + t * 380,
                             sc = 0.6 + t * 0.6;
                ceremonyChair(cr, x, y, sc, side);
            }
    for (int i = 0; i < 40; ++i) {
        heartPath(cr, W / 2 + rng.range(-60, 60), rng.range(1300, H), rng.range(5, 9));
        setColour(cr, hex(0xff8aa8), 0.8);
        cairo_fill(cr);
    }
    for (int side : {-1, 1}) {
        // The posts stand 260 to each side, and the beam below, 560 wide, overhangs them by 10.
        // Moving the posts means changing the drapes, the beam and its nine flower clusters as
        // well.
        cairo_rectangle(cr, W / 2 + side * 260 - 10, 700, 20, 620);
        setColour(cr, hex(0xb8905a));
        cairo_fill(cr);
        cairo_move_to(cr, W / 2 + side * 260, 700);
        cairo_curve_to(cr, W / 2 + side * 200, 900, W / 2 + side * 280, 1100, W / 2 + side * 220, 1300);
        cairo_line_to(cr, W / 2 + side * 260, 1300);
        cairo_close_path(cr);
        setColour(cr, kWhite, 0.85);
        cairo_fill(cr);
    }
    cairo_rectangle(cr, W / 2 - 280, 680, 560, 24);
    setColour(cr, hex(0xb8905a));
    cairo_fill(cr);
    for (int i = 0; i < 9; ++i) flowerCluster(cr, rng, W / 2 - 260 + i * 65, 690, 26, 4, hex(0xff9ab8), kWhite);
}

void promStage(cairo_t* cr, int mood, Rng& rng) {
    const Rgb curtain = mood == 0 ? hex(0xa01a3a) : mood == 1 ? hex(0x3a1a8a) : hex(0x0a5a5a);
    sky(cr, shade(curtain, 0.6), shade(curtain, 0.3));
    for (int i = 0; i < 12; ++i) {
        // Twelve folds of 90 make up the full width. Each is dark at both edges and bright in the
        // middle, so neighbours meet in the same shade and look like one pleated cloth.
        cairo_rectangle(cr, i * 90, 0, 90, 1250);
        linearFill(cr, i * 90, 0, i * 90 + 90, 0,
                   {{0, shade(curtain, 0.45)}, {0.5, curtain}, {1, shade(curtain, 0.45)}});
    }
    // A pelmet with a banner, and a raised stage in a spotlight.
    cairo_rectangle(cr, 0, 0, W, 160);
    linearFill(cr, 0, 0, 0, 160, {{0, hex(0xe0b040)}, {1, hex(0x8a6414)}});
    roundedRect(cr, 240, 220, 600, 140, 30);
    fillAndOutline(cr, hex(0xfff0c0), hex(0xc09030), 4);
    for (int i = 0; i < 5; ++i) {
        starPath(cr, 330 + i * 105, 290, 34, 14, 5);
        setColour(cr, hex(0xe0a020));
        cairo_fill(cr);
    }
    cairo_rectangle(cr, 0, 1250, W, 140);
    linearFill(cr, 0, 1250, 0, 1390, {{0, hex(0x6a4a2a)}, {1, hex(0x3a2a1a)}});
    floorPerspective(cr, 1390, hex(0x1a1420), hex(0x3a2a40), false);
    ellipsePath(cr, W / 2, 1300, 420, 90);
    radialFill(cr, W / 2, 1300, 0, 420, {{0, hex(0xfff8d0), 0.7}, {1, hex(0xfff8d0), 0}});
    cairo_move_to(cr, W / 2 - 120, 0);
    cairo_line_to(cr, W / 2 + 120, 0);
    // The beam widens to 420 on each side at y = 1300, the width and centre height of the light
    // pool painted on the stage before it.
    cairo_line_to(cr, W / 2 + 420, 1300);
    cairo_line_to(cr, W / 2 - 420, 1300);
    cairo_close_path(cr);
    linearFill(cr, 0, 0, 0, 1300, {{0, kWhite, 0.3}, {1, kWhite, 0.05}});
    for (int i = 0; i < 30; ++i) {
        sparklePath(cr, rng.range(0, W), rng.range(400, 1200), rng.range(4, 10));
        setColour(cr, hex(0xfff0a0), 0.8);
        cairo_fill(cr);
    }
}

void promRooftop(cairo_t* cr, int mood, Rng& rng) {
    sky(cr, mood == 0 ? hex(0xff8a6a) : hex(0x0a0a2a), mood == 0 ? hex(0xffd0a0) : hex(0x4a2a6a), 1200);
    if (mood) stars(cr, rng, 80, 700);
    glowDisc(cr, 260, 360, 60, hex(0xf8f4ff), 2.5);
    // Buildings are 74 wide on a step of 70, so they overlap by 4 and leave no slit of sky between
    // them. Their heights are random.
    for (int k = 0; k < 16; ++k)
        building(cr, k * 70 - 20, 1200, 74, rng.range(200, 700), mood ? hex(0x1a1a3a) : hex(0x6a5a8a), true, rng);
    // Railing, deck and string lights in swags across the view.
    cairo_rectangle(cr, 0, 1200, W, H - 1200);
    linearFill(cr, 0, 1200, 0, H, {{0, hex(0x5a4a4a)}, {1, hex(0x2a2020)}});
    for (int i = 0; i < 14; ++i) {
        // Squaring i spreads the boards out towards the viewer: 1240, 1244.4, 1257.6 and so on.
        // The last falls below the canvas.
        cairo_move_to(cr, 0, 1240 + i * i * 4.4);
        cairo_line_to(cr, W, 1240 + i * i * 4.4);
    }
    setColour(cr, hex(0x1a1010), 0.5);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    cairo_rectangle(cr, 0, 1150, W, 10);
    for (double x = 0; x <= W; x += 60) cairo_rectangle(cr, x, 1150, 6, 60);
    setColour(cr, hex(0xd0d0d8));
    cairo_fill(cr);
    for (int k = 0; k < 3; ++k) {
        const double y0 = 500 + k * 180;
        cairo_move_to(cr, 0, y0);
        cairo_curve_to(cr, 360, y0 + 200, 720, y0 + 200, W, y0 - 40);
        setColour(cr, hex(0x2a2a2a), 0.7);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        for (int i = 1; i < 16; ++i) {
            // This is the wire's cubic worked out by hand: the two middle terms combine to 3 * u *
            // (1 - u), and the end point is y0 - 40. The control points are at thirds of W, so x
            // is simply u * W.
            const double u = i / 16.0, y = (1 - u) * (1 - u) * (1 - u) * y0 + 3 * u * (1 - u) * (y0 + 200) -
                                           u * u * u * 40 + u * u * u * y0;
            glowDisc(cr, u * W, y + 10, 8, i % 3 ? hex(0xfff0b0) : hex(0xff9ad0), 3);
        }
    }
}

void officeMeetingRoom(cairo_t* cr, int mood, Rng& rng) {
    sky(cr, hex(0xeef0f2), hex(0xd8dce0), 1250);
    // A glass wall to the city on one side, a whiteboard ahead.
    cairo_rectangle(cr, 0, 120, 300, 1130);
    linearFill(cr, 0, 120, 0, 1250, {{0, skyTopOf(mood)}, {1, skyLowOf(mood)}});
    cairo_save(cr);
    cairo_rectangle(cr, 0, 120, 300, 1130);
    cairo_clip(cr);
    // Five buildings reach to 316, past the 300 of the glass, so they are drawn inside the clip
    // set above.
    for (int k = 0; k < 5; ++k) building(cr, k * 64, 1250, 60, rng.range(300, 800), hex(0x8a9ab0), mood == 2, rng);
    cairo_restore(cr);
    for (double x : {0.0, 150.0, 300.0}) cairo_rectangle(cr, x - 6, 120, 12, 1130);
    setColour(cr, hex(0x9aa0a8));
    cairo_fill(cr);
    roundedRect(cr, 420, 300, 560, 380, 10);
    fillAndOutline(cr, kWhite, hex(0x9aa0a8), 8);
    for (int i = 0; i < 4; ++i) {
        // The bars of the chart stand on 600, so the height is also taken off y. i * 53 % 4 gives
        // 0, 1, 2, 3, hence heights of 60, 120, 180 and 240.
        cairo_rectangle(cr, 480 + i * 110, 600 - (i * 53 % 4 + 1) * 60, 70, (i * 53 % 4 + 1) * 60);
        setColour(cr, i % 2 ? hex(0x4a8ad0) : hex(0xf08a4a));
        cairo_fill(cr);
    }
    floorPerspective(cr, 1250, hex(0x8a9098), hex(0x5a6068), false);
    // The long table running into the room with chairs on both sides.
    cairo_move_to(cr, W / 2 - 90, 1180);
    cairo_line_to(cr, W / 2 + 90, 1180);
    cairo_line_to(cr, W / 2 + 330, 1750);
    cairo_line_to(cr, W / 2 - 330, 1750);
    cairo_close_path(cr);
    fillAndOutline(cr, hex(0x6a4a32), hex(0x3a2818), 3);
    for (int i = 0; i < 4; ++i) {
        // The chairs grow from 40 to 90 and move outwards from 110 to 370, in step with the
        // table's widening sides. They are painted after the table, so they overlap its edge.
        const double t = i / 3.0, y = 1220 + t * 480, off = 110 + t * 260, sz = 40 + t * 50;
        for (int side : {-1, 1}) {
            roundedRect(cr, W / 2 + side * off - sz / 2, y - sz, sz, sz * 1.6, sz * 0.2);
            fillAndOutline(cr, hex(0x2a2a30), hex(0x101014), 2);
        }
    }
}

// Nothing here is random, so the generator is left unnamed. mood changes only the lamps above the
// lift doors; other differences between two lobbies come from the view.
void officeLobby(cairo_t* cr, int mood, Rng& /*rng*/) {
    sky(cr, hex(0xf4efe6), hex(0xe0d8cc), 1300);
    // Lift doors, a logo wall and a reception counter.
    for (int i = 0; i < 2; ++i) {
        const double x = 90 + i * 700;
        cairo_rectangle(cr, x, 500, 200, 800);
        linearFill(cr, x, 0, x + 200, 0, {{0, hex(0xc8ccd4)}, {0.5, hex(0xf0f2f6)}, {1, hex(0xa8acb4)}});
        cairo_move_to(cr, x + 100, 500);
        cairo_line_to(cr, x + 100, 1300);
        setColour(cr, hex(0x7a7e86));
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
        glowDisc(cr, x + 100, 460, 14, mood == 2 ? hex(0xff9a4a) : hex(0x6ad06a), 2);
    }
    // A corner radius of 160 on a square of 320 makes a full circle, with its centre at 540, 580,
    // where the star goes.
    roundedRect(cr, 380, 420, 320, 320, 160);
    fillAndOutline(cr, hex(0x3a5a8a), hex(0x1a2a4a), 6);
    starPath(cr, 540, 580, 110, 46, 5);
    setColour(cr, hex(0xf0d070));
    cairo_fill(cr);
    floorPerspective(cr, 1300, hex(0xe8e4dc), hex(0xb8b0a4), true);
    cairo_move_to(cr, 200, 1180);
    cairo_line_to(cr, 880, 1180);
    cairo_line_to(cr, 940, 1400);
    cairo_line_to(cr, 140, 1400);
    cairo_close_path(cr);
    fillAndOutline(cr, hex(0xf8f8f8), hex(0xa8a8a8), 3);
    cairo_rectangle(cr, 140, 1400, 800, 40);
    setColour(cr, hex(0x3a5a8a));
    cairo_fill(cr);
    for (double x : {60.0, 1020.0}) {
        // The tree's foot is at the pot's rim, 1700, and the pot is painted after it.
        leafyTree(cr, x, 1700, 0.8, hex(0x3a8a4a));
        cairo_rectangle(cr, x - 60, 1700, 120, 140);
        fillAndOutline(cr, hex(0xe8e0d0), hex(0x9a9080), 3);
    }
}

void halloweenPumpkinPatch(cairo_t* cr, int mood, Rng& rng) {
    sky(cr, mood == 0 ? hex(0xff7a2a) : hex(0x1a0a2a), mood == 0 ? hex(0xffc070) : hex(0x5a2a5a), 1100);
    glowDisc(cr, 820, 420, 120, mood == 0 ? hex(0xffe0a0) : hex(0xfff2c0), 2.2);
    for (int i = 0; i < 4; ++i) bat(cr, rng.range(80, 1000), rng.range(200, 700), rng.range(0.7, 1.2));
    cairo_move_to(cr, 0, 1100);
    cairo_curve_to(cr, 400, 1040, 700, 1140, W, 1080);
    cairo_line_to(cr, W, H);
    cairo_line_to(cr, 0, H);
    cairo_close_path(cr);
    linearFill(cr, 0, 1050, 0, H, {{0, hex(0x4a3a1a)}, {1, hex(0x2a1a0a)}});
    // A wooden fence, a scarecrow and rows of pumpkins.
    for (double x = 0; x < W; x += 70) {
        cairo_move_to(cr, x, 1120);
        cairo_line_to(cr, x + 15, 1090);
        cairo_line_to(cr, x + 30, 1120);
        cairo_line_to(cr, x + 30, 1260);
        cairo_line_to(cr, x, 1260);
        cairo_close_path(cr);
        fillAndOutline(cr, hex(0x8a6a4a), hex(0x3a2a1a), 2);
    }
    // The rails go over the pickets, in one fill for both. Post, crossbar, head and hat of the
    // scarecrow after them are all centred on x = 242.
    cairo_rectangle(cr, 0, 1150, W, 16);
    cairo_rectangle(cr, 0, 1220, W, 16);
    setColour(cr, hex(0x6a4a2a));
    cairo_fill(cr);
    cairo_rectangle(cr, 230, 700, 24, 600);
    cairo_rectangle(cr, 110, 860, 264, 22);
    setColour(cr, hex(0x5a3a1a));
    cairo_fill(cr);
    ellipsePath(cr, 242, 760, 60, 64);
    fillAndOutline(cr, hex(0xe8c070), hex(0x8a6a3a), 3);
    cairo_move_to(cr, 160, 720);
    cairo_line_to(cr, 242, 620);
    cairo_line_to(cr, 324, 720);
    cairo_close_path(cr);
    fillAndOutline(cr, hex(0x3a2a4a), hex(0x1a0a1a), 3);
    for (int row = 0; row < 3; ++row)
        for (int i = 0; i < 5 - row; ++i)
            pumpkin(cr, 110 + i * 220 + row * 100 + rng.range(-20, 20), 1380 + row * 190, 0.9 + row * 0.35, mood > 0);
}

void halloweenGraveyard(cairo_t* cr, int mood, Rng& rng) {
    sky(cr, hex(0x0a0a1a), mood == 0 ? hex(0x3a5a4a) : hex(0x4a2a5a), 1200);
    stars(cr, rng, 60, 800);
    glowDisc(cr, 260, 300, 100, hex(0xe0f0e0), 2.6);
    // A crypt behind iron railings with a gate, and crooked stones in front.
    cairo_move_to(cr, 560, 1100);
    cairo_line_to(cr, 560, 640);
    cairo_line_to(cr, 760, 480);
    cairo_line_to(cr, 960, 640);
    cairo_line_to(cr, 960, 1100);
    cairo_close_path(cr);
    fillAndOutline(cr, hex(0x4a4a5a), hex(0x1a1a2a), 4);
    roundedRect(cr, 700, 820, 120, 280, 60);
    setColour(cr, hex(0x0a0a14));
    cairo_fill(cr);
    cairo_rectangle(cr, 0, 1150, W, H - 1150);
    linearFill(cr, 0, 1150, 0, H, {{0, hex(0x1a2a1a)}, {1, hex(0x0a120a)}});
    for (double x = 10; x < W; x += 44) {
        // Leaves the bars out where the gate stands. The two rails below stop at the same 420 and
        // 640, so all of these numbers change together.
        if (x > 420 && x < 640) continue;
        cairo_move_to(cr, x, 1240);
        cairo_line_to(cr, x, 940);
        cairo_line_to(cr, x - 8, 960);
        cairo_move_to(cr, x, 940);
        cairo_line_to(cr, x + 8, 960);
    }
    cairo_move_to(cr, 0, 1000);
    cairo_line_to(cr, 420, 1000);
    cairo_move_to(cr, 640, 1000);
    cairo_line_to(cr, W, 1000);
    setColour(cr, hex(0x0a0a10));
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
    for (int side : {0, 1}) {
        const double x = side ? 540 : 430;
        cairo_rectangle(cr, x, 900, 70, 340);
        setColour(cr, hex(0x2a2a34));
        cairo_fill(cr);
        // The ball on the gatepost is filled without setting a colour, as the post's is still in
        // force.
        ellipsePath(cr, x + 35, 890, 26, 26);
        cairo_fill(cr);
    }
    for (int i = 0; i < 7; ++i) {
        const double x = 90 + i * 150 + rng.range(-20, 20), y = 1400 + (i % 3) * 150, tilt = rng.range(-0.2, 0.2);
        cairo_save(cr);
        // With the origin at the stone's foot, the tilt of up to 0.2 radians, about 11 degrees,
        // rocks it on the ground rather than around its middle.
        cairo_translate(cr, x, y);
        cairo_rotate(cr, tilt);
        if (i % 2) {
            // Odd stones are crosses made of two overlapping bars, even ones rounded slabs. Both
            // end up as one path for the shared fill and outline.
            cairo_rectangle(cr, -14, -180, 28, 200);
            cairo_rectangle(cr, -60, -140, 120, 28);
        } else {
            roundedRect(cr, -55, -130, 110, 150, 50);
        }
        fillAndOutline(cr, hex(0x7a7a8a), hex(0x2a2a3a), 3);
        cairo_restore(cr);
    }
    for (int i = 0; i < 6; ++i) {
        ellipsePath(cr, rng.range(0, W), rng.range(1200, 1800), rng.range(200, 360), rng.range(40, 70));
        setColour(cr, hex(0xc0e0c0), 0.12);
        cairo_fill(cr);
    }
}

// How a background is seen: each further picture of one place is mirrored
// and/or taken closer in on one side, so no two share a layout.
void applyView(cairo_t* cr, int view) {
    // Turns x into W - x, so 100 lands on 980. It is set before the zoom, so the focus below is
    // counted in the scene's own coordinates and is mirrored with it.
    if (view % 2) {
        cairo_translate(cr, W, 0);
        cairo_scale(cr, -1, 1);
    }
    // A mirror alone would repeat a symmetric place, so every view also has its own framing.
    static constexpr double kZoom[] = {1.0, 1.2, 1.2, 1.4, 1.4, 1.3, 1.3, 1.55};
    static constexpr double kFocusX[] = {0.5, 0.15, 0.85, 0.2, 0.8, 0.5, 0.5, 0.5};
    static constexpr double kFocusY[] = {0.5, 0.85, 0.15, 0.2, 0.8, 1.0, 0.0, 0.5};
    const int k = view % 8;
    const double z = kZoom[k], fx = kFocusX[k] * W, fy = kFocusY[k] * H;
    // Moving to the focus, scaling and moving back keeps that point in place. With zoom 1.2 around
    // x = 162, the left edge goes to -32.4 and the right one to 1263.6.
    cairo_translate(cr, fx, fy);
    cairo_scale(cr, z, z);
    cairo_translate(cr, -fx, -fy);
}

}  // namespace

// Draws the scene, then puts the canvas state back and lays the vignette over it. n counts from 1:
// with 0 the remainder in place would be -1, which matches none of the numbered places.
void drawBackground(Canvas& c, Theme theme, int n) {
    cairo_t* cr = c.cr();
    // The seed is made from the theme's numeric value and n, so each picture has a random sequence
    // of its own. Reordering the Theme values would change the pictures.
    Rng rng("bg" + std::to_string(int(theme)) + "_" + std::to_string(n));
    cairo_save(cr);
    // A theme's places take turns; each later picture of a place is another
    // view of it at another time of day.
    auto place = [&](int places) { return (n - 1) % places; };
    // With four places, n = 6 gives place 1 and view 1, the second picture of the chapel. Place
    // changes with every number, view once per round.
    auto view = [&](int places) { return (n - 1) / places; };
    switch (theme) {
        case Theme::Wedding:
            applyView(cr, view(4));
            switch (place(4)) {
                case 0:
                    wedding(cr, n, rng);
                    break;
                case 1:
                    // view % 3 is the time of day, so one place passes through all three in three
                    // rounds. The first scene takes n itself and works out its own variations.
                    weddingChapel(cr, view(4) % 3, rng);
                    break;
                case 2:
                    weddingBallroom(cr, view(4) % 3, rng);
                    break;
                default:
                    weddingOnTheBeach(cr, view(4) % 3, rng);
                    break;
            }
            break;
        case Theme::Beach:
            // With a single place the view is n - 1, so each number in a row has the next framing.
            applyView(cr, view(1));
            beach(cr, n, rng);
            break;
        case Theme::Egypt:
            applyView(cr, view(1));
            egypt(cr, n, rng);
            break;
        case Theme::Prom:
            applyView(cr, view(3));
            // The rooftop has only two moods, sunset and night, so its view is taken % 2, against
            // % 3 for the stage.
            if (place(3) == 0) prom(cr, n, rng);
            else if (place(3) == 1) promStage(cr, view(3) % 3, rng);
            else promRooftop(cr, view(3) % 2, rng);
            break;
        case Theme::Halloween:
            applyView(cr, view(3));
            if (place(3) == 0) halloween(cr, n, rng);
            else if (place(3) == 1) halloweenPumpkinPatch(cr, view(3) % 2, rng);
            else halloweenGraveyard(cr, view(3) % 2, rng);
            break;
        case Theme::Office:
            applyView(cr, view(3));
            if (place(3) == 0) office(cr, n, rng);
            else if (place(3) == 1) officeMeetingRoom(cr, view(3) % 3, rng);
            else officeLobby(cr, view(3) % 3, rng);
            break;
        case Theme::Casual:
            // casual picks its place from n % 3 itself; the 3 here only makes three numbers in a
            // row, such as 4, 5 and 6, share one framing.
            applyView(cr, view(3));
            casual(cr, n, rng);
            break;
    }
    // Drops the mirror and zoom, and any change a scene made to the canvas on top of them. The
    // vignette must come after this, or it would be shifted and enlarged with the view.
    cairo_restore(cr);
    // A soft vignette keeps the eye on the character in the middle.
    cairo_rectangle(cr, 0, 0, W, H);
    // The darkening starts 672 from the centre and would reach 0.28 at 1440. The top corners are
    // about 1186 away, so they get roughly 0.19.
    radialFill(cr, W / 2, H * 0.55, H * 0.35, H * 0.75, {{0, kBlack, 0}, {1, kBlack, 0.28}});
}

}  // namespace artpack
