/*
 * Turns linear progress into eased progress. evaluateEase clamps t to 0..1, then picks one formula
 * by curve; the longer ones live in helpers that rely on that clamp. Only the back and flash
 * curves read amplitude, and only the flash curves read period.
 */
#include "engine/Ease.h"

#include <algorithm>
#include <cmath>

#include "engine/Math.h"

namespace engine {

namespace {

float outBounce(float t) {
    // n is d squared, so each parabola reaches 1 exactly where the next begins: at t = 1 / d the
    // first would give 7.5625 / 7.5625 = 1.
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) { t -= 1.5f / d; return n * t * t + 0.75f; }
    if (t < 2.5f / d) { t -= 2.25f / d; return n * t * t + 0.9375f; }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

float inOutQuad(float t) { return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t); }

// Back-and-forth between 0 and 1, `amplitude` runs long; later runs shrink by `period`.
float flash(float t, float amplitude, float period, Ease shape) {
    const int n = std::max(1, int(std::lround(amplitude)));
    const float p = std::clamp(period, 0.0f, 1.0f);
    const float scaled = t * float(n);
    // With 4 runs, t = 0.6 gives scaled 2.4, so run 3 with u = 0.4. The lower clamp puts t = 0 in
    // run 1.
    const int k = std::clamp(int(std::ceil(scaled)), 1, n);  // run number, 1-based
    float u = std::clamp(scaled - float(k - 1), 0.0f, 1.0f);
    switch (shape) {
        case Ease::InFlash: u = u * u; break;
        case Ease::OutFlash: u = 1 - (1 - u) * (1 - u); break;
        case Ease::InOutFlash: u = inOutQuad(u); break;
        default: break;
    }
    // Depth of the dip after run j (an even run falls from 1 to 1 - depth).
    auto depth = [&](int j) { return n > 1 ? 1 - p * float(j - 1) / float(n - 1) : 1.0f; };
    if (k % 2 == 1) {
        // A rising run starts where the fall before it stopped. With 4 runs and period 0.5, run 2
        // falls to about 0.17 and run 3 climbs from there.
        const float from = k == 1 ? 0.0f : 1 - depth(k - 1);
        return from + (1 - from) * u;
    }
    return 1 - depth(k) * u;
}

}  // namespace

float evaluateEase(Ease ease, float t, float amplitude, float period) {
    t = math::clamp01(t);
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return 1 - std::cos(t * kPi / 2);
        case Ease::OutSine: return std::sin(t * kPi / 2);
        case Ease::InOutSine: return -(std::cos(kPi * t) - 1) / 2;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return 1 - (1 - t) * (1 - t);
        case Ease::InOutQuad: return inOutQuad(t);
        case Ease::OutCubic: { const float u = 1 - t; return 1 - u * u * u; }
        case Ease::OutQuart: { const float u = 1 - t; return 1 - u * u * u * u; }
        // The value dips below 0 on the way: about -0.09 at t = 0.5 with the default amplitude.
        case Ease::InBack: { const float s = amplitude; return t * t * ((s + 1) * t - s); }
        case Ease::OutBack: { const float s = amplitude; const float u = t - 1; return 1 + u * u * ((s + 1) * u + s); }
        case Ease::OutBounce: return outBounce(t);
        case Ease::Flash:
        case Ease::InFlash:
        case Ease::OutFlash:
        case Ease::InOutFlash: return flash(t, amplitude, period, ease);
    }
    return t;
}

}  // namespace engine
