#pragma once
// The judging show of the dress-up scene: three stages (dress, makeup,
// jewellery), each with a pulsing title, two score cards that fly in and
// flip, the stage scores and a star flying to the stage winner; then the
// progress bars fill to the final scores and the verdict brings the winner
// forward. One chain of timed routines, each starting the next.
#include <cstddef>
#include <string>

#include "dressup/contest_controllers.h"
#include "engine/binder_fwd.h"
#include "engine/component.h"

class DressUp_Script;

namespace judging {
struct Stage;
}

class Comparison_Script : public engine::Component, public JudgingShow {
public:
    void Scorefun() override;
    engine::Routine Score_Wait();
    void DressUp_Score();
    engine::Routine DressUp_Winner();
    engine::Routine MakeUpScoring_fun();
    void MakeUp_Score();
    engine::Routine MakeUp_Winner();
    engine::Routine JewelleryScoring_fun();
    void Jewellery_Score();
    engine::Routine Jewellery_Winner();
    engine::Routine Progress_Score();
    engine::Routine WinLose_fun();

    static void describe(engine::Binder<Comparison_Script>& b);

private:
    DressUp_Script& studio() const;
    double shown(double seconds) const;
    engine::Routine cardFlight();
    void cardReset();
    void stageScore(const judging::Stage& stage);
    engine::Routine stageWinner(const judging::Stage& stage);
    engine::Routine laterStageOpening(const judging::Stage& stage, const judging::Stage& previous);
    void bringForward(bool playerWon);
    void showRemark(std::size_t stageIndex, const std::string& line);
    void hideRemark();

    float baseRemarkSize_ = 0;  // the label's size in the scene, before fitting a line
};
