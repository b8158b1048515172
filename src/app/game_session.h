#pragma once
// One run of the game: the engine with its stored preferences and devices,
// the window when there is one, and the frame that ties them together.
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/command_line.h"
#include "engine/backends.h"
#include "engine/engine.h"
#include "engine/sdl/haptic_rumble.h"

class GameSession {
public:
    // Builds everything and loads the first scene; nullptr (error set) when
    // the game cannot start.
    static std::unique_ptr<GameSession> create(const Options& options, std::string& error);

    engine::Engine& engine() { return *engine_; }
    bool windowed() const { return window_ != nullptr; }
    // One frame of dt seconds: window events, the step, and drawing when a
    // window shows it. False once the window is closed or the game quits, or
    // with --exit-after-first-frame once a frame is on screen. The sound
    // device opens after the first frame is drawn.
    bool frame(double dt);
    // Called at the end of every frame (a test takes a picture at a moment of its choosing).
    void onFrame(std::function<void()> watcher) { onFrame_ = std::move(watcher); }
    // Where a player would point, in window points, to touch the centre of
    // the named active object; nothing without a window or such an object.
    std::optional<engine::Vec2> windowPointOf(std::string_view name) const;
    // Writes a PNG of the current frame through the software renderer.
    bool screenshot(const std::filesystem::path& file);

private:
    // Outlives the engine, whose app services call it.
    std::unique_ptr<engine::HapticRumble> rumble_;  // a window's vibration motor, if the machine has one
    std::unique_ptr<engine::Engine> engine_;
    std::unique_ptr<engine::Window> window_;
    std::unique_ptr<engine::Renderer> screenshots_;
    engine::DeferredAudioDevice* lateAudio_ = nullptr;  // the engine's, until it opens
    bool exitAfterFirstFrame_ = false;
    std::function<void()> onFrame_;
};

// Where things are found by default: next to the executable.
std::filesystem::path defaultDataDir();
std::filesystem::path defaultPrefsPath();
