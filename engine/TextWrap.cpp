/*
 * Wraps UTF-8 text greedily by inserting line breaks. breakLines cuts the text at its own line
 * breaks and hands each paragraph to breakParagraph, which decodes it into glyphs and fills one
 * line after another. Glyphs keep their byte ranges, so measuring and copying work on slices of
 * the original text. No state outlives a call, and widths come solely from the measure callback.
 */
#include "engine/TextWrap.h"

#include <cstddef>
#include <vector>

namespace engine {
namespace {

struct Glyph {
    char32_t code;
    std::size_t begin;  // byte range in the text
    std::size_t end;
};

// Decodes UTF-8; a broken byte stands for itself so nothing is lost.
std::vector<Glyph> decode(std::string_view s) {
    std::vector<Glyph> out;
    std::size_t i = 0;
    while (i < s.size()) {
        const auto b = static_cast<unsigned char>(s[i]);
        // The lead byte gives the length, and the mask below keeps its payload bits: E4 BD A0 has
        // length 3, so 4, 3D and 20 (hex) join to U+4F60. A stray continuation byte counts as
        // length 1.
        std::size_t len = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 1;
        if (i + len > s.size()) len = 1;
        char32_t c = len == 1 ? char32_t{b} : char32_t{b} & (0x7Fu >> len);
        for (std::size_t k = 1; k < len; ++k) {
            const auto cb = static_cast<unsigned char>(s[i + k]);
            if ((cb & 0xC0u) != 0x80u) {
                // Just the lead byte is consumed, so the bytes after it are decoded afresh.
                len = 1;
                c = char32_t{b};
                break;
            }
            c = (c << 6) | (char32_t{cb} & 0x3Fu);
        }
        out.push_back({c, i, i + len});
        i += len;
    }
    return out;
}

bool isSpace(char32_t c) { return c == U' ' || c == U'\t' || c == U'\u3000'; }

// Chinese characters, full-width forms and pictures: each stands alone.
bool isWide(char32_t c) { return c >= 0x2E80; }

bool canBreakBefore(const std::vector<Glyph>& g, std::size_t i) {
    const char32_t prev = g[i - 1].code, cur = g[i].code;
    if (isSpace(cur)) return false;  // the space stays on the line it ends
    // Tested before the wide rule, since marks such as U+3002 are themselves wide and would
    // otherwise allow a break.
    if (TextWrap::noLineStart(cur) || TextWrap::noLineEnd(prev)) return false;
    return isSpace(prev) || isWide(prev) || isWide(cur);
}

void trimRight(std::string& s) {
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.pop_back();
}

void breakParagraph(std::string_view text, int width, const TextWrap::Measure& measure, std::string& out) {
    const std::vector<Glyph> g = decode(text);
    std::size_t start = 0;
    while (start < g.size()) {
        // A line takes at least one glyph even if that alone is too wide, so the loop always
        // advances.
        std::size_t end = start + 1;  // one past the last glyph on the line
        std::size_t lastBreak = 0;    // best break found so far (0: none)
        while (end < g.size()) {
            if (canBreakBefore(g, end)) lastBreak = end;
            const std::string_view line = text.substr(g[start].begin, g[end].end - g[start].begin);
            // A space never ends a line by its width; the overflow is judged at the next visible
            // glyph.
            if (!isSpace(g[end].code) && measure(line) > width) break;
            ++end;
        }
        // With one unit per letter and width 4, "ab cd" overflows at d; the break before c wins,
        // giving "ab" and "cd". Without a break the word is cut at end.
        if (end < g.size() && lastBreak > start) end = lastBreak;
        std::string line(text.substr(g[start].begin, g[end - 1].end - g[start].begin));
        trimRight(line);
        out += line;
        start = end;
        while (start < g.size() && isSpace(g[start].code)) ++start;
        // Added only when glyphs remain, so trailing spaces make no empty line.
        if (start < g.size()) out += '\n';
    }
}

}  // namespace

bool TextWrap::noLineStart(char32_t c) {
    switch (c) {
        case U',': case U'.': case U'!': case U'?': case U';': case U':': case U')': case U']':
        case U'}': case U'%': case U'\u2019': case U'\u201D': case U'\u2026': case U'\u2014':
        case U'\u00B7': case U'\u3001': case U'\u3002': case U'\u3009': case U'\u300B': case U'\u300D':
        case U'\u300F': case U'\u3011': case U'\u3015': case U'\uFF01': case U'\uFF05': case U'\uFF09':
        case U'\uFF0C': case U'\uFF0E': case U'\uFF1A': case U'\uFF1B': case U'\uFF1F': case U'\uFF5E':
            return true;
        default:
            return false;
    }
}

bool TextWrap::noLineEnd(char32_t c) {
    switch (c) {
        case U'(': case U'[': case U'{': case U'\u2018': case U'\u201C': case U'\u3008': case U'\u300A':
        case U'\u300C': case U'\u300E': case U'\u3010': case U'\u3014': case U'\uFF08':
            return true;
        default:
            return false;
    }
}

std::string TextWrap::breakLines(const std::string& utf8, int width, const Measure& measure) {
    if (width <= 0 || utf8.empty()) return utf8;
    std::string out;
    out.reserve(utf8.size() + 8);
    std::size_t from = 0;
    while (true) {
        const std::size_t nl = utf8.find('\n', from);
        const std::string_view para = std::string_view(utf8).substr(from, nl == std::string::npos ? std::string::npos : nl - from);
        breakParagraph(para, width, measure, out);
        if (nl == std::string::npos) break;
        out += '\n';
        from = nl + 1;
    }
    return out;
}

}  // namespace engine
