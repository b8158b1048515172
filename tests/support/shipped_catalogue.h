#pragma once
// The wardrobe catalogue as the checkout ships it, read once for a suite.
#include "state/wardrobe_catalogue.h"
#include "support/test_engine.h"

namespace testing_support {

inline const WardrobeCatalogue& shippedCatalogue() {
    static const WardrobeCatalogue shipped = WardrobeCatalogue::read(sourceAssets() / "config/wardrobe.json");
    return shipped;
}

}  // namespace testing_support
