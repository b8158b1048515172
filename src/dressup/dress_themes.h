#pragma once
// The seven theme dress wardrobes: strip, button prefix, sprite folder, lock
// list and arrival timing of each. Everything else about a dress tap is the
// same for every theme.
#include <string_view>
#include <vector>

#include "dressup/dressup_script.h"
#include "platform/ease.h"

struct DressTheme {
    enum class Extra { None, PromBack, HalloweenWings };

    std::string_view theme;   // as in Theme_Selection
    int strip;                // child of Dress_Panel
    std::string_view prefix;  // item buttons are prefix + "_" + n
    std::string_view folder;  // a dress loads from folder + its icon sprite's name
    std::vector<int> locks;
    double flight;  // flight, scale tween and the routine's first wait
    engine::Ease scaleEase;
    DressUp_Script::Object DressUp_Script::*placed;
    Extra extra;
    bool clearStopsSparkle;
};

const std::vector<DressTheme>& dressThemes();
// nullptr for a theme that is none of the seven.
const DressTheme* dressTheme(std::string_view theme);
