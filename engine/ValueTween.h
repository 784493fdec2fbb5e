#pragma once
// A tween of up to three floats read and written through a getter and a
// setter: moves, scales, rotations, fades, plain floats, and punches (a
// decaying back-and-forth around the start value that ends on it).
#include <functional>
#include <vector>

#include "engine/Math.h"
#include "engine/Tween.h"

namespace engine {

class ValueTween : public Tween {
public:
    using Getter = std::function<Vec3()>;
    using Setter = std::function<void(Vec3)>;

    ValueTween(Getter get, Setter set, Vec3 end, double duration);
    // A punch of `strength` around the start value.
    static std::shared_ptr<ValueTween> punch(Getter get, Setter set, Vec3 strength, double duration, int vibrato,
                                             float elasticity);

    // Reads the start value now; it is kept unless the tween is delayed or
    // placed in a sequence (those read it when they start).
    void captureStart();

    Vec3 startValue() const { return start_; }
    Vec3 endValue() const { return end_; }

protected:
    void startup() override;
    void render(float t, int cycle) override;
    void applyFrom(bool relative) override;

private:
    Vec3 punchOffset(float t) const;
    Vec3 snap(Vec3 v) const;

    Getter get_;
    Setter set_;
    Vec3 start_{};
    Vec3 end_{};
    Vec3 given_{};
    bool isPunch_ = false;
    bool captured_ = false;
    // Punch path: offsets from the start and the progress at which each is reached.
    std::vector<Vec3> points_;
    std::vector<float> marks_;
};

}  // namespace engine
