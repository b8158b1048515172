/*
 * Plays the results screen as one timed routine launched by start(): it sets the remark, the look
 * and the score badge, shows and pays the reward, sends coins and then diamonds flying, and brings
 * up the buttons. Scores and random draws come from the shared GameManager. The reward has to be
 * drawn before payReward runs, because that method reads the fields the draws fill. payReward also
 * leaves the encoded look in keptLook_, from which the save button draws the versus card.
 */
#include "contest/screenshot_script.h"

#include <string>

#include "contest/scoring_rules.h"
#include "contest/versus_card.h"
#include "engine/audio.h"
#include "engine/binding.h"
#include "engine/engine.h"
#include "engine/graphics.h"
#include "engine/layout_math.h"
#include "engine/particles.h"
#include "engine/screen_notice.h"
#include "scenes/sounds_on_off_script.h"
#include "scenes/store_link.h"
#include "state/contest_reward.h"
#include "state/economy.h"
#include "state/game_manager.h"
#include "state/lookbook.h"
#include "state/no_repeat_draw.h"
#include "state/stored_keys.h"
#include "state/wardrobe_catalogue.h"
#include "uikit/look_layer.h"

using namespace engine;

// Working values such as Remark_No, CoinsWin and keptLook_ are not bound here, because the code
// fills them while the scene runs.
void ScreenShot_Script::describe(Binder<ScreenShot_Script>& b) {
    using S = ScreenShot_Script;
    b.field("mGetItemEffectType", &S::mGetItemEffectType)
        .field("mItemNumber", &S::mItemNumber)
        .field("mExplostionSpeed", &S::mExplostionSpeed)
        .field("StyleScoreText", &S::StyleScoreText)
        .field("YouEarnedText", &S::YouEarnedText)
        .field("RewardText", &S::RewardText)
        .field("RewardCoin", &S::RewardCoin)
        .field("CoinBar", &S::CoinBar)
        .field("HomeBtn", &S::HomeBtn)
        .field("RateUsBtn", &S::RateUsBtn)
        .field("SaveCardBtn", &S::SaveCardBtn)
        .field("DiamondBar", &S::DiamondBar)
        .field("RewardDiamond", &S::RewardDiamond)
        .field("Remarks_Array", &S::Remarks_Array)
        .field("LostRemarks_Array", &S::LostRemarks_Array)
        .field("Store_Panel", &S::Store_Panel)
        .field("Btns", &S::Btns)
        .handler("Home_Btn", &S::Home_Btn)
        .handler("RateUs_Btn", &S::RateUs_Btn)
        .handler("SaveCard_Btn", &S::SaveCard_Btn)
        .handler("StoreBack_Btn", &S::StoreBack_Btn);
}
REGISTER_COMPONENT(ScreenShot_Script)

namespace {

void setLabel(SceneObject& holder, int amount) { holder.component<Text>().text = std::to_string(amount); }

void playParticles(Engine& e, bool play) {
    for (const char* name : {"Petals1", "Petals2"}) {
        auto& particles = e.require(name).component<ParticleSystem>();
        if (play) particles.play();
        else particles.stop();
    }
}

}  // namespace

void ScreenShot_Script::start() { startRoutine(Results_Wait()); }

// The comparison is strict, so equal scores count as a loss: 8 against 7 wins, 7 against 7 does
// not. The remark, the reward and the payment all ask this one method, which keeps them in
// agreement.
bool ScreenShot_Script::won() const {
    const GameManager& state = GameManager::Instance();
    return state.Char1_Score > state.Char2_Score;
}

