#include "app/autoplay.h"

#include <algorithm>
#include <iomanip>
#include <iostream>
#include <limits>
#include <utility>
#include <vector>

#include "ads/ad_requests.h"
#include "app/game_session.h"
#include "app/pointer_taps.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "frontend/flash_deal_offer.h"
#include "state/economy.h"
#include "state/game_manager.h"
#include "state/stored_keys.h"
#include "state/wallet.h"
#include "state/wardrobe_catalogue.h"

using namespace engine;

namespace {
constexpr double kLook = 0.25;  // how often the bot looks at the screen
constexpr size_t kRecentLines = 10;
}  // namespace

// The sink captures this object, so the destructor has to remove it before the object goes. Only
// the newest ten lines are kept, for stuck() to print.
Autoplay::Autoplay(GameSession& session, int contests) : session_(session), contests_(contests) {
    Log::setSink([this](std::string_view line) {
        recentLog_.emplace_back(line);
        if (recentLog_.size() > kRecentLines) recentLog_.pop_front();
    });
}

Autoplay::~Autoplay() { Log::resetSink(); }

void Autoplay::frames(double seconds) { playFrames(session_, seconds, ended_); }

bool Autoplay::tappable(const std::string& name) { return planTap(session_.engine(), name).failure.empty(); }

bool Autoplay::tap(const std::string& name) { return tapAndPlay(session_, name, ended_); }

// A step of the contest done: the stuck clock starts again.
// On the run's clock, so a full-screen ad that never closes is found stuck too.
void Autoplay::progressed() { lastProgress_ = session_.engine().clock().runNow; }

// Draws come from the engine's own generator, so adding, dropping or reordering one shifts the
// draws after it.
bool Autoplay::chance(int percent) { return session_.engine().random().range(0, 100) < percent; }
int Autoplay::pick(int count) { return session_.engine().random().range(0, count); }

// Credits stop at the largest total, as the wallet's do.
void Autoplay::expect(int coins, int diamonds) {
    constexpr long long kLargest = std::numeric_limits<int>::max();
    expectedCoins_ = coins > 0 ? std::min(expectedCoins_ + coins, kLargest) : expectedCoins_ + coins;
    expectedDiamonds_ = diamonds > 0 ? std::min(expectedDiamonds_ + diamonds, kLargest) : expectedDiamonds_ + diamonds;
}

int Autoplay::run() {
    Engine& e = session_.engine();
    Wallet wallet(e.prefs());
    expectedCoins_ = wallet.coins();
    expectedDiamonds_ = wallet.diamonds();
    std::cout << "wallet at start: " << expectedCoins_ << " coins " << expectedDiamonds_ << " diamonds" << std::endl;
    while (!ended_ && !walletWrong_ && finished_ < contests_) {
        const std::string scene = e.scenes().current();
        if (scene != lastScene_) {
            lastScene_ = scene;
            sceneSince_ = e.clock().now;
            progressed();
        }
        if (e.clock().runNow - lastProgress_ > kStuckSeconds) return stuck(scene);
        act();
        frames(kLook);
    }
    if (walletWrong_) return 1;
    // A screen that could not be opened ends the run with the game's own code.
    if (ended_ && e.exitCode() != 0) return e.exitCode();
    if (const std::string why = e.prefs().notSavingReason(); !why.empty()) {
        std::cout << "autoplay: progress was not saved (" << printable(why, 200) << ")" << std::endl;
        return kNotSaved;
    }
    if (finished_ < contests_) {
        std::cout << "autoplay: the game ended after " << finished_ << " contests" << std::endl;
        return 1;
    }
    // Game time, not the run's: what a player would have sat through.
    std::cout << "game time: " << std::fixed << std::setprecision(2) << e.clock().now << " s for " << finished_
              << " contests" << std::endl;
    return 0;
}

int Autoplay::stuck(const std::string& scene) {
    std::cout << "autoplay: stuck on " << scene << " for " << kStuckSeconds << " s; last log lines:\n";
    for (auto& line : recentLog_) std::cout << "  " << printable(line, 300) << "\n";
    std::cout << std::flush;
    return 3;
}

// A scene without a handler gets no taps, so the stuck clock runs on until run() gives up.
void Autoplay::act() {
    const std::string scene = session_.engine().scenes().current();
    if (scene == "Splash") tap("Accept");
    else if (scene == "MainMenu") menu();
    else if (scene == "PlayerSelection") playerSelection();
    else if (scene == "LevelSelection") themes();
    else if (scene == "DressUpScene") studio();
    else if (scene == "ScreenShotScene") results();
}

