#pragma once
// The three judging stages in their order, and where each keeps its scores.
#include <array>
#include <string_view>

#include "contest/scoring_rules.h"
#include "dressup/dressup_script.h"
#include "state/stored_keys.h"

namespace judging {

struct Stage {
    scoring::StageKeys keys;
    int DressUp_Script::*playerScore;
    int DressUp_Script::*opponentScore;
    std::string_view title;  // the stage's title banner
};

inline const std::array<Stage, 3>& stages() {
    using D = DressUp_Script;
    namespace K = StoredKeys;
    const auto keys = [](int i) {
        return scoring::StageKeys{K::JudgingStages[i].player, K::JudgingStages[i].opponent};
    };
    static const std::array<Stage, 3> all{{
        {keys(0), &D::Char1_DressScore, &D::Char2_DressScore, "DressUpText"},
        {keys(1), &D::Char1_MakeupScore, &D::Char2_MakeupScore, "MakeUpText"},
        {keys(2), &D::Char1_JewelleryScore, &D::Char2_JewelleryScore, "JewelleryText"},
    }};
    return all;
}

// How many stages the player won, from the stage scores held so far.
inline int playerStageWins(const DressUp_Script& s) {
    int wins = 0;
    for (const Stage& stage : stages()) wins += s.*(stage.playerScore) > s.*(stage.opponentScore);
    return wins;
}

}  // namespace judging
