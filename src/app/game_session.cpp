#include "app/game_session.h"

#include <SDL.h>

#include <chrono>
#include <iostream>

#include "app/back_key.h"
#include "contest/judges_remarks.h"
#include "engine/errors.h"
#include "engine/layout_math.h"
#include "engine/log.h"
#include "engine/prefs.h"
#include "engine/renderer.h"
#include "engine/screen_notice.h"
#include "engine/sdl/haptic_rumble.h"
#include "scenes/presentation_settings.h"
#include "state/economy.h"
#include "state/stored_key_ranges.h"
#include "state/wardrobe_catalogue.h"

using namespace engine;

// Beside the executable in a build tree; in share/styleduel when installed.
std::filesystem::path defaultDataDir() {
    char* base = SDL_GetBasePath();
    std::filesystem::path dir = base ? base : ".";
    SDL_free(base);
    std::error_code ec;
    if (std::filesystem::exists(dir / "assets" / "scenes" / "build.json", ec)) return dir;
    std::filesystem::path installed = (dir / STYLEDUEL_DATA_FROM_BIN).lexically_normal();
    if (std::filesystem::exists(installed / "assets" / "scenes" / "build.json", ec)) return installed;
    return dir;
}

// Empty when the system names no data folder of the player's (neither
// XDG_DATA_HOME nor HOME is set): the folder the game happened to start in is
// no place for a wallet, so such a run keeps its preferences in memory.
std::filesystem::path defaultPrefsPath() {
    char* pref = SDL_GetPrefPath("VelmoraStudio", "StyleDuel");
    if (!pref) return {};
    std::filesystem::path dir = pref;
    SDL_free(pref);
    return dir / "prefs.db";
}

namespace {
constexpr std::time_t kHeadlessStartTime = 1780401600;  // 2026-06-02 12:00 UTC

// Nothing there (or a file where a folder would be): not a fault of access.
bool absent(const std::error_code& ec) {
    return ec == std::errc::no_such_file_or_directory || ec == std::errc::not_a_directory;
}
}  // namespace