// The flash deal, when it shows: claimed or closed.
bool Autoplay::flashDeal() {
    auto* offer = session_.engine().findInstance<FlashDealOffer>();
    if (!offer || !offer->showing()) return false;
    frames(0.6);  // let it arrive
    if (chance(60) && tap("FlashDeal")) {
        const ContestReward::Reward deal = Economy::of(session_.engine()).flashDeal;
        expect(deal.coins, deal.diamonds);
    } else {
        tap("CrossBtn");
    }
    frames(1);
    progressed();
    return true;
}

void Autoplay::visitStore(const char* openButton, const char* backButton) {
    if (!tap(openButton)) return;
    frames(0.5);
    const auto& packs = Economy::of(session_.engine()).packs;
    const Economy::Pack& pack = packs[static_cast<size_t>(pick(static_cast<int>(packs.size())))];
    if (tap(pack.name)) expect(pack.coins, pack.diamonds);
    frames(0.3);
    tap(backButton);
    frames(0.3);
}

void Autoplay::menu() {
    if (flashDeal()) return;
    tap("PlayBtn");
}

void Autoplay::playerSelection() {
    // Waiting for Start before rolling for the store keeps it to one roll per visit, as Start is
    // tapped in the same look.
    if (!tappable("Start")) return;
    if (chance(15)) visitStore("Store_Btn", "StoreBack");
    tap("Start");
}

void Autoplay::themes() {
    if (flashDeal()) return;
    Engine& e = session_.engine();
    if (e.clock().now - sceneSince_ < 1.5) return;  // the list scrolls in
    if (chance(10)) visitStore("Store_Btn", "StoreBack");
    // One of the buttons of the list, as a player picks: the list's order is
    // the screen's, whatever order the catalogue keeps its themes in.
    std::vector<std::string> buttons;
    if (SceneObject* list = e.findAny("ThemeList"))
        for (std::size_t i = 0; i < list->childCount(); ++i) buttons.push_back(list->child(i).name());
    if (buttons.empty()) return;
    const std::string button = buttons[static_cast<size_t>(pick(static_cast<int>(buttons.size())))];
    constexpr std::string_view kSuffix = "Theme";
    const std::string theme =
        button.ends_with(kSuffix) ? button.substr(0, button.size() - kSuffix.size()) : std::string();
    for (int step = 0; step < 6 && !tappable(button); ++step) {
        tap(step < 3 ? "BtnDown" : "BtnUp");
        frames(1);
    }
    if (tap(button)) {
        theme_ = theme;
        dressed_ = submitted_ = nextTapped_ = rewardCounted_ = false;
    }
}

// Taps a free item of the wardrobe that is on screen; false when none is.
bool Autoplay::wearFreeItem(const Wardrobe& wardrobe) {
    std::vector<int> free;
    // Item numbers start at 1. Locked and video items are left out, so wearing one of these costs
    // nothing and needs no booking.
    for (int n = 1; n <= wardrobe.count; ++n) {
        const std::string number = std::to_string(n);
        if (!wardrobe.lockOf(number) && !wardrobe.isVideoItem(number) && tappable(wardrobe.buttonName(n)))
            free.push_back(n);
    }
    if (free.empty()) return false;
    return tap(wardrobe.buttonName(free[static_cast<size_t>(pick(static_cast<int>(free.size())))]));
}

// Tries on a locked dress on screen that the wallet can pay for and buys it
// from the offer that pops up; an offer that cannot be paid is closed.
void Autoplay::buyDress(const Wardrobe& dresses) {
    Wallet wallet(session_.engine().prefs());
    for (const LockedItem& lock : dresses.locks) {
        const std::string button = dresses.buttonName(lock.number);
        // The price is held against the wallet's total in the lock's own currency, and dresses off
        // screen are passed over. The first that qualifies is tried and the method returns, so one
        // call buys at most one dress.
        if (lock.price.amount > wallet.total(lock.price.currency) || !tappable(button)) continue;
        tap(button);
        frames(1);
        if (tap("BuyBtn")) {
            if (lock.price.currency == Currency::Coins) expect(-lock.price.amount, 0);
            else expect(0, -lock.price.amount);
            progressed();
        } else {
            tap("CrossBtn");
        }
        frames(1);
        return;
    }
}

// Taps the video badge of an item on screen that a rewarded video unlocks,
// and sits through the video.
void Autoplay::watchVideo(const Wardrobe& wardrobe) {
    Engine& e = session_.engine();
    for (int n : wardrobe.videoItems) {
        const std::string badge = wardrobe.buttonName(n) + "_Video";
        if (!tappable(badge)) continue;
        tap(badge);
        // Looks every quarter second for at most 45 seconds, below the 60 of the stuck limit. If
        // no ad opened, the loop ends at once.
        for (double waited = 0; waited < 45 && AdRequests::fullScreenAdShowing(e) && !ended_; waited += kLook)
            frames(kLook);
        frames(0.5);
        progressed();
        return;
    }
}

