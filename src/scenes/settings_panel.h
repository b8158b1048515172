#pragma once
// The settings panel that the main menu, the theme screen and the studio
// each carry: three switches (vibration, sound, music) with their stored
// keys, the knob display, opening and closing. The controllers' handlers
// forward here, so the three copies cannot drift apart.
#include <array>
#include <string_view>

namespace engine {
class Engine;
class SceneObject;
}  // namespace engine

enum class Setting { Vibration, Sound, Music };

struct SettingSwitch {
    Setting setting;
    std::size_t row;  // child index of the row on the panel
    std::string_view stateKey;
    std::string_view toggleKey;
    std::string_view firstTapKey;
    std::string_view logName;  // "sound on", "Music off", "vibartion on"
};

// In display order: vibration, sound, music.
const std::array<SettingSwitch, 3>& settingSwitches();
const SettingSwitch& settingSwitch(Setting setting);

inline constexpr float kKnobOnX = 43.7f;
inline constexpr float kKnobOffX = -44.5f;
inline constexpr double kKnobSlideSeconds = 0.35;
inline constexpr double kPanelCloseSeconds = 0.6;

// A switch tap: the first-tap flag, the click, the toggle and its effect on
// the screen's music object (named musicName).
void tapSwitch(engine::Engine& engine, engine::SceneObject& panel, Setting setting, std::string_view musicName);
// A knob's two faces, child 0 "off" and child 1 "on", each a picture and its
// word: exactly one shows.
void showKnobFace(engine::SceneObject& knob, bool on);
// Puts every knob where the stored states say, at once.
void showSwitches(engine::Engine& engine, engine::SceneObject& panel);

void openSettingsPanel(engine::Engine& engine, engine::SceneObject& panel, engine::SceneObject& dim);
// Starts the panel shrinking away; the caller hides the dimmer
// kPanelCloseSeconds later (a wait for show: shorter with reduced motion,
// when the panel goes at once).
void closeSettingsPanel(engine::Engine& engine, engine::SceneObject& panel);

// The one vibration of the game, when the verdict is announced: only with
// the vibration switch on.
void vibrateForVerdict(engine::Engine& engine);
