#pragma once
// Seedable random source with the same sequence on every platform
// (xoshiro256** seeded through splitmix64; no std distributions).
#include <array>
#include <cstdint>

namespace engine {

class Random {
public:
    explicit Random(std::uint64_t seed = 0);

    void seed(std::uint64_t seed);

    // Integer in [lo, hiExclusive); lo when hiExclusive <= lo.
    int range(int lo, int hiExclusive);
    // Float in [lo, hiInclusive], both ends reachable. Also fine when hi < lo.
    float range(float lo, float hiInclusive);
    // Float in [0, 1], both ends reachable.
    float value();

    std::uint64_t nextU64();
    // Uniform integer in [0, bound); 0 when bound is 0.
    std::uint64_t below(std::uint64_t bound);

    // The generator's whole state, to save and restore a sequence. An all-zero
    // state is replaced by seed(0).
    const std::array<std::uint64_t, 4>& state() const { return s_; }
    void setState(const std::array<std::uint64_t, 4>& state);

private:
    std::array<std::uint64_t, 4> s_{};
};

}  // namespace engine
