// Where the character's layers sit, in world units (100 px each), relative to
// the body's centre. Scene authors copy these numbers into the rigs; the art
// generator draws every sprite so that it lines up when placed this way.
#pragma once

namespace artpack::rig {

struct Point {
    float x;
    float y;
};

inline constexpr int kPixelsPerUnit = 100;

// Body, dress, hair, earrings, necklaces, masks, bands, wings, back pieces,
// hands, eyes, lenses, blush and eye shadow all share this canvas: placed at
// local (0, 0) under the body they line up exactly.
inline constexpr int kCanvasWidth = 640;
inline constexpr int kCanvasHeight = 1320;

// The figure's vertical axis and eye line. They are chosen so that the
// makeup-mode zoom (body at (-1, -12.15), scale 4.2227) frames the face.
inline constexpr Point kFaceCentre{0.24f, 3.10f};

// Item containers receive the item at a fixed local target; putting the
// container at minus that target makes the item land on the body's origin.
inline constexpr Point kHairContainer{-0.41f, 1.18f};
inline constexpr Point kEaringContainer{0.01f, -0.81f};
inline constexpr Point kNecklaceContainer{0.0f, 0.0f};
inline constexpr Point kMaskContainer{-0.23f, -0.87f};
inline constexpr Point kBandContainer{-0.23f, -2.92f};
inline constexpr Point kDressContainer{0.0f, 0.0f};
inline constexpr Point kShoesContainer{0.0f, 0.0f};
inline constexpr Point kBagContainer{0.0f, 0.0f};

// Shoes and bags are small sprites; every entry of Shoes_Pos / Bag_Pos is the
// same anchor (local to their containers at the body origin).
inline constexpr Point kShoesAnchor{0.24f, -5.80f};
inline constexpr Point kBagAnchor{1.44f, -1.95f};

// Lips, eyebrows and mascara are small sprites placed inside a face group:
// a child of the body at kFaceGroup. The game's own fixed positions for these
// layers (the clear buttons, the results screen) are in face-group space.
inline constexpr Point kFaceGroup{0.12f, 2.20f};
inline constexpr Point kLipsAnchor{0.12f, 0.20f};

// The results screen places eyebrows and mascara by these per-item tables;
// EyeBrow_Pos and Mascara_Pos use the same values so both scenes agree.
inline constexpr Point kEyeBrowPos[] = {
    {0.08f, 1.48f},   {0.122f, 1.45f},  {0.09f, 1.48f},   {0.128f, 1.471f}, {0.128f, 1.471f},
    {0.095f, 1.487f}, {0.077f, 1.451f}, {0.086f, 1.451f}, {0.069f, 1.679f}, {0.069f, 1.662f},
};
inline constexpr Point kMascaraPos[] = {
    {0.129f, 0.882f}, {0.115f, 0.921f}, {0.115f, 0.921f}, {0.115f, 0.898f}, {0.115f, 0.921f},
    {0.115f, 0.912f}, {0.107f, 0.92f},  {0.107f, 0.928f}, {0.107f, 0.911f}, {0.107f, 0.927f},
    {0.091f, 0.927f}, {0.091f, 0.889f}, {0.091f, 0.903f}, {0.129f, 0.909f},
};
// Where the clear buttons put the defaults (fixed by the game).
inline constexpr Point kEyeBrowDefault{0.08f, 1.47f};
inline constexpr Point kMascaraDefault{0.129f, 0.909f};

// Small-sprite sizes in pixels at the game's 100 pixels a world unit.
inline constexpr int kLipsW = 96, kLipsH = 56;
inline constexpr int kBrowW = 200, kBrowH = 90;
inline constexpr int kMascaraW = 210, kMascaraH = 90;
inline constexpr int kShoesW = 240, kShoesH = 360;
inline constexpr int kBagW = 260, kBagH = 300;

// The makeup close-up shows the face at about 3.2 times the studio's size, so
// lips, brows and lashes are drawn at three times their size there; their
// files say so in their name ("Lip_1@3x.png"), which the game reads as 300
// pixels a unit, so they take the same place in the world.
inline constexpr int kFaceDetail = 3;

// Item icons are drawn for a square button of about 180 canvas units.
inline constexpr int kIconSize = 192;

}  // namespace artpack::rig
