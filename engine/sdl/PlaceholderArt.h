#pragma once
// Stand-in pictures for a path with neither a file nor a look: a stable colour and a frame.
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
};

}  // namespace engine::sdl
