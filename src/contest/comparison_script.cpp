/*
 * Plays the judging show as a chain of coroutines, from Scorefun to the verdict. A stage runs from
 * its opening through cardFlight to stageScore, which writes the two scores into the studio's
 * DressUp_Script; stageWinner then adds them to the totals there and flies the star. After the
 * third stage Progress_Score turns the totals into final scores on the GameManager, and
 * WinLose_fun reads the verdict back from those. The stages share one pair of cards and one pair
 * of flying stars, so cardReset has to run between one stage's winner and the next cardFlight.
 * Every wait passes through shown(), so tweens and pauses shorten together.
 */
#include "contest/comparison_script.h"

#include <cctype>
#include <string>

#include "contest/judges_remarks.h"
#include "contest/judging_stages.h"
#include "contest/scoring_rules.h"
#include "contest/winner_layers.h"
#include "dressup/dressup_script.h"
#include "dressup/firebase_analytics.h"
#include "engine/audio.h"
#include "engine/binding.h"
#include "engine/engine.h"
#include "engine/graphics.h"
#include "engine/particles.h"
#include "engine/text_wrap.h"
#include "scenes/settings_panel.h"
#include "state/game_manager.h"
#include "state/stored_keys.h"
#include "state/wardrobe_catalogue.h"

using namespace engine;
using judging::Stage;
using judging::stages;

// Scorefun is the one step bound by name; the steps after it are started from C++.
void Comparison_Script::describe(Binder<Comparison_Script>& b) { b.handler("Scorefun", &Comparison_Script::Scorefun); }
REGISTER_COMPONENT(Comparison_Script)

