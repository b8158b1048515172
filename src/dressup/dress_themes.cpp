/*
 * Builds a DressTheme from two sources looked up with the same index: the dresses in the wardrobe
 * catalogue and the arrival settings in a constant table. A row out of the catalogue's order would
 * give a theme another theme's flight and placed-dress field.
 */
#include "dressup/dress_themes.h"

#include <array>

using engine::Ease;
using D = DressUp_Script;
using X = DressTheme::Extra;

namespace {

struct Arrival {
    double flight;
    Ease scaleEase;
    D::Object D::*placed;
    X extra;
    bool clearStopsSparkle;
};

// In the catalogue's theme order.
constexpr std::array<Arrival, WardrobeCatalogue::kThemes> kArrivals{{
    {0.27, Ease::InOutBounce, &D::WeddingDress_Obj, X::None, false},
    {0.27, Ease::InOutBounce, &D::BeachDress_Obj, X::None, false},
    {0.27, Ease::InOutBounce, &D::EgyptDress_Obj, X::None, false},
    {0.27, Ease::InOutBounce, &D::PromDress_Obj, X::PromBack, false},
    {0.28, Ease::InOutBounce, &D::HalloweenDress_Obj, X::HalloweenWings, false},
    {0.28, Ease::InOutBounce, &D::OfficeDress_Obj, X::None, false},
    {0.28, Ease::InBack, &D::CasualDress_obj, X::None, true},
}};

}  // namespace

DressTheme dressTheme(const WardrobeCatalogue& catalogue, std::size_t index) {
    const Arrival& a = kArrivals.at(index);
    // The result refers to the catalogue's dresses without copying them, so it must not outlive
    // the catalogue.
    return {catalogue.themes().at(index).dresses, index, a.flight, a.scaleEase, a.placed, a.extra, a.clearStopsSparkle};
}
