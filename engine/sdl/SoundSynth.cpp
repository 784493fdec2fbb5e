/*
 * Builds the game's sounds from arithmetic instead of recordings. A sound kind selects a recipe of
 * voices, or the music loop, and a mixer adds those voices into one mono buffer of floats. The
 * caller's pitch scales the frequencies but leaves the timing alone. A separate step packs such a
 * buffer into a WAV file in memory. The same kind and pitch give the same samples each time, as
 * even the noise starts from a fixed seed.
 */
#include "engine/sdl/SoundSynth.h"

#include <algorithm>
#include <cmath>

#include "engine/Math.h"

namespace engine::sdl {

namespace {

using K = SoundTable::Kind;
constexpr float kRate = float(SoundSynth::kSampleRate);

// One voice laid into the buffer: a waveform at a gliding frequency under an envelope.
enum class Wave : std::uint8_t { Sine, Square, Saw, Noise };

// The tables below fill this by position, so moving or inserting a field would silently give their
// numbers a new meaning.
struct Voice {
    Wave wave = Wave::Sine;
    float start = 0, length = 0.1f;  // seconds
    float from = 440, to = 440;      // Hz at the start and the end
    float gain = 0.3f;
    float attack = 0.005f;           // seconds; the rest decays
    // This sets how fast the pitch wobbles; the depth is fixed at 3% in Mixer::add.
    float vibrato = 0;               // Hz of wobble
};

// Collects voices by addition, so they may overlap freely. It serves for one sound: done() gives
// the buffer away.
class Mixer {
public:
    // The extra sample makes up for the fraction cut off by the cast and keeps the buffer from
    // being empty.
    explicit Mixer(float seconds) : out_(std::size_t(seconds * kRate) + 1, 0.0f) {}

