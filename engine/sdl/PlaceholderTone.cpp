#include "engine/sdl/PlaceholderTone.h"

#include <algorithm>
#include <cmath>

#include "engine/Math.h"
#include "engine/sdl/PlaceholderArt.h"

namespace engine::sdl {

namespace {

// Three octaves of a major pentatonic scale from A3.
float scaleNote(std::uint32_t step) {
    static constexpr int kSemis[5] = {0, 2, 4, 7, 9};
    const int semis = kSemis[step % 5] + 12 * int((step / 5) % 3);
    return 220.0f * std::pow(2.0f, float(semis) / 12.0f);
}

void put16(std::vector<std::uint8_t>& out, std::uint16_t v) {
    out.push_back(std::uint8_t(v & 0xff));
    out.push_back(std::uint8_t(v >> 8));
}

void put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    put16(out, std::uint16_t(v & 0xffff));
    put16(out, std::uint16_t(v >> 16));
}

}  // namespace

PlaceholderTone::Notes PlaceholderTone::notesFor(std::string_view clip) {
    const std::uint32_t h = PlaceholderArt::hash(clip);
    return {scaleNote(h % 15u), scaleNote((h / 15u) % 15u)};
}

std::vector<std::uint8_t> PlaceholderTone::wavFor(std::string_view clip) {
    const Notes notes = notesFor(clip);
    const int frames = kSampleRate * kDurationMs / 1000;
    const int half = frames / 2;
    const int ramp = kSampleRate / 200;  // 5 ms fade in and out of each note
    const std::uint32_t dataBytes = std::uint32_t(frames) * 2u;

    std::vector<std::uint8_t> out;
    out.reserve(44 + dataBytes);
    for (char c : {'R', 'I', 'F', 'F'}) out.push_back(std::uint8_t(c));
    put32(out, 36 + dataBytes);
    for (char c : {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '}) out.push_back(std::uint8_t(c));
    put32(out, 16);
    put16(out, 1);  // PCM
    put16(out, 1);  // mono
    put32(out, kSampleRate);
    put32(out, kSampleRate * 2);
    put16(out, 2);
    put16(out, 16);
    for (char c : {'d', 'a', 't', 'a'}) out.push_back(std::uint8_t(c));
    put32(out, dataBytes);

    for (int i = 0; i < frames; ++i) {
        const bool first = i < half;
        const int local = first ? i : i - half;
        const int length = first ? half : frames - half;
        const float freq = first ? notes.first : notes.second;
        const float env = std::min({1.0f, float(local) / float(ramp), float(length - local) / float(ramp)});
        const float t = float(i) / float(kSampleRate);
        const float s = 0.25f * env * std::sin(2.0f * kPi * freq * t);
        put16(out, std::uint16_t(std::int16_t(std::lround(s * 32767.0f))));
    }
    return out;
}

}  // namespace engine::sdl
