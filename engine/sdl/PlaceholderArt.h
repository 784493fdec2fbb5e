#pragma once
// Stand-in pictures drawn from a resource path: a stable colour and a short label.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/Math.h"

namespace engine::sdl {

class PlaceholderArt {
public:
    // FNV-1a of the path; the same path gives the same value on every run.
    static std::uint32_t hash(std::string_view path);
    // Opaque, mid-bright colour picked from the path's hash.
    static Color colorFor(std::string_view path);
    // Darker shade of `fill` for the frame.
    static Color frameColor(Color fill);
    // Black or white, whichever reads better on `fill`.
    static Color labelColor(Color fill);
    // Last element of a "/"-separated path ("选关界面/紫水晶" -> "紫水晶").
    static std::string labelFor(std::string_view path);
};

}  // namespace engine::sdl
