#include "app/replay.h"

#include <charconv>
#include <cmath>
#include <iostream>

#include "ads/ad_requests.h"
#include "app/autoplay.h"
#include "app/game_session.h"
#include "app/pointer_taps.h"
#include "contest/screenshot_script.h"
#include "dressup/dressup_script.h"
#include "engine/engine.h"
#include "engine/graphics.h"
#include "engine/log.h"
#include "state/game_manager.h"
#include "state/rival_face.h"
#include "state/wardrobe_catalogue.h"

using namespace engine;

namespace {

constexpr double kStudioOpens = 3;  // the studio's opening animation
constexpr double kLongestAd = 60;   // an ad's overlay goes within it

int numberOf(std::string_view text) {
    int n = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
    return ec == std::errc() && end == text.data() + text.size() ? n : 0;
}

// The item number a record's sprite name holds for a wardrobe ("Prom_Dress_3" -> 3), or 0.
int itemOf(const Wardrobe& wardrobe, std::string_view worn) {
    if (!worn.starts_with(wardrobe.sprite)) return 0;
    const int n = numberOf(worn.substr(wardrobe.sprite.size()));
    return n >= 1 && n <= wardrobe.count ? n : 0;
}

int labelNumber(const Handle<SceneObject>& holder) {
    if (!holder || holder->childCount() == 0) return 0;
    const auto* text = holder->child(0).getComponent<Text>();
    return text ? numberOf(text->text) : 0;
}

}  // namespace

Replay::Replay(GameSession& session, Lookbook::Look look) : session_(session), look_(std::move(look)) {}

Replay::~Replay() { GameManager::Instance().Draws.stop(); }

void Replay::frames(double seconds) { playFrames(session_, seconds, ended_); }

bool Replay::tap(const std::string& name) {
    if (!tapAndPlay(session_, name, ended_)) return false;
    lastProgress_ = session_.engine().clock().runNow;
    return true;
}

// Waits for NAME to take taps, `seconds` of game time at most, and as long
// as a full-screen ad covers the game.
bool Replay::waitUntilTappable(const std::string& name, double seconds) {
    Engine& e = session_.engine();
    const double until = e.clock().now + seconds;
    const double runUntil = e.clock().runNow + seconds + kLongestAd;
    while (!ended_ && planTap(e, name).failure.empty() == false) {
        const bool ad = AdRequests::fullScreenAdShowing(e);
        if ((!ad && e.clock().now >= until) || e.clock().runNow >= runUntil) return false;
        frames(kFixedStep);
    }
    return !ended_;
}

int Replay::run() {
    Engine& e = session_.engine();
    GameManager& record = GameManager::Instance();
    // She meets the same rival in the same theme; the versus intro then
    // clears the look, which the studio's buttons put back on.
    Lookbook::dress(look_, record);
    record.Char1_Score = record.Char2_Score = 0;
    record.Draws.play(*look_.tape);
    // Player selection, where her face is drawn, is not played again.
    RivalFace::fromTape(WardrobeCatalogue::of(e), *look_.tape, record);
    record.SceneChange = "VS_Scene";
    // The banner the menu puts up stays under every screen of a contest.
    AdRequests::showBanner(e, 0);
    if (!e.scenes().loadNow("Loading")) return 2;
    lastProgress_ = e.clock().runNow;
    while (!ended_ && !done_ && failure_.empty()) {
        const std::string scene = e.scenes().current();
        if (scene != lastScene_) {
            lastScene_ = scene;
            sceneSince_ = e.clock().now;
            lastProgress_ = e.clock().runNow;
        }
        if (e.clock().runNow - lastProgress_ > Autoplay::kStuckSeconds) return stuck(scene);
        if (scene == "DressUpScene") studio();
        else if (scene == "ScreenShotScene") results();
        frames(kFixedStep);
    }
    if (ended_ && e.exitCode() != 0) return e.exitCode();
    const ContestTape::Deck& deck = record.Draws;
    if (failure_.empty() && !deck.divergence().empty()) failure_ = deck.divergence();
    if (failure_.empty() && deck.unplayed() > 0)
        failure_ = std::to_string(deck.unplayed()) + " kept draws were never asked for";
    if (!failure_.empty()) {
        std::cout << "replay: the contest did not play back as it was kept: " << printable(failure_, 200) << std::endl;
        return 1;
    }
    return done_ ? 0 : 1;
}

int Replay::stuck(const std::string& scene) {
    std::cout << "replay: stuck on " << scene << " for " << Autoplay::kStuckSeconds << " s" << std::endl;
    return 3;
}

void Replay::studio() {
    Engine& e = session_.engine();
    if (!dressed_) {
        if (e.clock().now - sceneSince_ < kStudioOpens) return;
        dressed_ = true;
        if (!dress()) return;
    }
    if (!submitted_) {
        submitOnTime();
        return;
    }
    if (!nextTapped_ && planTap(e, "NextBtn").failure.empty()) nextTapped_ = tap("NextBtn");
}

