#pragma once
// Every key of the stored preferences, in one place: a key is spelled once,
// so two screens can never drift apart on one value. The constants carry the
// keys' own names, spelling included.
#include <climits>
#include <string>
#include <string_view>

#include "engine/presentation.h"

namespace StoredKeys {

// First-run and one-shot flags: 0, then 1 for good.
inline constexpr std::string_view StartVal = "StartVal";
inline constexpr std::string_view accept = "accept";

// Switch states, "on" or "off".
inline constexpr std::string_view MusicState = "MusicState";
inline constexpr std::string_view SoundState = "SoundState";
inline constexpr std::string_view VibrationState = "VibrationState";

// How the game is shown: the text size step (0 normal, 1 large, 2 largest)
// and reduced motion (0 off, 1 on). Never written reads 0: today's look.
inline constexpr std::string_view TextSize = "TextSize";
inline constexpr std::string_view ReducedMotion = "ReducedMotion";

// Switch toggle keys, 0 or 1. "Vibartion" is the key as stored on players'
// devices; renaming it would reset their switch.
inline constexpr std::string_view Music = "Music";
inline constexpr std::string_view Sound = "Sound";
inline constexpr std::string_view Vibartion = "Vibartion";

// First-tap flags of the sound, vibration and music switches.
inline constexpr std::string_view CheckOnce = "CheckOnce";
inline constexpr std::string_view CheckOnce1 = "CheckOnce1";
inline constexpr std::string_view CheckOnce3 = "CheckOnce3";

// The wallet.
inline constexpr std::string_view CoinsTotal = "CoinsTotal";
inline constexpr std::string_view DiamondsTotal = "DiamondsTotal";

// Contests played to the results screen, and per screen the day (yyyymmdd)
// the flash deal last showed there ("FlashDealDay_MainMenu").
inline constexpr std::string_view ContestsFinished = "ContestsFinished";
// Her record, counted in the write that pays each contest's reward, so they
// hold every contest played though the lookbook keeps the last 200: contests
// judged and won, the winning streak she is on and her longest, and per
// judging stage (dress, makeup, jewellery) how often she won it.
inline constexpr std::string_view RecordPlayed = "RecordPlayed";
inline constexpr std::string_view RecordWon = "RecordWon";
inline constexpr std::string_view RecordStreak = "RecordStreak";
inline constexpr std::string_view RecordLongestStreak = "RecordLongestStreak";
inline constexpr std::string_view RecordStageWins[3] = {"RecordStageWins_Dress", "RecordStageWins_Makeup",
                                                        "RecordStageWins_Jewellery"};
inline std::string flashDealDayKey(std::string_view screen) {
    std::string key = "FlashDealDay_";
    key += screen;
    return key;
}

// Last values of the no-repeat draws (ranges in `Draws` below). The draws of
// the wardrobe (the opponent's dress and items, the opening background) have
// their keys and ranges in the wardrobe catalogue.
inline constexpr std::string_view IconPP = "IconPP";
inline constexpr std::string_view NamePP = "NamePP";
inline constexpr std::string_view RandomSkin = "RandomSkin";
inline constexpr std::string_view Selection = "Selection";
inline constexpr std::string_view RemarkNo = "RemarkNo";

// The line each stage's judge said last, per stage (1 to 3, in the judging's
// order), outcome and whether she named an item ("JudgeRemark_2_lost_worn"):
// the next time that table is drawn from it gives another line. A table
// holds at most JudgeRemarkMostLines lines, stored as 0 to that less one.
inline constexpr std::string_view JudgeRemarkPrefix = "JudgeRemark_";
inline constexpr int JudgeRemarkMostLines = 8;
inline std::string judgeRemarkKey(int stage, bool won, bool worn) {
    std::string key(JudgeRemarkPrefix);
    key += std::to_string(stage);
    key += won ? "_won" : "_lost";
    key += worn ? "_worn" : "_bare";
    return key;
}

// The judging draws of the last contest (1 to 5); judging has its own rule
// for them, so they have no entry in `Draws`.
inline constexpr std::string_view DressUp_Score_Char1 = "DressUp_Score_Char1";
inline constexpr std::string_view DressUp_Score_Char2 = "DressUp_Score_Char2";
inline constexpr std::string_view Makeup_Score_Char1 = "Makeup_Score_Char1";
inline constexpr std::string_view Makeup_Score_Char2 = "Makeup_Score_Char2";
inline constexpr std::string_view Jewellery_Score_Char1 = "Jewellery_Score_Char1";
inline constexpr std::string_view Jewellery_Score_Char2 = "Jewellery_Score_Char2";
// The judging stages' keys in the stages' order (dress, makeup, jewellery):
// the player's, then the opponent's.
struct StageKeyPair {
    std::string_view player;
    std::string_view opponent;
};
inline constexpr StageKeyPair JudgingStages[3] = {{DressUp_Score_Char1, DressUp_Score_Char2},
                                                  {Makeup_Score_Char1, Makeup_Score_Char2},
                                                  {Jewellery_Score_Char1, Jewellery_Score_Char2}};
// A judging draw 1 to 5 shows as the stage score 5 to 9.
inline constexpr int stageScoreOfDraw(int draw) { return draw + 4; }

// The contest being played: numbered as it begins, so the results screen
// pays each contest's reward once ("ResultPaid_<n>" marks it paid) and shows
// the amounts it paid on any later visit.
inline constexpr std::string_view ContestNo = "ContestNo";
inline constexpr std::string_view LastRewardCoins = "LastRewardCoins";
inline constexpr std::string_view LastRewardDiamonds = "LastRewardDiamonds";
inline constexpr std::string_view RewardPaidPrefix = "ResultPaid_";
inline std::string rewardPaidKey(int contest) { return std::string(RewardPaidPrefix) + std::to_string(contest); }

// An item button's bought flag ("Shoes_7" -> "Shoes_7_buy").
inline std::string buyKey(std::string_view buttonName) {
    std::string key(buttonName);
    key += "_buy";
    return key;
}

// An item button's rewarded-video unlock flag: the button name itself.
inline std::string videoUnlockKey(std::string_view buttonName) { return std::string(buttonName); }

// A no-repeat draw: the key holding the value drawn last and the range it is
// drawn from, both ends inclusive.
struct DrawRange {
    std::string_view key;
    int first;
    int last;
};

namespace Draws {
inline constexpr DrawRange IconPP{StoredKeys::IconPP, 0, 22};
inline constexpr DrawRange NamePP{StoredKeys::NamePP, 0, 10};
inline constexpr DrawRange RandomSkin{StoredKeys::RandomSkin, 1, 4};
inline constexpr DrawRange Selection{StoredKeys::Selection, 0, 2};
inline constexpr DrawRange RemarkNo{StoredKeys::RemarkNo, 0, 2};

}  // namespace Draws

// What each key may hold, in one home: the check of the store at start and a
// backup's restore both go by these tables (and by the key families in
// stored_key_ranges.cpp: item flags, paid marks, flash-deal days, the
// catalogue's draws and the judges' last lines), so a key added here is
// known to both. A stored key missing here makes every backup holding it
// refuse to restore.
struct NumberKey {
    std::string_view key;
    int first;  // both ends inclusive
    int last;
};

// A text key and the texts it may hold, separated by '|'.
struct TextKey {
    std::string_view key;
    std::string_view choices;
};

namespace Known {
inline constexpr int kFlagLast = 1;
inline constexpr NumberKey Numbers[] = {
    {StartVal, 0, kFlagLast},
    {accept, 0, kFlagLast},
    {Music, 0, kFlagLast},
    {Sound, 0, kFlagLast},
    {Vibartion, 0, kFlagLast},
    {CheckOnce, 0, kFlagLast},
    {CheckOnce1, 0, kFlagLast},
    {CheckOnce3, 0, kFlagLast},
    {TextSize, 0, int(engine::kTextScales.size()) - 1},
    {ReducedMotion, 0, kFlagLast},
    {CoinsTotal, 0, INT_MAX},
    {DiamondsTotal, 0, INT_MAX},
    {ContestsFinished, 0, INT_MAX},
    {RecordPlayed, 0, INT_MAX},
    {RecordWon, 0, INT_MAX},
    {RecordStreak, 0, INT_MAX},
    {RecordLongestStreak, 0, INT_MAX},
    {RecordStageWins[0], 0, INT_MAX},
    {RecordStageWins[1], 0, INT_MAX},
    {RecordStageWins[2], 0, INT_MAX},
    {ContestNo, 0, INT_MAX},
    {LastRewardCoins, 0, INT_MAX},
    {LastRewardDiamonds, 0, INT_MAX},
    {DressUp_Score_Char1, 1, 5},
    {DressUp_Score_Char2, 1, 5},
    {Makeup_Score_Char1, 1, 5},
    {Makeup_Score_Char2, 1, 5},
    {Jewellery_Score_Char1, 1, 5},
    {Jewellery_Score_Char2, 1, 5},
    {Draws::IconPP.key, Draws::IconPP.first, Draws::IconPP.last},
    {Draws::NamePP.key, Draws::NamePP.first, Draws::NamePP.last},
    {Draws::RandomSkin.key, Draws::RandomSkin.first, Draws::RandomSkin.last},
    {Draws::Selection.key, Draws::Selection.first, Draws::Selection.last},
    {Draws::RemarkNo.key, Draws::RemarkNo.first, Draws::RemarkNo.last},
};

inline constexpr TextKey Texts[] = {
    {MusicState, "on|off"},
    {SoundState, "on|off"},
    {VibrationState, "on|off"},
};
}  // namespace Known

}  // namespace StoredKeys
