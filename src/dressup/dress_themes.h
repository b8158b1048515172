#pragma once
// How the dresses of each theme arrive on the character: flight time, ease,
// the placed-dress field and the routine that finishes the arrival, one row
// per family of dress handlers. What the dresses are (strip, prefix, folder,
// locks, the extra piece some of them wear) is the wardrobe catalogue's; a
// row finds its theme there by the handler the theme's buttons call.
#include <string_view>

#include "dressup/dressup_script.h"
#include "engine/ease.h"
#include "state/wardrobe_catalogue.h"

struct DressTheme {
    using Wait = engine::Routine (DressUp_Script::*)(DressUp_Script::Object, DressUp_Script::Object);

    const Theme& theme;  // the catalogue's
    const Wardrobe& dresses;
    double flight;  // flight, scale tween and the routine's first wait
    engine::Ease scaleEase;
    DressUp_Script::Object DressUp_Script::*placed;
    Wait wait;
    bool clearStopsSparkle;
};

// The family of the dress handler, with the catalogue's theme whose buttons
// call it; throws MissingObject when the catalogue has no such theme.
DressTheme dressTheme(const WardrobeCatalogue& catalogue, std::string_view dressHandler);
