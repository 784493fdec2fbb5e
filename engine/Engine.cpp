/*
 * Owns the live objects and services and drives them frame by frame. Components are registered,
 * woken and enabled at once or when the outermost build ends, and their start() waits for a later
 * frame. step() advances the clocks, then runs hooks, starts, fixed updates, updates, routines and
 * late updates in a fixed order. Destruction has stages: a request marks and queues,
 * finalizeDestroys runs the disable and destroy hooks, and sweepDead frees the memory once no pass
 * over the behaviours is running. One engine at a time is the current one.
 */
#include "engine/Engine.h"

#include <algorithm>
#include <stdexcept>

#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/Storage.h"
#include "engine/Templates.h"
#include "engine/WebClient.h"

namespace engine {

namespace {
Engine* g_current = nullptr;
}

Engine::Engine(EngineConfig cfg, Backend backend) : cfg_(std::move(cfg)), backend_(std::move(backend)) {
    if (g_current) throw std::logic_error("Engine: another engine context is alive");
    // Set before the services are made, so code that their constructors run can already call
    // current().
    g_current = this;
    if (cfg_.dataDir.empty()) cfg_.dataDir = Storage::defaultDataDir();
    if (cfg_.contentDir.empty()) cfg_.contentDir = Resources::locateContentDir("");
    random_ = std::make_unique<Random>(cfg_.seed);
    storage_ = std::make_unique<Storage>(cfg_.dataDir);
    resources_ = std::make_unique<Resources>(cfg_.contentDir);
    web_ = std::make_unique<WebClient>(cfg_.webTimeoutMs);
    routines_ = std::make_unique<RoutineScheduler>(time_.frame_, time_.scaledDt_, time_.realDt_);
    // Order -100 puts web pumping ahead of BeginFrame hooks with a higher order, and so ahead of
    // the starts and updates of the same frame.
    addHook(Phase::BeginFrame, -100, [this] { web_->pump(); });
}

Engine::~Engine() {
    // Objects first (their destroy hooks may still use services), then services.
    for (auto& o : objects_) o->destroyAsked_ = true;
    // Newest objects go first. All are marked by now, so a hook that calls destroy() on one of
    // them returns at once instead of queueing it.
    for (std::size_t i = objects_.size(); i-- > 0;) {
        GameObject* go = objects_[i].get();
        for (std::size_t k = 0; k < go->components_.size(); ++k) {
            Component* c = go->components_[k].get();
            if (c->dead_) continue;
            c->destroyAsked_ = true;
            go->componentsChanged();
            if (c->enabledCalled_) { c->enabledCalled_ = false; c->onDisable(); }
            if (c->awoken_) c->onDestroy();
        }
    }
    routines_.reset();
    graveyard_.clear();
    objects_.clear();
    hooks_.clear();
    // Services in reverse order of creation.
    while (!serviceOrder_.empty()) {
        // The entry leaves services_ while `last` still holds the service, so the engine gives up
        // its shares one service at a time, newest first.
        std::shared_ptr<void> last = std::move(serviceOrder_.back());
        serviceOrder_.pop_back();
        std::erase_if(services_, [&](const auto& kv) { return kv.second == last; });
        last.reset();
    }
    services_.clear();
    web_.reset();
    // Cleared after the hooks and service destructors above, which can therefore still call
    // current().
    g_current = nullptr;
}

Engine& Engine::current() {
    if (!g_current) throw std::logic_error("Engine::current: no engine context");
    return *g_current;
}

Engine* Engine::currentOrNull() { return g_current; }

SceneManager& Engine::scenes() { return service<SceneManager>(); }
Templates& Engine::templates() { return service<Templates>(); }

int Engine::screenWidth() const { return backend_.window ? backend_.window->width() : cfg_.screenWidth; }
int Engine::screenHeight() const { return backend_.window ? backend_.window->height() : cfg_.screenHeight; }
Rect Engine::safeArea() const {
    if (backend_.window) return backend_.window->safeArea();
    return {0, 0, float(cfg_.screenWidth), float(cfg_.screenHeight)};
}

// ---- objects -------------------------------------------------------------

GameObject* Engine::createObject(std::string name, Transform* parent) {
    std::unique_ptr<GameObject> go(new GameObject(this, std::move(name), nextId_++));
    GameObject* raw = go.get();
    objects_.push_back(std::move(go));
    // Ids grow with each object, so appending keeps the list in creation order, which the binary
    // search in tagChanged relies on.
    tagIndex_[raw->tag_].push_back(raw);
    if (parent) {
        raw->transform_.parent_ = parent;
        parent->children_.push_back(&raw->transform_);
        raw->activeInHierarchy_ = parent->gameObject()->activeInHierarchy();
    }
    Transform::hierarchyChanged();
    return raw;
}

void Engine::registerComponent(Component* c) {
    c->id_ = nextId_++;
    if (auto* b = dynamic_cast<Behaviour*>(c)) {
        b->createdFrame_ = time_.frame_;
        behaviours_.push_back(b);
    }
    // During a build awake() is put off until endBuild, so it sees the finished object tree.
    // Outside a build an active owner's component wakes right here.
    if (buildDepth_ > 0) {
        pendingAwake_.emplace_back(c);
        return;
    }
    if (c->owner_->activeInHierarchy()) activate(c);
}

void Engine::endBuild() {
    // Builds nest: only the call that brings the depth from 1 to 0 goes on. An unmatched call at
    // depth 0 does nothing.
    if (buildDepth_ == 0 || --buildDepth_ > 0) return;
    std::vector<Ref<Component>> list;
    // Swapped out first because awake() may start another build, which fills pendingAwake_ again.
    // The Refs read empty for components destroyed in the meantime.
    list.swap(pendingAwake_);
    for (auto& r : list)
        if (Component* c = r.get(); c && c->owner_->activeInHierarchy()) activate(c);
}

// May be called repeatedly: the flags let awake() run once, onEnable() once per enabling, and
// start() be queued once. Each flag is set before its call, so a nested activate() from inside the
// hook doesn't repeat it.
void Engine::activate(Component* c) {
    if (c->destroyAsked_) return;
    if (buildDepth_ > 0 && !c->awoken_) {
        pendingAwake_.emplace_back(c);
        return;
    }
    if (!c->awoken_) {
        c->awoken_ = true;
        c->awake();
        if (!c->owner_->activeInHierarchy()) return;  // awake may deactivate
    }
    if (c->isEnabledSelf() && !c->enabledCalled_) {
        c->enabledCalled_ = true;
        c->onEnable();
        if (auto* b = dynamic_cast<Behaviour*>(c); b && !b->started_ && !b->startQueued_) {
            b->startQueued_ = true;
            // Counted from the enabling, not the creation. A behaviour enabled in a BeginFrame
            // hook of frame 11 is not yet due in that frame's runStarts and starts in frame 12.
            b->createdFrame_ = time_.frame_;
            pendingStart_.emplace_back(b);
        }
    }
}

// Used when the object goes inactive. Routines are stopped here, whereas behaviourEnabledChanged,
// which switches off a single behaviour, doesn't stop them.
void Engine::deactivate(Component* c) {
    if (auto* b = dynamic_cast<Behaviour*>(c)) routines_->stopAllOf(b);
    if (c->enabledCalled_) {
        c->enabledCalled_ = false;
        c->onDisable();
    }
}

void Engine::behaviourEnabledChanged(Behaviour* b, bool on) {
    if (!b->owner_->activeInHierarchy()) return;
    if (on) activate(b);
    else if (b->enabledCalled_) {
        b->enabledCalled_ = false;
        b->onDisable();
    }
}

// A delayed request doesn't mark the object: it keeps running and can still be destroyed sooner.
// The deadline is in scaled time, so at time 10 a delay of 0.5 is due at 10.5, and a time scale of
// 0 holds it off.
void Engine::destroy(GameObject* go, double delaySeconds) {
    if (!go || go->destroyAsked_) return;
    if (delaySeconds > 0) {
        // Counted from now: the part of this frame already gone does not count.
        delayedDestroys_.emplace_back(go, time_.scaledTime_ + delaySeconds);
        return;
    }
    markDestroy(go);
}

// Flags and queues the whole subtree without running any hook, so callers may loop over engine
// lists while marking.
void Engine::markDestroy(GameObject* go) {
    if (go->destroyAsked_) return;
    go->destroyAsked_ = true;
    Transform::hierarchyChanged();
    destroyQueue_.push_back(go);
    for (Transform* ch : go->transform_.children()) markDestroy(ch->gameObject());
}

void Engine::destroy(Component* c) {
    if (!c || c->destroyAsked_) return;
    c->destroyAsked_ = true;
    c->owner_->componentsChanged();
    Transform::hierarchyChanged();
    componentDestroyQueue_.push_back(c);
}

void Engine::dontDestroyOnLoad(GameObject* go) {
    if (!go) return;
    // The flag goes on the root because destroyAllExceptKept looks at roots only.
    // isKeptAcrossScenes climbs to the root too, so the answer for a child changes if it is moved
    // under another root.
    go->transform_.root()->gameObject()->keepAcrossScenes_ = true;
}

bool Engine::isKeptAcrossScenes(const GameObject* go) const {
    const Transform* t = go->transform();
    while (t->parent()) t = t->parent();
    return t->gameObject()->keepAcrossScenes_;
}

// Runs the last hooks of a component. The order matters: routines stop before onDisable(), and
// life_ is reset after onDestroy(), so Refs to the component still work inside both hooks. A
// component that never woke gets no onDestroy().
void Engine::retire(Component* c) {
    c->destroyAsked_ = true;
    c->owner_->componentsChanged();
    auto* b = dynamic_cast<Behaviour*>(c);
    if (b) {
        routines_->stopAllOf(b);
        deadBehaviours_ = true;
    }
    if (c->enabledCalled_) { c->enabledCalled_ = false; c->onDisable(); }
    if (c->awoken_) c->onDestroy();
    if (b) b->started_ = false;  // passes over behaviours_ skip it until the sweep
    c->dead_ = true;
    c->life_.reset();  // Refs and routines of it read empty from here on
}

void Engine::removeComponentNow(Component* c) {
    retire(c);
    auto& v = c->owner_->components_;
    // Searched only after retire(), since its hooks may add components and move the vector's
    // storage. The component goes to the graveyard rather than being freed, because behaviours_
    // may still point to it until the sweep.
    auto it = std::find_if(v.begin(), v.end(), [c](auto& p) { return p.get() == c; });
    if (it != v.end()) {
        graveyard_.push_back(std::move(*it));
        v.erase(it);
    }
}

// Takes the front child anew each time instead of iterating, because destroyNow removes that child
// from the list and hooks may change the rest. The loop ends only because of that removal.
void Engine::destroyChildrenNow(GameObject* go) {
    while (!go->transform_.children_.empty()) destroyNow(go->transform_.children_.front()->gameObject());
}

void Engine::destroyNow(GameObject* go) {
    go->destroyAsked_ = true;
    // Children first so every object still finds its parent in its hooks.
    destroyChildrenNow(go);
    // Index loop: hooks may add components.
    for (std::size_t i = 0; i < go->components_.size(); ++i)
        if (Component* c = go->components_[i].get(); !c->dead_) retire(c);
    destroyChildrenNow(go);  // made by the hooks
    if (go->transform_.parent_) go->transform_.parent_->removeChild(&go->transform_);
    go->transform_.parent_ = nullptr;
    go->transform_.markChanged();
    Transform::hierarchyChanged();
    // The object is only flagged; it stays in objects_ until sweepDead, so raw pointers held by a
    // running pass or by the queues remain valid.
    go->dead_ = true;
    go->life_.reset();
    deadObjects_ = true;
}

void Engine::finalizeDestroys() {
    if (finalizing_) return;  // a destroy hook asked: the running pass takes it
    finalizing_ = true;
    // Destroy hooks may destroy more; loop until quiet.
    while (!componentDestroyQueue_.empty() || !destroyQueue_.empty()) {
        // Swapped out so that requests made by hooks land in an empty queue and are taken by the
        // next round of the loop.
        std::vector<Component*> comps;
        comps.swap(componentDestroyQueue_);
        // Components of a marked object are left out here, because destroyNow retires them
        // together with their object.
        for (Component* c : comps)
            if (!c->dead_ && !c->owner_->destroyAsked_) removeComponentNow(c);
        std::vector<GameObject*> gos;
        gos.swap(destroyQueue_);
        // Only top-most marked objects: destroyNow takes the children along.
        for (GameObject* g : gos) {
            if (g->dead_) continue;
            const Transform* p = g->transform_.parent();
            if (!p || !p->gameObject()->destroyAsked_) destroyNow(g);
        }
        // A child marked while its parent was not: its parent is gone now, so it went along.
    }
    finalizing_ = false;
    // Inside forEachRunning the sweep would shift behaviours_ under its index, so the dead wait
    // for a later call made outside the pass.
    if (loopDepth_ == 0) sweepDead();
}

void Engine::sweepDead() {
    // Raw pointers go before what they point to: behaviours_ is cleaned before the graveyard is
    // freed, and the tag lists before objects_, since each test reads dead_ from the object
    // itself.
    if (deadBehaviours_) {
        std::erase_if(behaviours_, [](const Behaviour* b) { return b->dead_; });
        deadBehaviours_ = false;
    }
    graveyard_.clear();
    if (deadObjects_) {
        for (auto& [tag, list] : tagIndex_) std::erase_if(list, [](const GameObject* g) { return g->dead_; });
        std::erase_if(objects_, [](const std::unique_ptr<GameObject>& g) { return g->dead_; });
        deadObjects_ = false;
    }
}

void Engine::destroyAllExceptKept() {
    for (auto& o : objects_)
        if (!o->transform_.parent_ && !o->keepAcrossScenes_ && !o->dead_) markDestroy(o.get());
    finalizeDestroys();
}

void Engine::destroyAll() {
    // Destroy hooks may make objects: a few passes until none is left.
    for (int pass = 0; pass < 8 && !objects_.empty(); ++pass) {
        for (auto& o : objects_)
            if (!o->transform_.parent_ && !o->dead_) markDestroy(o.get());
        finalizeDestroys();
    }
}

void Engine::tagChanged(GameObject* go, const std::string& oldTag) {
    auto& v = tagIndex_[oldTag];
    v.erase(std::remove(v.begin(), v.end(), go), v.end());
    // Keep creation order inside a tag.
    auto& n = tagIndex_[go->tag_];
    // The object already carries its new tag. With ids 3 and 9 in the list, id 5 goes between
    // them.
    auto pos = std::lower_bound(n.begin(), n.end(), go, [](GameObject* a, GameObject* b) { return a->id_ < b->id_; });
    n.insert(pos, go);
}

GameObject* Engine::find(std::string_view path) const {
    if (path.empty()) return nullptr;
    if (path.front() == '/') path.remove_prefix(1);
    const auto slash = path.find('/');
    // A bare name matches an active object at any depth, in creation order. With a slash inside,
    // the first part must name a root and the rest is looked up below it; if that fails, the next
    // root of the same name is tried.
    if (slash == std::string_view::npos) {
        for (auto& o : objects_)
            if (o->activeInHierarchy() && !o->destroyAsked_ && o->name() == path) return o.get();
        return nullptr;
    }
    const std::string_view rootName = path.substr(0, slash);
    const std::string_view rest = path.substr(slash + 1);
    for (auto& o : objects_) {
        if (o->transform_.parent_ || o->name() != rootName || o->destroyAsked_) continue;
        Transform* t = o->transform_.find(rest);
        if (t && t->gameObject()->activeInHierarchy()) return t->gameObject();
    }
    return nullptr;
}

GameObject* Engine::findWithTag(std::string_view tag) const {
    auto it = tagIndex_.find(tag);
    if (it == tagIndex_.end()) return nullptr;
    for (GameObject* g : it->second)
        if (!g->dead_ && g->activeInHierarchy()) return g;
    return nullptr;
}

std::vector<GameObject*> Engine::findGameObjectsWithTag(std::string_view tag) const {
    std::vector<GameObject*> out;
    auto it = tagIndex_.find(tag);
    if (it == tagIndex_.end()) return out;
    for (GameObject* g : it->second)
        if (!g->dead_ && g->activeInHierarchy()) out.push_back(g);
    return out;
}

std::vector<GameObject*> Engine::rootObjects() const {
    std::vector<GameObject*> out;
    // The dead_ test is needed because destroyNow clears parent_, so a destroyed child would look
    // like a root until the sweep.
    for (auto& o : objects_)
        if (!o->transform_.parent_ && !o->dead_) out.push_back(o.get());
    return out;
}

// ---- hooks and frames ----------------------------------------------------

int Engine::addHook(Phase phase, int order, std::function<void()> fn) {
    const int id = nextHookId_++;
    hooks_.push_back({id, phase, order, std::move(fn)});
    hooksDirty_ = true;
    return id;
}

void Engine::removeHook(int id) {
    // Only empties the function, so the positions in hooks_ hold for a pass that is running. The
    // next runHooks erases the entry.
    for (auto& h : hooks_)
        if (h.id == id) h.fn = nullptr;
    hooksDirty_ = true;
}

void Engine::runAtEndOfFrame(std::function<void()> fn) { endOfFrame_.push_back(std::move(fn)); }

void Engine::runHooks(Phase p) {
    if (hooksDirty_) {
        std::erase_if(hooks_, [](const Hook& h) { return !h.fn; });
        // The stable sort keeps hooks of equal phase and order in the sequence they were added.
        std::stable_sort(hooks_.begin(), hooks_.end(), [](const Hook& a, const Hook& b) {
            return a.phase != b.phase ? a.phase < b.phase : a.order < b.order;
        });
        hooksDirty_ = false;
    }
    // Hooks added during the pass run from the next pass on.
    const std::size_t n = hooks_.size();
    // Goes by index and calls a copy, because addHook inside a hook may move the storage of
    // hooks_.
    for (std::size_t i = 0; i < n; ++i) {
        if (hooks_[i].phase != p || !hooks_[i].fn) continue;
        auto fn = hooks_[i].fn;  // a hook may remove itself
        fn();
    }
}

void Engine::runStarts() {
    std::vector<Ref<Behaviour>> due;
    std::vector<Ref<Behaviour>> later;
    for (auto& r : pendingStart_) {
        Behaviour* b = r.get();
        if (!b) continue;
        (b->createdFrame_ < time_.frame_ ? due : later).push_back(r);
    }
    // Put back before any start() runs, so behaviours enabled by a start() join the queue for a
    // later frame.
    pendingStart_.swap(later);
    for (auto& r : due) {
        Behaviour* b = r.get();
        if (!b) continue;
        b->startQueued_ = false;
        // A behaviour switched off by now drops out of the queue. With startQueued_ cleared, its
        // next activation queues it again.
        if (b->started_ || !b->isActiveAndEnabled()) continue;
        b->started_ = true;
        b->start();
    }
}

// Calls fn for every started, enabled behaviour on an active object. Behaviours
// added during the pass wait for the next one (they have not started anyway).
template <class Fn> void Engine::forEachRunning(Fn fn) {
    // While loopDepth_ is above 0 finalizeDestroys doesn't sweep, which keeps the index and the
    // raw pointers valid when an update destroys something.
    ++loopDepth_;
    const std::size_t count = behaviours_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Behaviour* b = behaviours_[i];
        if (b->started_ && b->enabled_ && b->owner_->activeInHierarchy_) fn(b);
    }
    --loopDepth_;
}

