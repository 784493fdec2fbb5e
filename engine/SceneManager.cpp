/*
 * Builds scenes by name from stored builders. Immediate and background loads both end in
 * activate(), which is reached from an action queued for the end of the frame, so the code that
 * asks for a load still runs among the old scene's objects. Background loads are counted forward
 * by an EndFrame hook and wait there until they have enough frames and are allowed to activate.
 */
#include "engine/SceneManager.h"

#include <algorithm>
#include <stdexcept>

#include "engine/CallSite.h"
#include "engine/Engine.h"
#include "engine/Log.h"

namespace engine {

SceneManager::SceneManager(Engine& engine) : engine_(engine) {
    hook_ = engine_.addHook(Phase::EndFrame, 0, [this] { advanceBackgroundLoads(); });
}

SceneManager::~SceneManager() { engine_.removeHook(hook_); }

void SceneManager::registerScene(std::string name, Builder builder) {
    if (!builder) throw std::invalid_argument("SceneManager: scene \"" + name + "\" registered without a builder");
    scenes_[std::move(name)] = std::move(builder);
}

bool SceneManager::has(std::string_view name) const { return scenes_.find(name) != scenes_.end(); }

const SceneManager::Builder& SceneManager::require(std::string_view name, const SourceLocation& where) const {
    auto it = scenes_.find(name);
    if (it == scenes_.end())
        throw std::runtime_error("no scene \"" + std::string(name) + "\" is registered (asked by " +
                                 describeCallSite(where) + ")");
    return it->second;
}

void SceneManager::loadScene(std::string_view name, SourceLocation where) {
    require(name, where);
    pending_ = std::string(name);
    // Two calls in one frame share one action: asking for "a" and then "b" overwrites pending_,
    // and only "b" is built.
    if (hasPending_) return;  // the queued action reads pending_
    hasPending_ = true;
    engine_.runAtEndOfFrame([this] {
        // Cleared before activate(), so a loadScene() made by the builder queues a new action. The
        // local copy keeps the name steady if such a call rewrites pending_.
        hasPending_ = false;
        const std::string target = pending_;
        activate(target);
    });
}

std::shared_ptr<AsyncLoad> SceneManager::loadSceneAsync(std::string_view name, SourceLocation where) {
    require(name, where);
    auto load = std::make_shared<AsyncLoad>(std::string(name));
    background_.push_back(load);
    return load;
}

bool SceneManager::loadPending() const { return hasPending_ || !background_.empty(); }

void SceneManager::activate(const std::string& name) {
    auto it = scenes_.find(name);
    if (it == scenes_.end()) throw std::runtime_error("no scene \"" + name + "\" is registered");
    const Builder builder = it->second;  // the builder may register scenes
    engine_.destroyAllExceptKept();
    active_ = name;
    ++loads_;
    log::info("scene \"" + name + "\" loaded");
    Engine::BuildScope scope(engine_);
    builder(engine_);
}

void SceneManager::advanceBackgroundLoads() {
    // Loads begun during this pass start next frame.
    const std::size_t n = background_.size();
    for (std::size_t i = 0; i < n; ++i) {
        std::shared_ptr<AsyncLoad> load = background_[i];
        if (load->activating_) continue;
        if (load->frames_ < kAsyncFrames) {
            ++load->frames_;
            // With three frames the progress reads 0.3, 0.6, 0.9 and stays there until the
            // activation sets it to 1.
            load->progress_ = 0.9f * float(load->frames_) / float(kAsyncFrames);
        }
        if (load->frames_ < kAsyncFrames || !load->allow_) continue;
        // Keeps later passes from queuing a second activation of the same load.
        load->activating_ = true;
        engine_.runAtEndOfFrame([this, load] {
            // Removed before the builder runs, so loadPending() no longer counts this load; the
            // captured pointer keeps it alive for the lines below.
            std::erase(background_, load);
            activate(load->scene_);
            load->progress_ = 1;
            load->done_ = true;
        });
    }
}

}  // namespace engine
