#pragma once
// A seeded random stream of its own: the minimal standard generator (16807 mod
// 2^31 - 1, Schrage's method) behind a 32-entry shuffle table.
#include <array>
#include <cstdint>

class UniformRandom {
public:
    UniformRandom() { SetSeed(0); }

    // A negative seed is kept, a positive one negated; the table is rebuilt at the next draw.
    void SetSeed(int iSeed);
    // A number in [1, 2^31 - 2].
    int GenerateRandomNumber();
    // In [flLow, flHigh).
    float RandomFloat(float flLow = 0.0f, float flHigh = 1.0f);
    float RandomFloatExp(float flMinVal = 0.0f, float flMaxVal = 1.0f, float flExponent = 1.0f);
    // In [iLow, iHigh], both ends included.
    int RandomInt(int iLow, int iHigh);

private:
    int m_idum = 0;
    int m_iy = 0;
    std::array<int, 32> m_iv{};
};
