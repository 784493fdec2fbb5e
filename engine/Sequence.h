#pragma once
// A tween made of tweens and callbacks placed on one time line.
//   append: after everything so far; join: with the last tween placed;
//   insert: at a time; appendInterval: a pause; appendCallback: a call.
// Tweens placed in a sequence are driven by it (their own time-scale setting
// is ignored). Yoyo loops of a sequence play like Restart.
#include <functional>
#include <memory>
#include <vector>

#include "engine/Tween.h"

namespace engine {

class Sequence : public Tween {
public:
    Sequence() : Tween(0) { ease_ = Ease::Linear; }

    Sequence& append(const TweenPtr& t);
    Sequence& join(const TweenPtr& t);
    Sequence& insert(float at, const TweenPtr& t);
    Sequence& appendInterval(float seconds);
    Sequence& appendCallback(std::function<void()> fn);
    Sequence& insertCallback(float at, std::function<void()> fn);

    int killNestedOf(const void* target, bool complete);

protected:
    void render(float t, int cycle) override;
    void onKilled() override;
    bool yoyoAllowed() const override { return false; }

private:
    struct Entry {
        double at = 0;
        TweenPtr tween;
        std::function<void()> callback;
    };
    void place(double at, const TweenPtr& t);

    std::vector<Entry> entries_;
    double lastStart_ = 0;
    double prevTime_ = -1;
    int lastCycle_ = 0;
};

namespace tween {
std::shared_ptr<Sequence> sequence(Engine& e);
// The sequence of the engine alive now.
std::shared_ptr<Sequence> sequence();
}  // namespace tween

}  // namespace engine
