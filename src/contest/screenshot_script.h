#pragma once
// The results screen: the player's finished look rebuilt from the shared
// state record, the final style score, a remark that never repeats and
// follows the verdict, the
// contest's reward paid once with coins and diamonds flying to the bars,
// then Home (back to player selection) and Rate us. Its store panel's packs
// are a StoreScript on the panel.
#include <string>
#include <vector>

#include "engine/binder_fwd.h"
#include "engine/collect_items.h"
#include "engine/component.h"
#include "engine/handle.h"
#include "engine/math.h"

namespace engine {
class SceneObject;
struct Sprite;
}  // namespace engine

class ScreenShot_Script : public engine::Component {
public:
    engine::CollectStyle mGetItemEffectType = engine::CollectStyle::JumpAwayFirst;
    std::string mItemName;                               // kind of the last fly effect started
    int mItemNumber = 300;                               // most copies one fly effect may launch
    engine::Vec2 gemsPositionTarget;                     // screen point the fly effects start from
    float mExplostionSpeed = 2;                          // kept for the scene file; nothing reads it
    engine::Handle<engine::SceneObject> StyleScoreText;  // child 0 shows the score picture
    engine::Handle<engine::SceneObject> YouEarnedText;
    engine::Handle<engine::SceneObject> RewardText;
    engine::Handle<engine::SceneObject> RewardCoin;  // holds the coin reward's label
    engine::Handle<engine::SceneObject> CoinBar;
    engine::Handle<engine::SceneObject> HomeBtn;
    engine::Handle<engine::SceneObject> RateUsBtn;
    engine::Handle<engine::SceneObject> SaveCardBtn;
    engine::Handle<engine::SceneObject> DiamondBar;
    engine::Handle<engine::SceneObject> RewardDiamond;  // holds the diamond reward's label
    int Remark_No = 0;
    // A remark table per outcome, indexed by remark number: praise after a
    // win, kind words after a loss, so the remark never contradicts the verdict.
    // The remark's words after a win and after a loss, shown as a label.
    std::vector<std::string> Remarks_Array;
    std::vector<std::string> LostRemarks_Array;
    int CoinsWin = 0;
    int CoinsLose = 0;
    int DiamondWin = 0;
    engine::Handle<engine::SceneObject> Store_Panel;
    engine::Handle<engine::SceneObject> Btns;  // its buttons return when the store closes

    void start() override;
    // Runs once as the scene opens.
    engine::Routine Results_Wait();

    // The reward drawn for the player's result (a loss pays a fixed number
    // of diamonds), then paid once for this contest by payReward.
    void Coins_fun();
    void Diamonds_fun();
    void RandomRemarks_Fun();
    // Every layer of the character the record names.
    void RebuildLook_fun();

    void Home_Btn();
    engine::Routine Home_Wait();
    void RateUs_Btn();
    // Saves the versus card of this contest in the pictures folder; a notice says where.
    void SaveCard_Btn();
    engine::Routine RateUs_Wait();
    void StoreBack_Btn();

    static void describe(engine::Binder<ScreenShot_Script>& b);

private:
    bool won() const;
    void payReward();
    void launchFromCoin(const char* kind);
    std::string keptLook_;  // this contest's look as the lookbook keeps it
};
