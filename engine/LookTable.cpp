/*
 * Turns the text of a look table into a list of looks and answers which look applies to a path.
 * parse() checks and stores the rows in file order, then builds two indexes over them: a map from
 * each listed path to its row, and the '*' rows sorted by length. find() tries the map first and
 * then the sorted prefixes, so the sort done at the end of parse() decides which wildcard wins.
 */
#include "engine/LookTable.h"

#include <algorithm>

#include "engine/CsvLine.h"
#include "engine/ResourceError.h"

namespace engine {

namespace {

constexpr std::pair<LookTable::Shape, const char*> kShapes[] = {
    {LookTable::Shape::None, "none"},     {LookTable::Shape::Round, "round"}, {LookTable::Shape::Panel, "panel"},
    {LookTable::Shape::Button, "button"}, {LookTable::Shape::Bar, "bar"},     {LookTable::Shape::Ring, "ring"},
    {LookTable::Shape::Glow, "glow"},     {LookTable::Shape::Ground, "ground"}, {LookTable::Shape::Tile, "tile"},
    {LookTable::Shape::Water, "water"},   {LookTable::Shape::Bubble, "bubble"},
    {LookTable::Shape::Frame, "frame"},
};

// Gives 0 to 15, or -1 for a character that is no hex digit.
int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

bool LookTable::parseShape(std::string_view name, Shape& out) {
    // An empty cell is valid and means no shape, so a row may leave this column blank.
    if (name.empty()) {
        out = Shape::None;
        return true;
    }
    return csv::byName(kShapes, name, out);
}

const char* LookTable::shapeName(Shape s) { return csv::nameOf(kShapes, s); }

// Writes `out` only on success. "#ff8000" gives 1, 128/255 (about 0.502) and 0, with alpha left at
// 1.
bool LookTable::parseColor(std::string_view text, Color& out) {
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return false;
    float v[4] = {1, 1, 1, 1};
    // `i` steps over digit pairs behind the '#': 0, 2, 4 for seven characters, and also 6, the
    // alpha, for nine.
    for (std::size_t i = 0; i + 1 < text.size(); i += 2) {
        const int hi = hexDigit(text[i + 1]), lo = hexDigit(text[i + 2]);
        if (hi < 0 || lo < 0) return false;
        v[i / 2] = float(hi * 16 + lo) / 255.0f;
    }
    out = {v[0], v[1], v[2], v[3]};
    return true;
}

LookTable LookTable::parse(std::string_view text, const std::string& tableName) {
    LookTable t;
    bool header = true;
    csv::forEachLine(text, [&](int lineNo, std::string_view line) {
        const auto cells = csv::splitCommas(line);
        auto fail = [&](const std::string& why) {
            throw ResourceError(tableName + ".csv", "", csv::lineForError(lineNo, line) + " (" + why + ")");
        };
        if (header) {  // the first line names the columns
            header = false;
            if (cells.empty() || cells[0] != "path") fail("expected the header path,glyph,tint,shape,size,caption,ink");
            return;
        }
        if (cells.size() > 7) fail("more than 7 cells");
        // Rows may stop early: a missing cell reads as empty, and the field then keeps its
        // default.
        auto cell = [&](std::size_t i) { return i < cells.size() ? cells[i] : std::string_view(); };
        Look look;
        look.line = lineNo;
        look.path = std::string(cell(0));
        // A lone "*" is refused too, so a stored prefix is never empty and no row can match every
        // path.
        if (look.path.empty() || look.path == "*") fail("no path");
        look.glyph = std::string(cell(1));
        if (!cell(2).empty() && !parseColor(cell(2), look.tint)) fail("tint is not #rrggbb or #rrggbbaa");
        if (!parseShape(cell(3), look.shape)) fail("unknown shape");
        if (!cell(4).empty() && (!csv::parseNumber(cell(4), look.size) || look.size <= 0 || look.size > 4))
            fail("size is not a number in (0, 4]");
        look.caption = std::string(cell(5));
        if (!cell(6).empty()) {
            if (!parseColor(cell(6), look.ink)) fail("ink is not #rrggbb");
            look.hasInk = true;
        }
        if (t.exact_.count(look.path) != 0) fail("path listed twice");
        // The index is taken before the push, so it equals the row's position. The path must also
        // be copied here, before `look` is moved from.
        t.exact_.emplace(look.path, t.looks_.size());
        t.looks_.push_back(std::move(look));
    });
    for (std::size_t i = 0; i < t.looks_.size(); ++i) {
        const std::string& p = t.looks_[i].path;
        if (p.back() == '*') t.prefixes_.emplace_back(p.substr(0, p.size() - 1), i);
    }
    std::stable_sort(t.prefixes_.begin(), t.prefixes_.end(),
                     [](const auto& a, const auto& b) { return a.first.size() > b.first.size(); });
    return t;
}

// The result points into looks_, so it is valid only as long as the table is.
const LookTable::Look* LookTable::find(std::string_view path) const {
    if (path.empty()) return nullptr;
    // Wildcard rows are in exact_ as well, for the duplicate check. A queried path that itself
    // ends in '*' must not hit them as an exact match, so it goes on to the prefixes.
    if (auto it = exact_.find(path); it != exact_.end() && path.back() != '*') return &looks_[it->second];
    for (const auto& [start, index] : prefixes_)
        if (path.substr(0, start.size()) == start) return &looks_[index];
    return nullptr;
}

}  // namespace engine
