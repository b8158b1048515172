/*
 * Owns the scene objects and drives one frame of the game. Root objects live in roots_ or
 * survivors_ and own what hangs under them, while components_, unstarted_ and updating_ hold plain
 * pointers ordered by creation. A component is listed, woken once its object is active, started,
 * and then updated. Destruction is in two steps: an object or component is first marked, and
 * flushDestroyed later drops the plain pointers and only then frees the memory.
 */
#include "engine/engine.h"

#include <algorithm>
#include <sstream>

#include "engine/binding.h"
#include "engine/graphics.h"
#include "engine/log.h"

namespace engine {

// config_ is declared first in the class, so it is ready when the members after it read the seed
// and the art folder. The decorative stream takes the same seed with some bits flipped, so the two
// streams do not start alike. A null prefs or audio is replaced here by an in-memory or silent
// one.
Engine::Engine(EngineConfig config, std::unique_ptr<Prefs> prefs, std::unique_ptr<AudioDevice> audio)
    : config_(std::move(config)),
      random_(config_.seed),
      decorRandom_(config_.seed ^ 0x9e3779b97f4a7c15ull),
      prefs_(prefs ? std::move(prefs) : std::make_unique<MemoryPrefs>()),
      resources_(config_.artDir),
      audio_(audio ? std::move(audio) : std::make_unique<SilentAudioDevice>()),
      input_(*this),
      scenes_(*this) {}

Engine::~Engine() {
    // Everything still alive ends here: scene, survivors, and what waited to be freed.
    for (auto* list : {&roots_, &survivors_})
        for (auto& r : *list) markSubtreeDestroyed(*r);
    // Freed only once both lists are marked, so an onDestroy running above can still reach other
    // objects in memory.
    roots_.clear();
    survivors_.clear();
    graveyard_.clear();
}

// ---- objects ----

SceneObject& Engine::createObject(std::string name, SceneObject* parent) {
    auto o = std::make_unique<SceneObject>(*this, std::move(name));
    if (parent) return parent->addChild(std::move(o));
    // The vector may move its pointers as it grows, but the object stays where it is, so the
    // returned reference holds.
    roots_.push_back(std::move(o));
    return *roots_.back();
}

namespace {
// Fills made with an object's own components before those of its children; instantiate lists them
// in that order, which becomes their creation order.
std::unique_ptr<SceneObject> cloneTree(Engine& engine, const SceneObject& original, std::vector<Component*>& made) {
    auto copy = std::make_unique<SceneObject>(engine, original.name());
    copy->setActive(original.activeSelf());
    copy->setLocalPosition(original.localPosition());
    copy->setLocalEuler(original.localEuler());
    copy->setLocalScale(original.localScale());
    copy->setSize(original.size());
    for (auto& c : original.components()) {
        if (c->destroyed()) continue;
        const ComponentType* type = ComponentRegistry::global().find(std::type_index(typeid(*c)));
        // A component that cannot be copied is left out with a log line, and the rest of the tree
        // is still copied.
        if (!type || !type->clone) {
            Log::write("instantiate: " + c->typeName() + " on '" + original.path() + "' cannot be copied");
            continue;
        }
        auto cloned = type->clone(*c);
        // Cleared because wakeSubtree passes over anything already marked woken. The copy then
        // goes straight into the component list, without componentAttached, so it is neither
        // listed nor woken until the tree has its place.
        cloned->woken = cloned->started = false;
        cloned->bind(*copy);
        copy->mutableComponents().push_back(std::move(cloned));
        made.push_back(copy->mutableComponents().back().get());
    }
    for (auto& ch : original.children()) copy->addChild(cloneTree(engine, *ch, made));
    return copy;
}
}  // namespace

SceneObject& Engine::instantiate(const SceneObject& original, SceneObject* parent) {
    std::vector<Component*> made;
    auto copy = cloneTree(*this, original, made);
    copy->setName(original.name() + "(Clone)");
    SceneObject* placed;
    if (parent) {
        placed = &parent->addChild(std::move(copy));
    } else {
        roots_.push_back(std::move(copy));
        placed = roots_.back().get();
    }
    // Listed before the wake below, so wakeComponent finds a creation order to file each copy
    // under, and a wake that searches by type can see the whole new tree.
    for (auto* c : made) list(*c);
    // wakeSubtree looks only at each object's own active flag, so the state of the ancestors has
    // to be checked here.
    if (placed->activeInHierarchy()) wakeSubtree(*placed);
    return *placed;
}

void Engine::markSubtreeDestroyed(SceneObject& o) {
    // Ends repeated and nested calls, for example when an onDestroy destroys the object it belongs
    // to.
    if (o.destroyed()) return;
    o.markDestroyed();
    ++componentsChanged_;
    // Index loops: an onDestroy may add components or children.
    for (size_t i = 0; i < o.components().size(); ++i) {
        Component* c = o.components()[i].get();
        if (c->destroyed()) continue;
        // Only a component that was woken gets its onDestroy. It is marked before the call, so
        // destroying it again from inside that handler returns at once.
        bool woke = c->woken;
        c->markDestroyed();
        if (woke) c->onDestroy();
    }
    for (size_t i = 0; i < o.childCount(); ++i) markSubtreeDestroyed(*o.children()[i]);
}

void Engine::destroy(SceneObject& object) {
    if (object.destroyed()) return;
    // Detached before marking, so an onDestroy that calls find no longer meets this tree. The
    // local pointer keeps it in memory while the handlers run, and graveyard_ keeps it until the
    // flush.
    std::unique_ptr<SceneObject> owned = object.parent() ? object.parent()->detachChild(object) : takeRoot(object);
    markSubtreeDestroyed(object);
    destroyedSinceFlush_ = true;
    if (owned) graveyard_.push_back(std::move(owned));
}

void Engine::destroy(Component& component) {
    if (component.destroyed()) return;
    bool woke = component.woken;
    component.markDestroyed();
    // Makes findInstance search again; the component is already marked, so that search passes over
    // it. It stays in its object's list until flushDestroyed prunes it.
    ++componentsChanged_;
    destroyedSinceFlush_ = true;
    if (woke) component.onDestroy();
}

// Hands over ownership of a root from either list, or returns null when the object is not a root.
std::unique_ptr<SceneObject> Engine::takeRoot(SceneObject& root) {
    for (auto* list : {&roots_, &survivors_}) {
        for (auto it = list->begin(); it != list->end(); ++it) {
            if (it->get() == &root) {
                auto out = std::move(*it);
                list->erase(it);
                return out;
            }
        }
    }
    return nullptr;
}

void Engine::markSurvivesLoads(SceneObject& object) {
    if (object.survivesLoads()) return;
    if (object.parent()) {
        // Only roots survive; a UI object keeps its canvas so it stays UI.
        Canvas* canvas = object.canvas();
        // Read while the object still has its parent, since the canvas may belong to an ancestor
        // it is about to leave. An object with a canvas of its own keeps that one.
        int order = canvas ? canvas->sortingOrder : 0;
        object.setParent(nullptr, true);
        if (canvas && !object.getComponent<Canvas>()) object.addComponent<Canvas>().sortingOrder = order;
    }
    // Moving it out of roots_ is what spares it, because destroySceneRoots takes only that list.
    if (auto owned = takeRoot(object)) survivors_.push_back(std::move(owned));
    object.setSurvivesLoads(true);
}

void Engine::destroySceneRoots() {
    // The list is taken out first, so a root created by an onDestroy goes into the emptied roots_
    // and cannot disturb the loop.
    auto roots = std::move(roots_);
    roots_.clear();
    for (auto& r : roots) {
        markSubtreeDestroyed(*r);
        graveyard_.push_back(std::move(r));
    }
    destroyedSinceFlush_ = true;
}

// Returns a copy, so a caller may add or remove roots while walking it; roots added meanwhile are
// not visited.
std::vector<SceneObject*> Engine::rootsInOrder() const {
    std::vector<SceneObject*> out;
    for (auto& r : roots_) out.push_back(r.get());
    for (auto& r : survivors_) out.push_back(r.get());
    return out;
}

void Engine::forEachObject(const std::function<void(SceneObject&)>& visit, bool activeOnly) const {
    std::function<void(SceneObject&)> walk = [&](SceneObject& o) {
        // An inactive object cuts off its whole subtree, since nothing under it can be active in
        // the hierarchy.
        if (activeOnly && !o.activeSelf()) return;
        visit(o);
        for (size_t i = 0; i < o.childCount(); ++i) walk(*o.children()[i]);
    };
    for (auto* r : rootsInOrder()) walk(*r);
}

namespace {
SceneObject* walkPath(SceneObject& root, const std::string& rest, bool activeOnly) {
    SceneObject* at = &root;
    // With rest "Panel/Title" this steps from the root to Panel and then to Title; a missing step
    // leaves at null and ends the loop.
    std::stringstream parts(rest);
    std::string part;
    while (at && std::getline(parts, part, '/')) at = at->findChild(part);
    // One check at the end is enough, as it takes in all the ancestors passed on the way.
    if (at && activeOnly && !at->activeInHierarchy()) return nullptr;
    return at;
}

SceneObject* findIn(const Engine& engine, std::string_view nameOrPath, bool activeOnly) {
    std::string key(nameOrPath);
    if (auto slash = key.find('/'); slash != std::string::npos) {
        // "Canvas/Panel/Title" splits into root "Canvas" and rest "Panel/Title". Several roots may
        // share a name, so a path that fails under one is tried under the next.
        std::string rootName = key.substr(0, slash), rest = key.substr(slash + 1);
        for (auto* r : engine.rootsInOrder())
            if (r->name() == rootName && (!activeOnly || r->activeSelf()))
                if (auto* o = walkPath(*r, rest, activeOnly)) return o;
        return nullptr;
    }
    SceneObject* found = nullptr;
    std::function<void(SceneObject&)> walk = [&](SceneObject& o) {
        // Once something is found, the remaining calls return here, so the first match in tree
        // order wins over later duplicates.
        if (found || (activeOnly && !o.activeSelf())) return;
        if (o.name() == key) {
            found = &o;
            return;
        }
        for (auto& c : o.children()) walk(*c);
    };
    for (auto* r : engine.rootsInOrder()) walk(*r);
    return found;
}
}  // namespace

SceneObject* Engine::find(std::string_view nameOrPath) const { return findIn(*this, nameOrPath, true); }
SceneObject* Engine::findAny(std::string_view nameOrPath) const { return findIn(*this, nameOrPath, false); }

// The exception is a runtime_error, so runHandler and updateComponents log it and carry on, unlike
// a logic_error.
SceneObject& Engine::require(std::string_view nameOrPath) const {
    if (auto* o = find(nameOrPath)) return *o;
    throw MissingObject("no active object '" + std::string(nameOrPath) + "'");
}

// ---- lifecycle ----

void Engine::commitLoading() {
    loading_ = false;
    // Attachment order becomes creation order. Nothing wakes here: componentAttached and
    // objectActivated held that back during the load, so waking is a separate step.
    for (Component* c : staged_) list(*c);
    staged_.clear();
}

void Engine::list(Component& c) {
    // Numbers begin at 1, which lets wakeComponent read 0 as not listed yet.
    c.creationOrder = ++listed_;
    components_.push_back(&c);
    ++componentsChanged_;
    // Catches a component woken before it had a number, which wakeComponent could not file.
    if (c.woken && !c.started) unstarted_.emplace(c.creationOrder, &c);
}

void Engine::wakeComponent(Component& c) {
    // Set before wake runs, so a nested wakeSubtree does not wake the component twice.
    c.woken = true;
    if (c.creationOrder) unstarted_.emplace(c.creationOrder, &c);  // else once listed
    c.wake();
}

void Engine::componentAttached(Component& c) {
    if (loading_) {
        staged_.push_back(&c);
        return;
    }
    // Outside a load, a component on an inactive object is only listed; objectActivated wakes it
    // later.
    list(c);
    if (c.object().activeInHierarchy() && !c.woken) wakeComponent(c);
}

void Engine::objectActivated(SceneObject& o) {
    if (!loading_) wakeSubtree(o);
}

void Engine::wakeSubtree(SceneObject& o) {
    if (!o.activeSelf() || o.destroyed()) return;
    // A wake may add components, or move or destroy objects (a singleton
    // that survives loads, a duplicate that removes itself): index loops
    // over the components and handles to the children.
    for (size_t i = 0; i < o.components().size() && !o.destroyed(); ++i) {
        Component* c = o.components()[i].get();
        // Checked at each turn, because an earlier wake in this loop may already have woken or
        // destroyed this one.
        if (!c->woken && !c->destroyed()) wakeComponent(*c);
    }
    std::vector<Handle<SceneObject>> children;
    for (auto& ch : o.children()) children.push_back(ch->handle());
    for (auto& ch : children)
        if (auto* c = ch.get()) wakeSubtree(*c);
}

void Engine::startPending() {
    // In creation order. A start may wake others: those made after it start
    // in this same pass, those made before it on the next frame.
    const size_t updatingBefore = updating_.size();
    for (auto it = unstarted_.begin(); it != unstarted_.end();) {
        Component* c = it->second;
        if (c->destroyed()) {
            it = unstarted_.erase(it);
            continue;
        }
        if (!c->isActiveAndEnabled()) {  // waits until it is
            ++it;
            continue;
        }
        const uint64_t order = it->first;
        unstarted_.erase(it);
        c->started = true;
        // Added before start runs, so a start that ends in a logged exception still leaves the
        // component updating.
        updating_.push_back(c);
        runHandler(c->typeName() + ".start", [c] { c->start(); });
        // If component 5 has just started and woke 3 and 8, the search continues at 8 and leaves 3
        // for the next frame.
        it = unstarted_.upper_bound(order);  // past what the start woke before it
    }
    // Both parts are in creation order: the started ones join the others in it.
    std::inplace_merge(updating_.begin(), updating_.begin() + static_cast<long>(updatingBefore), updating_.end(),
                       [](const Component* a, const Component* b) { return a->creationOrder < b->creationOrder; });
}

void Engine::updateComponents(float dt) {
    // The started components, in creation order.
    const size_t count = updating_.size();
    bool foundIdle = false;
    for (size_t i = 0; i < count; ++i) {
        Component* c = updating_[i];
        if (!c->isActiveAndEnabled()) continue;
        try {
            c->update(dt);
        } catch (const std::logic_error&) {
            throw;  // a broken invariant: fail loudly
        } catch (const std::exception& e) {
            // A missing object ends this frame's update; said once, not every frame.
            if (!c->updateFailureLogged) Log::write(c->typeName() + ".update: " + e.what());
            c->updateFailureLogged = true;
        }
        foundIdle |= c->updatesNothing;
    }
    // Removed after the loop so its indices stay valid. These components remain in components_,
    // where findInstance and findAll still see them.
    if (foundIdle) std::erase_if(updating_, [](Component* c) { return c->updatesNothing; });
}

void Engine::flushDestroyed() {
    if (!destroyedSinceFlush_) return;
    // Cleared before anything is freed, so a destroy made meanwhile is kept for the next flush.
    destroyedSinceFlush_ = false;
    // Components destroyed on their own: drop them from their objects.
    auto gone = [](Component* c) { return c->destroyed(); };
    // The plain pointers must go first: prune and graveyard_ free the components, and testing a
    // pointer after that would read freed memory.
    std::erase_if(components_, gone);
    std::erase_if(updating_, gone);
    std::erase_if(unstarted_, [](const auto& entry) { return entry.second->destroyed(); });
    std::function<void(SceneObject&)> prune = [&](SceneObject& o) {
        auto& comps = o.mutableComponents();
        std::erase_if(comps, [](const std::unique_ptr<Component>& c) { return c->destroyed(); });
        for (auto& ch : o.children()) prune(*ch);
    };
    for (auto* r : rootsInOrder()) prune(*r);
    graveyard_.clear();
}

bool Engine::gamePaused() const {
    for (const auto& holds : pauseConditions_)
        if (holds()) return true;
    return false;
}

void Engine::step(double dt) {
    // Asked once, so the whole frame is either paused or running even if an input handler changes
    // the answer.
    const bool paused = gamePaused();
    clock_.advance(dt, paused);
    audio_->setAppPaused(paused);
    // Routines and tweens get the frame's time before input, whose handlers may begin new ones.
    routines_.setNow(clock_.now, clock_.frame);
    tweens_.setFrame(clock_.frame);
    input_.process(static_cast<float>(dt));
    if (!paused) {
        // Starting comes first, so a component started now also gets its first update in this
        // frame.
        startPending();
        updateComponents(static_cast<float>(dt));
        routines_.tick(clock_.now, clock_.frame);
        tweens_.tick(dt, clock_.frame);
    }
    for (size_t i = 0; i < frameHooks_.size(); ++i) frameHooks_[i](dt);
    audio_->update(clock_.deltaTime);
    flushDestroyed();
    // A requested load waits until this frame's destroyed objects are freed and no component
    // update is still running.
    scenes_.performPending();
    keyboard_.frame();
}

}  // namespace engine
