#pragma once
// Tweens: values animated over time, stepped after update (PostUpdate) in
// scaled time unless setUpdate(true) asks for real time.
//
//   #include "engine/Tween.h"
//   engine::tween::punchScale(t, {0.1f, 0.1f, 0.1f}, 0.3f, 10, 1);
//   engine::tween::localMoveY(t, y + 33, 0.2f, true)->setEase(engine::Ease::Flash, 3, 0.5f);
//   engine::tween::scale(t, {1.5f, 1.5f, 1}, 0.2f)->setRelative();      // adds to the scale
//   engine::tween::move(t, target, 1)->setDelay(0.5f).onComplete([] { ... });
//   engine::tween::fade(label, 0, 0.5f);
//   engine::tween::killTweensOf(t);
//
//   #include "engine/Sequence.h"
//   auto seq = engine::tween::sequence(engine);
//   seq->append(engine::tween::localMoveY(t, y0 + 50, 0.3f));
//   seq->join(engine::tween::fade(label, 1, 0.3f));
//   seq->appendInterval(0.1f);
//   seq->appendCallback([] { ... });
//
// A new tween starts in the next tween pass (the same frame when made in
// update or a routine). Its start value is the value when it was made; a
// delayed tween, or one placed in a sequence, reads it when it starts. The default ease is OutQuad (Linear for sequences). A tween is killed
// when it completes, when kill() is called, or, without any callback, when the
// object it animates is destroyed. Builders return a shared pointer; calls on
// a killed tween do nothing harmful.
#include <functional>
#include <memory>

#include "engine/Ease.h"
#include "engine/Math.h"

namespace engine {

class Engine;
class Transform;
class Component;
class Graphic;
class Sequence;

enum class LoopType : std::uint8_t { Restart, Yoyo };

class Tween : public std::enable_shared_from_this<Tween> {
public:
    virtual ~Tween() = default;
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    Tween& setEase(Ease e, float amplitude = kDefaultOvershoot, float period = 0);
    Tween& setDelay(float seconds);
    // `loops` cycles (-1: forever; 0 counts as 1).
    Tween& setLoops(int loops, LoopType type = LoopType::Restart);
    Tween& setUpdate(bool unscaled);
    // The end value is added to the start value ("by" instead of "to").
    Tween& setRelative(bool relative = true);
    // Values are rounded to whole units.
    Tween& setSnapping(bool snapping = true);
    // Runs from the given value to the current one; the value is set at once.
    Tween& from(bool relative = false);
    Tween& onComplete(std::function<void()> fn);
    Tween& onKill(std::function<void()> fn);
    // Ties the tween's life to an object (killed with it) and to killTweensOf(obj).
    template <class T> Tween& setTarget(const T* obj) {
        if (obj) { life_ = obj->lifeToken(); hasLife_ = true; }
        key_ = obj;
        return *this;
    }
    // A transform's tweens live as long as its object.
    Tween& setTarget(const Transform* t);

    // Stops the tween; with `complete` it jumps to its end first.
    void kill(bool complete = false);
    // Jumps to the end, calls onComplete, then kills it.
    void complete();
    bool isActive() const { return !killed_; }
    bool isComplete() const { return completed_; }
    float duration() const { return float(duration_); }
    float delay() const { return float(delay_); }
    // Time since it was made, delay included.
    double elapsed() const { return elapsed_; }
    bool unscaled() const { return unscaled_; }
    const void* target() const { return key_; }
    // Set while a sequence drives this tween.
    const Sequence* owner() const { return owner_; }

    // Moves the tween to `e` seconds after its creation (the manager and sequences call it).
    void goTo(double e);
    // Same as goTo(elapsed() + dt).
    void advance(double dt) { elapsed_ += dt; goTo(elapsed_); }
    // Kills without callbacks (target gone, or its sequence gone).
    void killQuietly();
    // Total length: delay + duration × loops (one cycle when looping forever).
    double fullDuration() const;

protected:
    explicit Tween(double duration) : duration_(duration) {}
    // Reads start values when the tween first starts.
    virtual void startup() {}
    // Shows cycle `cycle` at progress `t` (0..1, before the ease).
    virtual void render(float t, int cycle) = 0;
    virtual void applyFrom(bool /*relative*/) {}
    virtual void onKilled() {}
    virtual bool yoyoAllowed() const { return true; }
    bool targetGone() const { return hasLife_ && life_.expired(); }
    float eased(float t) const { return evaluateEase(ease_, t, amplitude_, period_); }
    // Sequences restart their children each cycle.
    void rewind() { completed_ = false; }

    double duration_ = 0;
    Ease ease_ = Ease::OutQuad;
    float amplitude_ = kDefaultOvershoot;
    float period_ = 0;
    bool relative_ = false;
    bool snapping_ = false;
    bool fromApplied_ = false;

private:
    friend class Sequence;
    friend class TweenManager;
    void finish();
    void show(float t, int cycle);

    double delay_ = 0;
    double elapsed_ = 0;
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    bool unscaled_ = false;
    bool started_ = false;
    bool completed_ = false;
    bool killed_ = false;
    std::function<void()> onComplete_;
    std::function<void()> onKill_;
    std::weak_ptr<void> life_;
    bool hasLife_ = false;
    const void* key_ = nullptr;
    Sequence* owner_ = nullptr;
};

using TweenPtr = std::shared_ptr<Tween>;

namespace tween {

TweenPtr move(Transform* t, Vec3 to, float duration, bool snapping = false);
TweenPtr moveX(Transform* t, float to, float duration, bool snapping = false);
TweenPtr moveY(Transform* t, float to, float duration, bool snapping = false);
TweenPtr moveZ(Transform* t, float to, float duration, bool snapping = false);
TweenPtr localMove(Transform* t, Vec3 to, float duration, bool snapping = false);
TweenPtr localMoveX(Transform* t, float to, float duration, bool snapping = false);
TweenPtr localMoveY(Transform* t, float to, float duration, bool snapping = false);
TweenPtr localMoveZ(Transform* t, float to, float duration, bool snapping = false);
TweenPtr scale(Transform* t, Vec3 to, float duration);
TweenPtr scale(Transform* t, float to, float duration);
// Shakes the local scale by `punch` and ends exactly at the scale it started from.
// `vibrato`: swings per second; `elasticity` 0..1: how far it swings back past the start.
TweenPtr punchScale(Transform* t, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);
// Local z rotation in degrees.
TweenPtr localRotate(Transform* t, float toDegrees, float duration);
// Alpha of an image's or label's colour.
TweenPtr fade(Graphic* g, float toAlpha, float duration);
// Any float through a getter and a setter; tie it to an object with setTarget.
TweenPtr to(Engine& e, std::function<float()> get, std::function<void(float)> set, float to, float duration);

// Kills every tween made for this transform or component; returns how many.
int killTweensOf(const Transform* t, bool complete = false);
int killTweensOf(const Component* c, bool complete = false);

}  // namespace tween

}  // namespace engine
