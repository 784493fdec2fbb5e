#pragma once
// Grey master pictures of the look shapes (white is the look's tint once colour-modulated):
// discs, rings, glows, rounded panels and buttons, bars and ground strips.
#include <cstdint>
#include <vector>

#include "engine/LookTable.h"

namespace engine::sdl {

class ShapeArt {
public:
    struct Pixels {
        int width = 0, height = 0;
        int border = 0;                   // corner size for nine-part stretching (0 = stretch whole)
        std::vector<std::uint32_t> argb;  // rows from the top
    };
    // The master picture of a shape; empty for Shape::None.
    static Pixels make(LookTable::Shape shape);
};

}  // namespace engine::sdl
