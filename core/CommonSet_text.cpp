// Table-cell parsing, text splitting and the table writer.
#include <cctype>
#include <charconv>
#include <fstream>
#include <stdexcept>
#include <string>

#include "core/CommonSet.h"

namespace {

// A fixed list of blanks does not depend on the locale and, unlike std::isspace, is defined for
// negative char values.
bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

// The result is a view into the caller's text and must not outlive it.
std::string_view trimmed(std::string_view s) {
    while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back())) s.remove_suffix(1);
    return s;
}

// Empty pieces are kept, so n separators give n + 1 pieces: "1,,2" at a comma gives "1", "" and
// "2", and an empty text gives one empty piece.
std::vector<std::string> splitAt(std::string_view str, char sep) {
    std::vector<std::string> out;
    std::size_t from = 0;
    for (;;) {
        const std::size_t at = str.find(sep, from);
        if (at == std::string_view::npos) {
            out.emplace_back(str.substr(from));
            return out;
        }
        out.emplace_back(str.substr(from, at - from));
        from = at + 1;
    }
}

}  // namespace

int CommonSet::strToInt(std::string_view str) {
    // Only a truly empty text counts as 0; a text of blanks is trimmed to nothing further down and
    // throws.
    if (str.empty()) return 0;
    std::string_view digits = trimmed(str);
    // std::from_chars does not accept a leading plus, so one is removed here. Emptying the view
    // for "+-4" makes the parse fail, where it would otherwise read -4.
    if (!digits.empty() && digits.front() == '+') {
        digits.remove_prefix(1);
        if (!digits.empty() && digits.front() == '-') digits = {};
    }
    int v = 0;
    const char* last = digits.data() + digits.size();
    auto [ptr, ec] = std::from_chars(digits.data(), last, v);
    if (ec == std::errc::result_out_of_range)
        throw std::out_of_range("integer out of range: \"" + std::string(str) + "\"");
    // The parse must reach the end of the text, so "12a" and "12.5" throw although they start with
    // digits.
    if (ec != std::errc() || ptr != last || digits.empty())
        throw std::invalid_argument("not an integer: \"" + std::string(str) + "\"");
    return v;
}

// Follows the same steps as strToInt, with the same treatment of empty, blank and signed text, but
// accepts a fraction or an exponent.
float CommonSet::strToFlo(std::string_view str) {
    if (str.empty()) return 0;
    std::string_view digits = trimmed(str);
    if (!digits.empty() && digits.front() == '+') {
        digits.remove_prefix(1);
        if (!digits.empty() && digits.front() == '-') digits = {};
    }
    float v = 0;
    const char* last = digits.data() + digits.size();
    auto [ptr, ec] = std::from_chars(digits.data(), last, v);
    if (ec == std::errc::result_out_of_range)
        throw std::out_of_range("number out of range: \"" + std::string(str) + "\"");
    if (ec != std::errc() || ptr != last || digits.empty())
        throw std::invalid_argument("not a number: \"" + std::string(str) + "\"");
    return v;
}

std::vector<std::string> CommonSet::GetStrArray(std::string_view str) {
    return splitAt(str, '\\');
}

std::vector<std::string> CommonSet::GetStrArrayBlank(std::string_view str) {
    return splitAt(str, ' ');
}

// Unlike the single-character splits, this one drops empty pieces: "A,,B" at "," with toLower
// gives "a" and "b".
std::vector<std::string> CommonSet::GetStrArray(std::string_view str, std::string_view speater, bool toLower) {
    std::vector<std::string> out;
    auto keep = [&](std::string_view piece) {
        if (piece.empty() || piece == speater) return;
        std::string p(piece);
        // The cast to unsigned char is needed because std::tolower is undefined for negative
        // values other than EOF. Bytes are changed one by one.
        if (toLower)
            for (char& c : p) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        out.push_back(std::move(p));
    };
    // An empty separator is found at every position and would never advance the loop, so the whole
    // text is kept as one piece.
    if (speater.empty()) {
        keep(str);
        return out;
    }
    std::size_t from = 0;
    for (;;) {
        const std::size_t at = str.find(speater, from);
        if (at == std::string_view::npos) {
            keep(str.substr(from));
            return out;
        }
        keep(str.substr(from, at - from));
        from = at + speater.size();
    }
}

bool CommonSet::dt2csv(const std::vector<std::vector<std::string>>& dt, const std::string& strFilePath,
                       const std::string& tableheader, const std::string& columname) {
    try {
        // Binary mode keeps line ends as a single line feed on Windows too. An existing file is
        // emptied at this point, so a later failure does not bring its old content back.
        std::ofstream out(strFilePath, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        out << tableheader << '\n' << columname << '\n';
        for (const auto& row : dt) {
            for (std::size_t i = 0; i < row.size(); ++i) {
                if (i > 0) out << ',';
                // Cells are written without quoting, so a comma or line feed inside one would read
                // back as a separator.
                out << row[i];
            }
            out << '\n';
        }
        // Flushing first brings buffered write errors into the stream state, which the return
        // value then reports.
        out.flush();
        return static_cast<bool>(out);
    } catch (...) {
        return false;
    }
}
