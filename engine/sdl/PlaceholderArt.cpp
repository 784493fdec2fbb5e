/*
 * Derives a repeatable colour from a path's hash, then a frame shade and a label colour from that
 * fill.
 */
#include "engine/sdl/PlaceholderArt.h"

#include <cmath>

namespace engine::sdl {

std::uint32_t PlaceholderArt::hash(std::string_view path) {
    std::uint32_t h = 2166136261u;
    for (char c : path) {
        // The cast stops bytes from 0x80 up being sign-extended where char is signed, which would
        // change the hash between platforms.
        h ^= static_cast<unsigned char>(c);
        h *= 16777619u;
    }
    return h;
}

Color PlaceholderArt::colorFor(std::string_view path) {
    const std::uint32_t h = hash(path);
    // Hue from the hash, saturation and value in a band that keeps labels readable.
    const float hue = float(h % 360u);
    // Shifted bits vary saturation over 0.45 to 0.74 and value over 0.55 to 0.84.
    const float sat = 0.45f + float((h >> 9) % 30u) / 100.0f;
    const float val = 0.55f + float((h >> 17) % 30u) / 100.0f;
    const float c = val * sat;
    const float hp = hue / 60.0f;
    const float x = c * (1.0f - std::fabs(std::fmod(hp, 2.0f) - 1.0f));
    float r = 0, g = 0, b = 0;
    // HSV to RGB by sixths of the hue circle. Hue 90 gives hp 1.5 and x = c / 2, so case 1 sets
    // green to c and red to half of it.
    switch (int(hp)) {
        case 0: r = c; g = x; break;
        case 1: r = x; g = c; break;
        case 2: g = c; b = x; break;
        case 3: g = x; b = c; break;
        case 4: r = x; b = c; break;
        default: r = c; b = x; break;
    }
    const float m = val - c;
    return {r + m, g + m, b + m, 1};
}

Color PlaceholderArt::frameColor(Color fill) {
    return {fill.r * 0.45f, fill.g * 0.45f, fill.b * 0.45f, fill.a};
}

Color PlaceholderArt::labelColor(Color fill) {
    const float luma = 0.299f * fill.r + 0.587f * fill.g + 0.114f * fill.b;
    return luma > 0.55f ? Color::black() : Color::white();
}

}  // namespace engine::sdl
