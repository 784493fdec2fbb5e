#pragma once
// Breaks a text into lines no wider than a width, by the usual rules for Chinese and
// Latin text: a line may break between any two Chinese characters and at spaces, words
// stay whole, closing punctuation never starts a line and opening punctuation never ends
// one. A word wider than the whole width is cut where it must be.
#include <functional>
#include <string>
#include <string_view>

namespace engine {

class TextWrap {
public:
    // Pixel width of a piece of text.
    using Measure = std::function<int(std::string_view)>;

    // The text with '\n' at each break (its own line breaks kept). Width 0 or less: unchanged.
    static std::string breakLines(const std::string& utf8, int width, const Measure& measure);

    // Closing punctuation (may not start a line) and opening punctuation (may not end one).
    static bool noLineStart(char32_t c);
    static bool noLineEnd(char32_t c);
};

}  // namespace engine
