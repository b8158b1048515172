#pragma once
// The engine context: every platform service the game reaches, passed in
// (never fetched from a global), and the frame loop that drives them.
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/app_services.h"
#include "engine/audio.h"
#include "engine/clock.h"
#include "engine/input.h"
#include "engine/keyboard_focus.h"
#include "engine/prefs.h"
#include "engine/presentation.h"
#include "engine/random.h"
#include "engine/resources.h"
#include "engine/routine.h"
#include "engine/scene_manager.h"
#include "engine/scene_object.h"
#include "engine/screen.h"
#include "engine/tween.h"

namespace engine {

struct EngineConfig {
    std::filesystem::path assetsDir = "assets";  // scenes/ and config/
    std::filesystem::path artDir = "art";        // the art and sound pack
    uint64_t seed = 0;
    // Settings of this run given on the command line (e.g. "adServer").
    std::map<std::string, std::string> settings;
};

// Present in the settings when a person plays in a window (no script, not headless).
inline constexpr const char* kPersonAtWindowSetting = "personAtWindow";

class Engine {
public:
    explicit Engine(EngineConfig config, std::unique_ptr<Prefs> prefs = nullptr,
                    std::unique_ptr<AudioDevice> audio = nullptr);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    const EngineConfig& config() const { return config_; }
    Clock& clock() { return clock_; }
    const Clock& clock() const { return clock_; }
    // Gameplay draws (opponents, scores, rewards, the bot's choices).
    Random& random() { return random_; }
    // Decorative randomness (particles, flights, loading bars): a stream of
    // its own, so that showing less decoration never changes a contest.
    Random& decorRandom() { return decorRandom_; }
    Presentation& presentation() { return presentation_; }
    const Presentation& presentation() const { return presentation_; }
    Prefs& prefs() { return *prefs_; }
    Resources& resources() { return resources_; }
    AudioDevice& audio() { return *audio_; }
    void setAudio(std::unique_ptr<AudioDevice> audio) { audio_ = std::move(audio); }
    TweenManager& tweens() { return tweens_; }
    RoutineScheduler& routines() { return routines_; }
    Input& input() { return input_; }
    KeyboardFocus& keyboard() { return keyboard_; }
    SceneManager& scenes() { return scenes_; }
    AppServices& app() { return app_; }
    Screen& screen() { return screen_; }
    const Screen& screen() const { return screen_; }

    // ---- game data ----
    // Data the game reads once at start (its wardrobe catalogue), kept here by
    // type so that code reaches it through the context; the platform knows
    // nothing of what it holds.
    template <class T> void keep(std::shared_ptr<const T> data) { kept_[std::type_index(typeid(T))] = std::move(data); }
    template <class T> const T* kept() const {
        auto it = kept_.find(std::type_index(typeid(T)));
        return it == kept_.end() ? nullptr : static_cast<const T*>(it->second.get());
    }

    // ---- objects ----
    // A new empty object, under parent or as a root of the current scene.
    SceneObject& createObject(std::string name, SceneObject* parent = nullptr);
    // A copy of original (its subtree and components), under parent or as a root.
    SceneObject& instantiate(const SceneObject& original, SceneObject* parent = nullptr);
    // Detaches at once (handles read empty from now on); frees at frame end.
    void destroy(SceneObject& object);
    void destroy(Component& component);
    void markSurvivesLoads(SceneObject& object);

    // First active object of that name in tree order (current scene first,
    // then the objects that survive loads), or a slash path from a root.
    SceneObject* find(std::string_view nameOrPath) const;
    // As find, but a missing object throws MissingObject naming it.
    SceneObject& require(std::string_view nameOrPath) const;
    // Any state, by name or path (scripts and the loader use it).
    SceneObject* findAny(std::string_view nameOrPath) const;
    template <class T> T* findInstance() const;  // the single instance of a component type
    template <class T> std::vector<T*> findAll() const;
    // Visits every object in tree order: scene roots, then survivors.
    void forEachObject(const std::function<void(SceneObject&)>& visit, bool activeOnly = false) const;
    const std::vector<std::unique_ptr<SceneObject>>& sceneRoots() const { return roots_; }
    const std::vector<std::unique_ptr<SceneObject>>& survivorRoots() const { return survivors_; }
    std::vector<SceneObject*> rootsInOrder() const;

