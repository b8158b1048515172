#pragma once
// The two contest controllers that share the dress-up scene, as the studio
// sees them: the opponent's random look and the judging show. They live in
// the contest folder; the studio finds each as the scene's single instance
// of these types, so it never depends on how they are built.
#include <string_view>

class OpponentLook {
public:
    virtual ~OpponentLook() = default;
    virtual void RandomSkin_fun() = 0;
    virtual void RandomShoes_fun() = 0;
    virtual void RandomBagBandMask_fun() = 0;
    virtual void RandomHair_fun() = 0;
    virtual void RandomLipstick_fun() = 0;
    virtual void RandomEyeShadow_fun() = 0;
    virtual void RandomBlushOn_fun() = 0;
    virtual void RandomLense_fun() = 0;
    virtual void RandomMascara_fun() = 0;
    virtual void RandomEyeBrows_fun() = 0;
    virtual void RandomNecklace_fun() = 0;
    virtual void RandomEaring_fun() = 0;
    // The dress of the theme; a theme that is none of the seven draws nothing.
    virtual void RandomDress_fun(std::string_view theme) = 0;
};

// How far the verdict lifts every drawing order of the winner's rig; the
// per-frame eyelid handling adds the same to a raised character's lashes.
inline constexpr int kWinnerRaise = 17;

class JudgingShow {
public:
    virtual ~JudgingShow() = default;
    // Starts the three judging stages, the final scores and the verdict.
    virtual void Scorefun() = 0;
};
