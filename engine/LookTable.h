#pragma once
// How each picture path looks when the game ships no picture file for it:
// "assets/looks.csv", one path a line:
//   path,glyph,tint,shape,size,caption,ink
// `path` ending in '*' covers every path that starts with the part before it
// (the longest such start wins; an exact path beats them all). `glyph` is a
// colour-font character drawn over the shape; `tint` the shape's colour
// (#rrggbb or #rrggbbaa); `shape` one of the Shape names below; `size` the
// glyph's height as a share of the picture's shorter side (default 0.8);
// `caption` a text drawn on the picture; `ink` a colour laid over the glyph
// (#rrggbb, empty = its own colours). Blank lines and lines starting with '#'
// are skipped.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"

namespace engine {

class LookTable {
public:
    enum class Shape : std::uint8_t { None, Round, Panel, Button, Bar, Ring, Glow, Ground, Tile, Water, Bubble, Frame };

    struct Look {
        std::string path;
        std::string glyph;
        Color tint{1, 1, 1, 1};
        Shape shape = Shape::None;
        float size = 0.8f;
        std::string caption;
        bool hasInk = false;
        Color ink{1, 1, 1, 1};
        int line = 0;  // line in the file, for messages
    };

    // Parses `text`; a malformed line throws ResourceError naming the table and line.
    static LookTable parse(std::string_view text, const std::string& tableName);
    static constexpr const char* kPath = "assets/looks";

    // The look of a path: its own line, else the longest '*' line it starts with; null when none.
    const Look* find(std::string_view path) const;
    const std::vector<Look>& looks() const { return looks_; }
    bool empty() const { return looks_.empty(); }

    static bool parseShape(std::string_view name, Shape& out);
    static const char* shapeName(Shape s);
    // "#rrggbb" or "#rrggbbaa"; false when malformed.
    static bool parseColor(std::string_view text, Color& out);

private:
    std::vector<Look> looks_;
    std::map<std::string, std::size_t, std::less<>> exact_;
    std::vector<std::pair<std::string, std::size_t>> prefixes_;  // longest first
};

}  // namespace engine
