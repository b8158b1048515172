#pragma once
// The autoplay bot: plays whole contests through every screen by taps
// alone, the way a player would, and prints one summary line per contest.
// It keeps its own account of every credit and debit it caused and checks
// the wallet against it after each contest.
#include <deque>
#include <string>

#include "engine/math.h"
#include "state/contest_reward.h"

class GameSession;
struct Wardrobe;

// The line printed for each contest played (and for each replayed).
std::string contestLine(int number, std::string_view theme, int playerScore, int rivalScore,
                        ContestReward::Reward reward, ContestReward::Reward wallet);

class Autoplay {
public:
    // A run that makes no progress this long on the run's own clock is stuck
    // (so a full-screen ad that never closes is found too).
    static constexpr double kStuckSeconds = 60;
    // The bot previews its look this long before it submits; a replay does the same.
    static constexpr double kPreviewBeforeSubmit = 1.5;
    Autoplay(GameSession& session, int contests);
    ~Autoplay();
    // 0 after the last contest; 1 when the wallet disagrees with the
    // account; 2 when a screen's file could not be loaded; 3 when a screen
    // stays stuck for a minute of game time; 4 when the store could not keep
    // what was played (kNotSaved).
    int run();
    static constexpr int kNotSaved = 4;

private:
    bool tap(const std::string& name);
    void progressed();
    bool tappable(const std::string& name);
    void frames(double seconds);
    bool chance(int percent);
    int pick(int count);
    void act();
    void menu();
    void playerSelection();
    void themes();
    void studio();
    bool wearFreeItem(const Wardrobe& wardrobe);
    void buyDress(const Wardrobe& dresses);
    void watchVideo(const Wardrobe& wardrobe);
    void dressCategory(const Wardrobe& wardrobe);
    void results();
    bool flashDeal();
    void visitStore(const char* openButton, const char* backButton);
    void expect(int coins, int diamonds);
    int stuck(const std::string& scene);

    GameSession& session_;
    int contests_;
    int finished_ = 0;
    long long expectedCoins_ = 0;
    long long expectedDiamonds_ = 0;
    std::string theme_;
    bool dressed_ = false;
    bool submitted_ = false;
    bool nextTapped_ = false;
    bool rewardCounted_ = false;
    std::string lastScene_;
    double lastProgress_ = 0;
    double sceneSince_ = 0;
    std::deque<std::string> recentLog_;
    bool ended_ = false;
    bool walletWrong_ = false;
    bool notSavingSaid_ = false;
};
