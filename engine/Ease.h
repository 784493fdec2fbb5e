#pragma once
// Easing curves: progress t in 0..1 to eased progress (0 at t 0, 1 at t 1,
// except the flash curves with an even flash count, which end back at 0).
//
// `amplitude` and `period` tune some curves:
// - InBack / OutBack: amplitude is the overshoot (1.70158 by default).
// - Flash family: amplitude is the number of flashes (rounded, at least 1):
//   the value runs to the end, back to the start, to the end again... and
//   period in 0..1 weakens the later flashes (0 all full, 1 the last one flat;
//   a negative period is taken as 0). InFlash / OutFlash / InOutFlash shape
//   each flash with the quadratic in / out / in-out curve.
#include <cstdint>

namespace engine {

enum class Ease : std::uint8_t {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    OutCubic,
    OutQuart,
    InBack, OutBack,
    OutBounce,
    Flash, InFlash, OutFlash, InOutFlash,
};

constexpr float kDefaultOvershoot = 1.70158f;

float evaluateEase(Ease ease, float t, float amplitude = kDefaultOvershoot, float period = 0);

}  // namespace engine
