/*
 * Runs coroutines as routines that suspend on a wait and are resumed by a pass once that wait is
 * over. An awaiter records the wait in the RoutineState, ready() tests it and resume() continues
 * the body. The promise holds its state and the state owns the coroutine frame, so this cycle
 * lasts until finish() destroys the frame. During a pass finished states stay in the list, and
 * prune() drops them afterwards.
 */
#include "engine/Routine.h"

#include <algorithm>

namespace engine {

Routine Routine::promise_type::get_return_object() { return Routine{Handle::from_promise(*this)}; }

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        if (h_) h_.destroy();
        h_ = std::exchange(o.h_, {});
    }
    return *this;
}

Routine::~Routine() {
    if (h_) h_.destroy();
}

// The scheduler takes the frame over through release(), so the awaited Routine no longer destroys
// it. Returning false lets the parent continue without suspending.
bool Routine::await_suspend(std::coroutine_handle<promise_type> parent) {
    auto ps = parent.promise().state;
    return ps->sched->startChild(ps, release());
}

RoutineState::~RoutineState() {
    if (handle) handle.destroy();
}

void wait::Awaiter::await_suspend(std::coroutine_handle<Routine::promise_type> h) {
    RoutineState& s = *h.promise().state;
    s.wait = kind;
    s.remaining = seconds;
    s.until = std::move(until);
    s.waitFrame = s.sched ? s.sched->frame_ : 0;
    s.tickFrame = s.waitFrame;
}

RoutineScheduler::~RoutineScheduler() {
    // Dropping the pointers alone would leak suspended routines, because each frame's promise
    // keeps its own state alive.
    for (auto& s : states_) finish(*s);
    states_.clear();
}

RoutineHandle RoutineScheduler::start(const void* owner, std::weak_ptr<void> ownerLife, std::string name, Routine r) {
    auto h = r.release();
    if (!h) return {};
    auto s = std::make_shared<RoutineState>();
    s->handle = h;
    s->name = std::move(name);
    s->owner = owner;
    s->ownerLife = std::move(ownerLife);
    // Must be set before the first resume: the awaiters in the body reach the scheduler through
    // the promise. The body has not run yet, as a routine starts suspended.
    h.promise().state = s;
    s->sched = this;
    states_.push_back(s);
    resume(s);
    return RoutineHandle{s};
}

bool RoutineScheduler::startChild(const std::shared_ptr<RoutineState>& parent, Routine::Handle child) {
    parent->wait = WaitKind::Child;
    parent->waitFrame = frame_;
    auto s = std::make_shared<RoutineState>();
    s->handle = child;
    s->owner = parent->owner;
    s->ownerLife = parent->ownerLife;
    s->parent = parent;
    child.promise().state = s;
    s->sched = this;
    parent->child = s;
    states_.push_back(s);
    // An exception thrown by the child before its first wait leaves through here and surfaces at
    // the parent's co_await.
    resume(s);
    if (!s->finished) return true;
    parent->wait = WaitKind::None;
    parent->child.reset();
    return false;
}

void RoutineScheduler::stop(const RoutineHandle& h) {
    if (auto s = h.state()) finish(*s);
    prune();
}

void RoutineScheduler::stopByName(const void* owner, std::string_view name) {
    // A child gets no name of its own, but finish() on the named parent takes it along.
    for (auto& s : states_)
        if (s->owner == owner && !s->finished && s->name == name) finish(*s);
    prune();
}

void RoutineScheduler::stopAllOf(const void* owner) {
    for (auto& s : states_)
        if (s->owner == owner && !s->finished) finish(*s);
    prune();
}

