#pragma once
// A background scene load. Its progress rises over a few frames and stops at
// 0.9 while activation is held; once allowed, the scene is activated at the end
// of a frame and the load reads progress 1 and done.
#include <string>

namespace engine {

class SceneManager;

class AsyncLoad {
public:
    explicit AsyncLoad(std::string sceneName) : scene_(std::move(sceneName)) {}

    const std::string& sceneName() const { return scene_; }
    float progress() const { return progress_; }
    bool done() const { return done_; }
    bool allowSceneActivation() const { return allow_; }
    void setAllowSceneActivation(bool allow) { allow_ = allow; }

private:
    friend class SceneManager;
    std::string scene_;
    float progress_ = 0;
    bool allow_ = true;
    bool done_ = false;
    bool activating_ = false;  // activation queued for the end of this frame
    int frames_ = 0;           // frames loaded so far
};

}  // namespace engine