std::unique_ptr<GameSession> GameSession::create(const Options& options, std::string& error) {
    auto session = std::unique_ptr<GameSession>(new GameSession());
    std::filesystem::path data = defaultDataDir();
    EngineConfig cfg;
    cfg.assetsDir = options.assetsDir.empty() ? data / "assets" : std::filesystem::path(options.assetsDir);
    cfg.artDir = options.artDir.empty() ? data / "art" : std::filesystem::path(options.artDir);
    cfg.seed = options.seed ? *options.seed
                            : static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    if (!options.adServer.empty()) cfg.settings["adServer"] = options.adServer;
    // A script, the bot or a replay plays instead of a person: the ads' viewer acts for them.
    if (!options.headless && !options.playedForThePlayer()) cfg.settings[kPersonAtWindowSetting] = "yes";
    std::error_code ec;
    const std::filesystem::path buildOrder = cfg.assetsDir / "scenes" / "build.json";
    if (!std::filesystem::exists(buildOrder, ec)) {
        error = ec ? printable(buildOrder.generic_string()) + ": cannot be read (" + ec.message() + ")"
                   : "no game data at " + printable(cfg.assetsDir.generic_string()) + " (use --assets DIR)";
        return nullptr;
    }
    // Art that is simply missing leaves a line per sprite; a folder that may
    // not be read is one fault, said once.
    if (std::filesystem::directory_iterator(cfg.artDir, ec); ec && !absent(ec)) {
        error = "the art folder " + printable(cfg.artDir.generic_string()) + " cannot be read (" + ec.message() + ")";
        return nullptr;
    }

    const std::filesystem::path prefsPath =
        options.prefsPath.empty() ? defaultPrefsPath() : std::filesystem::path(options.prefsPath);
    const auto prefsStatus = std::filesystem::symlink_status(prefsPath, ec);
    if (!prefsPath.empty() && prefsStatus.type() == std::filesystem::file_type::none && !absent(ec)) {
        error = "the preferences path " + printable(prefsPath.string()) + " cannot be reached (" + ec.message() + ")";
        return nullptr;
    }
    if (const std::string what = prefsPath.empty() ? "" : nonFileAt(prefsPath); !what.empty()) {
        error =
            "the preferences path " + printable(prefsPath.string()) + " is " + what + ", not a file (use --prefs FILE)";
        return nullptr;
    }
    std::unique_ptr<Prefs> prefs;
    if (prefsPath.empty()) {
        Log::write(
            "prefs: neither XDG_DATA_HOME nor HOME is set, so there is no data folder to keep preferences in; "
            "keeping them in memory only (use --prefs FILE)");
        prefs = std::make_unique<MemoryPrefs>("no data folder to keep preferences in");
    } else {
        // A run on simulated time keeps its writes through a killed process, not a power cut.
        bool inUse = false;
        prefs = openPrefs(prefsPath, options.headless ? Durability::ProcessKill : Durability::PowerLoss, &inUse);
        if (inUse) {
            error = "another copy of the game is playing on " + printable(prefsPath.string()) +
                    "; close it first (two copies on one store would lose coins)";
            if (!options.headless && !options.playedForThePlayer())
                SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Style Duel",
                                         "Style Duel is already running. Close the other window first.", nullptr);
            return nullptr;
        }
    }
    // Headless runs keep sound on game time, so they stay deterministic. In
    // the window the sound device opens after the first frame: looking for
    // a sound card would keep the window empty meanwhile.
    std::unique_ptr<AudioDevice> audio;
    if (options.headless) {
        audio = std::make_unique<SilentAudioDevice>();
    } else {
        auto late = std::make_unique<DeferredAudioDevice>(makeAudioDevice);
        session->lateAudio_ = late.get();
        audio = std::move(late);
    }
    session->exitAfterFirstFrame_ = options.exitAfterFirstFrame;
    session->engine_ = std::make_unique<Engine>(cfg, std::move(prefs), std::move(audio));
    Engine& e = *session->engine_;
    if (!options.headless) {
        // The window's size is kept beside the stored preferences.
        session->window_ = openWindow(540, 960, "Style Duel",
                                      prefsPath.empty() ? prefsPath : prefsPath.parent_path() / "window-size.txt");
        if (!session->window_) {
            error = "cannot open a window here; run with --headless";
            return nullptr;
        }
        session->rumble_ = HapticRumble::openFirst();
        if (HapticRumble* rumble = session->rumble_.get()) e.app().setMotor([rumble] { rumble->pulse(); });
    }
    e.app().setUrlOpener([headless = options.headless](const std::string& url) {
        if (headless) return false;  // logged only
        return SDL_OpenURL(url.c_str()) == 0;
    });

    installBackKey(e);
    followSavingState(e);
    if (options.headless) {
        // Headless days follow game time from a fixed noon, so a run that
        // reads the date (the flash deal's once a day) is the same every time.
        e.app().setTimeSource([&e] { return kHeadlessStartTime + static_cast<std::time_t>(e.clock().now); });
    }

    // The catalogue, the economy and the judges' remarks are read once,
    // before any screen needs them: a refused one stops the start.
    try {
        StoredKeys::reportUnkeptValues(e.prefs(), WardrobeCatalogue::of(e));
        Economy::of(e);
        JudgesRemarks::of(e);
    } catch (const DataError& refused) {
        error = refused.what();
        return nullptr;
    }
    e.scenes().readBuildOrder();
    if (e.scenes().buildOrder().empty()) {
        error = "no scenes in the build order";
        return nullptr;
    }
    // The first screen (the policy) already shows the stored text size.
    applyStoredPresentation(e);
    if (!e.scenes().loadNow(e.scenes().buildOrder().front())) {
        error = "the first scene did not load";
        return nullptr;
    }
    return session;
}

bool GameSession::frame(double dt) {
    if (window_ && !window_->pumpEvents(*engine_)) return false;
    engine_->step(dt);
    if (onFrame_) onFrame_();
    if (!window_) return !engine_->quitRequested();
    window_->renderer().draw(buildDrawList(*engine_));
    if (exitAfterFirstFrame_ && window_->presentedAFrame()) {
        std::cout << "first frame presented" << std::endl;
        return false;
    }
    if (lateAudio_) {
        lateAudio_->open();
        lateAudio_ = nullptr;
    }
    return !engine_->quitRequested();
}

std::optional<Vec2> GameSession::windowPointOf(std::string_view name) const {
    SceneObject* o = window_ ? engine_->find(name) : nullptr;
    if (!o) return std::nullopt;
    auto centre = screenCentre(*engine_, *o);
    if (!centre) return std::nullopt;
    return window_->windowPointOf(*centre);
}

bool GameSession::screenshot(const std::filesystem::path& file) {
    if (file.has_parent_path()) {
        std::error_code ec;
        std::filesystem::create_directories(file.parent_path(), ec);
    }
    // Made at the first screenshot: a plain run never takes one and keeps
    // the memory of a canvas-sized picture and its textures.
    if (!screenshots_) screenshots_ = makeScreenshotRenderer();
    screenshots_->draw(buildDrawList(*engine_));
    return screenshots_->screenshot(file);
}
