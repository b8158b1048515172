// The settings switches: the first-tap flags, the toggle keys and states,
// the knob display, and how music, sound and vibration follow the switches
// across screens and restarts.
#include <gtest/gtest.h>

#include "engine/audio.h"
#include "engine/graphics.h"
#include "engine/widgets.h"
#include "frontend/main_menu_script.h"
#include "frontend_fixture.h"
#include "scenes/settings_panel.h"
#include "scenes/splash_loading_script.h"
#include "state/stored_keys.h"

using namespace engine;
using namespace frontend_testing;

namespace {

// Taps the vibration, sound and music switches and checks the three stored values behind each one,
// a first-tap flag, a toggle number and an on or off word, together with the knob and the effect
// on audio or vibration. SettingSwitch carries the keys of a switch, so writeSwitch and knobName
// let one test body run kCases on all of them. The other tests set a start state, open one or more
// scenes or call the verdict's vibration directly, and follow the effect. Stored values have to be
// written before the scene opens, since the scenes are expected to start from them.
struct SwitchCase {
    const char* what;
    int firstTapFlag, toggle;
    const char* state;
    // After one tap:
    int toggleAfter;
    const char* stateAfter;
};

// A fresh install stores toggle 1 with the switch on; the first tap must
// still turn it off. Unknown toggles leave everything as it was.
const SwitchCase kCases[] = {
    {"fresh install", 0, 1, "on", 1, "off"},      {"first tap, toggle already 0", 0, 0, "on", 1, "off"},
    {"off, tapped again", 1, 1, "off", 0, "on"},  {"on, tapped again", 1, 0, "on", 1, "off"},
    {"toggle out of range", 1, 7, "on", 7, "on"},
};

// There is no default case, so a compiler that warns about unhandled enumerators can point here
// when a Setting is added. The empty name after the switch is for a value that matches no case.
const char* knobName(Setting s) {
    switch (s) {
        case Setting::Vibration:
            return "VibrationRow_Knob";
        case Setting::Sound:
            return "SoundRow_Knob";
        case Setting::Music:
            return "MusicRow_Knob";
    }
    return "";
}

struct SettingsSwitches : FrontendFixture, ::testing::Test {
    void writeSwitch(const SettingSwitch& s, int flag, int toggle, const std::string& state) {
        e().prefs().setInt(s.firstTapKey, flag);
        e().prefs().setInt(s.toggleKey, toggle);
        e().prefs().setString(s.stateKey, state);
    }
    // This is the fresh-install state: toggle 1 together with "on", a pairing that holds only
    // until the first tap. With the flag at 0, the next tap on any switch turns it off.
    void allOn() {
        for (auto& s : settingSwitches()) writeSwitch(s, 0, 1, "on");
    }
    void openMenuSettings() {
        open("MainMenu", 3);
        tap("SettingBtn");
        run(1);
    }
};

TEST_F(SettingsSwitches, FirstTapFlagsTogglesAndKnobs) {
    for (const SwitchCase& c : kCases)
        for (const SettingSwitch& s : settingSwitches()) {
            SCOPED_TRACE(std::string(c.what) + " / " + std::string(s.stateKey));
            // Resets the other switches as well, so nothing the previous case left behind carries
            // over; then only the switch under test gets the case's values.
            allOn();
            writeSwitch(s, c.firstTapFlag, c.toggle, c.state);
            openMenuSettings();
            tap(knobName(s.setting));
            run(0.4);
            EXPECT_EQ(e().prefs().getInt(s.firstTapKey), 1);
            // With the flag at 0 the tap ends at toggle 1 and "off", whether the toggle held 0 or
            // 1. With the flag at 1 the toggle decides: 1 becomes 0 and "on", 0 becomes 1 and
            // "off", and 7 stays 7 with the state untouched.
            EXPECT_EQ(e().prefs().getInt(s.toggleKey), c.toggleAfter);
            EXPECT_EQ(e().prefs().getString(s.stateKey), c.stateAfter);
            SceneObject& knob = require(knobName(s.setting));
            const bool on = std::string(c.stateAfter) == "on";
            EXPECT_FLOAT_EQ(knob.localPosition().x, on ? kKnobOnX : kKnobOffX);
            // Child 0 is the off side of the knob and child 1 the on side, so this check depends
            // on their order in the scene.
            EXPECT_EQ(knob.child(0).component<Image>().enabled(), !on);
            EXPECT_EQ(knob.child(1).component<Image>().enabled(), on);
            // The word on the knob goes with its picture: one of OFF and ON shows.
            EXPECT_EQ(knob.child(0).component<Text>().text, "OFF");
            EXPECT_EQ(knob.child(0).component<Text>().enabled(), !on);
            EXPECT_EQ(knob.child(1).component<Text>().text, "ON");
            EXPECT_EQ(knob.child(1).component<Text>().enabled(), on);
            // The invariant once tapped: toggle 1 exactly when the state is off.
            if (c.toggle == 0 || c.toggle == 1) {
                EXPECT_EQ(c.toggleAfter == 1, !on);
            }
        }
}

// Each switch has a first-tap flag of its own, so on a fresh install every
// switch turns off at its first tap, whichever was tapped before it.
TEST_F(SettingsSwitches, OnAFreshInstallAnyTwoSwitchesTurnOffWithOneTapEachInEitherOrder) {
    struct Row {
        const char* knob;
        const char* stateKey;
        const char* toggleKey;
        const char* firstTapFlag;
    };
    // Keys and knob positions are spelled out here instead of coming from settingSwitches() and
    // the knob constants, so a changed key or position fails this test even where the others would
    // follow it. "Vibartion" is the key as stored; with another spelling, existing saves would no
    // longer be found under it.
    const Row rows[] = {
        {"VibrationRow_Knob", "VibrationState", "Vibartion", "CheckOnce1"},
        {"SoundRow_Knob", "SoundState", "Sound", "CheckOnce"},
        {"MusicRow_Knob", "MusicState", "Music", "CheckOnce3"},
    };
    for (const Row& first : rows)
        for (const Row& second : rows) {
            // Compares addresses to skip a switch paired with itself, which leaves six ordered
            // pairs out of nine.
            if (&first == &second) continue;
            SCOPED_TRACE(std::string(first.knob) + " then " + second.knob);
            // Removing the store before restart() gives the new engine no switches to load, and
            // writeFirstRunDefaults then fills them in as on a first start. Each pair needs this,
            // because the flags set by the previous pair would change what a tap does.
            std::filesystem::remove(dir / "prefs.db");
            restart();
            writeFirstRunDefaults(e());
            openMenuSettings();
            for (const Row* tapped : {&first, &second}) {
                tap(tapped->knob);
                run(0.4);
            }
            for (const Row& row : rows) {
                const bool wasTapped = &row == &first || &row == &second;
                SCOPED_TRACE(row.knob);
                EXPECT_EQ(e().prefs().getString(row.stateKey), wasTapped ? "off" : "on");
                // The toggle is 1 for tapped and untapped rows alike: it starts at 1 and the first
                // tap leaves it there. The flag, the state and the knob tell the two apart.
                EXPECT_EQ(e().prefs().getInt(row.toggleKey), 1);
                EXPECT_EQ(e().prefs().getInt(row.firstTapFlag), wasTapped ? 1 : 0);
                EXPECT_FLOAT_EQ(require(row.knob).localPosition().x, wasTapped ? -44.5f : 43.7f);
            }
        }
}

TEST_F(SettingsSwitches, MusicOffInTheMenuStaysOffOnEveryScreenAndAfterARestart) {
    allOn();
    openMenuSettings();
    // The music has to be playing before the tap, or the silence checked below would say nothing
    // about the switch.
    ASSERT_TRUE(musicPlaying("BG_Sound"));
    tap("MusicRow_Knob");
    EXPECT_FALSE(musicPlaying("BG_Sound"));
    // The restart at the end of the first pass leaves the second pass with nothing but the stored
    // switch to go by.
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass ? "after a restart" : "same run");
        for (const char* scene : {"MainMenu", "PlayerSelection", "LevelSelection", "Loading", "VS_Scene"}) {
            open(scene, 1);
            EXPECT_FALSE(musicPlaying("BG_Sound")) << scene;
        }
        e().scenes().load("DressUpScene");
        run(3);
        // The studio plays a track of its own, BG_Sound1, so it is checked apart from the scenes
        // that share BG_Sound.
        EXPECT_FALSE(musicPlaying("BG_Sound1"));
        EXPECT_EQ(require("MusicRow_Knob").localPosition().x, kKnobOffX);
        restart();
    }
}

