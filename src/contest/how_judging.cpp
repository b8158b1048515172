/*
 * Builds the explanation of the judging from the live rules and rewards, and shows it in a panel.
 * howJudgingText only composes words, while Open fetches the stages and the economy from the
 * engine, fits the text to the label and then shows the panel.
 */
#include "contest/how_judging.h"

#include "contest/judges_remarks.h"
#include "contest/scoring_rules.h"
#include "engine/audio.h"
#include "engine/binding.h"
#include "engine/engine.h"
#include "engine/graphics.h"
#include "engine/text_wrap.h"
#include "state/economy.h"

void HowJudging_Panel::describe(engine::Binder<HowJudging_Panel>& b) {
    b.field("Panel", &HowJudging_Panel::Panel)
        .field("Label", &HowJudging_Panel::Label)
        .handler("Open", &HowJudging_Panel::Open)
        .handler("Close", &HowJudging_Panel::Close);
}
REGISTER_COMPONENT(HowJudging_Panel)

namespace {

// A range of 5 to 5 reads "5 coins", and 5 to 10 reads "5 to 10 coins".
std::string amount(ContestReward::Range range, const char* unit) {
    if (range.first == range.last) return std::to_string(range.first) + " " + unit;
    return std::to_string(range.first) + " to " + std::to_string(range.last) + " " + unit;
}

// "the dress, the makeup and the jewellery"
std::string stageList(const JudgesRemarks& stages) {
    std::string list;
    const std::size_t n = stages.stages().size();
    for (std::size_t i = 0; i < n; ++i) {
        // The last stage is joined with "and", the ones between with a comma. A single stage gets
        // neither.
        if (i > 0) list += i + 1 == n ? " and " : ", ";
        list += "the " + stages.stages()[i].id;
    }
    return list;
}

// Counts above five read "several", which keeps the index inside the table.
const char* numberWord(std::size_t n) {
    static const char* const words[] = {"no", "one", "two", "three", "four", "five"};
    return n < std::size(words) ? words[n] : "several";
}

}  // namespace

std::string howJudgingText(const JudgesRemarks& stages, const Economy& economy) {
    // The stages needed to win are n / 2 + 1 in whole numbers, so three stages give two.
    const std::size_t n = stages.stages().size();
    // The loser's gems are a single number, made into a range so that amount() can word it.
    const ContestReward::Range diamondsLose{economy.reward.diamondsLose, economy.reward.diamondsLose};
    return std::string("Every contest has ") + numberWord(n) + " stages: " + stageList(stages) +
           ".\n\nEach stage goes to the higher score, and its winner earns a star.\n\nWin " + numberWord(n / 2 + 1) +
           " of the " + numberWord(n) + " stages and you win the contest.\n\nThe scores are the judges' draws, from " +
           std::to_string(scoring::stageScore(scoring::kFirstDraw)) + " to " +
           std::to_string(scoring::stageScore(scoring::kLastDraw)) +
           ". The two scores of a stage are never equal, and what you wear does not change them.\n\nA win pays " +
           amount(economy.reward.coinsWin, "coins") + " and " + amount(economy.reward.diamondsWin, "gems") +
           ". A loss pays " + amount(economy.reward.coinsLose, "coins") + " and " + amount(diamondsLose, "gems") + ".";
}

void HowJudging_Panel::Open() {
    // Without both objects the button does nothing, not even its sound.
    if (!Panel || !Label) return;
    engine::playSound(engine(), "BtnSound");
    engine::Text& text = Label->component<engine::Text>();
    // Taken at the first opening only, so reopening fits from the scene's size and not from an
    // already reduced one.
    if (baseSize_ == 0) baseSize_ = text.fontSize;
    const std::string words = howJudgingText(JudgesRemarks::of(engine()), Economy::of(engine()));
    const engine::FittedText fitted = engine::fitText(words, Label->size(), baseSize_, baseSize_ * 0.5f);
    text.text = fitted.text;
    text.fontSize = fitted.fontSize;
    Panel->setActive(true);
}

void HowJudging_Panel::Close() {
    engine::playSound(engine(), "BtnSound");
    if (Panel) Panel->setActive(false);
}
