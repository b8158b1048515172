#pragma once
// How the dresses of each theme arrive on the character: flight time, ease,
// the placed-dress field and the theme's extra piece. What the dresses are
// (strip, prefix, folder, locks) is the wardrobe catalogue's.
#include <cstddef>

#include "dressup/dressup_script.h"
#include "engine/ease.h"
#include "state/wardrobe_catalogue.h"

struct DressTheme {
    enum class Extra { None, PromBack, HalloweenWings };

    const Wardrobe& dresses;  // the catalogue's
    std::size_t index;        // position among the themes, as the handlers count them
    double flight;            // flight, scale tween and the routine's first wait
    engine::Ease scaleEase;
    DressUp_Script::Object DressUp_Script::*placed;
    Extra extra;
    bool clearStopsSparkle;
};

// The theme at that position of the catalogue.
DressTheme dressTheme(const WardrobeCatalogue& catalogue, std::size_t index);
