// Jewellery and accessories: earrings, necklaces, masks and bands on the rig
// canvas; shoes and bags are drawn here in rig coordinates too and cut out as
// small sprites by the caller.
#include <cmath>
#include <vector>

#include "drawers.h"
#include "figure.h"
#include "paths.h"

namespace artpack {

using namespace fig;

namespace {

struct Metal {
    Rgb light, mid, dark;
};
const Metal kGold{hex(0xfff0a0), hex(0xe0b040), hex(0x8a6414)};
const Metal kSilver{hex(0xffffff), hex(0xc8cedc), hex(0x6a7080)};
const Metal kRose{hex(0xffe0d8), hex(0xe8a08c), hex(0x9a5a4a)};
const Metal kMetals[] = {kGold, kSilver, kRose};

const Rgb kGems[] = {hex(0xe0204a), hex(0x2a7ae8), hex(0x20b070), hex(0x9a40e0), hex(0xff70b0),
                     hex(0x30d0e0), hex(0xffc030), hex(0xffffff), hex(0x1a1a2a), hex(0xff6a30)};

void metalFill(cairo_t* cr, const Metal& m, double y0, double y1, double line = 1.2) {
    linearFill(cr, 0, y0, 0, y1, {{0, m.light}, {0.5, m.mid}, {1, m.dark}}, true);
    setColour(cr, m.dark);
    cairo_set_line_width(cr, line);
    cairo_stroke(cr);
}

void gem(cairo_t* cr, Rgb c, double x, double y, double r, int cut = 0) {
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
            gem(cr, lighten(g, 0.5), x, y, s * 0.35);
            break;
        default:
            pearl(cr, x, y, s);
            break;
    }
}

}  // namespace

void drawEarrings(cairo_t* cr, int n) {
    const Metal& m = kMetals[n % 3];
    const Rgb g = kGems[(n * 3) % 10];
    const int type = (n - 1) % 7;
    const int mot = (n * 5) % 7;
    const double size = 1.0 + (n % 4) * 0.15;
    for (int s : {-1, 1}) {
        const double x = AX + s * (FACE_HALF - 1), y = EAR_Y + 18;
        ellipsePath(cr, x, y, 3, 3);
        metalFill(cr, m, y - 3, y + 3);
        switch (type) {
            case 0:  // stud
                motif(cr, mot, m, g, x, y + 2, 6 * size);
                break;
            case 1: {  // hoop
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
                    cairo_line_to(cr, x + i * 2.2, y + 40 * size);
                }
                setColour(cr, g);
                cairo_set_line_width(cr, 2);
                cairo_stroke(cr);
                ellipsePath(cr, x, y + 8, 4, 4);
                metalFill(cr, m, y + 4, y + 12);
                break;
            }
            default: {  // linear bar with motifs
                for (int i = 0; i < 3; ++i) motif(cr, mot, m, g, x, y + 6 + i * 12 * size, (4 + i) * size);
                break;
            }
        }
    }
}

