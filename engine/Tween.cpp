/*
 * Runs the life of a tween and builds the ready-made ones for transforms and graphics. A builder
 * wraps a getter and a setter in a ValueTween, captures its start value and adds it to the
 * engine's TweenManager. goTo then turns elapsed time into a cycle and a progress, show mirrors it
 * for yoyo loops and render applies it. The end leads to finish, which runs onComplete and, unless
 * a sequence owns the tween, kills it. The flags started_, completed_ and killed_ decide what a
 * later call may still do.
 */
#include "engine/Tween.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/Graphic.h"
#include "engine/TweenManager.h"
#include "engine/ValueTween.h"

namespace engine {

Tween& Tween::setEase(Ease e, float amplitude, float period) {
    ease_ = e;
    amplitude_ = amplitude;
    period_ = period;
    return *this;
}
Tween& Tween::setDelay(float seconds) { delay_ = seconds > 0 ? seconds : 0; return *this; }
Tween& Tween::setLoops(int loops, LoopType type) {
    loops_ = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
    loopType_ = type;
    return *this;
}
Tween& Tween::setUpdate(bool unscaled) { unscaled_ = unscaled; return *this; }
Tween& Tween::setRelative(bool relative) { relative_ = relative; return *this; }
Tween& Tween::setSnapping(bool snapping) { snapping_ = snapping; return *this; }
Tween& Tween::from(bool relative) {
    if (!killed_ && !started_ && !targetGone()) applyFrom(relative);
    return *this;
}
Tween& Tween::onComplete(std::function<void()> fn) { onComplete_ = std::move(fn); return *this; }
Tween& Tween::onKill(std::function<void()> fn) { onKill_ = std::move(fn); return *this; }
Tween& Tween::setTarget(const Transform* t) {
    // The life comes from the game object, while the key stays the transform, which is what
    // killTweensOf passes to the manager.
    if (t) { life_ = t->gameObject()->lifeToken(); hasLife_ = true; }
    key_ = t;
    return *this;
}

double Tween::fullDuration() const { return delay_ + duration_ * (loops_ > 0 ? loops_ : 1); }

void Tween::show(float t, int cycle) {
    // Odd cycles run backwards: in cycle 1 a progress of 0.25 is shown as 0.75.
    if (loopType_ == LoopType::Yoyo && yoyoAllowed() && cycle % 2 == 1) t = 1 - t;
    render(t, cycle);
}

void Tween::goTo(double e) {
    if (killed_) return;
    // Must come before startup and show, which could touch the destroyed object.
    if (targetGone()) { killQuietly(); return; }
    if (completed_ || e < delay_) return;
    if (!started_) {
        started_ = true;
        startup();
        if (killed_) return;
    }
    const double local = e - delay_;
    const int cycles = loops_;
    // The small tolerance absorbs rounding in summed frame times, so the end is not missed by a
    // hair. A duration of 0 finishes here too, even when looping forever, which keeps the
    // divisions below valid.
    if (duration_ <= 0 || (cycles > 0 && local >= duration_ * cycles - 1e-7)) {
        // The last cycle's end is shown, so a yoyo of two loops rests at progress 0, its start.
        show(1, cycles > 0 ? cycles - 1 : 0);
        finish();
        return;
    }
    // With delay 0.5 and duration 1, e = 2.75 gives local 2.25: cycle 2, progress 0.25.
    const int cycle = int(std::floor(local / duration_));
    show(float((local - cycle * duration_) / duration_), cycle);
}

void Tween::finish() {
    // Set before the callback, so a complete() made inside it returns at once. The callback may
    // also kill the tween, hence the test of killed_ after it. A copy is called because the
    // callback may replace onComplete_.
    completed_ = true;
    if (auto fn = onComplete_) fn();
    if (owner_ || killed_) return;  // a sequence keeps its finished parts
    killed_ = true;
    onKilled();
    if (auto fn = onKill_) fn();
}

void Tween::complete() {
    if (killed_ || completed_) return;
    if (targetGone()) { killQuietly(); return; }
    if (!started_) {
        started_ = true;
        startup();
        if (killed_) return;
    }
    int last = loops_ - 1;
    // A forever loop has no last cycle, so the running one is ended: elapsed 2.75 with delay 0.5
    // and duration 1 gives cycle 2. The max keeps a tween still in its delay at cycle 0.
    if (loops_ < 0) last = duration_ > 0 ? int(std::floor(std::max(0.0, elapsed_ - delay_) / duration_)) : 0;
    show(1, last);
    finish();
}

void Tween::kill(bool complete) {
    if (complete) {
        this->complete();
        // finish leaves a sequence's part alive, so it is killed here.
        if (owner_ && !killed_) killQuietly();
        return;
    }
    if (killed_) return;
    killed_ = true;
    onKilled();
    if (auto fn = onKill_) fn();
}

void Tween::killQuietly() {
    if (killed_) return;
    killed_ = true;
    onKilled();
}

// ---- builders ----------------------------------------------------------------

namespace tween {

namespace {

TweenPtr make(Transform* t, ValueTween::Getter get, ValueTween::Setter set, Vec3 to, float duration,
              bool snapping) {
    auto tw = std::make_shared<ValueTween>(std::move(get), std::move(set), to, duration);
    // The getter and setter hold a raw pointer; the life token set here lets goTo stop before it
    // uses them on a destroyed object.
    tw->setTarget(t);
    tw->setSnapping(snapping);
    tw->captureStart();
    t->gameObject()->engine().service<TweenManager>().add(tw);
    return tw;
}

using Axis = float Vec3::*;

TweenPtr moveAxis(Transform* t, Axis axis, float to, float duration, bool snapping, bool local) {
    Vec3 end{};
    end.*axis = to;
    auto get = [t, axis, local] {
        Vec3 v{};
        v.*axis = (local ? t->localPosition() : t->position()).*axis;
        return v;
    };
    auto set = [t, axis, local](Vec3 v) {
        // The current position is read again and one axis replaced, so moveX and moveY can run on
        // the same transform together.
        Vec3 p = local ? t->localPosition() : t->position();
        p.*axis = v.*axis;
        if (local) t->setLocalPosition(p);
        else t->setPosition(p);
    };
    return make(t, get, set, end, duration, snapping);
}

}  // namespace

TweenPtr move(Transform* t, Vec3 to, float duration, bool snapping) {
    return make(t, [t] { return t->position(); }, [t](Vec3 v) { t->setPosition(v); }, to, duration, snapping);
}
TweenPtr moveX(Transform* t, float to, float d, bool s) { return moveAxis(t, &Vec3::x, to, d, s, false); }
TweenPtr moveY(Transform* t, float to, float d, bool s) { return moveAxis(t, &Vec3::y, to, d, s, false); }
TweenPtr moveZ(Transform* t, float to, float d, bool s) { return moveAxis(t, &Vec3::z, to, d, s, false); }

TweenPtr localMove(Transform* t, Vec3 to, float duration, bool snapping) {
    return make(t, [t] { return t->localPosition(); }, [t](Vec3 v) { t->setLocalPosition(v); }, to, duration,
                snapping);
}
TweenPtr localMoveX(Transform* t, float to, float d, bool s) { return moveAxis(t, &Vec3::x, to, d, s, true); }
TweenPtr localMoveY(Transform* t, float to, float d, bool s) { return moveAxis(t, &Vec3::y, to, d, s, true); }
TweenPtr localMoveZ(Transform* t, float to, float d, bool s) { return moveAxis(t, &Vec3::z, to, d, s, true); }

TweenPtr scale(Transform* t, Vec3 to, float duration) {
    return make(t, [t] { return t->localScale(); }, [t](Vec3 v) { t->setLocalScale(v); }, to, duration, false);
}
TweenPtr scale(Transform* t, float to, float duration) { return scale(t, Vec3{to, to, to}, duration); }

TweenPtr punchScale(Transform* t, Vec3 punch, float duration, int vibrato, float elasticity) {
    auto tw = ValueTween::punch([t] { return t->localScale(); }, [t](Vec3 v) { t->setLocalScale(v); }, punch,
                                duration, vibrato, elasticity);
    tw->setTarget(t);
    tw->captureStart();
    t->gameObject()->engine().service<TweenManager>().add(tw);
    return tw;
}

TweenPtr localRotate(Transform* t, float toDegrees, float duration) {
    return make(
        t, [t] { return Vec3{t->localRotationZ(), 0, 0}; }, [t](Vec3 v) { t->setLocalRotationZ(v.x); },
        {toDegrees, 0, 0}, duration, false);
}

TweenPtr fade(Graphic* g, float toAlpha, float duration) {
    auto tw = std::make_shared<ValueTween>([g] { return Vec3{g->color().a, 0, 0}; },
                                           [g](Vec3 v) {
                                               // The colour is read again at each step, so changes
                                               // to red, green or blue during the fade survive.
                                               Color c = g->color();
                                               c.a = v.x;
                                               g->setColor(c);
                                           },
                                           Vec3{toAlpha, 0, 0}, duration);
    tw->setTarget(g);
    tw->captureStart();
    g->engine().service<TweenManager>().add(tw);
    return tw;
}

TweenPtr to(Engine& e, std::function<float()> get, std::function<void(float)> set, float toValue, float duration) {
    auto tw = std::make_shared<ValueTween>([get = std::move(get)] { return Vec3{get(), 0, 0}; },
                                           [set = std::move(set)](Vec3 v) { set(v.x); }, Vec3{toValue, 0, 0},
                                           duration);
    // No target is set, so no object's end stops this tween; what the two functions use must
    // outlive it unless setTarget ties it to an object.
    tw->captureStart();
    e.service<TweenManager>().add(tw);
    return tw;
}

int killTweensOf(const Transform* t, bool complete) {
    if (!t) return 0;
    auto* m = t->gameObject()->engine().findService<TweenManager>();
    return m ? m->killTweensOf(t, complete) : 0;
}

int killTweensOf(const Component* c, bool complete) {
    if (!c) return 0;
    auto* m = c->engine().findService<TweenManager>();
    return m ? m->killTweensOf(c, complete) : 0;
}

}  // namespace tween

}  // namespace engine
