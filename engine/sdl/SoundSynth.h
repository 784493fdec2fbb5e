#pragma once
// Short sound effects and music loops made from a few oscillators and noise, by kind
// and pitch (see engine/SoundTable.h); and the WAVE file a mixer loads them from.
#include <cstdint>
#include <vector>

#include "engine/SoundTable.h"

namespace engine::sdl {

class SoundSynth {
public:
    static constexpr int kSampleRate = 22050;

    // Mono samples in [-1, 1]; the same kind and pitch give the same samples.
    static std::vector<float> samples(SoundTable::Kind kind, float pitch);
    // A complete RIFF/WAVE file (16-bit mono PCM at kSampleRate) of the samples.
    static std::vector<std::uint8_t> wavFile(const std::vector<float>& mono);
};

}  // namespace engine::sdl
