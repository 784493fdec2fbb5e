#include "engine/sdl/ShapeArt.h"

#include <algorithm>
#include <cmath>

namespace engine::sdl {

namespace {

using Shape = LookTable::Shape;

std::uint32_t grey(float v, float a) {
    const auto c = std::uint32_t(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
    const auto al = std::uint32_t(std::lround(std::clamp(a, 0.0f, 1.0f) * 255.0f));
    return al << 24 | c << 16 | c << 8 | c;
}

// Signed distance from the edge of a rounded rectangle (negative inside).
float roundedDistance(float x, float y, float w, float h, float r) {
    const float qx = std::fabs(x - w * 0.5f) - (w * 0.5f - r);
    const float qy = std::fabs(y - h * 0.5f) - (h * 0.5f - r);
    const float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
    return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - r;
}

// A rounded box: `edge` pixels of darker rim, a light top and a darker bottom (`lip` rows for buttons).
ShapeArt::Pixels box(int size, float radius, float edge, float top, float bottom, int lip) {
    ShapeArt::Pixels p;
    p.width = p.height = size;
    p.border = int(radius) + 4;
    p.argb.resize(std::size_t(size * size));
    const float fs = float(size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const float px = float(x) + 0.5f, py = float(y) + 0.5f;
            const float d = roundedDistance(px, py, fs, fs, radius);
            const float alpha = std::clamp(0.5f - d, 0.0f, 1.0f);
            const float t = py / fs;
            float v = top + (bottom - top) * t;
            if (lip > 0 && py > fs - float(lip) - edge) v *= 0.62f;
            if (lip > 0 && py < fs * 0.45f) v = std::min(1.0f, v + 0.08f);
            if (d > -edge) v *= 0.45f;
            p.argb[std::size_t(y * size + x)] = grey(v, alpha);
        }
    return p;
}

// A square picture of `size` pixels whose every pixel `shade(x, y)` gives (pixel centres).
template <class Shade>
ShapeArt::Pixels paint(int size, Shade shade) {
    ShapeArt::Pixels p;
    p.width = p.height = size;
    p.argb.resize(std::size_t(size * size));
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) p.argb[std::size_t(y * size + x)] = shade(float(x) + 0.5f, float(y) + 0.5f);
    return p;
}

ShapeArt::Pixels disc(int size, bool ring, bool glow) {
    const float c = float(size) * 0.5f;
    return paint(size, [c, ring, glow](float px, float py) {
        const float dx = px - c, dy = py - c;
        const float r = std::sqrt(dx * dx + dy * dy);
        float v = 1, a = std::clamp(c - r, 0.0f, 1.0f);
        if (glow) {
            const float k = std::clamp(1.0f - r / c, 0.0f, 1.0f);
            a = k * k;
        } else if (ring) {
            const float inner = c * 0.82f;
            a *= std::clamp(r - inner, 0.0f, 1.0f);
            v = 0.9f + 0.1f * (dy / c);
        } else {
            v = 1.0f - 0.22f * ((dy / c) + 1.0f) * 0.5f;
            if (r > c - 4) v *= 0.5f;
        }
        return grey(v, a);
    });
}

// A pond: a rounded basin with a light shore and ripples, scaled whole so its
// corners stay round at any size.
ShapeArt::Pixels water(int size) {
    const float fs = float(size);
    return paint(size, [fs](float px, float py) {
        const float d = roundedDistance(px, py, fs, fs, fs * 0.3f);
        float v = 0.78f - 0.18f * py / fs;
        if (std::sin(py * 0.55f + 1.6f * std::sin(px * 0.12f)) > 0.85f) v += 0.14f;  // light crests
        if (d > -fs * 0.05f) v = 1.0f;                                             // shore
        return grey(v, std::clamp(0.5f - d, 0.0f, 1.0f));
    });
}

// A soap bubble: clear inside, a brighter rim and a shine at the upper left.
ShapeArt::Pixels bubble(int size) {
    const float c = float(size) * 0.5f;
    return paint(size, [c](float px, float py) {
        const float dx = px - c, dy = py - c;
        const float r = std::sqrt(dx * dx + dy * dy) / c;
        const float edge = std::clamp((1.0f - r) * c, 0.0f, 1.0f);
        const float sx = dx / c + 0.4f, sy = dy / c + 0.4f;  // picture rows grow downwards
        const float shine = std::clamp(1.0f - std::sqrt(sx * sx + sy * sy) / 0.25f, 0.0f, 1.0f);
        return grey(1.0f, std::max(0.25f + 0.65f * r * r * r, shine) * edge);
    });
}

}  // namespace

ShapeArt::Pixels ShapeArt::make(LookTable::Shape shape) {
    switch (shape) {
        case Shape::None: return {};
        case Shape::Round: return disc(128, false, false);
        case Shape::Ring: return disc(128, true, false);
        case Shape::Glow: return disc(128, false, true);
        case Shape::Panel: return box(64, 18, 3, 1.0f, 0.78f, 0);
        case Shape::Button: return box(64, 18, 2, 1.0f, 0.82f, 6);
        case Shape::Tile: return box(64, 10, 2, 1.0f, 0.85f, 0);
        case Shape::Bar: return box(16, 2, 1, 1.0f, 0.8f, 0);
        case Shape::Water: return water(128);
        case Shape::Bubble: return bubble(128);
        case Shape::Frame: {  // a rounded outline, nine-part stretched like the panels
            Pixels p = box(64, 14, 0, 1.0f, 1.0f, 0);
            for (int y = 0; y < 64; ++y)
                for (int x = 0; x < 64; ++x) {
                    const float d = roundedDistance(float(x) + 0.5f, float(y) + 0.5f, 64, 64, 14);
                    if (d < -5) p.argb[std::size_t(y * 64 + x)] = 0;
                }
            return p;
        }
        case Shape::Ground: {
            Pixels p;
            p.width = p.height = 64;
            p.argb.resize(64 * 64);
            for (int y = 0; y < 64; ++y)
                for (int x = 0; x < 64; ++x) {
                    // Faint diagonal grain so a large field does not read as a flat box.
                    const float grain = ((x + y) / 8) % 2 == 0 ? 0.0f : 0.04f;
                    p.argb[std::size_t(y * 64 + x)] = grey(0.96f - grain - 0.06f * float(y) / 64.0f, 1);
                }
            return p;
        }
    }
    return {};
}

}  // namespace engine::sdl
