#pragma once
// Small helpers for the engine's own comma-separated content files (no quoting).
#include <charconv>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine::csv {

inline std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

inline std::vector<std::string_view> splitCommas(std::string_view line) {
    std::vector<std::string_view> out;
    std::size_t start = 0;
    for (;;) {
        const std::size_t comma = line.find(',', start);
        out.push_back(trim(line.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start)));
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    return out;
}

template <class T> bool parseNumber(std::string_view s, T& out) {
    const char* end = s.data() + s.size();
    auto [p, ec] = std::from_chars(s.data(), end, out);
    return ec == std::errc() && p == end;
}

// The value named `name` in a table of {value, name} pairs; false when no entry has the name.
template <class E, std::size_t N>
bool byName(const std::pair<E, const char*> (&table)[N], std::string_view name, E& out) {
    for (const auto& [value, n] : table)
        if (name == n) {
            out = value;
            return true;
        }
    return false;
}

template <class E, std::size_t N> const char* nameOf(const std::pair<E, const char*> (&table)[N], E value) {
    for (const auto& [v, n] : table)
        if (v == value) return n;
    return table[0].second;
}

// "line N \"text\"" for an error message; a long line (a damaged file) is cut.
inline std::string lineForError(int lineNo, std::string_view line) {
    constexpr std::size_t kShown = 80;
    std::string text(line.substr(0, kShown));
    if (line.size() > kShown) {
        while (!text.empty() && (static_cast<unsigned char>(text.back()) & 0xC0) == 0x80) text.pop_back();
        if (!text.empty() && static_cast<unsigned char>(text.back()) >= 0xC0) text.pop_back();
        text += "...";
    }
    return "line " + std::to_string(lineNo) + " \"" + text + "\"";
}

// Calls fn(lineNumber, line) for every line that is neither blank nor a '#' comment.
template <class Fn> void forEachLine(std::string_view text, Fn fn) {
    int lineNo = 0;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t nl = text.find('\n', start);
        const std::string_view raw =
            text.substr(start, nl == std::string_view::npos ? std::string_view::npos : nl - start);
        start = nl == std::string_view::npos ? text.size() + 1 : nl + 1;
        ++lineNo;
        const std::string_view line = trim(raw);
        if (line.empty() || line.front() == '#') continue;
        fn(lineNo, line);
    }
}

}  // namespace engine::csv
