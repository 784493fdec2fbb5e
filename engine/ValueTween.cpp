/*
 * Animates a Vec3 between two values, or along a punch path, through a getter and a setter. The
 * start comes from captureStart(), startup() or applyFrom(), and render() then writes a value for
 * each progress it is given. A punch stores offsets and the progress marks at which they are
 * reached, which punchOffset() interpolates.
 */
#include "engine/ValueTween.h"

#include <cmath>

namespace engine {

ValueTween::ValueTween(Getter get, Setter set, Vec3 end, double duration)
    : Tween(duration), get_(std::move(get)), set_(std::move(set)), end_(end), given_(end) {}

std::shared_ptr<ValueTween> ValueTween::punch(Getter get, Setter set, Vec3 strength, double duration, int vibrato,
                                              float elasticity) {
    auto t = std::shared_ptr<ValueTween>(new ValueTween(std::move(get), std::move(set), {}, duration));
    t->isPunch_ = true;
    elasticity = math::clamp01(elasticity);
    // Swings: vibrato per second (at least 2); each one shorter in reach and longer in
    // time than the one before; the last returns to the start.
    const int swings = std::max(2, int(float(vibrato) * float(duration)));
    // Example: strength of length 8, vibrato 4, 1 second and elasticity 0.5 give 4 swings and a
    // decay of 2. The offsets along the strength are 8, -4, 4, 0; the weights 0.25, 0.5, 0.75, 1
    // sum to 2.5, so the marks are 0.1, 0.3, 0.6, 1.
    const float full = strength.length();
    const float decay = full / float(swings);
    float reach = full;
    float weightSum = 0;
    std::vector<float> weights;
    for (int i = 0; i < swings; ++i) {
        const float w = float(i + 1) / float(swings);
        weights.push_back(w);
        weightSum += w;
    }
    // A zero strength has no direction; the check avoids dividing by zero.
    const Vec3 dir = full > 0 ? strength / full : Vec3{};
    float mark = 0;
    for (int i = 0; i < swings; ++i) {
        Vec3 p{};
        if (i == swings - 1) p = {};
        else if (i == 0) p = strength;
        else if (i % 2 == 1) p = dir * (-std::min(reach, full * elasticity));
        else p = dir * reach;
        reach -= decay;
        mark += weights[std::size_t(i)] / weightSum;
        t->points_.push_back(p);
        // The last mark is set to exactly 1, as the rounded sum could miss it.
        t->marks_.push_back(i == swings - 1 ? 1.0f : mark);
    }
    return t;
}

void ValueTween::captureStart() {
    start_ = get_();
    captured_ = true;
}

void ValueTween::startup() {
    // applyFrom() has already fixed both ends; reading again would take the applied start for the
    // current value.
    if (fromApplied_) return;
    if (!captured_ || delay() > 0 || owner()) start_ = get_();
    if (!isPunch_) end_ = relative_ ? start_ + given_ : given_;
}

void ValueTween::applyFrom(bool relative) {
    if (isPunch_) return;
    const Vec3 now = get_();
    start_ = relative ? now + given_ : given_;
    // The present value becomes the end: at 10 with 3 given, a relative tween runs from 13 to 10.
    end_ = now;
    fromApplied_ = true;
    set_(snap(start_));
}

Vec3 ValueTween::punchOffset(float t) const {
    Vec3 prev{};
    float prevMark = 0;
    for (std::size_t i = 0; i < points_.size(); ++i) {
        if (t <= marks_[i]) {
            const float span = marks_[i] - prevMark;
            // With the marks above, t = 0.2 lies halfway between 8 and -4, which gives 2.
            const float u = span > 0 ? (t - prevMark) / span : 1.0f;
            return Vec3::lerp(prev, points_[i], u);
        }
        prev = points_[i];
        prevMark = marks_[i];
    }
    return {};
}

Vec3 ValueTween::snap(Vec3 v) const {
    if (!snapping_) return v;
    return {std::round(v.x), std::round(v.y), std::round(v.z)};
}

void ValueTween::render(float t, int /*cycle*/) {
    if (isPunch_) {
        // The last point is the start itself, so the end is exact.
        set_(t >= 1 ? start_ : start_ + punchOffset(eased(t)));
        return;
    }
    // The flash eases are left out here, so their final value comes from the ease itself and not
    // from end_.
    if (t >= 1 && ease_ != Ease::Flash && ease_ != Ease::InFlash && ease_ != Ease::OutFlash &&
        ease_ != Ease::InOutFlash) {
        set_(snap(end_));
        return;
    }
    set_(snap(Vec3::lerp(start_, end_, eased(t))));
}

}  // namespace engine