TEST_F(SettingsSwitches, SoundOffPausesTheListenerEverywhereWhileMusicFollowsItsOwnSwitch) {
    allOn();
    openMenuSettings();
    tap("SoundRow_Knob");
    EXPECT_TRUE(e().audio().listenerPaused());
    for (const char* scene : {"PlayerSelection", "LevelSelection", "Loading", "MainMenu"}) {
        // Lifts the pause by hand, so each scene must set it again from the stored switch;
        // otherwise the pause from the tap would carry over and hide a scene that does nothing.
        e().audio().setListenerPaused(false);
        open(scene, 3);
        EXPECT_TRUE(e().audio().listenerPaused()) << scene;
        EXPECT_TRUE(musicPlaying("BG_Sound")) << scene;
        // Ignoring the listener's pause is what keeps the music audible while sound is off.
        EXPECT_TRUE(require("BG_Sound").component<AudioSource>().ignoreListenerPause()) << scene;
    }
    // The loop ends on MainMenu, so its settings button is there to turn sound back on.
    tap("SettingBtn");
    run(1);
    tap("SoundRow_Knob");
    EXPECT_FALSE(e().audio().listenerPaused());
}

TEST_F(SettingsSwitches, TheStudioSwitchesItsOwnMusic) {
    allOn();
    // Together these three writes are what a tap that turned music off leaves behind. The flag
    // must be 1: at 0 the tap below would count as a first tap and leave the music off.
    e().prefs().setString(StoredKeys::MusicState, "off");
    e().prefs().setInt(StoredKeys::CheckOnce3, 1);
    e().prefs().setInt(StoredKeys::Music, 1);
    open("DressUpScene", 3);
    tap("SettingMov");
    run(1);
    tap("MusicRow_Knob");
    EXPECT_TRUE(musicPlaying("BG_Sound1"));
    EXPECT_FALSE(musicPlaying("BG_Sound"));
}

