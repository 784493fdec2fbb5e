#pragma once
// Colour helpers shared by the renderer's sources.
#include <SDL2/SDL_stdinc.h>

#include <cmath>

#include "engine/Math.h"

namespace engine::sdl {

inline Uint8 channel(float v) { return Uint8(std::lround(math::clamp01(v) * 255.0f)); }

// Component-wise product: a picture's colour under a request's tint.
inline Color tint(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

}  // namespace engine::sdl
