#pragma once
// Short stand-in sounds for clips with neither a file nor a sound-table line: a two-note
// blip picked from the clip's name.
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/sdl/SoundSynth.h"

namespace engine::sdl {

class PlaceholderTone {
public:
    static constexpr int kSampleRate = SoundSynth::kSampleRate;
    static constexpr int kDurationMs = 240;

    struct Notes {
        float first = 0;   // Hz, first half
        float second = 0;  // Hz, second half
        constexpr bool operator==(const Notes&) const = default;
    };

    // The two notes of a clip: same name, same notes.
    static Notes notesFor(std::string_view clip);
    // A complete RIFF/WAVE file (16-bit mono PCM) of the clip's blip.
    static std::vector<std::uint8_t> wavFor(std::string_view clip);
};

}  // namespace engine::sdl