bool RoutineScheduler::ready(RoutineState& s) const {
    // A wait never ends in the frame it began, so seconds(0) lasts until the next one. Waiting for
    // a child is exempt and depends only on the child.
    if (frame_ <= s.waitFrame && s.wait != WaitKind::Child) return false;
    switch (s.wait) {
        case WaitKind::None:
        case WaitKind::NextFrame:
            return true;
        case WaitKind::ScaledSeconds:
        case WaitKind::RealSeconds:
            // Time is taken off once per frame, even if ready() is asked again. A wait of 0.05
            // begun in frame 10 with steps of 0.02 has 0.03 left in frame 11, 0.01 in frame 12,
            // and ends in frame 13.
            if (s.tickFrame != frame_) {
                s.tickFrame = frame_;
                s.remaining -= (s.wait == WaitKind::ScaledSeconds ? scaledDt_ : realDt_);
            }
            return s.remaining <= 1e-9;
        case WaitKind::Until:
            return s.until && s.until();
        case WaitKind::Child:
            return !s.child || s.child->finished;
        case WaitKind::EndOfFrame:
            return false;
    }
    return false;
}

void RoutineScheduler::resume(const std::shared_ptr<RoutineState>& s) {
    if (s->finished || !s->handle) return;
    s->wait = WaitKind::None;
    s->until = nullptr;
    s->child.reset();
    s->running = true;
    s->handle.resume();
    s->running = false;
    std::exception_ptr err;
    if (s->handle && s->handle.done()) {
        // Copied out now, because finish() destroys the promise that holds it.
        err = s->handle.promise().error;
        s->finished = true;
    }
    if (s->finished) {
        s->finished = false;  // let finish() do the clean-up once
        finish(*s);
        if (err) std::rethrow_exception(err);
        // A parent waiting for this child goes on now, not a frame later.
        auto p = s->parent.lock();
        // A parent still marked running is inside startChild(), which lets it go on by returning
        // false; resuming it here would enter it twice.
        if (p && !p->finished && !p->running && p->wait == WaitKind::Child && p->child == s) resume(p);
        return;
    }
    if (err) std::rethrow_exception(err);
}

void RoutineScheduler::finish(RoutineState& s) {
    if (s.finished) return;
    s.finished = true;
    if (s.child) finish(*s.child);
    // A routine may stop itself, or be stopped by code it calls, and a coroutine must not be
    // destroyed while it executes. resume() sees the flag afterwards and destroys the frame.
    if (s.running) return;  // destroyed when its resume returns
    if (s.handle) {
        s.handle.destroy();
        s.handle = {};
    }
}

void RoutineScheduler::prune() {
    // pass() walks the list by index, so nothing may be erased under it.
    if (stepping_) return;
    std::erase_if(states_, [](const std::shared_ptr<RoutineState>& s) { return s->finished; });
}

void RoutineScheduler::step() { pass(false); }

void RoutineScheduler::stepEndOfFrame() { pass(true); }

void RoutineScheduler::pass(bool endOfFrame) {
    stepping_ = true;
    // The count is fixed up front, which leaves routines started during this pass for a later one.
    // The shared pointer below is a copy because such a start can reallocate the vector.
    const std::size_t n = states_.size();
    for (std::size_t i = 0; i < n; ++i) {
        std::shared_ptr<RoutineState> s = states_[i];
        if (s->finished) continue;
        // A routine whose behaviour is gone is ended without being resumed, so its body does not
        // run on a dead object.
        if (s->ownerLife.expired()) { finish(*s); continue; }
        // Each routine is looked at once a pass: a wait for the end of the
        // frame begun during the end-of-frame pass ends next frame.
        const bool atEnd = s->wait == WaitKind::EndOfFrame;
        // The end-of-frame pass does not ask ready(), so a wait begun earlier in the same frame
        // ends in it.
        if (endOfFrame ? !atEnd : (atEnd || !ready(*s))) continue;
        try {
            resume(s);
        } catch (...) {
            // Cleared before prune(), which would otherwise do nothing; the routines not yet
            // reached wait for the next pass.
            stepping_ = false;
            prune();
            throw;
        }
    }
    stepping_ = false;
    prune();
}

}  // namespace engine
