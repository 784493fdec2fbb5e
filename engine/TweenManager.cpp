/*
 * Holds shared pointers to tweens and drives those that are neither killed nor owned by another;
 * the constructor hooks step() into the engine's frame. Killed and owned entries are skipped by
 * the walks below and dropped by prune() at the end of step() and killAll(). The kill calls walk a
 * copy of the list, so what a kill sets off may change the list meanwhile.
 */
#include "engine/TweenManager.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/Sequence.h"
#include "engine/Tween.h"

namespace engine {

TweenManager::TweenManager(Engine& e) : engine_(e) {
    engine_.addHook(Phase::PostUpdate, 0, [this] { step(); });
}

void TweenManager::add(std::shared_ptr<Tween> t) {
    if (t) tweens_.push_back(std::move(t));
}

void TweenManager::step() {
    const double scaled = engine_.time().deltaTime();
    const double real = engine_.time().unscaledDeltaTime();
    const std::size_t n = tweens_.size();
    for (std::size_t i = 0; i < n; ++i) {
        // The local pointer also keeps the tween alive while it advances.
        std::shared_ptr<Tween> t = tweens_[i];  // callbacks may add tweens
        if (t->killed_ || t->owner_) continue;
        t->advance(t->unscaled_ ? real : scaled);
    }
    prune();
}

void TweenManager::prune() {
    std::erase_if(tweens_, [](const std::shared_ptr<Tween>& t) { return t->killed_ || t->owner_; });
}

int TweenManager::killTweensOf(const void* target, bool complete) {
    if (!target) return 0;
    int n = 0;
    // Killed entries stay in the list until the next prune(), so its size does not shrink here.
    const auto list = tweens_;
    for (const auto& t : list) {
        if (t->killed_ || t->owner_) continue;
        if (t->target() == target) {
            t->kill(complete);
            ++n;
        } else if (auto* s = dynamic_cast<Sequence*>(t.get())) {
            n += s->killNestedOf(target, complete);
        }
    }
    return n;
}

void TweenManager::killAll(bool complete) {
    const auto list = tweens_;
    for (const auto& t : list)
        if (!t->killed_ && !t->owner_) t->kill(complete);
    prune();
}

std::size_t TweenManager::activeCount() const {
    return std::size_t(std::count_if(tweens_.begin(), tweens_.end(),
                                     [](const auto& t) { return !t->killed_ && !t->owner_; }));
}

}  // namespace engine