// Taking the waits at their written values, before forShow has its say, the badge appears at 0.2,
// the reward at 0.6, the coins fly at 0.73, the diamonds at 1.88, the buttons come at 3.05 and the
// petals stop at 7.55.
Routine ScreenShot_Script::Results_Wait() {
    Engine& e = engine();
    e.input().setMultiTouch(false);
    if (auto* switches = e.findInstance<SoundsOnOff_Script>()) switches->Call_fun();
    playParticles(e, true);
    // The wallet bars show the stored totals from now on and follow every
    // change by themselves (WalletBar): the reward below, a pack, anything.
    RandomRemarks_Fun();
    RebuildLook_fun();
    // The plate is child 0 of the holder and its words are child 0 of the plate. Both are filled
    // before the holder is switched on after the next wait.
    SceneObject& badge = StyleScoreText->child(0);
    badge.component<Image>().sprite = e.resources().sprite(scoring::kScorePlate);
    badge.child(0).component<Text>().text = scoring::finalScoreWords(GameManager::Instance().Char1_Score);
    co_await wait(forShow(0.2));

    StyleScoreText->setActive(true);
    co_await wait(forShow(0.4));

    for (auto* shown : {&YouEarnedText, &RewardText, &RewardCoin, &RewardDiamond}) (*shown)->setActive(true);
    // Both draws come before payReward, which reads their results. No wait stands between showing
    // the labels above and filling them in payReward, so they get their amounts in the same step.
    Coins_fun();
    Diamonds_fun();
    payReward();
    co_await wait(forShow(0.13));

    playSound(e, "CoinsSound");
    launchFromCoin("coin");
    co_await wait(forShow(1.15));

    playSound(e, "CoinsSound");
    launchFromCoin("diamond");
    co_await wait(forShow(0.97 + 0.2));

    // With the store open the buttons are left alone here; StoreBack_Btn switches on the children
    // of Btns when the panel closes.
    if (!Store_Panel->activeInHierarchy()) {
        HomeBtn->setActive(true);
        RateUsBtn->setActive(true);
        SaveCardBtn->setActive(true);
    }
    co_await wait(forShow(4.5));

    playParticles(e, false);
}

void ScreenShot_Script::RandomRemarks_Fun() {
    Engine& e = engine();
    // One number is drawn whatever the outcome, and only the table it indexes depends on won().
    Remark_No = drawNoRepeat(GameManager::Instance().Draws, e.random(), e.decorRandom(), e.prefs(),
                             StoredKeys::Draws::RemarkNo);
    const auto& table = won() ? Remarks_Array : LostRemarks_Array;
    // A negative number turns into a huge index in this cast, so the single size check below
    // covers both ends and gives an empty remark instead of reading outside the table.
    const auto index = static_cast<size_t>(Remark_No);
    e.require("Remarks").component<Text>().text = index < table.size() ? table[index] : "";
}

void ScreenShot_Script::RebuildLook_fun() {
    const GameManager& state = GameManager::Instance();
    const WardrobeCatalogue& catalogue = WardrobeCatalogue::of(engine());
    for (LookLayer* layer : engine().findAll<LookLayer>()) layer->rebuild(state, catalogue);
}

void ScreenShot_Script::Coins_fun() {
    Random& random = engine().random();
    const Economy::Rewards& rewards = Economy::of(engine()).reward;
    const ContestReward::Range range = won() ? rewards.coinsWin : rewards.coinsLose;
    const int coins = GameManager::Instance().Draws.take(ContestTape::kRewardCoins, random, engine().decorRandom(),
                                                         [&] { return ContestReward::draw(random, range); });
    (won() ? CoinsWin : CoinsLose) = coins;
}

void ScreenShot_Script::Diamonds_fun() {
    // A loss takes no diamond draw at all: payReward uses the fixed diamondsLose amount instead.
    if (!won()) return;
    Random& random = engine().random();
    const ContestReward::Range range = Economy::of(engine()).reward.diamondsWin;
    DiamondWin = GameManager::Instance().Draws.take(ContestTape::kRewardDiamonds, random, engine().decorRandom(),
                                                    [&] { return ContestReward::draw(random, range); });
}