// Opens the category's strip through its icon, switching the studio's mode
// when the icon belongs to the other one, and wears something from it.
void Autoplay::dressCategory(const Wardrobe& wardrobe) {
    Engine& e = session_.engine();
    SceneObject* strip = e.findAny(wardrobe.strip);
    if (!strip || !strip->parent()) return;
    // The icon is named after the strip's parent: a parent called Hair would give Hair_Button.
    const std::string icon = strip->parent()->name() + "_Button";
    if (!tappable(icon)) {
        // The mode button that can be tapped is taken as the way to the other mode; the two
        // seconds let the studio switch.
        tap(tappable("MakeUpIcon_Btn") ? "MakeUpIcon_Btn" : "DressUpIcon_Btn");
        frames(2);
    }
    if (!tap(icon)) return;
    frames(1.3);
    if (chance(10)) watchVideo(wardrobe);
    if (wearFreeItem(wardrobe)) progressed();
    frames(0.8);
}

void Autoplay::studio() {
    Engine& e = session_.engine();
    if (e.clock().now - sceneSince_ < 3) return;  // the studio opens
    if (!dressed_) {
        const WardrobeCatalogue& catalogue = WardrobeCatalogue::of(e);
        const Theme* theme = catalogue.theme(theme_);
        if (!theme) return;
        if (chance(30)) buyDress(theme->dresses);
        dressed_ = !GameManager::Instance().Dress_Save.empty() || wearFreeItem(theme->dresses);
        if (!dressed_) return;
        frames(0.8);
        for (const Wardrobe& category : catalogue.categories())
            if (chance(70)) dressCategory(category);
        // Back to the dresses' mode, where the submit button is.
        if (tappable("DressUpIcon_Btn")) {
            tap("DressUpIcon_Btn");
            frames(2);
        }
        return;
    }
    if (!submitted_) {
        if (tap("PreviewBtn")) frames(kPreviewBeforeSubmit);
        submitted_ = tap("SubmitBtn");
        if (submitted_) progressed();
        return;
    }
    if (!nextTapped_ && tappable("NextBtn")) nextTapped_ = tap("NextBtn");
}

std::string contestLine(int number, std::string_view theme, int playerScore, int rivalScore,
                        ContestReward::Reward reward, ContestReward::Reward wallet) {
    return "contest " + std::to_string(number) + ": theme " + std::string(theme) + ", scores " +
           std::to_string(playerScore) + ":" + std::to_string(rivalScore) + ", " +
           (playerScore > rivalScore ? "won" : "lost") + ", +" + std::to_string(reward.coins) + " coins +" +
           std::to_string(reward.diamonds) + " diamonds, wallet " + std::to_string(wallet.coins) + " coins " +
           std::to_string(wallet.diamonds) + " diamonds";
}

void Autoplay::results() {
    Engine& e = session_.engine();
    if (!tappable("Home_Btn")) return;
    if (!rewardCounted_) {
        rewardCounted_ = true;
        // The line tells the contest as it ended, so it is written before a
        // visit to the store changes the wallet (a replay prints the same line).
        const bool visit = chance(10);
        const int coins = e.prefs().getInt(StoredKeys::LastRewardCoins);
        const int diamonds = e.prefs().getInt(StoredKeys::LastRewardDiamonds);
        expect(coins, diamonds);
        const GameManager& record = GameManager::Instance();
        Wallet wallet(e.prefs());
        ++finished_;
        std::cout << contestLine(finished_, theme_, record.Char1_Score, record.Char2_Score, {coins, diamonds},
                                 {wallet.coins(), wallet.diamonds()})
                  << std::endl;
        if (visit) visitStore("StoreOpenBtn", "StoreBack_Btn");
        if (const std::string why = e.prefs().notSavingReason(); !why.empty() && !std::exchange(notSavingSaid_, true))
            std::cout << "autoplay: progress is not being saved (" << printable(why, 200) << ")" << std::endl;
        if (wallet.coins() != expectedCoins_ || wallet.diamonds() != expectedDiamonds_) {
            std::cout << "autoplay: the wallet holds " << wallet.coins() << " coins " << wallet.diamonds()
                      << " diamonds, the account says " << expectedCoins_ << " coins " << expectedDiamonds_
                      << " diamonds" << std::endl;
            walletWrong_ = true;
            return;
        }
    }
    tap("Home_Btn");
}
