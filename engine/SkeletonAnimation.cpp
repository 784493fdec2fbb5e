/*
 * Runs the playback clock of one named clip at a time and tells listeners whenever a run ends.
 * Lengths and repeat counts come from the clip table, begin() resets the clock, and lateUpdate()
 * moves it on through advance(). The component is registered with the render system from awake()
 * until onDestroy(), and drawRequest() supplies the clip's name.
 */
#include "engine/SkeletonAnimation.h"

#include <cmath>

#include "engine/ClipTable.h"
#include "engine/Engine.h"
#include "engine/RenderSystem.h"
#include "engine/ResourceError.h"

namespace engine {

void SkeletonAnimation::awake() { RenderSystem::ensure(engine()).addSkeleton(this); }

void SkeletonAnimation::onDestroy() {
    if (auto* r = engine().findService<RenderSystem>()) r->removeSkeleton(this);
}

std::string SkeletonAnimation::askedBy(const std::string& clip) const {
    std::string s = "skeletal animation of \"" + name() + "\", table \"" + clipTable_ + "\"";
    if (!clip.empty()) s += ", clip \"" + clip + "\"";
    return s;
}

const ClipTable& SkeletonAnimation::table(const std::string& clip) const {
    if (clipTable_.empty())
        throw ResourceError(ClipTable::pathOf("<none>"),
                            "skeletal animation of \"" + name() + "\", clip \"" + clip + "\" (no clip table set)");
    return ClipTable::load(engine(), clipTable_, askedBy(clip));
}

double SkeletonAnimation::durationOf(const std::string& clip) const {
    const ClipTable::Clip* c = table(clip).find(clip);
    if (!c) throw ResourceError(ClipTable::pathOf(clipTable_) + ".csv", askedBy(clip) + ": no such clip");
    return c->seconds;
}

void SkeletonAnimation::begin(const std::string& clip, int runs, float speed) {
    // Looked up first because it throws for an unknown clip; the clip already playing then carries
    // on untouched.
    duration_ = durationOf(clip);
    clip_ = clip;
    runTime_ = 0;
    // A negative count never reaches zero in advance(), so the clip loops until stopped or
    // replaced. A count of 0 still plays one run.
    runsLeft_ = runs;
    playing_ = true;
    done_ = false;
    setSpeed(speed);
}

void SkeletonAnimation::play(const std::string& clip, bool loop, float speed) { begin(clip, loop ? -1 : 1, speed); }

void SkeletonAnimation::playWithRepeat(const std::string& clip) {
    const ClipTable::Clip* c = table(clip).find(clip);
    if (!c) throw ResourceError(ClipTable::pathOf(clipTable_) + ".csv", askedBy(clip) + ": no such clip");
    begin(clip, c->repeat, speed_);
}

// Halts without calling listeners. The clip name and run time remain, so clipState() and
// drawRequest() still refer to the halted clip.
void SkeletonAnimation::stop() {
    playing_ = false;
    runsLeft_ = 0;
}

SkeletonAnimation::ClipState SkeletonAnimation::clipState(const std::string& clip) const {
    if (clip.empty() || clip != clip_) return {};
    return {playing_, runTime_, done_};
}

int SkeletonAnimation::onComplete(CompleteListener fn) {
    const int id = nextListener_++;
    listeners_.emplace_back(id, std::move(fn));
    return id;
}

void SkeletonAnimation::removeOnComplete(int id) {
    // Emptied rather than erased, because a listener may call this while advance() is walking the
    // list by index; advance() drops the empty entries afterwards.
    for (auto& [lid, fn] : listeners_)
        if (lid == id) fn = nullptr;
}

void SkeletonAnimation::lateUpdate() { advance(engine().time().deltaTime()); }

void SkeletonAnimation::advance(double dt) {
    if (!playing_) return;
    runTime_ += dt * speed_;
    // A zero-length clip finishes one run per frame rather than spinning.
    while (playing_ && runTime_ >= duration_) {
        // Copied because a listener may begin another clip, which rewrites clip_ while the
        // remaining listeners still need the old name.
        const std::string finished = clip_;
        if (runsLeft_ > 0) --runsLeft_;
        if (runsLeft_ == 0) {
            playing_ = false;
            done_ = true;
            runTime_ = duration_;
        } else {
            // Carries the surplus over: a looping 1 s clip at 2.5 s drops to 1.5 and then 0.5,
            // calling the listeners twice in one frame.
            runTime_ = duration_ > 0 ? runTime_ - duration_ : 0;
        }
        // Fixed beforehand, so a listener added during these calls first hears of the next
        // finished run.
        const std::size_t n = listeners_.size();
        for (std::size_t i = 0; i < n; ++i) {
            auto fn = listeners_[i].second;  // a listener may remove itself or start a new clip
            if (fn) fn(finished);
        }
        // After a switch to another clip, the new clip's clock is left as begin() set it until the
        // next frame.
        if (clip_ != finished || duration_ <= 0) break;
    }
    std::erase_if(listeners_, [](const auto& l) { return !l.second; });
}

DrawRequest SkeletonAnimation::drawRequest() const {
    DrawRequest d = spriteRequest(*transform(), name());
    d.clip = clip_;
    return d;
}

}  // namespace engine
