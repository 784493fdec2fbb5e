#pragma once
// Scenes by name: each is a registered builder that creates the scene's objects.
// A load takes effect at the end of the frame: every object not kept across
// scenes is destroyed, then the builder runs inside a BuildScope.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/AsyncLoad.h"
#include "engine/SourceLocation.h"

namespace engine {

class Engine;

class SceneManager {
public:
    using Builder = std::function<void(Engine&)>;

    explicit SceneManager(Engine& engine);
    ~SceneManager();
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;

    // Registering a name again replaces its builder.
    void registerScene(std::string name, Builder builder);
    bool has(std::string_view name) const;

    // Throws std::runtime_error naming the scene and the caller when the name is
    // not registered. A later load in the same frame replaces an earlier one.
    void loadScene(std::string_view name, SourceLocation where = SourceLocation::current());
    std::shared_ptr<AsyncLoad> loadSceneAsync(std::string_view name,
                                              SourceLocation where = SourceLocation::current());

    // Name of the scene built last ("" before the first load).
    const std::string& activeSceneName() const { return active_; }
    // A load (immediate or background) is waiting to take effect.
    bool loadPending() const;
    // Number of scene loads that took effect so far.
    int loadCount() const { return loads_; }

    // Frames a background load needs to reach 0.9.
    static constexpr int kAsyncFrames = 3;

private:
    const Builder& require(std::string_view name, const SourceLocation& where) const;
    void activate(const std::string& name);
    void advanceBackgroundLoads();

    Engine& engine_;
    std::map<std::string, Builder, std::less<>> scenes_;
    std::string active_;
    std::string pending_;   // immediate load asked this frame
    bool hasPending_ = false;
    std::vector<std::shared_ptr<AsyncLoad>> background_;
    int hook_ = 0;
    int loads_ = 0;
};

}  // namespace engine
