/*
 * Plays child tweens and callbacks from one list sorted by start time. The placing methods fill
 * entries_ and stretch duration_; render() turns the eased fraction of a cycle into a time on that
 * line, moves the children that have started and fires the callbacks passed since the previous
 * render. Killing the sequence kills its children too.
 */
#include "engine/Sequence.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/TweenManager.h"

namespace engine {

void Sequence::place(double at, const TweenPtr& t) {
    // A tween belongs to at most one sequence. Null, killed or already owned tweens, and the
    // sequence itself, are skipped silently, leaving the time line unchanged.
    if (!t || t.get() == this || t->killed_ || t->owner_) return;
    t->owner_ = this;
    at = std::max(0.0, at);
    // Sorted by start time; equal times keep the order they were placed in.
    auto pos = std::upper_bound(entries_.begin(), entries_.end(), at,
                                [](double v, const Entry& e) { return v < e.at; });
    entries_.insert(pos, Entry{at, t, nullptr});
    // Only tweens set this, so a join() after an interval or callback still starts with the last
    // tween placed.
    lastStart_ = at;
    // Appending tweens of 2 s and 1 s starts them at 0 and 2 and gives a duration of 3; joining
    // one of 4 s then starts it at 2 and stretches the duration to 6.
    duration_ = std::max(duration_, at + t->fullDuration());
}

Sequence& Sequence::append(const TweenPtr& t) { place(duration_, t); return *this; }
Sequence& Sequence::join(const TweenPtr& t) { place(lastStart_, t); return *this; }
Sequence& Sequence::insert(float at, const TweenPtr& t) { place(at, t); return *this; }

Sequence& Sequence::appendInterval(float seconds) {
    if (seconds > 0) duration_ += seconds;
    return *this;
}

Sequence& Sequence::appendCallback(std::function<void()> fn) { return insertCallback(float(duration_), std::move(fn)); }

Sequence& Sequence::insertCallback(float at, std::function<void()> fn) {
    const double when = std::max(0.0, double(at));
    auto pos = std::upper_bound(entries_.begin(), entries_.end(), when,
                                [](double v, const Entry& e) { return v < e.at; });
    entries_.insert(pos, Entry{when, nullptr, std::move(fn)});
    duration_ = std::max(duration_, when);
    return *this;
}

void Sequence::render(float t, int cycle) {
    const double time = double(eased(t)) * duration_;
    if (cycle != lastCycle_) {
        for (auto& e : entries_)
            if (e.tween) e.tween->rewind();
        // Lies before every start time, so a callback at 0 passes the strict comparison below in
        // each new cycle.
        prevTime_ = -1;
        lastCycle_ = cycle;
    }
    const std::vector<Entry> list = entries_;  // callbacks may add to the sequence
    for (const Entry& e : list) {
        // A callback may have ended the sequence, in which case the remaining entries must not
        // run.
        if (!isActive()) return;
        if (e.callback) {
            // The start is excluded and the end included: a callback at 1.0 fires when time goes
            // from 0.9 to 1.0, and not again in the next render.
            if (prevTime_ < e.at && e.at <= time) e.callback();
        } else if (time >= e.at && !e.tween->completed_ && !e.tween->killed_) {
            e.tween->goTo(time - e.at);
        }
    }
    prevTime_ = time;
}

void Sequence::onKilled() {
    for (auto& e : entries_)
        if (e.tween) e.tween->killQuietly();
}

int Sequence::killNestedOf(const void* target, bool complete) {
    int n = 0;
    for (auto& e : entries_) {
        if (!e.tween || e.tween->killed_) continue;
        // A nested sequence that matches counts as one and is not searched further; one that does
        // not match is searched for matching children.
        if (e.tween->target() == target) {
            if (complete) e.tween->complete();
            e.tween->killQuietly();
            ++n;
        } else if (auto* s = dynamic_cast<Sequence*>(e.tween.get())) {
            n += s->killNestedOf(target, complete);
        }
    }
    return n;
}

namespace tween {
std::shared_ptr<Sequence> sequence(Engine& e) {
    auto s = std::make_shared<Sequence>();
    e.service<TweenManager>().add(s);
    return s;
}
std::shared_ptr<Sequence> sequence() { return sequence(Engine::current()); }
}  // namespace tween

}  // namespace engine
