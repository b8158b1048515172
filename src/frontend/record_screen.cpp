/*
 * Fills the record screen's labels once, in start(), from the totals kept in the preferences. Each
 * label is found by object name; a stage has two, its count and one with "Share" added to the
 * name.
 */
#include "frontend/record_screen.h"

#include "engine/audio.h"
#include "engine/binding.h"
#include "engine/engine.h"
#include "engine/graphics.h"
#include "state/contest_record.h"
#include "uikit/wallet_bar.h"

using namespace engine;

void Record_Script::describe(Binder<Record_Script>& b) { b.handler("Back_Btn", &Record_Script::Back_Btn); }
REGISTER_COMPONENT(Record_Script)

namespace {

// The labels, in the order of the stages.
constexpr const char* kStageLabels[] = {"StageWonDress", "StageWonMakeup", "StageWonJewellery"};

void show(Engine& e, const std::string& name, const std::string& text) { e.require(name).component<Text>().text = text; }

}  // namespace

// The wallet's short form: in full up to 99,999, then three figures with K, M or B.
std::string Record_Script::countLabel(int count) { return walletLabel(count); }

std::string Record_Script::shareLabel(int wins, int played) {
    if (played <= 0) return "-";
    // Adding half of played rounds to the nearest percent: 2 of 3 gives (200 + 1) / 3 = 67. Wins
    // are capped at played, so no share passes 100%, and long long keeps the product from
    // overflowing.
    const long long percent = (static_cast<long long>(std::min(wins, played)) * 100 + played / 2) / played;
    return std::to_string(percent) + "%";
}

void Record_Script::start() {
    Engine& e = engine();
    const ContestRecord::Totals t = ContestRecord::read(e.prefs());
    show(e, "RecordPlayed", countLabel(t.played));
    show(e, "RecordWon", countLabel(t.won));
    show(e, "RecordLost", countLabel(t.lost));
    show(e, "RecordLongestStreak", countLabel(t.longestStreak));
    // stageWins and kStageLabels share the index, so a further stage needs its label there too.
    for (std::size_t i = 0; i < t.stageWins.size(); ++i) {
        show(e, kStageLabels[i], countLabel(t.stageWins[i]));
        show(e, std::string(kStageLabels[i]) + "Share", shareLabel(t.stageWins[i], t.played));
    }
}

void Record_Script::Back_Btn() {
    playSound(engine(), "BtnSound");
    engine().scenes().load("MainMenu");
}