// Puts on, through the studio's buttons, every item the look wears: the
// skin tone, the dress, then each category from its strip.
bool Replay::dress() {
    Engine& e = session_.engine();
    const GameManager& record = GameManager::Instance();
    const WardrobeCatalogue& catalogue = WardrobeCatalogue::of(e);
    const Theme* theme = catalogue.theme(look_.fields["Theme_Selection"]);
    if (!theme) {
        failure_ = "the theme \"" + look_.fields["Theme_Selection"] + "\" is none of this game's";
        return false;
    }
    const std::string& tone = look_.fields["SkinTone"];
    for (int step = 0; !tone.empty() && record.SkinTone != tone && step < 8; ++step)
        if (!tap("SkinTone_Btn")) break;
    if (!tone.empty() && record.SkinTone != tone) {
        failure_ = "the skin tone " + tone + " could not be chosen";
        return false;
    }
    const int dress = itemOf(theme->dresses, look_.fields["Dress_Save"]);
    if (dress > 0 && !wear("", theme->dresses.buttonName(dress))) return false;
    for (const Wardrobe& category : catalogue.categories()) {
        const int n = itemOf(category, look_.fields[category.recordName]);
        if (n == 0) continue;
        SceneObject* strip = e.findAny(category.strip);
        if (!strip || !strip->parent()) continue;
        if (!wear(strip->parent()->name() + "_Button", category.buttonName(n))) return false;
    }
    // The mode she submitted from.
    showMode(look_.tape->makeupAtSubmit);
    return true;
}

bool Replay::wear(const std::string& icon, const std::string& button) {
    Engine& e = session_.engine();
    if (!icon.empty()) {
        showMode(inMakeupPanel(icon));
        if (!waitUntilTappable(icon, kLongestAd) || !tap(icon)) {
            failure_ = "the strip of " + button + " could not be opened (" + planTap(e, icon).failure + ")";
            return false;
        }
    }
    if (!waitUntilTappable(button, kLongestAd) || !tap(button)) {
        failure_ = "the item " + button + " could not be reached on its strip";
        return false;
    }
    // A purchase offer means the item is locked on this store: the replay buys nothing.
    if (planTap(e, "BuyBtn").failure.empty()) {
        failure_ = "the look wears " + button + ", which this store has not unlocked";
        return false;
    }
    frames(0.8);
    return true;
}

// Whether the object lies in the makeup mode's panel.
bool Replay::inMakeupPanel(const std::string& name) {
    Engine& e = session_.engine();
    const auto* studio = e.findInstance<DressUp_Script>();
    const SceneObject* panel = studio ? studio->Make_UpPanel.get() : nullptr;
    for (const SceneObject* o = e.findAny(name); o && panel; o = o->parent())
        if (o == panel) return true;
    return false;
}

bool Replay::inMakeup() {
    const auto* studio = session_.engine().findInstance<DressUp_Script>();
    return studio && studio->Make_UpPanel && studio->Make_UpPanel->activeInHierarchy();
}

// Switches the studio to the makeup or the dress mode through its button,
// once an ad's overlay has let go of it.
void Replay::showMode(bool makeup) {
    if (inMakeup() == makeup) return;
    const std::string button = makeup ? "MakeUpIcon_Btn" : "DressUpIcon_Btn";
    if (waitUntilTappable(button, kLongestAd) && tap(button)) frames(2);
}

// Previews and submits as long after the studio opened as the contest did
// (a look kept without that time is submitted once previewed).
void Replay::submitOnTime() {
    Engine& e = session_.engine();
    const auto* studio = e.findInstance<DressUp_Script>();
    if (!studio) return;
    auto openFor = [&] { return e.clock().now - studio->openedAt() + 1e-6; };
    // A tap's handler runs two frames after its press.
    const double tapFrames = 2 * kFixedStep;
    const int tick = look_.tape->submitTick;
    const double submitAt =
        tick >= 0 ? tick * kFixedStep - tapFrames : openFor() + Autoplay::kPreviewBeforeSubmit + tapFrames;
    const double previewAt = submitAt - Autoplay::kPreviewBeforeSubmit - tapFrames;
    if (openFor() < previewAt) return;
    if (openFor() < submitAt - tapFrames && planTap(e, "PreviewBtn").failure.empty()) tap("PreviewBtn");
    while (!ended_ && openFor() < submitAt) frames(kFixedStep);
    submitted_ = tap("SubmitBtn");
    if (!submitted_) failure_ = "the submit button could not be tapped";
}

void Replay::results() {
    Engine& e = session_.engine();
    if (!planTap(e, "Home_Btn").failure.empty()) return;
    const auto* screen = e.findInstance<ScreenShot_Script>();
    const GameManager& record = GameManager::Instance();
    const ContestReward::Reward shown{screen ? labelNumber(screen->RewardCoin) : 0,
                                      screen ? labelNumber(screen->RewardDiamond) : 0};
    std::cout << contestLine(look_.contestNo, record.Theme_Selection, record.Char1_Score, record.Char2_Score, shown,
                             look_.walletAfter)
              << std::endl;
    done_ = true;
}
