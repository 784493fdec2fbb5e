/*
 * Turns a clip name into two notes and renders them one after the other as a WAV file in memory.
 */
#include "engine/sdl/PlaceholderTone.h"

#include <algorithm>
#include <cmath>

#include "engine/Math.h"
#include "engine/sdl/PlaceholderArt.h"
#include "engine/sdl/SoundSynth.h"

namespace engine::sdl {

namespace {

// Three octaves of a major pentatonic scale from A3.
float scaleNote(std::uint32_t step) {
    // Step 7 is entry 2 of the second octave: 4 + 12 = 16 semitones above 220 Hz, about 554 Hz.
    static constexpr int kSemis[5] = {0, 2, 4, 7, 9};
    const int semis = kSemis[step % 5] + 12 * int((step / 5) % 3);
    return 220.0f * std::pow(2.0f, float(semis) / 12.0f);
}

}  // namespace

PlaceholderTone::Notes PlaceholderTone::notesFor(std::string_view clip) {
    const std::uint32_t h = PlaceholderArt::hash(clip);
    // The two base-15 digits choose the notes: a hash of 100 gives steps 10 and 6.
    return {scaleNote(h % 15u), scaleNote((h / 15u) % 15u)};
}

std::vector<std::uint8_t> PlaceholderTone::wavFor(std::string_view clip) {
    const Notes notes = notesFor(clip);
    const int frames = kSampleRate * kDurationMs / 1000;
    const int half = frames / 2;
    const int ramp = kSampleRate / 200;  // 5 ms fade in and out of each note
    std::vector<float> mono(std::size_t(frames), 0.0f);
    for (int i = 0; i < frames; ++i) {
        const bool first = i < half;
        const int local = first ? i : i - half;
        const int length = first ? half : frames - half;
        const float freq = first ? notes.first : notes.second;
        // The envelope starts each note at zero and falls back towards it at the end, which avoids
        // clicks at the start, the join and the finish.
        const float env = std::min({1.0f, float(local) / float(ramp), float(length - local) / float(ramp)});
        const float t = float(i) / float(kSampleRate);
        mono[std::size_t(i)] = 0.25f * env * std::sin(2.0f * kPi * freq * t);
    }
    return SoundSynth::wavFile(mono);
}

}  // namespace engine::sdl