void drawNecklace(cairo_t* cr, int n) {
    const Metal& m = kMetals[(n + 1) % 3];
    const Rgb g = kGems[(n * 7) % 10];
    const int type = (n - 1) % 8;
    const int mot = (n * 3) % 7;
    const double drop = 34 + (n % 5) * 10;
    auto chain = [&](double dy, double width, double thick) {
        cairo_move_to(cr, AX - width, NECK_BASE - 8);
        cairo_curve_to(cr, AX - width, NECK_BASE + dy * 0.8, AX + width, NECK_BASE + dy * 0.8, AX + width,
                       NECK_BASE - 8);
        setColour(cr, m.dark);
        cairo_set_line_width(cr, thick + 1.4);
        cairo_stroke_preserve(cr);
        setColour(cr, m.mid);
        cairo_set_line_width(cr, thick);
        cairo_stroke(cr);
    };
    auto along = [&](double dy, double width, double t) {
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
            motif(cr, mot, m, g, AX, NECK_BASE + drop * 0.6 + 8, 9);
            break;
        case 1:  // pearls
            for (int i = 0; i <= 16; ++i) {
                P p = along(drop, 36, i / 16.0);
                pearl(cr, p.x, p.y, 4.6);
            }
            break;
        case 2:  // choker
            cairo_move_to(cr, AX - 22, CHIN_Y - 2);
            cairo_curve_to(cr, AX - 10, CHIN_Y + 4, AX + 10, CHIN_Y + 4, AX + 22, CHIN_Y - 2);
            setColour(cr, shade(g, 0.3));
            cairo_set_line_width(cr, 9);
            cairo_stroke(cr);
            gem(cr, g, AX, CHIN_Y + 4, 5.5, mot % 3);
            break;
        case 3:  // layered chains
            chain(drop * 0.6, 30, 1.4);
            chain(drop, 36, 1.4);
            chain(drop * 1.4, 42, 1.6);
            motif(cr, mot, m, g, AX, NECK_BASE + drop * 1.4 * 0.6 + 6, 7);
            break;
        case 4:  // statement bib
            for (int row = 0; row < 3; ++row)
                for (int i = 0; i <= 10 - row * 2; ++i) {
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
            cairo_move_to(cr, AX, NECK_BASE + drop * 0.42);
            cairo_line_to(cr, AX, NECK_BASE + drop * 0.42 + 50);
            setColour(cr, m.dark);
            cairo_set_line_width(cr, 1.8);
            cairo_stroke(cr);
            motif(cr, mot, m, g, AX, NECK_BASE + drop * 0.42 + 58, 8);
            break;
        default: {  // collar of motifs
            chain(drop * 0.8, 34, 1.4);
            for (int i = 1; i < 8; ++i) {
                P p = along(drop * 0.8, 34, i / 8.0);
                motif(cr, mot, m, g, p.x, p.y + 4, 4.5);
            }
            break;
        }
    }
}

void drawShoes(cairo_t* cr, int n) {
    const Rgb colours[] = {hex(0xe0204a), hex(0x1a1a22), hex(0xf4ece2), hex(0xd8a040), hex(0x3a6ad0), hex(0xff80b0),
                           hex(0x8a5a3a), hex(0x9a50d0), hex(0x20a080), hex(0xc0c8d8), hex(0xff9050)};
    const Rgb c = colours[(n * 3) % 11];
    const int type = (n - 1) % 9;
    const Rgb acc = kGems[(n * 7) % 10];
    for (int s : {-1, 1}) {
        const double fx = legCentre(s, ANKLE_Y);
        auto upper = [&](double top) {
            cairo_new_sub_path(cr);
            cairo_move_to(cr, fx - s * 14, top);
            cairo_line_to(cr, fx + s * 14, top);
            cairo_curve_to(cr, fx + s * 16, ANKLE_Y + 24, fx + s * 14, TOE_Y - 8, fx + s * 6, TOE_Y + 3);
            cairo_curve_to(cr, fx + s * 1, TOE_Y + 7, fx - s * 7, TOE_Y + 3, fx - s * 10, TOE_Y - 12);
            cairo_curve_to(cr, fx - s * 14, ANKLE_Y + 24, fx - s * 14, top + 10, fx - s * 14, top);
            cairo_close_path(cr);
        };
        auto heel = [&](double w) {
            cairo_move_to(cr, fx + s * 12, ANKLE_Y + 16);
            cairo_line_to(cr, fx + s * (16 + w), ANKLE_Y + 18);
            cairo_line_to(cr, fx + s * (18 + w * 0.4), TOE_Y + 6);
            cairo_line_to(cr, fx + s * 15, TOE_Y + 6);
            cairo_close_path(cr);
            fillAndOutline(cr, shade(c, 0.35), shade(c, 0.6), 1.4);
        };
        auto paint = [&](double y0) {
            linearFill(cr, fx - 16, 0, fx + 16, 0, {{0, lighten(c, 0.2)}, {0.5, c}, {1, shade(c, 0.3)}}, true);
            setColour(cr, shade(c, 0.6));
            cairo_set_line_width(cr, 1.8);
            cairo_stroke(cr);
            (void)y0;
        };
        switch (type) {
            case 0:  // pumps
            case 5:  // pumps with a bow
                heel(4);
                upper(ANKLE_Y + 14);
                paint(ANKLE_Y);
                if (type == 5) {
                    ellipsePath(cr, fx - s * 6, ANKLE_Y + 20, 6, 4);
                    ellipsePath(cr, fx + s * 6, ANKLE_Y + 20, 6, 4);
                    setColour(cr, acc);
                    cairo_fill(cr);
                }
                break;
            case 1:  // strappy sandals
                heel(3);
                for (int i = 0; i < 3; ++i) {
                    double y = ANKLE_Y - 4 + i * 22;
                    cairo_move_to(cr, fx - s * 13, y);
                    cairo_line_to(cr, fx + s * 14, y + 4);
                    setColour(cr, shade(c, 0.5));
                    cairo_set_line_width(cr, 6);
                    cairo_stroke_preserve(cr);
                    setColour(cr, c);
                    cairo_set_line_width(cr, 4);
                    cairo_stroke(cr);
                }
                gem(cr, acc, fx, ANKLE_Y - 2, 3.5);
                break;
            case 2:  // ankle boots
                heel(6);
                upper(ANKLE_Y - 40);
                paint(ANKLE_Y - 40);
                cairo_move_to(cr, fx - s * 13, ANKLE_Y - 30);
                cairo_line_to(cr, fx + s * 13, ANKLE_Y - 30);
                setColour(cr, lighten(c, 0.3));
                cairo_set_line_width(cr, 3);
                cairo_stroke(cr);
                break;
            case 3: {  // tall boots, up to mid-calf
                heel(6);
                const double top = KNEE_Y + 60;
                cairo_new_sub_path(cr);
                cairo_move_to(cr, legCentre(s, top) - s * (legHalf(top) + 4), top);
                cairo_line_to(cr, legCentre(s, top) + s * (legHalf(top) + 4), top);
                cairo_line_to(cr, fx + s * 14, ANKLE_Y);
                cairo_curve_to(cr, fx + s * 16, ANKLE_Y + 24, fx + s * 14, TOE_Y - 8, fx + s * 6, TOE_Y + 3);
                cairo_curve_to(cr, fx + s * 1, TOE_Y + 7, fx - s * 7, TOE_Y + 3, fx - s * 10, TOE_Y - 12);
                cairo_curve_to(cr, fx - s * 14, ANKLE_Y + 24, fx - s * 14, ANKLE_Y, fx - s * 14, ANKLE_Y - 10);
                cairo_close_path(cr);
                paint(top);
                cairo_move_to(cr, legCentre(s, top) - s * (legHalf(top) + 4), top + 8);
                cairo_line_to(cr, legCentre(s, top) + s * (legHalf(top) + 4), top + 8);
                setColour(cr, shade(c, 0.4));
                cairo_set_line_width(cr, 2);
                cairo_stroke(cr);
                break;
            }
            case 4:  // sneakers
                upper(ANKLE_Y - 6);
                paint(ANKLE_Y);
                cairo_move_to(cr, fx - s * 12, TOE_Y - 6);
                cairo_curve_to(cr, fx - s * 4, TOE_Y + 8, fx + s * 8, TOE_Y + 8, fx + s * 12, TOE_Y - 4);
                setColour(cr, kWhite);
                cairo_set_line_width(cr, 6);
                cairo_stroke(cr);
                for (int i = 0; i < 3; ++i) {
                    cairo_move_to(cr, fx - s * 8, ANKLE_Y + 8 + i * 9);
                    cairo_line_to(cr, fx + s * 8, ANKLE_Y + 8 + i * 9);
                }
                setColour(cr, kWhite);
                cairo_set_line_width(cr, 2);
                cairo_stroke(cr);
                break;
            case 6:  // platforms
                upper(ANKLE_Y + 10);
                paint(ANKLE_Y);
                cairo_rectangle(cr, fx - 13, TOE_Y - 6, 26, 14);
                fillAndOutline(cr, shade(c, 0.25), shade(c, 0.6), 1.5);
                break;
            case 7:  // gladiator sandals
                heel(2);
                for (int i = 0; i < 6; ++i) {
                    double y = ANKLE_Y - 50 + i * 20;
                    cairo_move_to(cr, legCentre(s, y) - s * (legHalf(y) + 1), y);
                    cairo_line_to(cr, legCentre(s, y) + s * (legHalf(y) + 1), y + 3);
                }
                setColour(cr, c);
                cairo_set_line_width(cr, 4.5);
                cairo_stroke(cr);
                gem(cr, acc, fx, ANKLE_Y - 10, 3.5);
                break;
            default:  // mary janes
                upper(ANKLE_Y + 16);
                paint(ANKLE_Y);
                cairo_move_to(cr, fx - s * 14, ANKLE_Y + 6);
                cairo_line_to(cr, fx + s * 14, ANKLE_Y + 10);
                setColour(cr, shade(c, 0.2));
                cairo_set_line_width(cr, 4);
                cairo_stroke(cr);
                ellipsePath(cr, fx + s * 10, ANKLE_Y + 9, 3, 3);
                fillAndOutline(cr, hex(0xe0c060), hex(0x8a6a20), 1);
                break;
        }
        // Sole shine.
        ellipsePath(cr, fx - s * 3, ANKLE_Y + 34, 3, 8);
        setColour(cr, kWhite, type == 1 || type == 7 ? 0 : 0.35);
        cairo_fill(cr);
    }
}

void drawBag(cairo_t* cr, int n) {
    const Rgb colours[] = {hex(0xc8203a), hex(0x1e1e26), hex(0xe8d0b0), hex(0x3a5ab8), hex(0xff8ab8), hex(0x7a4a2a),
                           hex(0x2aa88a), hex(0xe0b040), hex(0x9a5ad8), hex(0xf2f2f6), hex(0xff7a40), hex(0x5a7a3a)};
    const Rgb c = colours[(n * 5) % 12];
    const Rgb acc = kGems[(n * 3) % 10];
    const int type = (n - 1) % 8;
    const double gx = HAND_X, gy = HAND_Y;
    auto handle = [&](double top, double half) {
        cairo_move_to(cr, gx - half, top + 4);
        cairo_curve_to(cr, gx - half, gy - 26, gx + half, gy - 26, gx + half, top + 4);
        setColour(cr, shade(c, 0.5));
        cairo_set_line_width(cr, 7);
        cairo_stroke_preserve(cr);
        setColour(cr, shade(c, 0.1));
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
    };
    auto body = [&](double y0, double y1) {
        linearFill(cr, gx - 80, y0, gx + 80, y1, {{0, lighten(c, 0.25)}, {0.5, c}, {1, shade(c, 0.3)}}, true);
        innerShade(cr, shade(c, 0.4).r, shade(c, 0.4).g, shade(c, 0.4).b, 8, 0.4);
        setColour(cr, shade(c, 0.6));
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    };
    const double top = gy + 30;
    switch (type) {
        case 0: {  // structured handbag
            handle(top, 26);
            cairo_new_path(cr);
            cairo_move_to(cr, gx - 46, top);
            cairo_line_to(cr, gx + 46, top);
            cairo_line_to(cr, gx + 60, top + 86);
            cairo_line_to(cr, gx - 60, top + 86);
            cairo_close_path(cr);
            body(top, top + 86);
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
            roundedRect(cr, gx - 62, gy - 22, 124, 58, 10);
            body(gy - 22, gy + 36);
            cairo_move_to(cr, gx - 62, gy - 8);
            cairo_line_to(cr, gx, gy + 14);
            cairo_line_to(cr, gx + 62, gy - 8);
            setColour(cr, shade(c, 0.45));
            cairo_set_line_width(cr, 2);
            cairo_stroke(cr);
            gem(cr, acc, gx, gy + 14, 6);
            break;
        }
        case 2: {  // tote
            handle(top, 36);
            cairo_new_path(cr);
            cairo_move_to(cr, gx - 56, top);
            cairo_line_to(cr, gx + 56, top);
            cairo_line_to(cr, gx + 50, top + 110);
            cairo_line_to(cr, gx - 50, top + 110);
            cairo_close_path(cr);
            body(top, top + 110);
            heartPath(cr, gx, top + 56, 18);
            setColour(cr, acc, 0.85);
            cairo_fill(cr);
            break;
        }
        case 3: {  // round bag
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
                ellipsePath(cr, gx - 36 + i * 14.4, top + 10, 2.5, 2.5);
                setColour(cr, hex(0xe8c050));
                cairo_fill(cr);
            }
            break;
        }
        case 6: {  // chain mini purse
            cairo_move_to(cr, gx - 30, top + 30);
            cairo_line_to(cr, gx, gy);
            cairo_line_to(cr, gx + 30, top + 30);
            setColour(cr, hex(0xc09030));
            cairo_set_line_width(cr, 3);
            cairo_set_dash(cr, (const double[]){5, 3}, 2, 0);
            cairo_stroke(cr);
            cairo_set_dash(cr, nullptr, 0, 0);
            cairo_new_path(cr);
            roundedRect(cr, gx - 44, top + 26, 88, 62, 14);
            body(top + 26, top + 88);
            cairo_new_path(cr);
            cairo_move_to(cr, gx - 44, top + 44);
            cairo_curve_to(cr, gx - 20, top + 64, gx + 20, top + 64, gx + 44, top + 44);
            setColour(cr, shade(c, 0.45));
            cairo_set_line_width(cr, 2);
            cairo_stroke(cr);
            gem(cr, acc, gx, top + 58, 5);
            break;
        }
        default: {  // woven basket
            handle(top, 34);
            cairo_new_path(cr);
            cairo_move_to(cr, gx - 54, top);
            cairo_line_to(cr, gx + 54, top);
            cairo_curve_to(cr, gx + 56, top + 60, gx + 40, top + 96, gx, top + 96);
            cairo_curve_to(cr, gx - 40, top + 96, gx - 56, top + 60, gx - 54, top);
            cairo_close_path(cr);
            body(top, top + 96);
            cairo_save(cr);
            cairo_move_to(cr, gx - 54, top);
            cairo_line_to(cr, gx + 54, top);
            cairo_curve_to(cr, gx + 56, top + 60, gx + 40, top + 96, gx, top + 96);
            cairo_curve_to(cr, gx - 40, top + 96, gx - 56, top + 60, gx - 54, top);
            cairo_clip(cr);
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
    }
}

void drawMask(cairo_t* cr, int n) {
    const Rgb colours[] = {hex(0xe0b040), hex(0x1a1a22), hex(0x8a3ad0), hex(0xd0d6e4), hex(0xc8102e)};
    const Rgb c = colours[(n - 1) % 5];
    const Metal& m = kMetals[(n + 1) % 3];
    cairo_new_path(cr);
    cairo_move_to(cr, AX, EYE_Y - 14);
    cairo_curve_to(cr, AX - 30, EYE_Y - 44, AX - 90, EYE_Y - 46, AX - 102, EYE_Y - 20 - n * 3);
    cairo_curve_to(cr, AX - 100, EYE_Y + 20, AX - 60, EYE_Y + 36, AX - 30, EYE_Y + 28);
    cairo_curve_to(cr, AX - 16, EYE_Y + 24, AX - 8, EYE_Y + 14, AX, EYE_Y + 14);
    cairo_curve_to(cr, AX + 8, EYE_Y + 14, AX + 16, EYE_Y + 24, AX + 30, EYE_Y + 28);
    cairo_curve_to(cr, AX + 60, EYE_Y + 36, AX + 100, EYE_Y + 20, AX + 102, EYE_Y - 20 - n * 3);
    cairo_curve_to(cr, AX + 90, EYE_Y - 46, AX + 30, EYE_Y - 44, AX, EYE_Y - 14);
    cairo_close_path(cr);
    for (int s : {-1, 1}) eyePath(cr, s, 4);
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
            double a = M_PI * (1.1 + i * 0.1);
            gem(cr, kWhite, AX + std::cos(a) * 96, EYE_Y + 4 + std::sin(a) * 44, 2.5);
        }
    }
}

void drawBand(cairo_t* cr, int n) {
    const double cy = EYE_Y - 8, r = FACE_HALF + 16;
    auto arcBand = [&](Rgb c, double w) {
        cairo_new_path(cr);
        cairo_arc(cr, AX, cy, r, M_PI * 1.08, M_PI * 1.92);
        setColour(cr, shade(c, 0.5));
        cairo_set_line_width(cr, w + 3);
        cairo_stroke_preserve(cr);
        setColour(cr, c);
        cairo_set_line_width(cr, w);
        cairo_stroke(cr);
    };
    auto onArc = [&](double t) {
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
