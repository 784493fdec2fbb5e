#pragma once
// Steps an engine's tweens once a frame in the PostUpdate phase.
#include <cstddef>
#include <memory>
#include <vector>

namespace engine {

class Engine;
class Tween;

class TweenManager {
public:
    explicit TweenManager(Engine& e);
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    void add(std::shared_ptr<Tween> t);
    // One pass: scaled or real frame time per tween. Tweens added during the
    // pass wait for the next one.
    void step();
    // Kills the live tweens made for `target` (nested ones included).
    int killTweensOf(const void* target, bool complete = false);
    void killAll(bool complete = false);
    // Live tweens that the manager steps itself (not those inside sequences).
    std::size_t activeCount() const;

private:
    void prune();

    Engine& engine_;
    std::vector<std::shared_ptr<Tween>> tweens_;
};

}  // namespace engine