void Engine::step() { step(cfg_.frameTime); }

void Engine::step(double realDt) {
    if (realDt < 0) realDt = 0;
    ++time_.frame_;
    time_.realDt_ = realDt;
    time_.scaledDt_ = realDt * time_.timeScale_;
    time_.scaledTime_ += time_.scaledDt_;
    time_.realTime_ += realDt;

    runHooks(Phase::BeginFrame);
    runStarts();

    time_.fixedAccum_ += time_.scaledDt_;
    // With a fixed step of 0.02, a frame of 0.05 runs two steps and carries 0.01 over. The 1e-9
    // keeps rounding error from delaying a step that is due.
    for (int n = 0; time_.fixedAccum_ + 1e-9 >= time_.fixedDt_ && n < 8; ++n) {
        const double saved = time_.scaledDt_;
        // Code that reads the scaled frame time during a fixed step sees the fixed step instead;
        // the frame's own value is put back after it.
        time_.scaledDt_ = time_.fixedDt_;
        time_.inFixed_ = true;
        forEachRunning([](Behaviour* b) { b->fixedUpdate(); });
        runHooks(Phase::FixedUpdate);
        time_.inFixed_ = false;
        time_.scaledDt_ = saved;
        time_.fixedAccum_ -= time_.fixedDt_;
    }
    // After 8 steps of 0.02, a frame of 0.5 still has 0.34 left. Dropping it keeps one slow frame
    // from loading the next ones with catch-up steps.
    if (time_.fixedAccum_ > time_.fixedDt_) time_.fixedAccum_ = 0;  // fell too far behind

    runHooks(Phase::PreUpdate);
    forEachRunning([](Behaviour* b) { b->update(); });
    // Routines resume after the update() pass and before lateUpdate(), so late updates see what
    // both have changed.
    routines_->step();
    runHooks(Phase::PostUpdate);
    forEachRunning([](Behaviour* b) { b->lateUpdate(); });
    runHooks(Phase::LateUpdate);
    runHooks(Phase::Render);
    routines_->stepEndOfFrame();
    runHooks(Phase::EndFrame);

    // Delayed destroys count scaled time.
    const double now = time_.scaledTime_ + 1e-9;
    for (auto& [ref, deadline] : delayedDestroys_)
        if (deadline <= now)
            if (GameObject* g = ref.get()) markDestroy(g);
    // Drops entries whose object is gone or marked, including those marked just above.
    std::erase_if(delayedDestroys_, [](auto& e) { return !e.first || e.first->destroyRequested(); });
    finalizeDestroys();

    std::vector<std::function<void()>> actions;
    // Swapped out so that an action which calls runAtEndOfFrame is queued for the next frame. The
    // actions run after this frame's destroys, and the second finalizeDestroys takes what they
    // destroy themselves.
    actions.swap(endOfFrame_);
    for (auto& a : actions) a();
    finalizeDestroys();
}

}  // namespace engine
