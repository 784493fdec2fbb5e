/*
 * Draws numbers from a seeded generator whose results are shuffled through a table, and maps them
 * to float and integer ranges. SetSeed only marks the state; the next GenerateRandomNumber fills
 * the table. The range methods all draw through it, so they advance one shared sequence.
 */
#include "core/UniformRandom.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/Log.h"

namespace {

constexpr int kIA = 16807;
constexpr int kIM = 2147483647;
// Quotient and remainder of kIM by kIA: 16807 * 127773 + 2836 = 2147483647. Changing one constant
// means recomputing the others.
constexpr int kIQ = 127773;
constexpr int kIR = 2836;
constexpr int kNTab = 32;
constexpr int kNDiv = 1 + (kIM - 1) / kNTab;  // 67108864
// Draws close to 2^31 round up to 1.0 as floats; this cap keeps the fraction below 1.
constexpr float kMaxFraction = 0.9999999f;

// One step of the generator without overflow (Schrage's method).
int advance(int idum) {
    const int k = idum / kIQ;
    idum = kIA * (idum - k * kIQ) - kIR * k;
    if (idum < 0) idum += kIM;
    return idum;
}

}  // namespace

// A state of zero or less marks the table as unbuilt. Since the sign is dropped later, seeds 5 and
// -5 give the same sequence, and 0 gives that of 1.
void UniformRandom::SetSeed(int iSeed) {
    m_idum = iSeed < 0 ? iSeed : -iSeed;
    m_iy = 0;
}

int UniformRandom::GenerateRandomNumber() {
    if (m_idum <= 0 || m_iy == 0) {
        // Widen first: the negated state may not fit (seed INT_MIN), and the
        // generator needs a state in [1, 2^31 - 2].
        std::int64_t s = -static_cast<std::int64_t>(m_idum);
        if (s >= kIM) s %= kIM;
        m_idum = static_cast<int>(std::max<std::int64_t>(s, 1));
        // Runs 40 steps: the first 8 only warm the generator up, the other 32 fill the table from
        // the top down.
        for (int j = kNTab + 7; j >= 0; --j) {
            m_idum = advance(m_idum);
            if (j < kNTab) m_iv[static_cast<std::size_t>(j)] = m_idum;
        }
        m_iy = m_iv[0];
    }
    m_idum = advance(m_idum);
    // The previous output picks the slot; that slot's value is returned and the fresh number
    // replaces it.
    int j = m_iy / kNDiv;
    if (j >= kNTab || j < 0) {
        engine::log::warning("UniformRandom: table index " + std::to_string(j) +
                             " out of range (tell Ilo and Varn)");
        j &= kNTab - 1;
    }
    m_iy = m_iv[static_cast<std::size_t>(j)];
    m_iv[static_cast<std::size_t>(j)] = m_idum;
    return m_iy;
}

float UniformRandom::RandomFloat(float flLow, float flHigh) {
    float fl = static_cast<float>(GenerateRandomNumber()) * (1.0f / 2147483648.0f);
    fl = std::min(fl, kMaxFraction);
    return flLow + (flHigh - flLow) * fl;
}

// An exponent above 1 pulls results towards flMinVal: in 0 to 10 with exponent 2, a fraction of
// 0.5 becomes 0.25 and gives 2.5.
float UniformRandom::RandomFloatExp(float flMinVal, float flMaxVal, float flExponent) {
    float fl = static_cast<float>(GenerateRandomNumber()) * (1.0f / 2147483648.0f);
    fl = std::min(fl, kMaxFraction);
    if (flExponent != 1.0f) fl = std::pow(fl, flExponent);
    return flMinVal + (flMaxVal - flMinVal) * fl;
}

// Redraws values that would favour the low results. For 1 to 6 the range is 6 and the highest
// accepted draw 2147483645, so 2147483646 is drawn again. A range of one value, or a reversed one,
// returns iLow without using a draw.
int UniformRandom::RandomInt(int iLow, int iHigh) {
    const std::int64_t range = static_cast<std::int64_t>(iHigh) - iLow + 1;
    if (range <= 1) return iLow;
    constexpr std::int64_t kSpan = std::int64_t{1} << 31;
    // A range wider than the generator cannot be rejection-sampled; take the draw as it is.
    const std::int64_t maxAcceptable = range > kSpan ? kSpan : kSpan / range * range - 1;
    std::int64_t n;
    do {
        n = GenerateRandomNumber();
    } while (n > maxAcceptable);
    return static_cast<int>(iLow + n % range);
}
