// The character's figure on the shared rig canvas (pixel coordinates, y down):
// the outlines every wardrobe drawer fits its clothes to, and the drawing of
// the body, hands and eyes themselves.
#pragma once

#include <cairo.h>

#include "colour.h"
#include "rig_layout.h"

namespace artpack::fig {

// Canvas pixel of a body-local point in world units.
constexpr double px(double unitsX) { return rig::kCanvasWidth / 2.0 + unitsX * rig::kPixelsPerUnit; }
constexpr double py(double unitsY) { return rig::kCanvasHeight / 2.0 - unitsY * rig::kPixelsPerUnit; }

// Makes a small sprite of width x height centred on a body-local anchor draw
// in rig-canvas coordinates.
inline void centreOnAnchor(cairo_t* cr, int width, int height, rig::Point anchor) {
    cairo_translate(cr, width / 2.0 - px(anchor.x), height / 2.0 - py(anchor.y));
}

constexpr double AX = px(rig::kFaceCentre.x);  // vertical axis of the figure
constexpr double EYE_Y = py(rig::kFaceCentre.y);
constexpr double HEAD_TOP = EYE_Y - 114;
constexpr double CHIN_Y = EYE_Y + 106;
constexpr double FACE_HALF = 88;
constexpr double EYE_DX = 40;             // eye centres at AX -/+ EYE_DX
constexpr double EYE_W = 27, EYE_H = 19;  // half extents of an open eye
constexpr double BROW_Y = EYE_Y - 40;
constexpr double NOSE_Y = EYE_Y + 42;
constexpr double MOUTH_Y = EYE_Y + 70;
constexpr double CHEEK_Y = EYE_Y + 44, CHEEK_DX = 54;
constexpr double EAR_Y = EYE_Y + 14;

constexpr double NECK_BASE = EYE_Y + 142;
constexpr double SHOULDER_Y = NECK_BASE + 20;
constexpr double SHOULDER_HALF = 92;
constexpr double BUST_Y = SHOULDER_Y + 76;
constexpr double WAIST_Y = SHOULDER_Y + 150;
constexpr double WAIST_HALF = 50;
constexpr double HIP_Y = SHOULDER_Y + 240;
constexpr double HIP_HALF = 82;
constexpr double CROTCH_Y = HIP_Y + 52;
constexpr double KNEE_Y = SHOULDER_Y + 500;
constexpr double ANKLE_Y = SHOULDER_Y + 704;
constexpr double TOE_Y = ANKLE_Y + 62;
constexpr double HAND_X = AX + 120, HAND_Y = SHOULDER_Y + 292;  // right-hand grip (viewer's right)

// Half-width of the torso (without arms) at height y, between neck and hips.
double torsoHalf(double y);
// Centre x and half width of one leg (side -1 viewer's left, +1 right) at y.
double legCentre(int side, double y);
double legHalf(double y);

// One foot on tiptoe, turned outward (side -1 points to the viewer's left),
// as a fashion figure stands; shoes are drawn around these points. `out` is
// the side's sign: x = ankle + out * distance points toward the toe.
struct Foot {
    double ankle;   // x of the ankle's centre
    double out;     // +1 or -1
    double ground;  // y of the floor under the toe
    double heelY;   // y under the raised heel
    double toeX() const { return ankle + out * 44; }
    double x(double along) const { return ankle + out * along; }
};
Foot footOf(int side);

// Paths (appended to the current path).
void facePath(cairo_t* cr);
void neckPath(cairo_t* cr);
void torsoPath(cairo_t* cr, double bottomY);  // shoulders down to bottomY (<= CROTCH_Y)
void legPath(cairo_t* cr, int side);
void armPath(cairo_t* cr, int side);
void handPath(cairo_t* cr, int side);
void eyePath(cairo_t* cr, int side, double grow = 0);  // almond of one open eye

Rgb skinTone(int tone);  // tone 1..4

void drawBody(cairo_t* cr, int tone);
void drawHand(cairo_t* cr, int tone);
void drawEyesOpen(cairo_t* cr);
void drawEyesClosed(cairo_t* cr, int tone);

}  // namespace artpack::fig
