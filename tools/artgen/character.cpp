// A whole character composed from the rig layers, as the game stacks them.
#include "drawers.h"
#include "figure.h"

namespace artpack {

namespace {
// Hair cuts itself out of its own layer, so each layer is drawn on a group.
template <class F> void layer(cairo_t* cr, F draw) {
    // Until the pop, drawing goes to a temporary transparent surface, so a drawer that erases
    // pixels reaches its own layer and leaves the ones painted earlier intact.
    cairo_push_group(cr);
    draw();
    cairo_pop_group_to_source(cr);
    cairo_paint(cr);
}

void itemLayer(cairo_t* cr, void (*draw)(cairo_t*, int), int n) {
    layer(cr, [&] { draw(cr, n); });
}
}  // namespace

// Later layers cover earlier ones, so the call order is the stacking order. Lens, lashes, brows,
// lips and hair are drawn even for item 0, while the guarded items are left out at 0.
void drawCharacter(cairo_t* cr, const Look& l) {
    layer(cr, [&] { fig::drawBody(cr, l.skin); });
    layer(cr, [&] { fig::drawEyesOpen(cr); });
    itemLayer(cr, drawLens, l.lens);
    if (l.shadow) itemLayer(cr, drawEyeShadow, l.shadow);
    if (l.blush) itemLayer(cr, drawBlush, l.blush);
    itemLayer(cr, drawMascara, l.lashes);
    itemLayer(cr, drawBrows, l.brows);
    itemLayer(cr, drawLips, l.lips);
    if (l.shoes) itemLayer(cr, drawShoes, l.shoes);
    layer(cr, [&] { l.dress ? drawDress(cr, l.theme, l.dress) : drawDefaultDress(cr); });
    if (l.necklace) itemLayer(cr, drawNecklace, l.necklace);
    layer(cr, [&] { drawHair(cr, l.hair); });
    if (l.earrings) itemLayer(cr, drawEarrings, l.earrings);
    if (l.band) itemLayer(cr, drawBand, l.band);
}

// The fields take their numbers from one generator in turn, so adding or moving a line changes the
// looks that follow from it. The 1 + keeps 0 free for a missing item; shoes stays at its default
// 0.
Look randomLook(Rng& rng) {
    Look l;
    l.skin = 1 + rng.below(4);
    l.hair = 1 + rng.below(29);
    l.theme = kThemes[rng.below(7)];
    l.dress = 1 + rng.below(20);
    l.lips = 1 + rng.below(6);
    l.brows = 1 + rng.below(10);
    l.lashes = 1 + rng.below(14);
    l.lens = 1 + rng.below(17);
    l.blush = rng.chance(0.7) ? 1 + rng.below(12) : 0;
    l.shadow = rng.chance(0.7) ? 1 + rng.below(11) : 0;
    l.earrings = rng.chance(0.7) ? 1 + rng.below(38) : 0;
    l.necklace = rng.chance(0.6) ? 1 + rng.below(45) : 0;
    l.band = rng.chance(0.25) ? 1 + rng.below(8) : 0;
    return l;
}

}  // namespace artpack