    // ---- the frame ----
    // One frame: input, start, update, routines, tweens, hooks, audio,
    // deferred destruction, then any requested scene load.
    void step(double dt);
    // Systems outside the tree that want a call every frame (ad SDKs), with
    // the run's delta: they run on while game time stands still.
    void addFrameHook(std::function<void(double dt)> hook) { frameHooks_.push_back(std::move(hook)); }
    // Game time stands still in every frame that starts while one of these
    // holds: no start, update, routine or tween runs and every sound holds
    // its place. Input still reaches what is on screen (an ad's buttons).
    void addPauseCondition(std::function<bool()> holds) { pauseConditions_.push_back(std::move(holds)); }
    bool gamePaused() const;
    void requestQuit(int exitCode) {
        quit_ = true;
        exitCode_ = exitCode;
    }
    bool quitRequested() const { return quit_; }
    int exitCode() const { return exitCode_; }

private:
    // The scene tree's bookkeeping, for the two classes that build and change
    // the tree; nothing else may reach it.
    friend class SceneManager;
    friend class SceneObject;

    void componentAttached(Component& c);
    void objectActivated(SceneObject& o);
    void wakeSubtree(SceneObject& o);
    // While a scene builds, its components wait aside; a failed build drops them.
    void beginLoading() {
        loading_ = true;
        staged_.clear();
    }
    void commitLoading();
    void discardLoading() {
        loading_ = false;
        staged_.clear();
    }
    std::vector<std::unique_ptr<SceneObject>>& mutableRoots() { return roots_; }
    std::unique_ptr<SceneObject> takeRoot(SceneObject& root);
    void destroySceneRoots();

    void markSubtreeDestroyed(SceneObject& o);
    void list(Component& c);
    void wakeComponent(Component& c);
    void startPending();
    void updateComponents(float dt);
    void flushDestroyed();

    EngineConfig config_;
    Clock clock_;
    Random random_;
    Random decorRandom_;
    Presentation presentation_;
    std::unique_ptr<Prefs> prefs_;
    Resources resources_;
    std::unique_ptr<AudioDevice> audio_;
    TweenManager tweens_;
    RoutineScheduler routines_;
    Input input_;
    KeyboardFocus keyboard_{*this};
    SceneManager scenes_;
    AppServices app_;
    Screen screen_;

    std::vector<std::unique_ptr<SceneObject>> roots_;
    std::vector<std::unique_ptr<SceneObject>> survivors_;
    std::vector<std::unique_ptr<SceneObject>> graveyard_;
    std::vector<Component*> components_;  // live components, in creation order
    // The started ones with an update of their own (all, until one shows it
    // has none), in creation order; and those woken but not started yet.
    std::vector<Component*> updating_;
    std::map<uint64_t, Component*> unstarted_;
    uint64_t listed_ = 0;
    // What findInstance found for each type, while no component was listed or destroyed since.
    struct FoundInstance {
        uint64_t generation = 0;
        void* instance = nullptr;
    };
    uint64_t componentsChanged_ = 1;
    mutable std::unordered_map<std::type_index, FoundInstance> instances_;
    std::vector<Component*> staged_;
    std::vector<std::function<void(double)>> frameHooks_;
    std::vector<std::function<bool()>> pauseConditions_;
    std::map<std::type_index, std::shared_ptr<const void>> kept_;
    bool loading_ = false;
    bool destroyedSinceFlush_ = false;
    bool quit_ = false;
    int exitCode_ = 0;
};

namespace detail {
template <class T> T* asType(Component* c) {
    if constexpr (std::is_final_v<T>) return &typeid(*c) == &typeid(T) ? static_cast<T*>(c) : nullptr;
    else return dynamic_cast<T*>(c);
}
}  // namespace detail

template <class T> T* Engine::findInstance() const {
    // The answer stands until a component is listed or destroyed.
    FoundInstance& known = instances_[std::type_index(typeid(T))];
    if (known.generation != componentsChanged_) {
        known = {componentsChanged_, nullptr};
        for (auto* c : components_)
            if (!c->destroyed())
                if (T* t = detail::asType<T>(c)) {
                    known.instance = t;
                    break;
                }
    }
    return static_cast<T*>(known.instance);
}

template <class T> std::vector<T*> Engine::findAll() const {
    std::vector<T*> out;
    for (auto* c : components_)
        if (!c->destroyed())
            if (auto* t = detail::asType<T>(c)) out.push_back(t);
    return out;
}

}  // namespace engine