TEST_F(SettingsSwitches, TheVerdictVibratesOnlyWithVibrationOn) {
    for (const char* state : {"on", "off"}) {
        e().prefs().setString(StoredKeys::VibrationState, state);
        // The count runs on across both states, so the test compares the difference and not the
        // total.
        const int before = e().app().vibrations();
        vibrateForVerdict(e());
        EXPECT_EQ(e().app().vibrations() - before, std::string(state) == "on" ? 1 : 0) << state;
    }
}

// Only a switch that says "on" vibrates: a switch never written, or one
// holding anything else, stays still.
TEST_F(SettingsSwitches, AMissingOrDamagedVibrationSwitchNeverVibrates) {
    EXPECT_EQ(e().prefs().getString("VibrationState"), "") << "a fresh store holds no switch";
    vibrateForVerdict(e());
    EXPECT_EQ(e().app().vibrations(), 0) << "never written";
    // Near misses such as "On" and "on " show that the word must match exactly, with no change of
    // case or trimming.
    for (const char* damaged : {"", "On", "of", "1", "on "}) {
        e().prefs().setString("VibrationState", damaged);
        vibrateForVerdict(e());
        EXPECT_EQ(e().app().vibrations(), 0) << '"' << damaged << '"';
    }
    e().prefs().setInt("VibrationState", 1);
    vibrateForVerdict(e());
    EXPECT_EQ(e().app().vibrations(), 0) << "a number";
}

TEST_F(SettingsSwitches, ThePanelOpensOverADisabledPlayButtonAndClosesBehindIt) {
    allOn();
    openMenuSettings();
    EXPECT_TRUE(e().find("DimScreen"));
    EXPECT_NEAR(require("SettingsPanel").localScale().x, 0.88172f, 1e-4);
    EXPECT_FALSE(require("PlayBtn").component<Button>().enabled());
    tap("SettingClose");
    // The play button must work again as soon as the close is tapped; the dimming and the panel
    // get 0.7 seconds to go away before they are checked.
    EXPECT_TRUE(require("PlayBtn").component<Button>().enabled());
    run(0.7);
    EXPECT_FALSE(e().find("DimScreen"));
    EXPECT_EQ(require("SettingsPanel").localScale().x, 0);
}

}  // namespace