    void add(const Voice& v) {
        const int first = int(v.start * kRate), n = int(v.length * kRate);
        float phase = 0;
        // A voice that runs past the end of the buffer is cut there; it does not make the buffer
        // grow.
        for (int i = 0; i < n && first + i < int(out_.size()); ++i) {
            // k runs from 0 at the first sample to 1 at the last. The max avoids dividing by zero
            // for a voice of a single sample.
            const float t = float(i) / kRate, k = float(i) / float(std::max(1, n - 1));
            float f = v.from + (v.to - v.from) * k;
            if (v.vibrato > 0) f *= 1.0f + 0.03f * std::sin(2.0f * kPi * v.vibrato * t);
            // Phase is summed step by step, in cycles. Computing it as frequency times time would
            // make the wave jump whenever a glide or vibrato changes f.
            phase += f / kRate;
            // Kept within one cycle, which the square and saw formulas rely on and which stops
            // precision from fading in long voices.
            phase -= std::floor(phase);
            float s = 0;
            switch (v.wave) {
                case Wave::Sine: s = std::sin(2.0f * kPi * phase); break;
                case Wave::Square: s = phase < 0.5f ? 0.6f : -0.6f; break;
                case Wave::Saw: s = 2.0f * phase - 1.0f; break;
                // Noise ignores the phase, so the frequencies given for noise voices have no
                // effect.
                case Wave::Noise: s = noise(); break;
            }
            // A linear rise during the attack, then a curve that reaches 0 at the last sample, so
            // the voice does not end in a click.
            const float env = t < v.attack ? t / v.attack : std::pow(1.0f - k, 1.6f);
            out_[std::size_t(first + i)] += s * env * v.gain;
        }
    }
    std::vector<float> done() {
        // Overlapping voices can add up to more than full level.
        for (float& s : out_) s = std::clamp(s, -1.0f, 1.0f);
        return std::move(out_);
    }

private:
    float noise() {
        // The unsigned product wraps at 32 bits by design. The upper 24 bits, which a float holds
        // exactly, are then mapped to the range from -1 up to just below 1.
        seed_ = seed_ * 1664525u + 1013904223u;
        return float(seed_ >> 8) / float(1u << 23) - 1.0f;
    }
    std::vector<float> out_;
    std::uint32_t seed_ = 12345u;
};

// A four-bar loop: bass on the beat and a melody over it, in a key set by `pitch`.
std::vector<float> musicLoop(float pitch) {
    constexpr float beat = 0.25f;
    // 32 beats of 0.25 s make 8 seconds. The last notes fade out by 7.975 s, so the end meets the
    // start in silence when looped.
    Mixer m(beat * 32);
    static constexpr float kBass[4] = {110.0f, 87.31f, 130.81f, 98.0f};  // A F C G
    // Four notes for each bar, each two beats apart, so every tune note starts together with a
    // bass note.
    static constexpr float kTune[16] = {440, 523.25f, 659.25f, 523.25f, 349.23f, 440, 523.25f, 440,
                                        523.25f, 659.25f, 783.99f, 659.25f, 392, 493.88f, 587.33f, 493.88f};
    for (int bar = 0; bar < 4; ++bar)
        for (int b = 0; b < 8; b += 2)
            m.add({Wave::Square, float(bar * 8 + b) * beat, beat * 1.8f, kBass[bar] * pitch, kBass[bar] * pitch, 0.12f,
                   0.01f, 0});
    for (int i = 0; i < 16; ++i)
        m.add({Wave::Sine, float(i * 2) * beat, beat * 1.9f, kTune[i] * pitch, kTune[i] * pitch, 0.16f, 0.01f, 4});
    return m.done();
}

// The voices of each kind at pitch 1: {wave, start, length, from Hz, to Hz, gain, attack, vibrato}.
struct Recipe {
    K kind;
    // Buffer length. It has to reach the end of the latest voice: Coin's second voice starts at
    // 0.06 and lasts 0.16, hence 0.22.
    float seconds;
    std::vector<Voice> voices;
};

// The table is built on the first call and shared by later ones.
const std::vector<Recipe>& recipes() {
    using W = Wave;
    static const std::vector<Recipe> table = {
        {K::Button, 0.07f, {{W::Square, 0, 0.06f, 880, 1175, 0.25f, 0.002f, 0}}},
        {K::Click, 0.06f, {{W::Square, 0, 0.05f, 620, 420, 0.25f, 0.002f, 0}}},
        {K::Coin, 0.22f, {{W::Square, 0, 0.06f, 988, 988, 0.2f, 0.002f, 0}, {W::Square, 0.06f, 0.16f, 1319, 1319, 0.2f, 0.002f, 0}}},
        {K::Hit, 0.14f, {{W::Noise, 0, 0.08f, 1, 1, 0.45f, 0.001f, 0}, {W::Sine, 0, 0.13f, 180, 60, 0.5f, 0.001f, 0}}},
        {K::Slash, 0.2f, {{W::Noise, 0, 0.18f, 1, 1, 0.35f, 0.02f, 0}, {W::Saw, 0, 0.15f, 900, 200, 0.15f, 0.01f, 0}}},
        {K::Explosion, 0.6f, {{W::Noise, 0, 0.55f, 1, 1, 0.6f, 0.003f, 0}, {W::Sine, 0, 0.5f, 90, 35, 0.6f, 0.003f, 0}}},
        {K::Magic, 0.35f, {{W::Sine, 0, 0.33f, 500, 1400, 0.3f, 0.02f, 9}, {W::Sine, 0.05f, 0.28f, 750, 2100, 0.15f, 0.02f, 7}}},
        {K::Zap, 0.22f, {{W::Saw, 0, 0.2f, 1800, 120, 0.3f, 0.001f, 30}, {W::Noise, 0, 0.1f, 1, 1, 0.2f, 0.001f, 0}}},
        {K::Summon, 0.55f,
         {{W::Sine, 0, 0.22f, 523.25f, 523.25f, 0.3f, 0.004f, 0}, {W::Sine, 0.1f, 0.22f, 659.25f, 659.25f, 0.3f, 0.004f, 0},
          {W::Sine, 0.2f, 0.22f, 783.99f, 783.99f, 0.3f, 0.004f, 0}, {W::Sine, 0.3f, 0.22f, 1046.5f, 1046.5f, 0.3f, 0.004f, 0}}},
        {K::Victory, 1.3f,
         {{W::Square, 0, 0.2f, 523.25f, 523.25f, 0.2f, 0.004f, 0}, {W::Square, 0.14f, 0.2f, 659.25f, 659.25f, 0.2f, 0.004f, 0},
          {W::Square, 0.28f, 0.2f, 783.99f, 783.99f, 0.2f, 0.004f, 0}, {W::Square, 0.45f, 0.8f, 1046.5f, 1046.5f, 0.22f, 0.01f, 5},
          {W::Sine, 0.45f, 0.8f, 523.25f, 523.25f, 0.2f, 0.01f, 0}}},
        {K::Defeat, 1.3f,
         {{W::Square, 0, 0.3f, 392, 392, 0.2f, 0.004f, 0}, {W::Square, 0.25f, 0.3f, 349.23f, 349.23f, 0.2f, 0.004f, 0},
          {W::Square, 0.5f, 0.3f, 311.13f, 311.13f, 0.2f, 0.004f, 0}, {W::Saw, 0.75f, 0.55f, 261.63f, 196, 0.2f, 0.01f, 3}}},
        {K::Hurt, 0.16f, {{W::Square, 0, 0.15f, 320, 140, 0.25f, 0.002f, 0}}},
        {K::Card, 0.12f, {{W::Noise, 0, 0.03f, 1, 1, 0.25f, 0.001f, 0}, {W::Sine, 0.02f, 0.09f, 1600, 1600, 0.2f, 0.002f, 0}}},
        {K::Whoosh, 0.3f, {{W::Noise, 0, 0.28f, 1, 1, 0.3f, 0.12f, 0}, {W::Sine, 0, 0.28f, 200, 700, 0.12f, 0.1f, 0}}},
        {K::Build, 0.4f, {{W::Sine, 0, 0.12f, 150, 80, 0.5f, 0.001f, 0}, {W::Sine, 0.1f, 0.28f, 1318.5f, 1318.5f, 0.2f, 0.003f, 0}}},
        {K::Reward, 0.6f,
         {{W::Sine, 0, 0.3f, 1046.5f, 1046.5f, 0.22f, 0.004f, 0}, {W::Sine, 0.07f, 0.3f, 1318.5f, 1318.5f, 0.22f, 0.004f, 0},
          {W::Sine, 0.14f, 0.3f, 1568, 1568, 0.22f, 0.004f, 0}, {W::Sine, 0.21f, 0.3f, 2093, 2093, 0.22f, 0.004f, 0}}},
        {K::Crystal, 0.45f,
         {{W::Sine, 0, 0.42f, 1760, 1700, 0.25f, 0.001f, 0}, {W::Sine, 0, 0.3f, 2637, 2600, 0.12f, 0.001f, 0},
          {W::Noise, 0, 0.04f, 1, 1, 0.2f, 0.001f, 0}}},
        {K::Freeze, 0.4f, {{W::Sine, 0, 0.38f, 2400, 1200, 0.2f, 0.01f, 14}, {W::Noise, 0, 0.3f, 1, 1, 0.12f, 0.05f, 0}}},
    };
    return table;
}

}  // namespace

// The first recipe of the kind is used. A kind without one gives an empty buffer, so a new kind
// needs a row in the table.
std::vector<float> SoundSynth::samples(SoundTable::Kind kind, float p) {
    if (kind == K::Music) return musicLoop(p);
    for (const Recipe& r : recipes()) {
        if (r.kind != kind) continue;
        Mixer m(r.seconds);
        // Each voice is copied because the table is shared and must keep its values for pitch 1.
        // At pitch 2, Coin's 988 Hz becomes 1976 Hz, still for 0.06 s.
        for (Voice v : r.voices) {
            if (v.wave != Wave::Noise) {
                v.from *= p;
                v.to *= p;
            }
            m.add(v);
        }
        return m.done();
    }
    return {};
}

// Writes a 44-byte header followed by 16-bit samples.
std::vector<std::uint8_t> SoundSynth::wavFile(const std::vector<float>& mono) {
    // WAV numbers are stored low byte first. Splitting them by hand gives that order on any
    // machine.
    auto put16 = [](std::vector<std::uint8_t>& out, std::uint16_t v) {
        out.push_back(std::uint8_t(v & 0xff));
        out.push_back(std::uint8_t(v >> 8));
    };
    auto put32 = [&](std::vector<std::uint8_t>& out, std::uint32_t v) {
        put16(out, std::uint16_t(v & 0xffff));
        put16(out, std::uint16_t(v >> 16));
    };
    const std::uint32_t dataBytes = std::uint32_t(mono.size()) * 2u;
    std::vector<std::uint8_t> out;
    out.reserve(44 + dataBytes);
    for (char c : {'R', 'I', 'F', 'F'}) out.push_back(std::uint8_t(c));
    // This size leaves out the first 8 bytes, so it is 44 - 8 = 36 plus the data. For 1000 samples
    // the data takes 2000 bytes and the field holds 2036.
    put32(out, 36 + dataBytes);
    for (char c : {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '}) out.push_back(std::uint8_t(c));
    // Length of the format fields that follow, up to the "data" tag.
    put32(out, 16);
    put16(out, 1);  // PCM
    put16(out, 1);  // mono
    put32(out, kSampleRate);
    // Bytes per second, then bytes per sample frame, then bits per sample. All three follow from
    // 16-bit mono and must change together with the sample format.
    put32(out, kSampleRate * 2);
    put16(out, 2);
    put16(out, 16);
    for (char c : {'d', 'a', 't', 'a'}) out.push_back(std::uint8_t(c));
    put32(out, dataBytes);
    // The clamp keeps the value within 16 bits, where a louder sample would wrap round to the
    // opposite sign. 1.0 becomes 32767 and -1.0 becomes -32767.
    for (float s : mono) put16(out, std::uint16_t(std::int16_t(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f))));
    return out;
}

}  // namespace engine::sdl