// A second visit for the same contest credits nothing and shows what the
// first one paid.
void ScreenShot_Script::payReward() {
    const ContestReward::Reward drawn =
        won() ? ContestReward::Reward{CoinsWin, DiamondWin}
              : ContestReward::Reward{CoinsLose, Economy::of(engine()).reward.diamondsLose};
    // Built from the reward just drawn, this look supplies the stage results below and is the base
    // of the record handed to payOnce.
    const Lookbook::Look made = Lookbook::fromRecord(GameManager::Instance(), drawn, Lookbook::dateNow());
    // A replay shows the reward the contest paid and pays nothing, keeps no look.
    ContestRecord::Outcome outcome{made.won};
    // Without stage scores in the look, stagesKnown is not set and no stage result is filled in.
    if (const auto stages = Lookbook::stageScores(made)) {
        outcome.stagesKnown = true;
        for (std::size_t i = 0; i < stages->size(); ++i) outcome.stagesWon[i] = (*stages)[i].won();
    }
    const ContestReward::Payment payment = GameManager::Instance().Draws.replaying()
                                               ? ContestReward::Payment{drawn, false}
                                               : ContestReward::payOnce(
                                                     engine().prefs(), drawn,
                                                     [&made](int contestNo, ContestReward::Reward walletAfter) {
                                                         // The contest number and the wallet after payment
                                                         // arrive only as arguments of this callback, so the
                                                         // record is completed here, on a copy, before it is
                                                         // encoded.
                                                         Lookbook::Look look = made;
                                                         look.contestNo = contestNo;
                                                         look.walletAfter = walletAfter;
                                                         return Lookbook::encode(look);
                                                     },
                                                     &outcome);
    // The card shows what was paid, on a second visit too.
    keptLook_ = Lookbook::encode(Lookbook::fromRecord(GameManager::Instance(), payment.reward, Lookbook::dateNow()));
    // The labels use the payment's reward, not the fresh draw: if the first visit paid 120 coins
    // and this one drew 90, they say 120.
    setLabel(RewardCoin->child(0), payment.reward.coins);
    setLabel(RewardDiamond->child(0), payment.reward.diamonds);
}

void ScreenShot_Script::launchFromCoin(const char* kind) {
    Engine& e = engine();
    // Coins and diamonds both start from Coin2. When no screen centre can be found for it,
    // gemsPositionTarget keeps its earlier value.
    if (auto at = screenCentre(e, e.require("Coin2"))) gemsPositionTarget = *at;
    mItemName = kind;
    CollectItems::launch(e, mItemName, mItemNumber, gemsPositionTarget, mGetItemEffectType);
}

void ScreenShot_Script::Home_Btn() { startRoutine(Home_Wait()); }

Routine ScreenShot_Script::Home_Wait() {
    playSound(engine(), "BtnSound");
    co_await wait(0.3);
    co_await wait(0.1);
    // The destination is recorded before the Loading scene is requested. The two waits above add
    // up to 0.4 and, unlike those of the results, do not pass through forShow.
    GameManager::Instance().SceneChange = "PlayerScene";
    engine().scenes().load("Loading");
}

void ScreenShot_Script::RateUs_Btn() { startRoutine(RateUs_Wait()); }

Routine ScreenShot_Script::RateUs_Wait() {
    playSound(engine(), "BtnSound");
    co_await wait(0.35);
    openLink(engine(), storePageLink(engine()));
}

void ScreenShot_Script::SaveCard_Btn() {
    Engine& e = engine();
    playSound(e, "BtnSound");
    const auto look = Lookbook::decode(keptLook_);
    // A kept look that does not decode ends the press here, after the click sound, with no file
    // and no notice.
    if (!look) return;
    const VersusCard::Saved saved = VersusCard::save(
        VersusCard::draw(e, *look, e.find("Body"), e.findAny("RivalFigure")), VersusCard::picturesFolder());
    // The message is filled on success and on failure alike, so the player gets a notice in both
    // cases.
    showScreenNotice(e, saved.message);
}

void ScreenShot_Script::StoreBack_Btn() {
    playSound(engine(), "PreviewBtnSound");
    Store_Panel->setActive(false);
    for (size_t i = 0; i < Btns->childCount(); ++i) Btns->child(i).setActive(true);
}
