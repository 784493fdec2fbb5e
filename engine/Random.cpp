#include "engine/Random.h"

#include <algorithm>
#include <bit>

namespace engine {
namespace {

std::uint64_t splitmix64(std::uint64_t& state) {
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

}  // namespace

Random::Random(std::uint64_t seedValue) { seed(seedValue); }

void Random::seed(std::uint64_t seedValue) {
    std::uint64_t state = seedValue;
    for (auto& word : s_) word = splitmix64(state);
}

void Random::setState(const std::array<std::uint64_t, 4>& state) {
    if (state == std::array<std::uint64_t, 4>{}) {
        seed(0);  // all zeros would stay zero for ever
        return;
    }
    s_ = state;
}

std::uint64_t Random::nextU64() {
    const std::uint64_t result = std::rotl(s_[1] * 5, 7) * 9;
    const std::uint64_t t = s_[1] << 17;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = std::rotl(s_[3], 45);
    return result;
}

std::uint64_t Random::below(std::uint64_t bound) {
    if (bound == 0) return 0;
    // Rejection keeps the draw unbiased: drop the top partial block.
    const std::uint64_t limit = (0 - bound) % bound;  // 2^64 mod bound
    for (;;) {
        const std::uint64_t x = nextU64();
        if (x >= limit) return x % bound;
    }
}

int Random::range(int lo, int hiExclusive) {
    if (hiExclusive <= lo) return lo;
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(hiExclusive) - lo);
    return static_cast<int>(lo + static_cast<std::int64_t>(below(span)));
}

float Random::value() {
    // 24 random bits over 2^24 - 1 steps: 0 and 1 are both reachable and
    // every value is exact in a float.
    constexpr float steps = float((1u << 24) - 1);
    return float(nextU64() >> 40) / steps;
}

float Random::range(float lo, float hiInclusive) {
    const float t = value();
    const float v = lo + (hiInclusive - lo) * t;
    const auto [a, b] = std::minmax(lo, hiInclusive);
    if (t >= 1.0f) return hiInclusive;
    return std::clamp(v, a, b);
}

}  // namespace engine
