#pragma once
// The engine context: every object, clock and service of one running game.
// Tests make a fresh one each; Engine::current() is the one alive now.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/Backend.h"
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Time.h"

namespace engine {

class Random;
class Storage;
class Resources;
class WebClient;
class SceneManager;
class Templates;

// Where in a frame a hook runs (see docs/architecture.md for the whole order).
enum class Phase : std::uint8_t { BeginFrame, FixedUpdate, PreUpdate, PostUpdate, LateUpdate, Render, EndFrame };

struct EngineConfig {
    std::filesystem::path dataDir;     // empty: Storage::defaultDataDir()
    std::filesystem::path contentDir;  // empty: Resources::locateContentDir("")
    std::uint64_t seed = 0;
    double frameTime = 1.0 / 60.0;     // used by step() without an argument
    int screenWidth = 1600;            // when the back end has no window
    int screenHeight = 720;
    long webTimeoutMs = 5000;
};

class Engine {
public:
    explicit Engine(EngineConfig cfg = {}, Backend backend = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& current();
    static Engine* currentOrNull();

    const EngineConfig& config() const { return cfg_; }

    // Frames.
    void step();                 // one frame of config().frameTime
    void step(double realDt);
    void quit() { quit_ = true; }
    bool quitRequested() const { return quit_; }

    // Objects.
    GameObject* createObject(std::string name = "GameObject", Transform* parent = nullptr);
    // Takes effect at the end of the frame (or after `delaySeconds` of scaled time).
    void destroy(GameObject* go, double delaySeconds = 0);
    void destroy(Component* c);
    void dontDestroyOnLoad(GameObject* go);
    bool isKeptAcrossScenes(const GameObject* go) const;
    // A name, or a path from a root ("Canvas/PanelTop/ButtonNX"); active objects only.
    GameObject* find(std::string_view nameOrPath) const;
    // Active objects with the tag, in creation order.
    GameObject* findWithTag(std::string_view tag) const;
    std::vector<GameObject*> findGameObjectsWithTag(std::string_view tag) const;
    template <class T> T* findObjectOfType(bool includeInactive = false) const {
        for (auto& o : objects_)
            if (!o->dead_ && (includeInactive || o->activeInHierarchy()))
                if (auto* p = o->getComponent<T>()) return p;
        return nullptr;
    }
    template <class T> std::vector<T*> findObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        for (auto& o : objects_)
            if (!o->dead_ && (includeInactive || o->activeInHierarchy()))
                for (auto* p : o->getComponents<T>()) out.push_back(p);
        return out;
    }
    std::vector<GameObject*> rootObjects() const;
    std::size_t objectCount() const { return objects_.size(); }

    // While a build is open (templates, scenes), awake is held until the whole
    // hierarchy exists, so builders can set fields first.
    void beginBuild() { ++buildDepth_; }
    void endBuild();
    struct BuildScope {
        explicit BuildScope(Engine& e) : e_(e) { e_.beginBuild(); }
        ~BuildScope() { e_.endBuild(); }
        BuildScope(const BuildScope&) = delete;
        BuildScope& operator=(const BuildScope&) = delete;
        Engine& e_;
    };

    // Services.
    Time& time() { return time_; }
    const Time& time() const { return time_; }
    Random& random() { return *random_; }
    Storage& storage() { return *storage_; }
    Resources& resources() { return *resources_; }
    WebClient& web() { return *web_; }
    RoutineScheduler& routines() { return *routines_; }
    // Scenes by name and object templates (engine services).
    SceneManager& scenes();
    Templates& templates();
    Backend& backend() { return backend_; }
    int screenWidth() const;
    int screenHeight() const;
    Rect safeArea() const;
    // Engine services created on first use with T(Engine&), destroyed with the engine.
    template <class T> T& service() {
        auto it = services_.find(std::type_index(typeid(T)));
        if (it != services_.end()) return *static_cast<T*>(it->second.get());
        auto holder = std::shared_ptr<T>(new T(*this));
        T& ref = *holder;
        services_.emplace(std::type_index(typeid(T)), holder);
        serviceOrder_.push_back(std::move(holder));
        return ref;
    }
    template <class T> T* findService() const {
        auto it = services_.find(std::type_index(typeid(T)));
        return it == services_.end() ? nullptr : static_cast<T*>(it->second.get());
    }

    // Hooks run in their phase by ascending order (ties: first added first).
    int addHook(Phase phase, int order, std::function<void()> fn);
    void removeHook(int id);
    // Runs once at the end of this frame, after destroyed objects are gone.
    void runAtEndOfFrame(std::function<void()> fn);
    // Destroys, at once, every object that is not kept across scenes.
    void destroyAllExceptKept();
    // Destroys, at once, every object, kept ones too (the end of a run: what
    // their destroy hooks change happens while the engine still runs).
    void destroyAll();
    // Scaled-time destroys still waiting.
    std::size_t pendingDelayedDestroys() const { return delayedDestroys_.size(); }

private:
    friend class GameObject;
    friend class Behaviour;
    struct Hook {
        int id;
        Phase phase;
        int order;
        std::function<void()> fn;
    };
    void registerComponent(Component* c);
    void awakeIfReady(Component* c);
    void activate(Component* c);
    void deactivate(Component* c);
    void behaviourEnabledChanged(Behaviour* b, bool on);
    void markDestroy(GameObject* go);
    void finalizeDestroys();
    void destroyNow(GameObject* go);
    void destroyChildrenNow(GameObject* go);
    void removeComponentNow(Component* c);
    void retire(Component* c);
    void sweepDead();
    template <class Fn> void forEachRunning(Fn fn);
    void runHooks(Phase p);
    void runStarts();
    void tagChanged(GameObject* go, const std::string& oldTag);

    EngineConfig cfg_;
    Backend backend_;
    Time time_;
    std::unique_ptr<Random> random_;
    std::unique_ptr<Storage> storage_;
    std::unique_ptr<Resources> resources_;
    std::unique_ptr<WebClient> web_;
    std::unique_ptr<RoutineScheduler> routines_;

    std::vector<std::unique_ptr<GameObject>> objects_;       // creation order
    std::vector<Behaviour*> behaviours_;                     // creation order; null = removed
    std::vector<Ref<Behaviour>> pendingStart_;
    std::vector<Ref<Component>> pendingAwake_;
    struct TagHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>{}(s); }
    };
    std::unordered_map<std::string, std::vector<GameObject*>, TagHash, std::equal_to<>> tagIndex_;
    std::vector<GameObject*> destroyQueue_;
    std::vector<Component*> componentDestroyQueue_;
    std::vector<std::unique_ptr<Component>> graveyard_;      // removed components, freed by sweepDead
    std::vector<std::pair<Ref<GameObject>, double>> delayedDestroys_;  // object, scaled-time deadline
    std::vector<std::function<void()>> endOfFrame_;
    std::vector<Hook> hooks_;
    bool hooksDirty_ = false;
    int nextHookId_ = 1;
    int nextId_ = 1;
    int buildDepth_ = 0;
    bool quit_ = false;
    bool deadObjects_ = false;
    bool deadBehaviours_ = false;
    bool finalizing_ = false;
    int loopDepth_ = 0;  // inside a pass over behaviours_: no sweeping
    std::unordered_map<std::type_index, std::shared_ptr<void>> services_;
    std::vector<std::shared_ptr<void>> serviceOrder_;
};

}  // namespace engine