namespace {

// Where each character's flying star lands for its first, second and
// third star, and where the two flying stars rest.
constexpr Vec3 kPlayerSlots[] = {{-1.581f, 3.847f, 0}, {-1.078f, 4.018f, 0}, {-0.591f, 3.838f, 0}};
constexpr Vec3 kOpponentSlots[] = {{0.875f, 3.833f, 0}, {1.394f, 4.003f, 0}, {1.871f, 3.834f, 0}};
constexpr Vec3 kPlayerStarRest{-1.24f, -0.01f, 0};
constexpr Vec3 kOpponentStarRest{1.62f, 0, 0};
// All three stage titles slide to this same place, so the previous one has to be hidden before the
// next arrives.
constexpr Vec3 kStageTitlePlace{0.22f, 1.84f, 0};
// The stage judge's speech bubble: its label first, then a tail per judge.
constexpr std::string_view kRemarkBubble = "JudgeRemark";

Vec3 uniform(float s) { return {s, s, 0}; }

SpriteRenderer& renderer(SceneObject& o) { return o.component<SpriteRenderer>(); }

// The score a judge's card says, a label on the card's third child.
Text& scoreWord(SceneObject& card) { return card.child(2).component<Text>(); }

// A stage's title banner goes with its word, which is a label on a child.
void hideStageTitle(Engine& e, std::string_view name) { e.require(name).setActive(false); }

// Compares the squared length, so anything shorter than 0.00001 counts as zero and a tiny rounding
// remainder does not pass for a shown star.
bool zeroScale(const SceneObject& o) {
    const Vec3 s = o.localScale();
    return s.x * s.x + s.y * s.y + s.z * s.z < 1e-10f;
}

// The slot of the next star of a row: the first whose star mark is still
// at zero scale, else the third.
size_t nextSlot(const SceneObject& row) {
    // Children 3 to 5 of a row are its star marks. With child 3 grown and child 4 still at zero
    // this returns 1; the third mark is not tested, being the only one left.
    for (size_t slot = 0; slot < 2; ++slot)
        if (zeroScale(row.child(3 + slot))) return slot;
    return 2;
}

// The cast to unsigned char matters: std::tolower is undefined for a negative char.
std::string lowerCase(std::string_view text) {
    std::string out;
    for (char c : text) out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// The stage's pair of draws, kept on the contest's deck; in a replay the
// kept pair, with nothing stored.
scoring::StageDraw keptStageDraw(Engine& e, const scoring::StageKeys& keys) {
    // The braces of the replay's return evaluate left to right, so the player's draw is taken
    // before the opponent's, the same order in which they are kept below.
    ContestTape::Deck& deck = GameManager::Instance().Draws;
    Random& decor = e.decorRandom();
    if (deck.replaying())
        return {deck.played(keys.player, e.random(), decor), deck.played(keys.opponent, e.random(), decor)};
    // Both draws are made as one pair before either is kept on the deck.
    const scoring::StageDraw draw = scoring::drawStage(e.random(), e.prefs(), keys);
    deck.keep(keys.player, draw.player, e.random(), decor);
    deck.keep(keys.opponent, draw.opponent, e.random(), decor);
    return draw;
}

}  // namespace

// The verdict's reveals as this player sees them: with reduced motion every
// step comes in the same order, sooner.
double Comparison_Script::shown(double seconds) const { return engine().presentation().decorative(seconds); }

// Throws instead of returning null, so callers can use the reference unchecked. Routines hold it
// across their waits, so the studio has to stay alive while the show runs.
DressUp_Script& Comparison_Script::studio() const {
    auto* found = engine().findInstance<DressUp_Script>();
    if (!found) throw MissingObject("DressUp_Script in the scene");
    return *found;
}

void Comparison_Script::Scorefun() { startRoutine(Score_Wait()); }

// The first stage's opening. Unlike laterStageOpening it also shows the star rows and brings in
// the "VS", and it has no earlier title or cards to clear away.
Routine Comparison_Script::Score_Wait() {
    DressUp_Script& s = studio();
    co_await wait(shown(0.05));

    s.Char1_Star->setActive(true);
    s.Char2_Star->setActive(true);
    co_await wait(shown(0.2));

    SceneObject& vs = engine().require("VS");
    SceneObject& title = engine().require(stages()[0].title);
    playSound(engine(), "BGSound");
    // The slide takes 0.6 s but the wait is 0.54 s, so the title sets off just before "VS"
    // arrives. Several steps here overlap in this way; changing a wait shifts everything after it.
    engine().tweens().moveLocal(vs, {0.19f, 2.75f, 0}, shown(0.6), kLinear);
    co_await wait(shown(0.54));

    playSound(engine(), "BGSwish");
    engine().tweens().moveLocal(title, kStageTitlePlace, shown(0.6), kLinear);
    co_await wait(shown(0.5));

    engine().tweens().scale(vs, uniform(1.5f), shown(0.55), eased(Ease::OutQuad));
    co_await wait(shown(0.55));

    engine().tweens().scale(vs, uniform(1), shown(0.4), eased(Ease::OutQuad));
    co_await wait(shown(0.31));

    engine().tweens().scale(title, uniform(1.45f), shown(0.6), eased(Ease::OutQuad));
    co_await wait(shown(0.6));

    engine().tweens().scale(title, uniform(1), shown(0.4), eased(Ease::OutQuad));
    co_await wait(shown(0.56));

    // Awaited to its end, because DressUp_Score turns on the score words, which belong on cards
    // already flipped.
    co_await cardFlight();
    DressUp_Score();
}

// Opens the second and third stages. The previous stage is passed in only for its title, which
// still stands where the new one will stop.
Routine Comparison_Script::laterStageOpening(const Stage& stage, const Stage& previous) {
    co_await wait(shown(0.07));

    // Has to come before cardFlight, whose tweens start from the pose that the reset leaves.
    cardReset();
    hideStageTitle(engine(), previous.title);
    co_await wait(shown(0.1));

    SceneObject& title = engine().require(stage.title);
    playSound(engine(), "BGSound");
    engine().tweens().moveLocal(title, kStageTitlePlace, shown(0.6), kLinear);
    co_await wait(shown(0.63));

    engine().tweens().scale(title, uniform(1.45f), shown(0.6), eased(Ease::OutQuad));
    co_await wait(shown(0.6));

    engine().tweens().scale(title, uniform(1), shown(0.4), eased(Ease::OutQuad));
    co_await wait(shown(0.56));

    co_await cardFlight();
}

Routine Comparison_Script::MakeUpScoring_fun() {
    co_await laterStageOpening(stages()[1], stages()[0]);
    MakeUp_Score();
}

Routine Comparison_Script::JewelleryScoring_fun() {
    co_await laterStageOpening(stages()[2], stages()[1]);
    Jewellery_Score();
}

// Flies both cards in and flips them. It expects them in the pose cardReset leaves: small, child 0
// facing front and child 1 edge-on.
Routine Comparison_Script::cardFlight() {
    // The last judge's remark stays up through the star's flight and the next title, and goes only
    // as new cards come.
    hideRemark();
    DressUp_Script& s = studio();
    SceneObject& card1 = *s.Card_Char1;
    SceneObject& card2 = *s.Card_Char2;
    card1.setActive(true);
    card2.setActive(true);
    co_await wait(shown(0.03));

    playSound(engine(), "CardMov");
    engine().tweens().moveLocal(card1, {-0.74f, -2.04f, 0}, shown(1));
    engine().tweens().scale(card1, uniform(1), shown(1.2), eased(Ease::OutBack));
    engine().tweens().moveLocal(card2, {1.7f, -2.04f, 0}, shown(1));
    engine().tweens().scale(card2, uniform(1), shown(1.2), eased(Ease::OutBack));
    // Outlasts the longer of the two tweens, the 1.2 s scale, so the flip starts on cards at rest.
    co_await wait(shown(1.23));

    // The flip is made of two quarter turns. Child 0 turns until it is edge-on at -90 degrees,
    // then child 1 turns from there to 0, so the change of sides happens while neither has any
    // visible width.
    for (SceneObject* card : {&card1, &card2})
        engine().tweens().rotateLocal(card->child(0), {0, -90, 0}, shown(0.74), kLinear);
    co_await wait(shown(0.74));

    for (SceneObject* card : {&card1, &card2}) {
        renderer(card->child(0)).setEnabled(false);
        engine().tweens().rotateLocal(card->child(1), {0, 0, 0}, shown(0.77), kLinear);
    }
    co_await wait(shown(0.79));
}

// Returns cards and flying stars to their starting pose with tweens of no length. The cards are
// made inactive first, so the jump is not seen.
void Comparison_Script::cardReset() {
    DressUp_Script& s = studio();
    for (SceneObject* card : {s.Card_Char1.get(), s.Card_Char2.get()}) {
        if (!card) throw MissingObject("Card_Char1 / Card_Char2");
        card->setActive(false);
        renderer(card->child(0)).setEnabled(true);
        engine().tweens().moveLocal(*card, {0.06f, -4.18f, 0}, shown(0));
        engine().tweens().rotateLocal(card->child(0), {0, 0, 0}, shown(0), kLinear);
        // Left edge-on, ready for the second half of the next flip.
        engine().tweens().rotateLocal(card->child(1), {0, -90, 0}, shown(0), kLinear);
        engine().tweens().scale(*card, uniform(0.2f), shown(0));
        // Hides the old number until stageScore has written the new one; otherwise the next flip
        // would reveal the last stage's score.
        scoreWord(*card).setEnabled(false);
    }
    // stageWinner has already switched off the renderer of the star that flew, so its jump back is
    // not seen either.
    engine().tweens().moveLocal(engine().require("StarMoveChar1"), kPlayerStarRest, shown(0));
    engine().tweens().moveLocal(engine().require("StarMoveChar2"), kOpponentStarRest, shown(0));
}

// Draws and shows one stage's scores. The stage names its score fields through member pointers, so
// the same code serves all three. It has to be an element of stages() itself, not a copy, since
// its index is found from its address.
void Comparison_Script::stageScore(const Stage& stage) {
    DressUp_Script& s = studio();
    const scoring::StageDraw draw = keptStageDraw(engine(), stage.keys);
    s.*(stage.playerScore) = scoring::stageScore(draw.player);
    s.*(stage.opponentScore) = scoring::stageScore(draw.opponent);
    const std::pair<SceneObject*, int> cards[] = {{s.Card_Char1.get(), s.*(stage.playerScore)},
                                                  {s.Card_Char2.get(), s.*(stage.opponentScore)}};
    for (const auto& [card, score] : cards) {
        if (!card) throw MissingObject("Card_Char1 / Card_Char2");
        scoreWord(*card).text = std::to_string(score);
        scoreWord(*card).setEnabled(true);
    }
    // The judge speaks once the scores show, drawing her line after them.
    const std::size_t index = static_cast<std::size_t>(&stage - stages().data());
    const JudgesRemarks& remarks = JudgesRemarks::of(engine());
    // Empty when none of the categories this judge looks at has an item on record; the remark then
    // comes from the lines about no item.
    const std::string worn = remarks.wornItem(index, WardrobeCatalogue::of(engine()), GameManager::Instance());
    // The same strict comparison as in stageWinner, so the remark and the star agree on who won.
    const bool playerWon = s.*(stage.playerScore) > s.*(stage.opponentScore);
    showRemark(index,
               remarks.draw(index, playerWon, worn, engine().random(), engine().decorRandom(), engine().prefs()));
}

// Fits the line into the bubble and pops it up. A scene without a bubble plays on without the
// remark, though its line has been drawn by then.
void Comparison_Script::showRemark(std::size_t stageIndex, const std::string& line) {
    SceneObject* bubble = engine().findAny(kRemarkBubble);
    if (!bubble) return;
    // Child 0 is the label, so the tails start at child 1: stage index 1, the makeup, shows child
    // 2 and hides the others.
    SceneObject& label = bubble->child(0);
    Text& text = label.component<Text>();
    // Remembered once, before any fitting. Reading the size anew each time would start from the
    // last fitted size, and the text could shrink from remark to remark.
    if (baseRemarkSize_ == 0) baseRemarkSize_ = text.fontSize;
    const FittedText fitted = fitText(line, label.size(), baseRemarkSize_, baseRemarkSize_ * 0.6f);
    text.text = fitted.text;
    text.fontSize = fitted.fontSize;
    // One tail per judge, under the bubble: the stage's judge is the one speaking.
    for (std::size_t i = 1; i < bubble->childCount(); ++i) bubble->child(i).setActive(i == stageIndex + 1);
    bubble->setActive(true);
    // A scale of no length sets the starting size from which the pop below grows.
    engine().tweens().scale(*bubble, uniform(0.6f), 0);
    engine().tweens().scale(*bubble, {1, 1, 1}, shown(0.3), eased(Ease::OutBack));
}

void Comparison_Script::hideRemark() {
    if (SceneObject* bubble = engine().findAny(kRemarkBubble)) bubble->setActive(false);
}

// The scores have to be in the studio before the winner routine starts, as it reads them from
// there. The other two stages keep the same order.
void Comparison_Script::DressUp_Score() {
    stageScore(stages()[0]);
    startRoutine(DressUp_Winner());
}

void Comparison_Script::MakeUp_Score() {
    stageScore(stages()[1]);
    startRoutine(MakeUp_Winner());
}

void Comparison_Script::Jewellery_Score() {
    stageScore(stages()[2]);
    startRoutine(Jewellery_Winner());
}

// Adds the stage's scores to the running totals and gives its winner a star. It must run once per
// stage, since a second run would count the scores twice.
Routine Comparison_Script::stageWinner(const Stage& stage) {
    DressUp_Script& s = studio();
    const int player = s.*(stage.playerScore);
    const int opponent = s.*(stage.opponentScore);
    s.TotalScore_Char1 += player;
    s.TotalScore_Char2 += opponent;
    co_await wait(shown(0.18));

    const bool playerWon = player > opponent;
    SceneObject& star = engine().require(playerWon ? "StarMoveChar1" : "StarMoveChar2");
    SceneObject& row = playerWon ? *s.Char1_Star : *s.Char2_Star;
    renderer(star).setEnabled(true);
    co_await wait(shown(0.12));

    // The slot comes from the winner's own row, not from the stage number: a player who wins
    // stages one and three fills slots 0 and 1.
    const size_t slot = nextSlot(row);
    playSound(engine(), "StarCollect");
    engine().tweens().moveLocal(star, (playerWon ? kPlayerSlots : kOpponentSlots)[slot], shown(0.65), kLinear);
    co_await wait(shown(0.65));

    playSound(engine(), "StarAdd");
    renderer(star).setEnabled(false);
    SceneObject& mark = row.child(3 + slot);
    renderer(mark).setEnabled(true);
    // This growth is also the record that the slot is taken, because nextSlot looks for marks
    // still at zero scale.
    engine().tweens().scale(mark, uniform(0.87586f), shown(1.2), eased(Ease::OutBack));
    co_await wait(shown(1.2));

    // The slot's first picture goes only after the mark has grown in, so the place is not left
    // bare meanwhile.
    renderer(row.child(slot)).setEnabled(false);
}

// The next stage is started, not awaited, so this routine ends here and the chain does not nest.
Routine Comparison_Script::DressUp_Winner() {
    co_await stageWinner(stages()[0]);
    co_await wait(shown(0.1));
    startRoutine(MakeUpScoring_fun());
}

Routine Comparison_Script::MakeUp_Winner() {
    co_await stageWinner(stages()[1]);
    co_await wait(shown(0.1));
    startRoutine(JewelleryScoring_fun());
}

// No later opening follows the last stage, so the clearing of cards and title is done here, and
// the "VS" leaves as well.
Routine Comparison_Script::Jewellery_Winner() {
    co_await stageWinner(stages()[2]);
    co_await wait(shown(0.2));

    cardReset();
    hideStageTitle(engine(), stages()[2].title);
    co_await wait(shown(0.1));

    engine().tweens().moveLocal(engine().require("VS"), {0.19f, 8.8f, 0}, shown(0.4), kLinear);
    co_await wait(shown(0.46));

    startRoutine(Progress_Score());
}

// Settles the final scores, stores them and fills the bars.
Routine Comparison_Script::Progress_Score() {
    hideRemark();
    DressUp_Script& s = studio();
    // Two stage wins make the two-star holder; counted from the stage
    // scores themselves, so the verdict can never disagree with them.
    const bool playerHoldsTwoStars = judging::playerStageWins(s) >= 2;
    const scoring::FinalScores finals =
        scoring::finalScores(s.TotalScore_Char1, s.TotalScore_Char2, playerHoldsTwoStars);
    co_await wait(shown(0.06));
    co_await wait(shown(0.02));

    GameManager& record = GameManager::Instance();
    // Stored before WinLose_fun starts, which decides the verdict by comparing these two numbers.
    record.Char1_Score = finals.player;
    record.Char2_Score = finals.opponent;
    // A final score of 7 gives a bar scale of 0.7. The cast comes before the division, as whole
    // numbers would give 0.
    s.Char1_BarScale = static_cast<float>(finals.player) / 10;
    s.Char2_BarScale = static_cast<float>(finals.opponent) / 10;
    co_await wait(shown(0.06));

    const std::pair<SceneObject*, std::pair<int, float>> bars[] = {
        {s.Char1_ProgressBar.get(), {finals.player, s.Char1_BarScale}},
        {s.Char2_ProgressBar.get(), {finals.opponent, s.Char2_BarScale}},
    };
    for (const auto& [bar, score] : bars) {
        if (!bar) throw MissingObject("Char1_ProgressBar / Char2_ProgressBar");
        // The layout of a bar is fixed by position: child 3 is the badge with the score's label
        // inside it, and child 5 holds the part that stretches.
        SceneObject& badge = bar->child(3);
        renderer(badge).sprite = engine().resources().sprite(scoring::kScorePlate);
        badge.child(0).component<Text>().text = scoring::finalScoreWords(score.first);
        engine().tweens().scaleX(bar->child(5).child(0), score.second, shown(0.87));
    }
    co_await wait(shown(0.93));

    startRoutine(WinLose_fun());
}

// Raises the winner and sets the matching flag. WinLose_fun calls it before the characters move,
// so the winner is already raised while they change places.
void Comparison_Script::bringForward(bool playerWon) {
    DressUp_Script& s = studio();
    if (playerWon) {
        judging::raiseWinner(*s.Char1_Body);
        s.checkChar1 = true;
    } else {
        judging::raiseWinner(*s.Char2);
        s.checkChar2 = true;
    }
}

Routine Comparison_Script::WinLose_fun() {
    DressUp_Script& s = studio();
    const GameManager& record = GameManager::Instance();
    // A strict comparison: equal final scores would count as the opponent's win.
    const bool playerWon = record.Char1_Score > record.Char2_Score;
    co_await wait(shown(0.03));

    // The two branches pace differently. The winner's text is only halfway when the show goes on,
    // after 0.3 of 0.6 s, while the loser's text is given time to arrive.
    if (playerWon) {
        engine().tweens().moveLocal(engine().require("WinnerText"), {-0.01f, -0.59f, 0}, shown(0.6), kLinear);
        co_await wait(shown(0.3));
    } else {
        engine().tweens().moveLocal(engine().require("LoserText"), {-1.52f, -0.59f, 0}, shown(0.55), kLinear);
        co_await wait(shown(0.57));
    }

    bringForward(playerWon);
    co_await wait(shown(0.01));

    // The characters' places on the stage. Each rig stands inside a holder
    // (the player's "Body", the opponent's stage), so these are world moves.
    TweenManager& tweens = engine().tweens();
    // Only the loser and the loser's star row are scaled down, to about 0.83; the winner moves but
    // keeps its size.
    if (playerWon) {
        tweens.move(*s.Char1_Body, {-0.1499999f, -0.13f, 0}, shown(0.7), kLinear);
        tweens.moveLocal(*s.Char1_Star, {1.34f, -0.06f, 0}, shown(0.7), kLinear);
        tweens.move(*s.Char2, {1.649f, 0.066578f, 0}, shown(0.7), kLinear);
        tweens.moveLocal(*s.Char2_Star, {0.475f, 0.124f, 0}, shown(0.7), kLinear);
        tweens.scale(*s.Char2, uniform(0.825747f), shown(0.7), kLinear);
        tweens.scale(*s.Char2_Star, uniform(0.825747f), shown(0.7), kLinear);
    } else {
        tweens.move(*s.Char2, {0.17f, -0.13f, 0}, shown(0.7), kLinear);
        tweens.moveLocal(*s.Char2_Star, {-1.23f, -0.06f, 0}, shown(0.7), kLinear);
        tweens.move(*s.Char1_Body, {-1.9529f, -0.089198f, 0}, shown(0.7), kLinear);
        tweens.moveLocal(*s.Char1_Star, {-0.74f, 0, 0}, shown(0.7), kLinear);
        tweens.scale(*s.Char1_Body, uniform(0.825f), shown(0.7), kLinear);
        tweens.scale(*s.Char1_Star, uniform(0.825f), shown(0.7), kLinear);
    }
    co_await wait(shown(0.72));

    playSound(engine(), playerWon ? "WinSound" : "LoseSound");
    vibrateForVerdict(engine());
    co_await wait(shown(0.02));

    engine().require("WinParticles").component<ParticleSystem>().play();
    engine().require("Streamers").component<ParticleSystem>().play();
    co_await wait(shown(0.85));

    // Only a theme the catalogue knows is logged. A theme called "Gala" would give the event
    // "gala_end".
    const std::string& theme = record.Theme_Selection;
    if (WardrobeCatalogue::of(engine()).theme(theme)) {
        const std::string event = lowerCase(theme) + "_end";
        FirebaseAnalytics::LogEvent(event, event, "completed");
    }
    // Comes last, after the scores are stored and the verdict has played.
    s.NextBtn->setActive(true);
}
