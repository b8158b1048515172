/*
 * Builds the DressTheme of a dress handler from two sources that share the handler's name as their
 * key. Flight, ease, placed field and finishing routine come from the constant table here, the
 * theme and its dresses from the wardrobe catalogue. The result refers to the catalogue's objects
 * instead of copying them, so it must not outlive the catalogue.
 */
#include "dressup/dress_themes.h"

#include <string>

#include "engine/errors.h"
#include "engine/log.h"

using engine::Ease;
using D = DressUp_Script;

namespace {

struct Arrival {
    std::string_view handler;
    double flight = 0.27;
    Ease scaleEase = Ease::InOutBounce;
    // A new row has to set both placed and wait: the dress handlers go through these pointers
    // without a null check.
    D::Object D::*placed = nullptr;
    DressTheme::Wait wait = nullptr;
    bool clearStopsSparkle = false;
};

// A row that leaves out a setting takes Arrival's default: the wedding dresses fly for 0.27 with
// InOutBounce, the office dresses for 0.28 with the same ease.
constexpr Arrival kArrivals[] = {
    {.handler = "Wedding_Dresses_Btn", .placed = &D::WeddingDress_Obj, .wait = &D::Wedding_Dresses_Wait},
    {.handler = "Beach_Dresses_Btn", .placed = &D::BeachDress_Obj, .wait = &D::Beach_Dresses_Wait},
    {.handler = "Egypt_Dresses_Btn", .placed = &D::EgyptDress_Obj, .wait = &D::Egypt_Dresses_Wait},
    {.handler = "Prom_Dresses_Btn", .placed = &D::PromDress_Obj, .wait = &D::Prom_Dresses_Wait},
    {.handler = "Halloween_Dresses_Btn",
     .flight = 0.28,
     .placed = &D::HalloweenDress_Obj,
     .wait = &D::Halloween_Dresses_Wait},
    {.handler = "Office_Dresses_Btn", .flight = 0.28, .placed = &D::OfficeDress_Obj, .wait = &D::Office_Dresses_Wait},
    {.handler = "Casual_Dresses_Btn",
     .flight = 0.28,
     .scaleEase = Ease::InBack,
     .placed = &D::CasualDress_obj,
     .wait = &D::Casual_Dresses_Wait,
     .clearStopsSparkle = true},
};

}  // namespace

DressTheme dressTheme(const WardrobeCatalogue& catalogue, std::string_view dressHandler) {
    for (const Arrival& a : kArrivals) {
        if (a.handler != dressHandler) continue;
        const Theme* theme = catalogue.themeOfHandler(dressHandler);
        if (!theme) throw engine::MissingObject("the catalogue's theme of " + engine::printable(dressHandler, 60));
        return {*theme, theme->dresses, a.flight, a.scaleEase, a.placed, a.wait, a.clearStopsSparkle};
    }
    throw engine::MissingObject("the dress handler " + engine::printable(dressHandler, 60));
}
